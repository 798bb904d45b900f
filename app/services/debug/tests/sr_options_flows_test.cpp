// The options that hand a tester the platform's own flows and values: the invitation links on
// the clipboard, the push token, the notification settings page, the multi-round event's
// gauge values read and written back, the round popup's touch-blocking wait, the collect
// effect's test switches, and the values kept in memory for the payment and friend screens.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/android_runnable.h"
#include "engine/platform/application.h"
#include "engine/sdk/debug_console.h"
#include "engine/sdk/notification_sdk.h"
#include "net/protocol/lobby_records.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/invite_game_link.h"
#include "services/plugins/invite_reward_link.h"
#include "services/plugins/native_bridges.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/popups/effect_ui_currency.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;

// The attribution plug-in's link builder: a generated link names its key.
class LinkBuilder final : public ::Plugins::AppsflyerPlugin {
 public:
  // Counts the generate calls. While it is zero, GetInviteLink answers with an empty string, as if
  // no link had been made yet.
  int requests = 0;
  void GenerateUserInviteLink(const std::string&,
                              const std::map<std::string, std::string>&) override {
    // The arguments are ignored, since the tests need only know that a link was requested.
    ++requests;
  }
  std::string GetInviteLink(const std::string& key) override {
    // The key ends the link, so links kept under different keys differ and a test can tell them
    // apart.
    return requests == 0 ? std::string() : "https://corvel.onelink.test/" + key;
  }
};

class FlowOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    // The temporary data folder is configured before the options start, so that startup already
    // runs against it and not against a folder left by another run.
    eng::Application::Configure(config);
    SROptions::OnStartup(Build::Development);
    options_ = SROptions::Current();
    // A fatal check, because the next statement dereferences the pointer.
    ASSERT_NE(options_, nullptr);
    // The names are collected in the order they arrive, so notices_.back() is the latest property
    // reported.
    options_->PropertyChanged +=
        [this](SROptions*, std::string name) { notices_.push_back(std::move(name)); };
  }

  // Members are destroyed in reverse order, so the folder, declared first, outlives the driver and
  // the console.
  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  eng::sdk::DebugConsoleDriver console_;
  SROptions* options_ = nullptr;
  std::vector<std::string> notices_;
};

TEST_F(FlowOptionsTest, TheInvitationLinksGoToTheSystemClipboard) {
  auto builder = std::make_shared<LinkBuilder>();
  Plugins::PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(builder);
  Shared::InviteInfo invite;
  invite.myInviteCode = std::string("ABC123");
  invite.rewardsInvite = rt::NList<Shared::ItemTypeValue>::Empty();
  // The request has to come before the links are read, because the builder has no link to give
  // until one was generated.
  Plugins::Deeplink::InviteRewardLink::RequestGenerateInviteRewardLink(&invite, "invite_code",
                                                                       "invite_reward");
  // Both links are fetched before the first press, so the expected texts do not come from the
  // options under test.
  const std::string rewardLink = Plugins::Deeplink::InviteRewardLink::GetInviteRewardLink();
  const std::string gameLink = Plugins::Deeplink::InviteGameLink::GetInviteGameLink();
  // Without this check an empty link could match an empty clipboard, and the comparison below
  // would prove nothing.
  ASSERT_FALSE(rewardLink.empty());

  ASSERT_TRUE(console_.Press("CopyInviteRewardLink"));
  EXPECT_EQ(eng::Clipboard::Text(), rewardLink);
  // The clipboard still holds the reward link at this point, so this press has to replace it.
  ASSERT_TRUE(console_.Press("CopyInviteGameLink"));
  EXPECT_EQ(eng::Clipboard::Text(), gameLink);
}

