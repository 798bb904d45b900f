// Which login platforms this device offers: the login settings read from their JSON form, the
// providers' sign-in plug-ins, and the client data's connection summary that counts only the
// offered platforms.
#include "account/login/process/process_login.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/client_ports.h"
#include "data/client/info_user_login.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"

namespace Corvel::Account {
namespace {

using P = Shared::LOGIN_PLATFORM_TYPE;

class ProviderPlugin final : public Plugins::ILoginPlugin {
 public:
  explicit ProviderPlugin(bool supported) : supported_(supported) {}
  bool IsSupportLogin() override { return supported_; }
  bool IsLoggedIn() override { return false; }

 private:
  bool supported_;
};

std::shared_ptr<Settings_Login> SettingsFrom(const std::string& json) {
  auto settings = std::make_shared<Settings_Login>();
  FromJson(rt::Json::Parse(json), *settings);
  return settings;
}

class ProcessLoginTest : public ::testing::Test {
 protected:
  void TearDown() override { rt::StaticReset::ResetAll(); }
  testing_support::FrameDriver driver_;
};

TEST_F(ProcessLoginTest, APlatformIsOfferedWhenTheDeviceCanAndTheSettingsSwitchItOn) {
  // Every platform on, GUEST included; Google's plug-in supports sign-in, Apple's does not,
  // Facebook has none.
  const auto allOn = SettingsFrom(R"({"PlatformSettings": [
      {"Type": 0, "IsSupported": true}, {"Type": 1, "IsSupported": true}, {"Type": 2, "IsSupported": true},
      {"Type": 3, "IsSupported": true}, {"Type": 4, "IsSupported": true}, {"Type": 5, "IsSupported": true},
      {"Type": 6, "IsSupported": true}]})");
  const auto emailOff = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": false}, {"Type": "EMAIL", "IsSupported": true},
      {"Type": "PHONE", "IsSupported": true}, {"Type": "GOOGLE", "IsSupported": false}]})");
  const auto empty = SettingsFrom(R"({})");
  auto* provider = Plugins::PluginsProvider::Instance();
  provider->SetLoginPlugin(P::GOOGLE, std::make_shared<ProviderPlugin>(true));
  provider->SetLoginPlugin(P::APPLE, std::make_shared<ProviderPlugin>(false));

  struct Case {
    std::shared_ptr<Settings_Login> settings;
    P type;
    bool offered;
  };
  const Case cases[] = {
      {allOn, P::GUEST, false},    {allOn, P::PHONE, true},    {allOn, P::EMAIL, true},
      {allOn, P::APPLE, false},    {allOn, P::GOOGLE, true},   {allOn, P::FACEBOOK, false},
      {allOn, P::MAX, false},      {emailOff, P::EMAIL, false},  // the first entry decides
      {emailOff, P::PHONE, true},  {emailOff, P::GOOGLE, false}, {emailOff, P::FACEBOOK, false},
      {empty, P::PHONE, false},    {empty, P::GOOGLE, false},    {nullptr, P::EMAIL, false},
  };
  for (const Case& c : cases) {
    Process_Login process([&] { return c.settings; });
    EXPECT_EQ(process.IsSupportedLogin_PlatformType(c.type), c.offered) << rt::ToString(c.type);
  }
  for (P type : {P::GUEST, P::PHONE, P::EMAIL, P::MAX, P::APPLE, P::FACEBOOK}) {
    EXPECT_FALSE(Login_Platform::IsSupportLoginPlatform(type)) << rt::ToString(type);
    EXPECT_FALSE(Login_Platform::IsLoggedIn(type));
  }
  EXPECT_TRUE(Login_Platform::IsSupportLoginPlatform(P::GOOGLE));
}

TEST_F(ProcessLoginTest, SwitchingAPlatformChangesEveryEntryAndAddsNone) {
  const auto settings = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": false}, {"Type": "EMAIL", "IsSupported": true}]})");
  settings->SetPlatformSupported(P::EMAIL, true);
  settings->SetPlatformSupported(P::PHONE, true);
  ASSERT_EQ(settings->PlatformSettings->size(), 2u);
  EXPECT_TRUE((*settings->PlatformSettings)[0].IsSupported);
  EXPECT_TRUE((*settings->PlatformSettings)[1].IsSupported);
  EXPECT_TRUE(settings->IsSupported(P::EMAIL));
  EXPECT_FALSE(settings->IsSupported(P::PHONE));
  Settings_Login none;
  none.SetPlatformSupported(P::EMAIL, true);
  EXPECT_FALSE(none.PlatformSettings.has_value());
}

// The client data's connection summary asks the process through its port.
TEST_F(ProcessLoginTest, TheConnectionSummaryCountsOnlyThePlatformsTheProcessOffers) {
  const auto settings = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": true}, {"Type": "GOOGLE", "IsSupported": true}]})");
  // The shared process reads the settings through the asset; a test process stands in for it
  // behind the same port.
  class Port final : public Data::ILoginPlatformSupport {
   public:
    explicit Port(std::shared_ptr<Settings_Login> settings) : process_([settings] { return settings; }) {}
    bool IsSupportedLogin_PlatformType(P platform) override { return process_.IsSupportedLogin_PlatformType(platform); }

   private:
    Process_Login process_;
  };
  Data::ClientPorts::SetLoginPlatformSupport(std::make_shared<Port>(settings));
  auto keys = rt::New<Shared::Info_Account>();
  keys->loginStatus = rt::NList<rt::NStr>{rt::NStr(""), rt::NStr(""), rt::NStr("e@x"), rt::NStr(""),
                                          rt::NStr(""), rt::NStr("")};
  struct Case {
    bool googleSupported;
    bool allConnected;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE, std::make_shared<ProviderPlugin>(c.googleSupported));
    Data::Info_User_Login_Account login;
    login.Apply(keys);
    EXPECT_EQ(login.IsAllPlatformConnected(), c.allConnected) << c.googleSupported;
  }

  // The registered port answers from the shared process, which has no settings asset here.
  RegisterClientDataPorts();
  EXPECT_FALSE(Data::ClientPorts::IsSupportedLogin_PlatformType(P::EMAIL));
}

}  // namespace
}  // namespace Corvel::Account
