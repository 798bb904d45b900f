// The start-up road's resource preload, the device activation at sign-in, the lobby's
// attributions and the invitation to another player's room.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/state/tests/startup_road_fixture.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "services/plugins/appsflyer_plugin.h"

namespace {

using namespace startup_road_fixture;

// What the analytics service is sent.
class RecordingAnalytics final : public Corvel::Plugins::IAnalyticsSink {
 public:
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { names.push_back(event.name); }
  std::size_t Count(const std::string& name) const {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
  }
  std::vector<std::string> names;
};

// The log lines that mark the resource preload's steps, in the order written: its entry, the
// table reload, the bundle theme, the atlas preload and the item catalogue call.
class PreloadMarks {
 public:
  PreloadMarks() {
    sink_ = eng::Log::AddSink([this](const eng::LogEntry& entry) {
      static const std::vector<std::pair<std::string, std::string>> marks = {
          {"AppState_ResourcePreload Enter", "enter"},
          {"OnLoaded Table Data, Path(", "tables"},
          {"Settings_Theme Load from Bundle : True", "theme"},
          {"# PreLoadAtlas isSpriteAtlasVariant", "atlas"},
          {"GetBase_Metadata_Item", "items"}};
      for (const auto& [text, mark] : marks) {
        if (entry.message.find(text) == std::string::npos) continue;
        if (order.empty() || order.back() != mark) order.push_back(mark);
      }
    });
  }
  ~PreloadMarks() { eng::Log::RemoveSink(sink_); }
  std::vector<std::string> order;

 private:
  int sink_;
};

TEST_F(LaterFailureTest, TheResourcePreloadRunsItsFourStepsInOrderAtEachEntryAlsoAfterARestart) {
  PreloadMarks marks;
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  const std::vector<std::string> oneEntry{"enter", "tables", "theme", "atlas", "items"};
  EXPECT_EQ(marks.order, oneEntry);
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  std::vector<std::string> twoEntries = oneEntry;
  twoEntries.insert(twoEntries.end(), oneEntry.begin(), oneEntry.end());
  EXPECT_EQ(marks.order, twoEntries);
}

TEST_F(LaterFailureTest, TheDeviceActivationIsSentAtTheFirstSignInAndOncePerInstall) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  Corvel::Plugins::Manager_Analytics::SetSink(analytics);
  std::vector<std::size_t> sentBeforeLogin;
  Watch([&](const std::shared_ptr<St::Base_App_State>&,
            const std::shared_ptr<St::Base_App_State>& next) {
    if (next && next->TypeName() == "AppState_Login")
      sentBeforeLogin.push_back(analytics->Count("device_activiate"));
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(analytics->Count("device_activiate"), 1u);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // Once per install: the sign-in after the logout sends it no more.
  EXPECT_EQ(analytics->Count("device_activiate"), 1u);
  // Sent at the sign-in's entry, not before it was asked for.
  EXPECT_EQ(sentBeforeLogin, (std::vector<std::size_t>{0, 1}));
}

// The lobby as an app-open attribution listener, and a link's invitation into a room.
class AttributionRoadTest : public StartEventTest {
 protected:
  AttributionRoadTest() { Provider()->SetAttributionPlugin(attribution_); }
  static Corvel::Plugins::PluginsProvider* Provider() {
    return Corvel::Plugins::PluginsProvider::Instance();
  }

  // The link parameter names of the application's settings, as a built-in settings asset.
  void InstallLinkSettings() {
    AssetGUIDToPathMP map;
    packed_assets::AddSettingsOverride<App::Object_Setting_Scriptable>(
        map, PackageFolder(),
        R"({"OneLink_InviteGameCode_Key":"room_code","OneLink_Path_Key":"room_path"})");
    InstallPackedMap(map);
  }

  std::shared_ptr<std::vector<std::string>> RecordAttributionEvents() {
    auto handled = RecordStartEvents();
    Ev::Manager_Event::RegisterHandlerClass(
        "Corvel.Outgame.Event.Handler_Room_Enter_Invited",
        [handled] { return std::make_shared<RecordingHandler>(handled); });
    return handled;
  }

  // Reaches the lobby with its start events handled, then forgets them.
  void ReachTheLobby(std::vector<std::string>& handled) {
    Start();
    ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
    ASSERT_TRUE(
        driver_.TickUntilWithin([&] { return handled.size() >= kCommonStartEvents.size(); }, 10))
        << handled.size();
    driver_.Tick(5);
    handled.clear();
  }

  std::size_t LinesWith(const std::string& text) const {
    std::size_t count = 0;
    for (const eng::LogEntry& entry : log_.Entries())
      count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::shared_ptr<Corvel::Plugins::ScriptedAttributionPlugin> attribution_ =
      std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
};

TEST_F(AttributionRoadTest,
       EachAttributionInTheLobbyRaisesTheThreeLinkEventsAndNoneAfterTheLobbyIsLeft) {
  auto handled = RecordAttributionEvents();
  ReachTheLobby(*handled);
  // The fan-page reward and the invited room are unique events: the second link is taken once
  // the first one's are handled.
  Provider()->OnAppOpenAttribution("media=fb");
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 3; }, 10)) << handled->size();
  driver_.Tick(5);
  Provider()->OnAppOpenAttribution("media=tw");
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 6; }, 10)) << handled->size();
  driver_.Tick(5);
  EXPECT_EQ(*handled,
            (std::vector<std::string>{"Reward_Invitee", "Reward_Fan_Page", "Room_Enter_Invited",
                                      "Reward_Invitee", "Reward_Fan_Page", "Room_Enter_Invited"}));
  // The attribution data is anybody's text: the log has its length only.
  EXPECT_EQ(LinesWith("# AppState_Lobby Listner : 8 characters"), 2u);
  EXPECT_EQ(LinesWith("media="), 0u);

  App::AppUpdater_State::EnterGame();
  ASSERT_TRUE(TickUntilState("AppState_Game", 5)) << CurrentName();
  handled->clear();
  Provider()->OnAppOpenAttribution("media=late");
  driver_.Tick(10);
  EXPECT_TRUE(handled->empty());
  EXPECT_EQ(LinesWith("# AppState_Lobby Listner : "), 2u);
}