TEST_F(FlowOptionsTest, CurrentPushTokenShowsTheNotificationPluginsToken) {
  auto push = std::make_shared<eng::sdk::NotificationSdk>();
  // The token is set before the press, since the option asks the plugin at that moment.
  push->SetToken("tok-42");
  Plugins::PluginsProvider::Instance()->SetPlugin<::Plugins::FirebaseMessagingPlugin>(
      std::make_shared<Plugins::ScriptedNotificationPlugin>(push));
  ASSERT_TRUE(console_.Press("CurrentPushToken"));
  EXPECT_EQ(console_.Shown("PushToken"), "tok-42");
  EXPECT_EQ(notices_.back(), "PushToken");
}

// The option asks the app's native utility for the notification permission page, with the
// current activity.
TEST_F(FlowOptionsTest, GotoNotificationPermissionAsksTheNativeUtilityForThePermissionPage) {
  const auto activity = eng::FakeAndroidActivity();
  eng::FakeJavaClass player{std::string(eng::kAndroidPlayerClass)};
  player.SetStaticField("currentActivity", activity);
  // The fake player class carries the activity in a static field and is registered before the
  // press, so the option can find it when it looks for the current activity.
  eng::AndroidBridge::Register(player);
  std::vector<eng::AndroidJavaObject> passed;
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(::CorvelNative::CorvelNative_Android::kUtilityClass)
          .OnStaticCall("GotoNotificationPermission", [&](const eng::JavaArgs& args) {
            passed.push_back(args.at(0).As<eng::AndroidJavaObject>());
            return eng::JavaValue();
          }));
  ASSERT_TRUE(console_.Press("GotoNotificationPermission"));
  // Exactly one call is required, and the check is fatal because the next line reads the first
  // element.
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0], activity);
}

TEST_F(FlowOptionsTest, TheShownGaugesMissionIsReadAndTheEditedValuesWrittenBack) {
  Data::Container_Lobby_Event_Mission_Info missions;
  std::optional<Shared::Mission_Event> shown;
  std::vector<std::string> lobby;
  auto& ports = DebugReplayPorts::Current();
  // The ports refer to locals of this test by reference, so the presses must happen while those
  // locals are alive.
  ports.lobbyEventMissions = [&missions] { return &missions; };
  // Captures the optional by reference, so filling it later in the test changes what the same port
  // answers.
  ports.gaugeMission = [&shown] { return shown; };
  ports.forceRemoveGauge = [&lobby](int32_t index, const std::string& name) {
    lobby.push_back("remove " + std::to_string(index) + " " + name);
  };
  ports.forceRefreshLobbyEvents = [&lobby](int32_t value) {
    lobby.push_back("refresh " + std::to_string(value));
  };

  // The optional is still empty here. Both presses are accepted by the console, yet neither gets
  // past its check for a shown mission.
  ASSERT_TRUE(console_.Press("GetCurrentTabMultiEventValue"));
  ASSERT_TRUE(console_.Press("ApplyMultiEventInfo"));
  EXPECT_EQ(console_.Shown("EventID"), "199900") << "without a shown mission nothing is read";
  EXPECT_TRUE(lobby.empty()) << "nor written";

  Shared::Mission_Event mission;
  mission.eventIndex = 4100;
  mission.resourceName = "Harbor";
  mission.multiRoundCurrent = 2;
  mission.currentValue = 7;
  mission.multiRoundMax = 5;
  mission.eventType = Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
  // The mission is needed in two places: the container supplies the record that gets written, and
  // the optional stands for what the gauge shows.
  missions.Apply(mission);
  shown = mission;
  ASSERT_TRUE(console_.Press("GetCurrentTabMultiEventValue"));
  EXPECT_EQ(console_.Shown("EventID"), "4100");
  EXPECT_EQ(options_->ResourceName(), "Harbor");
  EXPECT_EQ(console_.Shown("Round"), "2");
  EXPECT_EQ(console_.Shown("CurrentValue"), "7");
  EXPECT_EQ(console_.Shown("MaxRound"), "5");

  // Each typed value differs from the one just read, 2 to 3 and 7 to 11, so a write that did not
  // happen would show up.
  ASSERT_TRUE(console_.Set("Round", "3"));
  ASSERT_TRUE(console_.Set("CurrentValue", "11"));
  ASSERT_TRUE(console_.Set("Received", "true"));
  ASSERT_TRUE(console_.Press("ApplyMultiEventInfo"));
  const auto held = missions.GetData(4100);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->multiRoundCurrent, 3);
  EXPECT_EQ(held->currentValue, 11);
  EXPECT_TRUE(held->isReceived);
  // The name was not edited, so applying writes back the same text that was read from the gauge.
  EXPECT_EQ(held->resourceName, "Harbor");
  // Comparing the whole list checks order and count at once: the gauge is removed before the
  // refresh, and the earlier presses without a mission left no entry.
  EXPECT_EQ(lobby, (std::vector<std::string>{"remove 4100 Harbor", "refresh 11"}));
}

