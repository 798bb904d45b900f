/*
 * Checks the record that DeviceInfo::GetDeviceInfo builds from process-wide state: the
 * application's version and language, the engine's device details and the plug-ins port held by
 * NetworkPorts. Nothing restores that state afterwards, so each test sets the plug-ins it depends
 * on before it asks for a record.
 */
#include "data/device_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/runtime/time_zone_provider.h"
#include "net/wrapper/network_ports.h"

namespace Corvel::Data {
namespace {

namespace N = Corvel::Client::Network;

// The test keeps its own shared pointer to the registered port, so a write to token shows in the
// next record built.
struct PushPlugins final : N::IPluginsPort {
  std::string token;
  void SetCustomKey(std::string, std::string) override {}
  void LogException(const std::exception&) override {}
  void SetUserId(std::string) override {}
  std::string GetDeviceID() override { return "af-7"; }
  void RequestAdvertisingId(std::function<void(std::string)>) override {}
  std::string GetPushToken() override { return token; }
};

TEST(DeviceInfoTest, EachRecordIsNewAndCarriesThePushTokenHeldWhenItIsBuilt) {
  eng::Application::SetVersion("1.2.3");
  eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
  eng::DeviceInfo::SetOperatingSystem("Android OS 14");
  eng::DeviceInfo::SetDeviceModel("Pixel 8");
  auto plugins = std::make_shared<PushPlugins>();
  N::NetworkPorts::SetPlugins(plugins);

  // Built while token is still empty; a record cached by the first call would fail both the
  // pointer comparison and the "push-7" check.
  const auto before = DeviceInfo::GetDeviceInfo();
  plugins->token = "push-7";
  const auto after = DeviceInfo::GetDeviceInfo();
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(before, after);
  EXPECT_EQ(before->pushToken, "");
  EXPECT_EQ(after->pushToken, "push-7");

  EXPECT_EQ(after->PlatformType, Shared::PLATFORM_TYPE::OTHER);
  EXPECT_EQ(after->AppsFlyerDeviceId, "af-7");
  EXPECT_EQ(after->ClientVersion, "1.2.3");
  EXPECT_EQ(after->OperatingSystem, "Android OS 14");
  EXPECT_EQ(after->DeviceModel, "Pixel 8");
  EXPECT_EQ(after->DeviceLanguage, "English");
  EXPECT_EQ(after->Country, "");
  // Compared with the machine's own zone, so the test holds wherever it runs.
  EXPECT_EQ(after->timeZone, rt::TimeZoneInfo::Local().Id());
  EXPECT_FALSE(after->pushOption);
}

TEST(DeviceInfoTest, WithoutPlugInsTheIdentifiersAreEmptyNotMissing) {
  // Drops the port that the test above may have left registered.
  N::NetworkPorts::SetPlugins(nullptr);
  const auto info = DeviceInfo::GetDeviceInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->pushToken, "");
  EXPECT_EQ(info->AppsFlyerDeviceId, "");
  EXPECT_EQ(info->MediaSource, "");
}

}  // namespace
}  // namespace Corvel::Data