// The state machine destroyed from inside the lobby's own attribution call: the call ends,
// nothing freed is touched, and a later report finds no listener.
TEST_F(AttributionRoadTest, TheMachineDestroyedFromInsideTheLobbysAttributionCallEndsItSafely) {
  auto handled = RecordAttributionEvents();
  ReachTheLobby(*handled);
  const int sink = eng::Log::AddSink([](const eng::LogEntry& entry) {
    if (entry.message.find("# AppState_Lobby Listner : ") == std::string::npos) return;
    if (App::AppUpdater_State::IsValidInstance()) {
      eng::DestroyImmediate(App::AppUpdater_State::Instance()->GetSceneObject());
    }
  });
  Provider()->OnAppOpenAttribution("media=fb");
  eng::Log::RemoveSink(sink);
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance());
  driver_.Tick(10);
  Provider()->OnAppOpenAttribution("media=tw");
  driver_.Tick(10);
  EXPECT_EQ(LinesWith("# AppState_Lobby Listner : "), 1u);
}

// What the attribution service is asked to make links for: each key with its parameters.
class InviteLinkRecorder final : public ::Plugins::AppsflyerPlugin {
 public:
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> asked;
  void GenerateUserInviteLink(const std::string& key,
                              const std::map<std::string, std::string>& parameters) override {
    asked.emplace_back(key, parameters);
  }
};

// The lobby's entry hands the player's invite code to the attribution service for the
// invitation's reward link and its game link, under the settings' keys.
TEST_F(AttributionRoadTest, TheLobbysInvitationCodeIsGivenForTheRewardAndGameLinks) {
  AssetGUIDToPathMP map;
  packed_assets::AddSettingsOverride<App::Object_Setting_Scriptable>(
      map, PackageFolder(),
      R"({"OneLink_InviteCode_Key":"invite_code","OneLink_InviteReward_Key":"invite_reward",)"
      R"("OneLink_InviteGameCode_Key":"room_code"})");
  InstallPackedMap(map);
  auto links = std::make_shared<InviteLinkRecorder>();
  Provider()->SetPlugin<::Plugins::AppsflyerPlugin>(links);
  Sh::LobbyInfo lobby;
  lobby.inviteInfo = rt::New<Sh::InviteInfo>();
  lobby.inviteInfo->myInviteCode = rt::NStr("FRIEND42");
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_EQ(links->asked.size(), 2u);
  EXPECT_EQ(links->asked[0].first, "invite_code");
  EXPECT_EQ(links->asked[0].second.at("invite_code"), "FRIEND42");
  EXPECT_EQ(links->asked[0].second.count("invite_reward"), 1u);
  EXPECT_EQ(links->asked[1].first, "room_code");
  EXPECT_EQ(links->asked[1].second.at("room_code"), "FRIEND42");
}

struct InviteCase {
  const char* name;
  std::string code;              // the link's room code
  bool visited;                  // the code was already visited this run
  bool gameDue;                  // a game tutorial is due, so a game scene is loaded next
  bool entered;                  // logged and set as the guest invitation
  std::string path = "rooms/7";  // the link's path
};