// The round popup waits two seconds behind a touch blocker first; the options may end
// meanwhile, and a mission that is not held opens nothing.
TEST_F(FlowOptionsTest, TheRoundPopupWaitsBehindATouchBlockerAndEndsWithoutTheMission) {
  // Left empty on purpose: the lookup after the wait finds no mission, so the flow ends without
  // needing a popup.
  Data::Container_Lobby_Event_Mission_Info missions;
  DebugReplayPorts::Current().lobbyEventMissions = [&missions] { return &missions; };
  // At a quarter of a second per tick, the two-second wait takes eight ticks. One tick leaves it
  // running, and the ten that follow bring the total to 2.75 seconds, past its end.
  driver_.SetStep(0.25);
  ASSERT_TRUE(console_.Press("OpenCompleteRoundPopup"));
  driver_.Tick();
  EXPECT_TRUE(UIKit::Manager_Indicator::IsShown());
  driver_.Tick(10);
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown());

  ASSERT_TRUE(console_.Press("OpenCompleteRoundPopup"));
  driver_.Tick();
  // The options end a single tick into the wait, so the flow resumes with its weak pointer expired
  // and must stop there, with the blocker already released.
  SROptions::OnShutdown();
  driver_.Tick(10);
  EXPECT_FALSE(UIKit::Manager_Indicator::IsShown());
}

TEST_F(FlowOptionsTest, TheCollectEffectsTestSwitchesAndTheKeptValuesFollowTheConsole) {
  ASSERT_TRUE(console_.Set("CurrencyTest", "true"));
  ASSERT_TRUE(console_.Set("CurrencyTestValue", "1,234"));
  ASSERT_TRUE(console_.Set("CurrencyInterval", "0.5"));
  ASSERT_TRUE(console_.Set("CurrencyValue", "12.7"));
  // These three switches are statics of the effect class, so they are checked there and not on the
  // options object.
  EXPECT_TRUE(UIKit::Effect_UI_Currency::CurrencyTest);
  // This option is text, so the comma is kept as typed.
  EXPECT_EQ(UIKit::Effect_UI_Currency::CurrencyTestValue, "1,234");
  EXPECT_FLOAT_EQ(UIKit::Effect_UI_Currency::CurrencyInterval, 0.5f);
  // The fraction is still present, because truncation happens only when an add action runs. The
  // float comparison allows for 12.7 having no exact binary form.
  EXPECT_FLOAT_EQ(SROptions::CurrencyValue(), 12.7f);

  struct Case {
    const char* option;
    const char* typed;
    // What the console shows can differ from what was typed: a boolean entered as "true" comes
    // back as "True".
    const char* shown;
  };
  for (const Case& c :
       {Case{"IsProduct", "true", "True"}, Case{"FriendRoomNumberOfPlayer", "4", "4"},
        Case{"FriendRoomJoinCode", "R7X", "R7X"}, Case{"IsFriendJoin", "true", "True"}}) {
    SCOPED_TRACE(c.option);
    ASSERT_TRUE(console_.Set(c.option, c.typed));
    EXPECT_EQ(console_.Shown(c.option), c.shown);
    // Each setter must report under the option's own name, and checking the latest notice ties it
    // to the value just set.
    EXPECT_EQ(notices_.back(), c.option);
  }
}

}  // namespace
}  // namespace Corvel::App
