/*
 * Tests Defines, which supplies the environment and the addresses that go with it, against a
 * temporary content folder. The fixture points the application at that folder and registers the
 * settings; a test then writes Defines.json before it first calls Defines, because the environment
 * and the application address are fixed at first use. Equality of EnvironmentData and the choice
 * of a hardware address are checked from tables of cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "appcore/scenes/defines.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/network_interfaces.h"
#include "engine/platform/run_config.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::App::Defines;
using Corvel::App::EnvironmentData;

class DefinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    config.content_folder = (folder.Path() / "content").string();
    // Created here because std::ofstream makes no folders, and WriteSettings would otherwise write
    // nothing without an error.
    std::filesystem::create_directories(config.content_folder + "/Settings");
    eng::Application::Configure(config);
    Corvel::App::RegisterDefinesSettings();
  }
  void WriteSettings(const char* json) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next call reads it.
    std::ofstream(folder.Path() / "content/Settings/Defines.json") << json;
  }

  testing_support::TempDataFolder folder;
};

TEST_F(DefinesTest, EnvironmentsAreEqualByEndpointsNotByBuildType) {
  EnvironmentData live{"https://gw.example/", "game.example", 443, true,
                       Corvel::App::eBuildType::Live};
  struct Case {
    const char* change;
    void (*apply)(EnvironmentData&);
    bool equal;
  };
  const Case cases[] = {
      {"build type", [](EnvironmentData& e) { e.BuildType = Corvel::App::eBuildType::Development; },
       true},
      {"nothing", [](EnvironmentData&) {}, true},
      {"gateway", [](EnvironmentData& e) { e.GatewayDataUrl += "x"; }, false},
      {"host", [](EnvironmentData& e) { e.GameServerAddr = "Game.example"; }, false},
      {"port", [](EnvironmentData& e) { e.GameServerPort = 444; }, false},
      {"ssl", [](EnvironmentData& e) { e.UseSSL = false; }, false},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one case's change does not carry over to the next.
    EnvironmentData other = live;
    c.apply(other);
    EXPECT_EQ(live == other, c.equal) << c.change;
    EXPECT_EQ(live != other, !c.equal) << c.change;
    // Equal values must hash alike; for unequal ones nothing is asserted, because two different
    // environments may share a hash.
    if (c.equal) {
      EXPECT_EQ(live.GetHashCode(), other.GetHashCode()) << c.change;
    }
  }
  EXPECT_EQ(live.ToString(), "https://gw.example/");
}

TEST_F(DefinesTest, TheProductionEnvironmentIsInForceWithTheDeploymentsHosts) {
  // Port, SSL and build type are left out, so 443, true and Live below are the defaults that
  // survive a partial ProductionEnv.
  WriteSettings(
      R"({"ProductionEnv": {"GatewayDataUrl": "https://gw.example/data", "GameServerAddr": "game.example"},)"
      R"( "LegalPagesHost": "legal.example"})");
  eng::Application::SetIdentifier("com.example.dice");
  const EnvironmentData& environment = Defines::Environment();
  // Compares addresses: the three calls hand out the same object, not equal copies.
  EXPECT_EQ(&environment, &Defines::DefaultEnv());
  EXPECT_EQ(&environment, &Defines::ProductionEnv());
  EXPECT_EQ(environment.GatewayDataUrl, "https://gw.example/data");
  EXPECT_EQ(environment.GameServerAddr, "game.example");
  EXPECT_EQ(environment.GameServerPort, 443);
  EXPECT_TRUE(environment.UseSSL);
  EXPECT_EQ(environment.BuildType, Corvel::App::eBuildType::Live);
  EXPECT_EQ(Defines::Platform(), "Android");
  EXPECT_EQ(Defines::platform(), "android");
  EXPECT_EQ(Defines::bundlesUrl(), "http://127.0.0.1:7888/");
  EXPECT_EQ(Defines::appUrl(), "https://play.google.com/store/apps/details?id=com.example.dice");
  EXPECT_EQ(Defines::ratingUrl(), Defines::appUrl());
  EXPECT_EQ(Defines::socialShareURL(), Defines::appUrl());
  EXPECT_EQ(Defines::termsOfServiceURL(), "https://legal.example/Terms_and_Conditions.html");
  EXPECT_EQ(Defines::privacyPoliceURL(), "https://legal.example/Privacy_Policy.html");

  // Fixed at first use.
  WriteSettings(R"({"ProductionEnv": {"GameServerAddr": "other.example"}})");
  eng::Application::SetIdentifier("com.example.other");
  EXPECT_EQ(Defines::Environment().GameServerAddr, "game.example");
  EXPECT_EQ(Defines::appUrl(), "https://play.google.com/store/apps/details?id=com.example.dice");
}

TEST_F(DefinesTest, TheHardwareAddressComesFromTheFirstQualifyingInterface) {
  struct Case {
    const char* name;
    std::vector<eng::NetworkInterface> interfaces;
    const char* address;
  };
  // The list is walked in order and ends at the first interface that has an address or is named
  // en0. An en0 without one therefore ends the search with an empty result, even though wlan0
  // behind it has an address.
  const Case cases[] = {
      {"none", {}, ""},
      {"first with an address",
       {{"lo", ""}, {"wlan0", "02:00:00:aa:bb:cc"}, {"eth0", "02:00:00:dd:ee:ff"}},
       "02:00:00:aa:bb:cc"},
      {"en0 even without an address",
       {{"lo", ""}, {"en0", ""}, {"wlan0", "02:00:00:aa:bb:cc"}},
       ""},
      {"en0 with an address", {{"en0", "02:00:00:11:22:33"}}, "02:00:00:11:22:33"},
      {"all empty", {{"lo", ""}, {"tun0", ""}}, ""},
  };
  for (const Case& c : cases) {
    eng::NetworkInterfaces::Set(c.interfaces);
    EXPECT_EQ(Defines::GetMacAddress(), c.address) << c.name;
  }
  eng::DeviceInfo::SetDeviceUniqueIdentifier("device-1");
  EXPECT_EQ(Defines::GetUniqueIdentifier(), "device-1");
}

}  // namespace