void PrintTo(const InviteCase& c, std::ostream* out) {
  *out << c.name;
}

class InvitedRoomTest : public AttributionRoadTest,
                        public ::testing::WithParamInterface<InviteCase> {};

// The enter-game check after a lobby reload reads the link: another player's code that may
// still be visited is logged and becomes the friend battle's guest invitation; the player's
// own code, an empty or visited one, or any code while a game scene is to be loaded set
// nothing. A link whose code or path is no well-formed value (a forged log line, spaces, a
// flood of characters) sets nothing and reaches the log only as its lengths.
TEST_P(InvitedRoomTest, TheEnterGameCheckTakesAnotherPlayersRoomCodeAsTheGuestInvitation) {
  const InviteCase& c = GetParam();
  InstallLinkSettings();
  auto handled = RecordAttributionEvents();
  Sh::LobbyInfo lobby;
  lobby.listLeagues = Leagues({2, 3});
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->accountUlid = rt::NStr("A");
  lobby.inviteInfo = rt::New<Sh::InviteInfo>();
  lobby.inviteInfo->myInviteCode = rt::NStr("MINE");
  Answer("ILobbyService/LobbyEnter", lobby);
  ReachTheLobby(*handled);
  auto& info = Corvel::Data::Manager_Client_Info::Instance();
  ASSERT_EQ(info.Info_User_Lobby().InviteCode(), "MINE");
  if (c.visited) info.Info_Runtime_Static().VisitDeepLinkCode("room_code", c.code);
  if (c.gameDue) info.Info_User_Tutorial().Apply(Sh::TutorialStep::NONE);
  attribution_->deepLink = {{"room_code", c.code}, {"room_path", c.path}};
  log_.Clear();
  App::AppUpdater_State::ReloadLobby();
  ASSERT_TRUE(TickUntilState("AppState_CheckEnterGame", 5));
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return CurrentName() != "AppState_CheckEnterGame"; }, 20))
      << Problems() << Calls();
  EXPECT_EQ(CurrentName(), c.gameDue ? "AppState_LoadGame" : "AppState_LoadLobby");
  const auto& battle = info.Info_User_Friend_Battle();
  EXPECT_EQ(LinesWith("# Enter Invited Room"), c.entered ? 1u : 0u);
  if (!c.code.empty()) {
    EXPECT_EQ(LinesWith(c.code), 0u) << "the invitation code is never logged";
  }
  EXPECT_EQ(LinesWith("forged"), 0u);
  const bool wellFormed = c.path == "rooms/7" && c.code.size() <= 16 &&
                          c.code.find_first_of(" \n-") == std::string::npos;
  EXPECT_EQ(LinesWith("# InviteGameLink refused : code of " + std::to_string(c.code.size()) +
                      " characters, path of " + std::to_string(c.path.size()) + " characters"),
            wellFormed ? 0u : 1u);
  if (c.entered) {
    EXPECT_EQ(battle.HostType, Corvel::Data::PlayerType::Guest);
    EXPECT_EQ(battle.InviteCode, c.code);
    EXPECT_EQ(battle.ExtCode, c.path);
  } else {
    EXPECT_EQ(battle.HostType, Corvel::Data::PlayerType::Host);
    EXPECT_EQ(battle.InviteCode, "");
    EXPECT_EQ(battle.ExtCode, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, InvitedRoomTest,
    ::testing::Values(InviteCase{"AnotherPlayersCode", "R9", false, false, true},
                      InviteCase{"TheOwnCode", "MINE", false, false, false},
                      InviteCase{"NoCode", "", false, false, false},
                      InviteCase{"AVisitedCode", "R9", true, false, false},
                      InviteCase{"AGameSceneNext", "R9", false, true, false},
                      InviteCase{"AForgedLineCode", "R9\n[error] forged", false, false, false},
                      InviteCase{"ASpacesCode", "      ", false, false, false},
                      InviteCase{"AFloodCode", std::string(100000, 'R'), false, false, false},
                      InviteCase{"AForgedLinePath", "R9", false, false, false,
                                 "rooms/7\n[error] forged"},
                      InviteCase{"ASpacesPath", "R9", false, false, false, "rooms 7"},
                      InviteCase{"AFloodPath", "R9", false, false, false, std::string(100000, '7')},
                      InviteCase{"AClimbingPath", "R9", false, false, false, "../rooms/7"},
                      InviteCase{"AnEscapedPath", "R9", false, false, false, "rooms%0A7"}),
    [](const ::testing::TestParamInfo<InviteCase>& info) { return std::string(info.param.name); });

}  // namespace
