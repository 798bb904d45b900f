// The client data's platform-services port as the plug-in provider and the analytics
// service's stored count answer it.
#include "services/client_data_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace P = Corvel::Plugins;

class ClientDataPortsTest : public ::testing::Test {
 protected:
  // The data folder is a temporary one, so stored counts and preferences don't carry over from one
  // test to the next.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    P::RegisterClientDataPorts();
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // The profile of the account; none for an empty id.
  static void SignIn(const std::string& account) {
    // For an empty account the reference stays null, and setting a null profile is what makes the
    // client a guest.
    rt::Ref<Corvel::Shared::Profile_User> profile;
    if (!account.empty()) {
      profile = rt::New<Corvel::Shared::Profile_User>();
      profile->accountUlid = account;
    }
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

// The storage key is built from the current profile, so signing in as someone else changes the
// count at once. "acc-2" has nothing stored and reads 0, not the count of the account before it.
TEST_F(ClientDataPortsTest, GamesPlayedAreCountedPerAccountAndForAGuestApart) {
  auto port = Corvel::Data::ClientPorts::PlatformServices();
  ASSERT_NE(port, nullptr);
  eng::StoredSettings::Shared().SetInt("gameplay_times:acc-1", 6);
  eng::StoredSettings::Shared().SetInt("gameplay_times:guest", 2);
  struct Case {
    const char* account;
    const char* key;
    int played;
  };
  const Case cases[] = {{"acc-1", "gameplay_times:acc-1", 6},
                        {"acc-2", "gameplay_times:acc-2", 0},
                        {"", "gameplay_times:guest", 2}};
  for (const Case& c : cases) {
    SignIn(c.account);
    EXPECT_EQ(P::AnalyticsDefines::keyGamePlayTimes(), c.key);
    EXPECT_EQ(port->GetGamePlayTimes(), c.played) << c.account;
  }
}

TEST_F(ClientDataPortsTest, ThePortAnswersFromTheProviderAndTheAdvertisementManager) {
  // The port is fetched once, before any plug-in is replaced. The later answers still follow the
  // new plug-ins, so it must ask for them on each call and not keep the first ones.
  auto port = Corvel::Data::ClientPorts::PlatformServices();
  EXPECT_TRUE(port->IsOrganic());
  // The shipped push-message plug-in: the stored preference, on until stored otherwise.
  EXPECT_TRUE(port->GetPushAgreement());
  EXPECT_EQ(port->GetPushToken(), "");
  // Every text differs from the others, so a getter that returned the wrong field would show.
  auto attribution = std::make_shared<P::ScriptedAttributionPlugin>();
  attribution->deviceId = "af-1";
  attribution->mediaSource = "search";
  attribution->campaign = "spring";
  attribution->adgroupId = "g-4";
  attribution->organic = false;
  auto* provider = P::PluginsProvider::Instance();
  provider->SetAttributionPlugin(attribution);
  auto push = std::make_shared<eng::sdk::NotificationSdk>();
  push->SetToken("tok-1");
  // Replacing the messaging plug-in changes the agreement from on to off: this one reports false
  // until an answer is stored. Its token comes from the SDK object passed in.
  provider->SetPlugin<::Plugins::FirebaseMessagingPlugin>(
      std::make_shared<P::ScriptedNotificationPlugin>(push));
  EXPECT_FALSE(port->GetPushAgreement()) << "the player has not answered yet";
  provider->SetPushAgreement(true);
  EXPECT_EQ(port->GetDeviceID(), "af-1");
  EXPECT_EQ(port->GetMediaSource(), "search");
  EXPECT_EQ(port->GetCampaign(), "spring");
  EXPECT_EQ(port->GetAdgroupID(), "g-4");
  EXPECT_FALSE(port->IsOrganic());
  EXPECT_TRUE(port->GetPushAgreement());
  EXPECT_EQ(port->GetPushToken(), "tok-1");

  auto ads = std::make_shared<P::ScriptedAdvertisementPlugin>();
  ads->rewardedResults = {true};
  P::Manager_Advertisement::instance().SetPlugin(ads);
  auto watched = port->ShowRewardedVideoAsync(P::RewardedPlacement::LeagueSpinGoLeague);
  // The scripted plug-in finishes at once. This is checked with ASSERT so that the result isn't
  // read from an unfinished task.
  ASSERT_TRUE(watched.IsCompleted());
  EXPECT_TRUE(watched.GetResult());
  // The placement reaches the plug-in as its number, 15, and is requested exactly once.
  EXPECT_EQ(ads->rewardedPlacementsRequested, (std::vector<int32_t>{15}));
}

}  // namespace
