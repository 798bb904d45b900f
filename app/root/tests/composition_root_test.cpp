// The composition root on the real frame loop against a loopback gateway and game server: a
// copy of the shipped content whose settings point it at them, as a run's would. What a caller
// sees: the run's outcome (how it ended, the states, the boxes), the requests the servers received.
#include "app/root/composition_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "account/profile/editors/change_profile_template.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "account/profile/editors/popup_ui_common_decoration_select.h"
#include "account/profile/editors/profile_select_templates.h"
#include "account/profile/editors/up_ui_common_change_profile_pop.h"
#include "account/profile/ui_avatar.h"
#include "app/root/dice_game_scenes.h"
#include "app/root/game_shells.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/services/debug/sr_options.h"
#include "app/state/app_updater_state.h"
#include "appcore/location/tests/location_script.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/dice_game_over_platform.h"
#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/cash_out_panels.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "cash/missions/mini_game_popup_template.h"
#include "cash/withdraw/withdraw_ui_common.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/items/profile_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/net/net_activity.h"
#include "engine/platform/application.h"
#include "engine/platform/engine_analytics.h"
#include "engine/platform/screen.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "engine/scene/scene_loader.h"
#include "engine/sdk/debug_console.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_tweens.h"
#include "events/popups/offer_popup_port.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/core/util.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/screen_picture.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/services/kvx_customer_service_manager.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/managers_roll_mere_app.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/minigames/fruit_slice_playfield.h"
#include "games/minigames/minigame_templates.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/game_impl/game_impl.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/notice_ui_victory.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "net/protocol/account_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "services/manager_local_notification.h"
#include "shop/vip/exchange/exchange_templates.h"
#include "shop/vip/exchange/popup_uivip_exchange.h"
#include "shop/vip/lounge/lounge_templates.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/servers/message_pack_text.h"
#include "testing/servers/rpc_script.h"
#include "testing/temp_data_folder.h"
#include "tournaments/help/popup_ui_help_cs.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/sound_player_template.h"
#include "ui/kit/windows/top_common_menu.h"

namespace {

namespace App = Corvel::App;
namespace Sh = Corvel::Shared;
namespace fs = std::filesystem;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::RpcReply;
using testing_support::RpcRequest;

TEST(BoxAnswerTest, ParsesATitleKeyWithTheButtonToPress) {
  struct Row {
    const char* text;
    bool valid;
    const char* key;
    App::BoxAnswer::Press press;
  };
  for (const Row& row : {Row{"System_Network_Error_Title=ok", true, "System_Network_Error_Title",
                             App::BoxAnswer::Press::Ok},
                         Row{"A=no", true, "A", App::BoxAnswer::Press::No},
                         Row{"A=close", true, "A", App::BoxAnswer::Press::Close},
                         Row{"JustAKey", true, "JustAKey", App::BoxAnswer::Press::Ok},
                         Row{"A=b=no", true, "A=b", App::BoxAnswer::Press::No},
                         Row{"A=yes", false, "", App::BoxAnswer::Press::Ok},
                         Row{"=ok", false, "", App::BoxAnswer::Press::Ok},
                         Row{"", false, "", App::BoxAnswer::Press::Ok}}) {
    SCOPED_TRACE(row.text);
    const auto answer = App::BoxAnswer::Parse(row.text);
    ASSERT_EQ(answer.has_value(), row.valid);
    if (!row.valid) continue;
    EXPECT_EQ(answer->title_key, row.key);
    EXPECT_EQ(answer->press, row.press);
  }
}

TEST(ScriptedInputTest, ALinkTapNamesTheTextAndTheLinkToTap) {
  struct Row {
    const char* text;
    bool valid;
    const char* name;
    const char* link;
  };
  for (const Row& row :
       {Row{"Text_Help_Contact=OpenSupport", true, "Text_Help_Contact", "OpenSupport"},
        Row{"Popup/Body=https://x.example/a=b", true, "Popup/Body", "https://x.example/a=b"},
        Row{"Text_Help_Contact", false, "", ""}, Row{"Text_Help_Contact=", false, "", ""},
        Row{"=OpenSupport", false, "", ""}, Row{"", false, "", ""}}) {
    SCOPED_TRACE(row.text);
    const auto tap = App::ScriptedInput::ParseLinkTap(row.text);
    ASSERT_EQ(tap.has_value(), row.valid);
    if (!row.valid) continue;
    EXPECT_EQ(tap->name, row.name);
    EXPECT_EQ(tap->link, row.link);
    EXPECT_FALSE(tap->text) << "a tap types nothing";
  }
}

TEST(ScriptedInputTest, ADragNamesItsObjectItsDistanceAndItsFrames) {
  struct Row {
    const char* text;
    bool valid;
    const char* name;
    float x, y;
    int frames;
  };
  for (const Row& row :
       {Row{"Scroll_League=0,-600", true, "Scroll_League", 0, -600, 12},
        Row{"Tab/List=-40.5,300,30", true, "Tab/List", -40.5f, 300, 30},
        Row{"List=0,-600,1", true, "List", 0, -600, 1}, Row{"List=0,-600,0", false, "", 0, 0, 0},
        Row{"List=0,-600,601", false, "", 0, 0, 0}, Row{"List=0,-600,2.5", false, "", 0, 0, 0},
        Row{"List=0", false, "", 0, 0, 0}, Row{"List=0,-600,3,4", false, "", 0, 0, 0},
        Row{"List=a,-600", false, "", 0, 0, 0}, Row{"List=0,nan", false, "", 0, 0, 0},
        Row{"List=0,1e9", false, "", 0, 0, 0}, Row{"List=,", false, "", 0, 0, 0},
        Row{"=0,-600", false, "", 0, 0, 0}, Row{"List", false, "", 0, 0, 0}}) {
    SCOPED_TRACE(row.text);
    const auto drag = App::ScriptedInput::ParseDrag(row.text);
    ASSERT_EQ(drag.has_value(), row.valid);
    if (!row.valid) continue;
    EXPECT_TRUE(drag->drag);
    EXPECT_EQ(drag->name, row.name);
    EXPECT_EQ(drag->drag_x, row.x);
    EXPECT_EQ(drag->drag_y, row.y);
    EXPECT_EQ(drag->drag_frames, row.frames);
    EXPECT_FALSE(drag->text) << "a drag types nothing";
    EXPECT_TRUE(drag->link.empty()) << "nor taps a link";
  }
}

TEST(RunServersTest, TakesAGameServerOnlyAsHostAndAPortInRange) {
  struct Row {
    const char* text;
    bool valid;
    const char* host;
    int port;
  };
  for (const Row& row :
       {Row{"127.0.0.1:7000", true, "127.0.0.1", 7000}, Row{"localhost:1", true, "localhost", 1},
        Row{"127.0.0.1:65535", true, "127.0.0.1", 65535}, Row{"127.0.0.1:0", false, "", 0},
        Row{"127.0.0.1:65536", false, "", 0}, Row{"127.0.0.1:", false, "", 0},
        Row{":7000", false, "", 0}, Row{"127.0.0.1", false, "", 0},
        Row{"127.0.0.1:70a0", false, "", 0}, Row{"127.0.0.1:-1", false, "", 0}}) {
    SCOPED_TRACE(row.text);
    App::RunServers servers;
    servers.game_server_addr = "unchanged";
    servers.game_server_port = 9;
    EXPECT_EQ(servers.SetGameServer(row.text), row.valid);
    EXPECT_EQ(servers.game_server_addr, row.valid ? row.host : "unchanged");
    EXPECT_EQ(servers.game_server_port, row.valid ? row.port : 9);
  }
}

template <class T>
RpcReply Reply(const T& record) {
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}

class CompositionRootTest : public ::testing::Test {
 protected:
  // Steps the root until done answers true (false when the run ends first or the frames run out).
  static bool StepUntil(App::CompositionRoot& root, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!root.Step()) return false;
    }
    return done();
  }
  // The run reached the lobby with its scene loaded.
  static bool InTheLobbyScene(const App::CompositionRoot& root) {
    return root.Outcome().last_state == "AppState_Lobby" && eng::SceneLoader::PendingLoads() == 0 &&
           eng::SceneLoader::GetActiveScene().Name() == "LobbyScene";
  }
  // The lobby reached and settled: no box open, no call under way and no wait indicator up.
  static bool SettledInTheLobby(App::CompositionRoot& root) {
    namespace Kit = Corvel::UIKit;
    return StepUntil(
               root, [&root] { return InTheLobbyScene(root); }, 6000) &&
           StepUntil(
               root, [] { return Kit::Manager_UI_Popup::OpenBoxes().empty(); }, 600) &&
           StepUntil(
               root,
               [] {
                 return eng::NetActivity::InFlight() == 0 && !Kit::Manager_Indicator::Covering();
               },
               6000);
  }
  CompositionRootTest() {
    eng::Engine::ResetWorld();
    // The shipped content, pointed at the loopback servers as a run's copy is.
    const char* source = std::getenv("CORVEL_SOURCE_DIR");
    fs::copy(fs::path(source ? source : ".") / "content", Content(), fs::copy_options::recursive);
    std::ofstream(Content() / "Settings" / "Defines.json")
        << R"({"ProductionEnv":{"GatewayDataUrl":")" << http_.BaseUrl()
        << R"(/gateway","GameServerAddr":"127.0.0.1","GameServerPort":)" << rpc_.Port()
        << R"(,"UseSSL":false}})";
    AnswerGateway(rpc_.Port());
    ScriptGameServer();
    options_.run.data_folder = (folder_.Path() / "data").string();
    options_.run.content_folder = Content().string();
    options_.fixed_dt = 0.0167;
    options_.max_frames = 6000;
    options_.goal_state = "AppState_Lobby";
    // Outside live builds the run's servers are used: the same ones.
    App::RunServers servers;
    servers.gateway_url = http_.BaseUrl() + "/gateway";
    servers.game_server_port = rpc_.Port();
    options_.servers = servers;
  }
  ~CompositionRootTest() override {
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    // A failed run shows what it logged.
    if (HasFailure()) {
      for (const eng::LogEntry& entry : log_.Entries())
        std::fprintf(stderr, "  log: %s\n", entry.message.c_str());
    }
  }

  fs::path Content() const { return folder_.Path() / "content"; }

  void AnswerGateway(int port) {
    http_.Handle("POST", "/gateway", [port](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.content_type = "application/json";
      reply.body = R"({"Addr":"127.0.0.1","Port":)" + std::to_string(port) + "}";
      return reply;
    });
  }

  template <class T>
  void Answer(const std::string& path, const T& record) {
    const RpcReply reply = Reply(record);
    rpc_.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
  }

  void ScriptGameServer() {
    Sh::Response_Item_Base items;
    items.itemBaseVersion = 7;
    items.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
    Answer("IAccountService/GetBase_Metadata_Item", items);
    Sh::Back_Welcome welcome;
    welcome.errorCode = Sh::ErrorCode::WELCOME_BACK;
    welcome.lastLoginKey = rt::NStr("K");
    Answer("IAccountService/CheckBack_Welcome", welcome);
    Sh::Response_Login login;
    login.sessionKey = rt::NStr("S");
    login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
    login.accountInfo = rt::New<Sh::Info_Account>();
    Answer("IAccountService/SigninLastDevice", login);
    Sh::Response_TOU_And_PP terms;
    terms.TOU = rt::New<Sh::Policy>();
    terms.PP = rt::New<Sh::Policy>();
    Answer("IAccountService/GetTOUNPP", terms);
    Answer("IAccountService/GetExtanalLinks", Sh::Links_External{});
    Answer("ILobbyService/VipInfo", Sh::VipInfo{});
    Answer("ILobbyService/GetInfo_Exchange", Sh::Info_Exchange{});
    Answer("ILobbyService/GetGame_In_Progress", Sh::Game_In_Progress{});
    Sh::LobbyInfo lobby;
    lobby.listLeagues = rt::NList<Sh::League>::Empty();
    for (int32_t id : {2, 3}) {
      Sh::League league;
      league.Id = id;
      league.Category = Sh::LEAGUE_CATEGORY::BASIC;
      lobby.listLeagues.Add(league);
    }
    Answer("ILobbyService/LobbyEnter", lobby);
    Answer("ILobbyService/GetMyWallet", Sh::MyWallet{});
    Answer("ILobbyService/LobbyEnter_Lite", Sh::Lite_Lobby_Info{});
    // What the lobby asks for once shown: nothing to collect, no quests, no shop products. A call
    // left unanswered opens the network error box, which takes the screen's taps until answered.
    Answer("ILobbyService/PreCollectAll", Sh::Collect{});
    Answer("ILobbyService/GetLobbyQuest", Sh::LobbyQuest{});
    Answer("ILobbyService/GetLobbyAchieve", Sh::LobbyQuest{});
    Answer("ILobbyService/Info_Get_Notice", Sh::NoticeInfo{});
    Answer("IShopService/GetProduct_ShopList", Sh::dashboard_shop_product_list{});
    // The shop tab's offer strip reads the offers.
    Answer("IShopService/GetSpecialProductList", Sh::special_product_list{});
    // The attribution events the lobby's pages report.
    Answer("IAccountService/AppsflyerEventSet", Sh::Base_Response{});
  }

  testing_support::TempDataFolder folder_;
  eng::LogCapture log_;
  testing_support::LoopbackHttpServer http_;
  testing_support::LoopbackRpcServer rpc_;
  App::RootOptions options_;
};

TEST_F(CompositionRootTest, ARunReachesTheLobbyWithItsSceneAndReportsTheStatesAndLeagues) {
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  ASSERT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.states,
            (std::vector<std::string>{"AppState_Initialize", "AppState_ConnectionCheck",
                                      "AppState_Patch", "AppState_ResourcePreload",
                                      "AppState_Login", "AppState_CheckEnterGame",
                                      "AppState_LoadLobby", "AppState_Lobby"}));
  EXPECT_EQ(outcome.cash_leagues, 2u);
  EXPECT_TRUE(outcome.open_box_keys.empty());
  EXPECT_NE(outcome.Describe().find("reached"), std::string::npos);
  EXPECT_NE(outcome.Describe().find("last state AppState_Lobby; leagues cash 2, gem 0"),
            std::string::npos)
      << outcome.Describe();
  // The gateway was asked once; the game server heard the game the shipped settings name.
  ASSERT_EQ(http_.RequestCount(), 1u);
  EXPECT_NE(http_.Requests()[0].body.find("\"GameType\":\"rozed\""), std::string::npos)
      << http_.Requests()[0].body;
  ASSERT_FALSE(rpc_.Requests().empty());
  for (const RpcRequest& request : rpc_.Requests())
    EXPECT_EQ(request.Header("game_type"), "ROZED") << request.method;
  // Notifications were ready before the start-up cancelled them.
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Error, "Must call Initialize() first."));
  // The charge popup's offers reach the lobby's banner popups.
  EXPECT_NE(Corvel::Outgame::MoneyShortage::OfferPopupPort::Get(), nullptr);
}

struct EndRow {
  const char* name;
  int gatewayPort;  // -1: the game server's
  const char* goal;
  long maxFrames;
  double timeout;
  std::vector<App::BoxAnswer> answers;
  App::RunEnd end;
  int exitCode;
  const char* lastState;
  std::vector<std::string> openBoxes;
};

void PrintTo(const EndRow& row, std::ostream* out) {
  *out << row.name;
}

class CompositionRootEndTest : public CompositionRootTest,
                               public ::testing::WithParamInterface<EndRow> {};

TEST_P(CompositionRootEndTest,
       ARunThatDoesNotReachItsGoalEndsNonZeroNamingTheStateAndTheOpenBoxes) {
  const EndRow& row = GetParam();
  if (row.gatewayPort >= 0) AnswerGateway(row.gatewayPort);
  options_.goal_state = row.goal;
  options_.max_frames = row.maxFrames;
  options_.timeout_seconds = row.timeout;
  options_.answers = row.answers;
  // The time-out's wall clock stands still until an error box is up, then passes the time-out:
  // the run ends on the box however long the box took to come on this machine.
  if (row.timeout > 0) {
    options_.wall_clock = [timeout = row.timeout] {
      return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty() ? 0.0 : timeout;
    };
  }
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, row.end) << outcome.Describe();
  EXPECT_EQ(outcome.exit_code, row.exitCode);
  EXPECT_EQ(outcome.last_state, row.lastState);
  EXPECT_EQ(outcome.open_box_keys, row.openBoxes);
  for (const std::string& key : row.openBoxes) {
    EXPECT_NE(outcome.Describe().find("open boxes [" + key + "]"), std::string::npos)
        << outcome.Describe();
  }
  if (row.gatewayPort == 0) {
    EXPECT_EQ(outcome.shown_box_keys, (std::vector<std::string>{"System_Network_Error_Title"}));
    EXPECT_EQ(rpc_.RequestCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, CompositionRootEndTest,
                         // The time-out is judged on the test's own wall clock (see above), so
                         // that the run ends on the box, never before the gateway has failed.
                         ::testing::Values(EndRow{"TimedOutOnAnUnansweredBox",
                                                  0,
                                                  "AppState_Lobby",
                                                  -1,
                                                  5.0,
                                                  {},
                                                  App::RunEnd::TimedOut,
                                                  5,
                                                  "AppState_ConnectionCheck",
                                                  {"System_Network_Error_Title"}},
                                           EndRow{"QuitAfterTheAnsweredBox",
                                                  0,
                                                  "AppState_Lobby",
                                                  6000,
                                                  0,
                                                  {{"System_Network_Error_Title"}},
                                                  App::RunEnd::Quit,
                                                  3,
                                                  "AppState_Quit",
                                                  {}},
                                           EndRow{"FrameLimitBeforeTheGoal",
                                                  0,
                                                  "AppState_Lobby",
                                                  900,
                                                  0,
                                                  {},
                                                  App::RunEnd::FrameLimit,
                                                  4,
                                                  "AppState_ConnectionCheck",
                                                  {"System_Network_Error_Title"}},
                                           EndRow{"FrameLimitWithoutAGoal",
                                                  0,
                                                  "",
                                                  900,
                                                  0,
                                                  {},
                                                  App::RunEnd::FrameLimit,
                                                  0,
                                                  "AppState_ConnectionCheck",
                                                  {"System_Network_Error_Title"}}),
                         [](const ::testing::TestParamInfo<EndRow>& info) {
                           return std::string(info.param.name);
                         });

// While the gateway's answer travels (400 ms of real time) a fixed-step run's clock does not race
// ahead of the wall clock: a client time-out measured on it means what it would on a phone, and
// no goal comes closer for the frames that pass meanwhile.
TEST_F(CompositionRootTest, WhileAnAnswerTravelsAFixedStepRunsClockKeepsPaceWithTheWallClock) {
  const int port = rpc_.Port();
  http_.Handle("POST", "/gateway", [port](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = R"({"Addr":"127.0.0.1","Port":)" + std::to_string(port) + "}";
    reply.delay_ms = 400;
    return reply;
  });
  options_.goal_state = "AppState_Patch";
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  double runClockWaiting = 0;
  double wallWaiting = 0;
  for (bool going = true; going;) {
    const bool waiting = eng::NetActivity::InFlight() > 0;
    const auto before = std::chrono::steady_clock::now();
    going = root.Step();
    if (!waiting) continue;
    runClockWaiting += options_.fixed_dt;
    wallWaiting += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();
  EXPECT_GE(wallWaiting, 0.35);
  EXPECT_LE(runClockWaiting, wallWaiting + 2 * options_.fixed_dt)
      << "frames raced while the answer travelled";
}

// A settled screen is one with nothing under way: the lobby's wallet, answered 800 ms late, has
// arrived by the end of a run to the settled lobby, though the lobby state came before it.
TEST_F(CompositionRootTest, ARunToTheSettledLobbyEndsOnlyOnceTheLateWalletHasArrived) {
  Sh::MyWallet wallet;
  wallet.gem = 1234;
  RpcReply late = Reply(wallet);
  late.delay_ms = 800;
  rpc_.Handle("/ILobbyService/GetMyWallet", [late](const RpcRequest&) { return late; });
  options_.goal_settled = true;
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  ASSERT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  EXPECT_EQ(outcome.last_state, "AppState_Lobby");
  EXPECT_EQ(eng::NetActivity::InFlight(), 0);
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Gem(), 1234);
}

// A strip of two pages turned every 2 s of the run's clock with a short animation on each turn,
// as the lobby's banner strip rolls with its page marks: by RollToPanel (the strip's own turn)
// or by GoToPanel (a page sent somewhere).
class TurningStrip : public eng::Cloneable<TurningStrip, eng::Behaviour> {
 public:
  bool roll = true;
  int turns = 0;
  int rollingFrames = 0;
  eng::SnapPageView* pages = nullptr;
  eng::Transform* mark = nullptr;

 protected:
  void Update() override {
    if (pages->IsRolling()) ++rollingFrames;
    since_ += eng::Time::DeltaTime();
    if (since_ < 2.0f) return;
    since_ = 0.0f;
    ++turns;
    const int next = (pages->CenteredPanel() + 1) % pages->PanelCount();
    if (roll) {
      pages->RollToPanel(next);
    } else {
      pages->GoToPanel(next);
    }
    eng::UiTweens::Scale(mark, turns % 2 ? eng::Vector3{1.2f, 1.2f, 1} : eng::Vector3{1, 1, 1},
                         0.3f);
  }

 private:
  float since_ = 0.0f;
};

TurningStrip* MakeTurningStrip(bool roll) {
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Turning_Strip", {0, 0}, {1000, 300});
  eng::DontDestroyOnLoad(root);
  eng::SceneObject* view = UiBuilder::Node(root, "Scroll", {0, 0}, {1000, 300});
  view->AddComponent<eng::Image>();
  auto* scroll = view->AddComponent<eng::ScrollView>();
  scroll->SetVertical(false);
  eng::SceneObject* content = UiBuilder::Node(view, "Content", {0, 0}, {1000, 300});
  eng::LayoutRect::Of(content)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  scroll->SetContent(eng::LayoutRect::Of(content));
  for (const char* page : {"First page", "Second page"}) {
    eng::SceneObject* panel = UiBuilder::Node(content, page, {0, 0}, {1000, 300});
    UiBuilder::Text(panel, "Text", {0, 0}, {400, 60})->SetText(page);
  }
  auto* strip = root->AddComponent<TurningStrip>();
  strip->roll = roll;
  strip->pages = view->AddComponent<eng::SnapPageView>();
  strip->mark = UiBuilder::Node(root, "Mark", {0, -200}, {20, 20})->GetTransform();
  return strip;
}

// A strip that turns by itself keeps turning while the screen counts as settled between its
// turns, and the run to the settled lobby ends; a page sent somewhere every 2 s keeps the
// screen from settling.
struct TurnRow {
  const char* name;
  bool roll;
  App::RunEnd end;
};

void PrintTo(const TurnRow& row, std::ostream* out) {
  *out << row.name;
}

class TurnTest : public CompositionRootTest, public ::testing::WithParamInterface<TurnRow> {};

TEST_P(TurnTest, AStripTurningByItselfRestsBetweenItsTurnsAPageSentSomewhereDoesNot) {
  const TurnRow& row = GetParam();
  options_.goal_settled = true;
  options_.max_frames = 3000;
  App::CompositionRoot root(options_);
  root.Build();
  const eng::ObjPtr<TurningStrip> strip(MakeTurningStrip(row.roll));
  root.Start();
  while (root.Step()) {
  }
  EXPECT_EQ(root.Outcome().end, row.end) << root.Outcome().Describe();
  EXPECT_EQ(root.Outcome().last_state, "AppState_Lobby");
  ASSERT_TRUE(strip);
  EXPECT_GE(strip->turns, 3) << "the strip kept turning through the settle time";
  if (row.roll) {
    EXPECT_GT(strip->rollingFrames, 0) << "a roll took frames to arrive";
  }
}

INSTANTIATE_TEST_SUITE_P(CompositionRoot, TurnTest,
                         ::testing::Values(TurnRow{"Rolled", true, App::RunEnd::GoalReached},
                                           TurnRow{"Sent", false, App::RunEnd::FrameLimit}),
                         [](const ::testing::TestParamInfo<TurnRow>& info) {
                           return std::string(info.param.name);
                         });

// A goal that never comes ends the run at its wall-time bound, non-zero, naming what it waited
// for: here an object no screen has.
TEST_F(CompositionRootTest, AWindowThatNeverShowsEndsTheRunAtItsBoundNamingIt) {
  options_.goal_state.clear();
  options_.goal_window = "Window_Nowhere";
  options_.max_frames = -1;
  options_.timeout_seconds = 3;
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, App::RunEnd::TimedOut) << outcome.Describe();
  EXPECT_EQ(outcome.exit_code, 5);
  EXPECT_GE(outcome.wall_seconds, 3.0);
  EXPECT_NE(outcome.Describe().find("goal 'Window_Nowhere' shown, 'Window_Nowhere' not shown"),
            std::string::npos)
      << outcome.Describe();
}

TEST_F(CompositionRootTest, TheRootDestroyedFromInsideItsOwnStopCallbackEndsTheFrameQuietly) {
  int asked = 0;
  App::RootOptions options = options_;
  std::unique_ptr<App::CompositionRoot> owner;
  options.stop_requested = [&] {
    // The tenth frame's check ends the root that asks.
    if (++asked == 10) owner.reset();
    return false;
  };
  owner = std::make_unique<App::CompositionRoot>(options);
  App::CompositionRoot* raw = owner.get();
  raw->Build();
  raw->Start();
  bool going = true;
  for (int frame = 0; frame < 20 && owner; ++frame) going = raw->Step();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(asked, 10);
  // The frame that destroyed it ran to its end and reported the run as still going.
  EXPECT_TRUE(going);
  // The machine keeps running without a root: its state changes reach nobody.
  for (int frame = 0; frame < 30; ++frame) eng::Engine::Tick(0.0167);
}

TEST_F(CompositionRootTest, TheRootDestroyedByAStateListenerInsideItsFrameEndsItQuietly) {
  // A state listener ends the first root as the machine enters the connection check.
  struct Ender final : App::IAppStateChangeListener {
    std::unique_ptr<App::CompositionRoot>* owner = nullptr;
    void OnChange(const std::shared_ptr<Corvel::App::State::Base_App_State>&,
                  const std::shared_ptr<Corvel::App::State::Base_App_State>& next) override {
      if (next && next->TypeName() == "AppState_ConnectionCheck") owner->reset();
    }
  };
  auto owner = std::make_unique<App::CompositionRoot>(options_);
  App::CompositionRoot* raw = owner.get();
  raw->Build();
  raw->Start();
  Ender ender;
  ender.owner = &owner;
  Corvel::App::AppUpdater_State::Instance()->AddAppStateChangeListener(&ender);
  for (int frame = 0; frame < 600 && owner; ++frame) raw->Step();
  ASSERT_EQ(owner, nullptr);
  Corvel::App::AppUpdater_State::Instance()->RemoveAppStateChangeListener(&ender);
  // The start-up goes on without a root, its changes reaching nobody; then the machine goes and
  // the gateway's answer finds no one.
  for (int frame = 0; frame < 5; ++frame) eng::Engine::Tick(0.0167);
  eng::DestroyImmediate(Corvel::App::AppUpdater_State::Instance()->GetSceneObject());
  for (int frame = 0; frame < 300; ++frame) eng::Engine::Tick(0.0167);
}

}  // namespace

namespace {

TEST_F(CompositionRootTest, ServersNamedByTheRunAreUsedOutsideLiveBuildsOnly) {
  const bool live =
      ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live;
  const std::string nowhere = "http://127.0.0.1:1/gateway";
  const std::string gateway = http_.BaseUrl() + "/gateway";
  const std::string game = "127.0.0.1:" + std::to_string(rpc_.Port());
  if (live) {
    // A live build keeps the gateway of its settings whatever the run names, and says so.
    options_.servers->gateway_url = nowhere;
  } else {
    // Elsewhere the run's gateway wins over the settings'.
    std::ofstream(Content() / "Settings" / "Defines.json")
        << R"({"ProductionEnv":{"GatewayDataUrl":")" << nowhere << R"(","UseSSL":false}})";
  }
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  EXPECT_EQ(http_.RequestCount(), 1u);
  EXPECT_EQ(log_.Contains(eng::LogLevel::Warning,
                          "client: a live build uses the servers of its settings, not the "
                          "run's: gateway " +
                              gateway + " (the run names " + nowhere + ")"),
            live);
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Info,
                             "client: a live build uses the servers of its settings, which"));
}

// The developer options exist from the first scene on in the builds that carry the debug
// console, and never in a Live build.
TEST_F(CompositionRootTest, TheDebugOptionsJoinTheConsoleOutsideLiveBuildsOnly) {
  const bool live =
      ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live;
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  EXPECT_EQ(App::SROptions::Current() != nullptr, !live);
  EXPECT_EQ(eng::sdk::DebugConsole::Shared().ContainerCount() > 0, !live);
}

// A live build whose run names the servers of its settings (as a run's copy of the content
// does) says it uses them, without a warning.
TEST_F(CompositionRootTest, ALiveBuildNamesTheServersOfItsSettingsWhenTheRunNamesThoseToo) {
  if (::Util::Runtime::Util::GetEnumBuildType() != ::Util::Runtime::Util::eBuildType::Live) {
    GTEST_SKIP() << "only a live build keeps the servers of its settings";
  }
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info,
                            "client: a live build uses the servers of its settings, which are "
                            "the run's: gateway " +
                                http_.BaseUrl() +
                                "/gateway, game server "
                                "127.0.0.1:" +
                                std::to_string(rpc_.Port())));
  for (const eng::LogEntry& entry : log_.Entries()) {
    EXPECT_EQ(entry.message.find("a live build uses the servers of its settings, not"),
              std::string::npos);
  }
}

// The client's bubble screens are live: the game screen opens by the GUID the shipped bubble
// settings name, through the shipped resource map, and its board shows the bubbles of the
// template those settings name.
// The cash missions' templates and levels are the content folder's at start-up.
TEST_F(CompositionRootTest, TheCashMissionsConfigurationIsReadFromTheContentFolderAtStartUp) {
  const fs::path file = Content() / "Settings" / "CashMissionJsonConfig.json";
  ASSERT_TRUE(fs::exists(file)) << "the client ships it";
  std::ofstream(file)
      << R"({"configs": [{"id": 41, "targetValue": 4, "phase": 1, "type": 8, "key": "k41"},
                                         {"id": 42, "targetValue": 2, "phase": 2, "type": 3, "key": "k42"}],
                             "exchanagesLists": [7, 14],
                             "exchanages": [{"userVersion": 3, "exchanagesLists": [9]}]})";
  App::CompositionRoot root(options_);
  root.Build();
  EXPECT_EQ(Corvel::CashMissionConfigsManager::ExchanagesLists(), (std::vector<int32_t>{7, 14}));
  ASSERT_EQ(Corvel::CashMissionConfigsManager::Configs().size(), 2u);
  const auto second = Corvel::CashMissionConfigsManager::GetTargetConfigForId(42);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->type, Corvel::CashMissionType::PlaySmallGames);
  EXPECT_EQ(second->phase, 2);
  EXPECT_EQ(second->targetValue, 2);
  EXPECT_EQ(second->key, "k42");
  ASSERT_EQ(Corvel::CashMissionConfigsManager::Exchanages().size(), 1u);
  EXPECT_EQ(Corvel::CashMissionConfigsManager::Exchanages()[0].ExchanagesLists(),
            std::vector<int32_t>{9});
}

// The screen-size watcher runs from load on: its first frame tells the listeners the screen's
// size (the lobby's tab container and the ratio images listen), once while the screen keeps it.
TEST_F(CompositionRootTest, TheScreenSizeWatcherStartsAtLoadAndReportsTheScreensSize) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  static int reported = 0;
  reported = 0;
  const ResolutionManager::Callback count([] { ++reported; });
  App::CompositionRoot root(options_);
  root.Build();
  ResolutionManager::ScreenSizeChangedCallback() += count;
  root.Start();
  while (root.Step()) {
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();
  EXPECT_TRUE(ResolutionManager::IsValidInstance());
  EXPECT_EQ(reported, 1) << "the first frame, then no change";
  EXPECT_EQ(ResolutionManager::ScreenWidth(), eng::Screen::width());
  EXPECT_EQ(ResolutionManager::ScreenHeight(), eng::Screen::height());
  ResolutionManager::ScreenSizeChangedCallback() -= count;
}

// Without the file, or with one that does not read, the built-in configuration stays.
TEST_F(CompositionRootTest, ACashMissionsConfigurationMissingOrUnreadableLeavesTheBuiltInOne) {
  const fs::path file = Content() / "Settings" / "CashMissionJsonConfig.json";
  const auto levels = Corvel::CashMissionConfigsManager::DefaultExchanagesLists();
  const std::size_t templates = Corvel::CashMissionConfigsManager::Configs().size();
  ASSERT_GT(templates, 0u);
  std::ofstream(file) << "{not json";
  {
    App::CompositionRoot root(options_);
    root.Build();
  }
  EXPECT_EQ(Corvel::CashMissionConfigsManager::DefaultExchanagesLists(), levels);
  EXPECT_EQ(Corvel::CashMissionConfigsManager::Configs().size(), templates);
}

TEST_F(CompositionRootTest, TheClientOpensTheBubbleGameScreenByTheGuidOfItsSettings) {
  // A bubble build of the client: its game's settings are read from the game's own folder.
  std::ofstream(Content() / "Settings" / "Settings_Game.json") << R"({"Code": "Bubble"})";
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  while (root.Step()) {
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();

  const auto settings = Corvel::Game::BubbleGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->BubbleMainGame, "bubble-ui-main-game") << "the shipped settings";
  auto impl = std::make_shared<App::BubbleGameImpl>();
  Corvel::Game::Context_Game::Instance().SetGameImpl(impl);
  auto start = std::make_shared<Sh::GameStart>();
  start->roomId = "room-3";
  Corvel::Game::Context_Game::Instance().GameStart().SetGameStartResponse(start);
  auto* window = dynamic_cast<Game::Bubble::UIBubbleMainGame*>(
      UIManager::Instance()->Add<UIBase>(settings->BubbleMainGame, eUILayer::BASE));
  ASSERT_NE(window, nullptr) << "the GUID opens the bubble game screen";
  ASSERT_NE(window->Game(), nullptr);
  for (int frame = 0; frame < 10 && !window->Initialized(); ++frame) eng::Engine::Tick(0.0167);
  ASSERT_TRUE(window->Initialized());
  ASSERT_TRUE(window->bubbleMap);
  EXPECT_FALSE(window->bubbleMap->Bubbles().empty())
      << "the bubbles come from the template the settings name";
  eng::DestroyImmediate(window->GetSceneObject());
  Corvel::Game::Context_Game::Instance().SetGameImpl(nullptr);
}

// The build's game code picks the game scene's shell and the implementation the game context
// makes: each game its own, a code naming no game neither.
TEST_F(CompositionRootTest,
       TheGameSceneCarriesTheShellAndTheContextTheImplementationOfTheBuildsGameCode) {
  struct Case {
    const char* code;
    const char* shell;  // "" for none
  };
  const std::string kept = Corvel::BuildScript::Settings_Game::Instance()->Code;
  for (const Case& c : std::vector<Case>{{"Rozed", "RozedScene"},
                                         {"Solitaire", "SolitaireScene"},
                                         {"Bubble", "BubbleScene"},
                                         {"Yacht", "YachtScene"},
                                         {"Poker", ""}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(App::GameShellName(c.code), c.shell);
    Corvel::BuildScript::Settings_Game::Instance()->Code = c.code;
    eng::SceneObject* root = eng::SceneObject::Create("GameScene");
    App::AddGameShell(*root);
    const bool rozed = root->GetComponent<App::RozedScene>() != nullptr;
    const bool solitaire = root->GetComponent<App::SolitaireScene>() != nullptr;
    const bool bubble = root->GetComponent<App::BubbleScene>() != nullptr;
    const bool yacht = root->GetComponent<App::YachtScene>() != nullptr;
    const std::string shown = rozed       ? "RozedScene"
                              : solitaire ? "SolitaireScene"
                              : bubble    ? "BubbleScene"
                              : yacht     ? "YachtScene"
                                          : "";
    EXPECT_EQ(shown, c.shell);
    EXPECT_NE(root->GetComponent<App::Base_Game_Scene>(), nullptr)
        << "every build's game scene has a shell";
    eng::DestroyImmediate(root);
    const auto impl = App::Factory_Game_Impl::CreateForCurrentGame();
    const std::string made = dynamic_cast<App::RozedGameImpl*>(impl.get())       ? "RozedScene"
                             : dynamic_cast<App::SolitaireGameImpl*>(impl.get()) ? "SolitaireScene"
                             : dynamic_cast<App::BubbleGameImpl*>(impl.get())    ? "BubbleScene"
                             : dynamic_cast<App::YachtGameImpl*>(impl.get())     ? "YachtScene"
                                                                                 : "";
    EXPECT_EQ(made, c.shell) << "the implementation of the same game";
  }
  Corvel::BuildScript::Settings_Game::Instance()->Code = kept;
}

// The message boxes as the client ships them: the system catalogue names their templates, so a
// box opens on the window stack's system layer, dimmed and blocking the screen below with its own
// input blocker; a tap on one of its buttons answers the caller and takes the box off the stack.
TEST_F(CompositionRootTest, TheShippedMessageBoxesOpenOnTheSystemLayerAndTheirButtonsAnswer) {
  namespace Kit = Corvel::UIKit;
  using Result = Kit::eBox_UI_Message2_Result;
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  // The lobby settled: no call under way, so no wait indicator comes up over the boxes.
  ASSERT_TRUE(SettledInTheLobby(root));
  struct Case {
    const char* window;
    bool twoButtons;
    const char* button;
    Result answer;
  };
  for (const Case& c :
       std::vector<Case>{{"Box_UI_MessageOk2", false, "ButtonOk", Result::Ok},
                         {"Box_UI_MessageOkNo2", true, "ButtonNo", Result::No},
                         {"Box_UI_MessageOkNo2", true, "ButtonClose", Result::Close},
                         {"Box_UI_MessageOk2", false, "ButtonClose", Result::Close}}) {
    SCOPED_TRACE(std::string(c.window) + " " + c.button);
    Kit::Box_UI_Message2Core* box = nullptr;
    if (c.twoButtons) {
      box = &Kit::Manager_UI_Popup::GetMessageBox2_OkNo()->SetTitle("Leave the table?");
    } else {
      box = &Kit::Manager_UI_Popup::GetMessageBox2_Ok()->SetTitle("Leave the table?");
    }
    const eng::ObjPtr<Kit::Box_UI_Message2Core> live(box);
    auto answer = box->GetResultAsync();
    EXPECT_FALSE(box->IsOffStack());
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    const std::vector<UIBase*> system = UIManager::Instance()->Windows(eUILayer::SYSTEM);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.back(), box) << "the top window of the system layer";
    eng::SceneObject* blocker = box->OwnBackground();
    ASSERT_NE(blocker, nullptr) << "the box blocks the screen below with its own input blocker";
    EXPECT_TRUE(blocker->IsChildOf(box->GetSceneObject()));
    EXPECT_NE(blocker->GetComponent<TransparentInputBG>(), nullptr);
    StepUntil(
        root, [] { return false; }, 5);
    const std::string shown = Corvel::UI::ScreenPicture();
    // The top window of the top layer.
    EXPECT_EQ(shown.find("layer SYSTEM\n  window " + std::string(c.window) +
                         "(Clone)\n    \"Leave the table?\"\n"),
              0u)
        << shown;

    eng::SceneObject* button = box->GetSceneObject()->FindChild(c.button);
    ASSERT_NE(button, nullptr);
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        button, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    ASSERT_TRUE(StepUntil(
        root, [&answer] { return answer.IsCompleted(); }, 600));
    EXPECT_EQ(answer.GetResult(), c.answer);
    const std::vector<UIBase*> after = UIManager::Instance()->Windows(eUILayer::SYSTEM);
    EXPECT_EQ(std::find(after.begin(), after.end(), live.Get()), after.end())
        << "closed, the box is off the stack";
    EXPECT_EQ(Corvel::UI::ScreenPicture().find("window " + std::string(c.window)),
              std::string::npos);
  }
}

// The sound manager of a run as the client ships it: every voice under the manager's object is a
// copy of the sound player the system catalogue names, with its mixer settings.
TEST_F(CompositionRootTest, TheRunsSoundVoicesAreCopiesOfTheShippedSoundPlayer) {
  namespace Kit = Corvel::UIKit;
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  ASSERT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  const std::vector<eng::SceneObject*> voices =
      Kit::Manager_Sound::Instance().GetSceneObject()->Children();
  ASSERT_GE(voices.size(), static_cast<std::size_t>(Kit::Manager_Sound::kInitialVoices));
  for (eng::SceneObject* voice : voices) {
    SCOPED_TRACE(voice->Name());
    const auto* source = voice->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Priority(), Corvel::UI::Templates::SoundPlayerPriority);
    EXPECT_EQ(source->SpatialBlend(), Corvel::UI::Templates::SoundPlayerSpatialBlend);
    EXPECT_EQ(source->OutputGroup(), Corvel::UI::Templates::SoundPlayerOutputGroup);
  }
  for (const eng::LogEntry& entry : log_.Entries())
    EXPECT_EQ(entry.message.rfind("[Manager_Sound]", 0), std::string::npos) << entry.message;
}

// The lobby's in-game notices as the content ships them: the out-game template paths name a
// victory banner for GAME_WIN notices with its Collect button, and a common banner.
TEST_F(CompositionRootTest, TheShippedNoticeTemplatesAreTheVictoryAndCommonBanners) {
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  while (root.Step()) {
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();
  const auto paths = App::Path_Outgame_Prefab::Instance();
  ASSERT_NE(paths, nullptr);
  struct Case {
    std::string guid;
    Sh::NoticeType type;
  };
  for (const Case& c : {Case{paths->Notice_UI_Victory, Sh::NoticeType::GAME_WIN},
                        Case{paths->UICommonNotice, Sh::NoticeType::NONE}}) {
    SCOPED_TRACE(c.guid);
    ASSERT_FALSE(c.guid.empty());
    auto* banner =
        ResourcesLoader::Instance()->Instantiate<Corvel::Lobby::Notice_UI_Victory>(c.guid);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->NoticeType, c.type);
    EXPECT_TRUE(banner->CollectButton);
    eng::DestroyImmediate(banner->GetSceneObject());
  }
}

// The composed client knows the region icons its currency settings list: a screen asking for
// the Cash App or Paytm platform, or the game boards' withdrawal banner, gets the device
// region's variant; a culture outside the region table gets a variant of the icon asked for.
TEST_F(CompositionRootTest, TheRegionIconsOfTheShippedCurrencySettingsReachTheScreens) {
  App::CompositionRoot root(options_);
  root.Build();
  auto& currency = Corvel::UIKit::Manager_Currency::Instance();
  eng::SceneObject* holder = eng::SceneObject::Create("Icon");
  auto* image = holder->AddComponent<eng::Image>();
  struct Case {
    const char* culture;
    const char* icon;
    const char* shown;  // the sprite's name, or the start of it
  };
  const Case cases[] = {{"en-US", "PaymentPlatform2", "PaymentPlatform2us"},
                        {"de-DE", "PaymentPlatform3", "PaymentPlatform3de"},
                        {"pt-BR", "ui_Gameplay_banner", "ui_Gameplay_bannerbr"},
                        {"en-AU", "PaymentPlatform2", "PaymentPlatform2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    rt::Culture::SetCurrent(rt::Culture::Get(c.culture));
    // The region is picked anew for the culture, the icons kept.
    currency.SetCurrencySettings({{"en-US", 1.0f, "$", "USD"}});
    image->SetSprite(nullptr);
    currency.ChangeImageIcon(image, c.icon);
    ASSERT_NE(image->GetSprite(), nullptr) << "no icon for " << c.icon;
    EXPECT_EQ(image->GetSprite()->Name().rfind(c.shown, 0), 0u) << image->GetSprite()->Name();
  }
  rt::Culture::SetCurrent(nullptr);
  eng::DestroyImmediate(holder);
}

// A tap naming a parent taps the object of that name below it (the common banner's Collect, not
// the victory banner's), asked of the run's tap_ready before: held while it answers false, made
// once it answers true; the goal counts only after the tap.
// The event points as the client ships them: collected while no event gauge is on screen, they
// fly into the temporary counter the out-game settings name, which shows the collected event's
// own gauge (the one the content's resource map places for the Spring event) and fills it from
// the points the lobby showed last up to the collected result.
TEST_F(CompositionRootTest, EventPointsCollectedWithNoGaugeOnScreenFillTheEventsShippedGauge) {
  namespace Kit = Corvel::UIKit;
  using Corvel::App::CurrencyEffectType;
  using Corvel::Outgame::LobbyEvent::Gauge_UI_Lobby_Event;
  using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  ASSERT_FALSE(Manager_Lobby_Event::Instance().GetLobbyEventGaugeGuid("Spring").empty())
      << "the Spring event's gauge is placed";
  ASSERT_EQ(Kit::Target_UI_Currency::FindUsable(CurrencyEffectType::EventPoint), nullptr)
      << "no event gauge on screen";
  Sh::Mission_Event before;
  before.eventIndex = 11;
  before.targetValue = 3;
  before.resourceName = rt::NStr("Spring");
  Manager_Lobby_Event::Instance().SetLastMission_EventInfo(&before);
  auto mission = rt::New<Sh::Mission_Event>(before);
  mission->currentValue = 2;
  eng::task::Task<void> done =
      Kit::Collect_UI_Currency::Add(Kit::CurrencyInfo::Create(mission, 2, 2));
  Kit::Event_UI_Currency_Temporary_Target* temporary = nullptr;
  const auto shown = [&temporary] {
    Kit::Collect_UI_Currency* popup =
        UIManager::Instance()->GetUIBase<Kit::Collect_UI_Currency>(eUILayer::BASE);
    temporary = popup ? dynamic_cast<Kit::Event_UI_Currency_Temporary_Target*>(
                            popup->TemporaryTarget(CurrencyEffectType::EventPoint))
                      : nullptr;
    return temporary && temporary->EventGauge();
  };
  ASSERT_TRUE(StepUntil(root, shown, 600)) << "the settings' temporary counter shows a gauge";
  auto* gauge = dynamic_cast<Gauge_UI_Lobby_Event*>(temporary->EventGauge());
  ASSERT_NE(gauge, nullptr);
  eng::ObjPtr<Gauge_UI_Lobby_Event> watched(gauge);
  ASSERT_NE(gauge->Mission(), nullptr);
  EXPECT_EQ(gauge->Mission()->eventIndex, 11);
  EXPECT_EQ(gauge->ParentType(), Kit::EventGaugeParentType::ResultTab);
  EXPECT_EQ(gauge->ShownPoint(), 0) << "the points the lobby showed last";
  EXPECT_EQ(temporary->CurrencyTarget(), gauge->CurrencyTarget()) << "the copies fly to the gauge";
  ASSERT_TRUE(StepUntil(
      root, [&done] { return done.IsCompleted(); }, 1200));
  ASSERT_TRUE(watched);
  EXPECT_EQ(gauge->ShownPoint(), 2) << "filled up to the collected result";
  EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 2.0f / 3.0f);
  for (const eng::LogEntry& entry : log_.Entries())
    EXPECT_EQ(entry.message.find("Not Found temporary target"), std::string::npos);
}

class HeldTapTest : public CompositionRootTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeldTapTest, ATapNamedBelowItsParentIsHeldUntilTheRunIsReadyForIt) {
  const int readyAfter = GetParam();  // asks answered false before the first true; -1 never
  options_.max_frames = 1500;
  options_.taps = {"UICommonNotice/Collect"};
  int asks = 0;
  std::vector<std::string> parents;
  options_.tap_ready = [&](const eng::SceneObject& object) {
    const eng::SceneObject* banner = object.Parent() ? object.Parent()->Parent() : nullptr;
    parents.push_back(banner ? banner->Name() : std::string());
    return readyAfter >= 0 && asks++ >= readyAfter;
  };
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, readyAfter >= 0 ? App::RunEnd::GoalReached : App::RunEnd::FrameLimit)
      << outcome.Describe();
  ASSERT_FALSE(parents.empty());
  for (const std::string& parent : parents) EXPECT_EQ(parent, "UICommonNotice(Clone)");
  const bool tapped =
      std::any_of(log_.Entries().begin(), log_.Entries().end(), [](const eng::LogEntry& entry) {
        return entry.message == "client: tap UICommonNotice/Collect";
      });
  EXPECT_EQ(tapped, readyAfter >= 0);
  if (readyAfter >= 0) {
    EXPECT_EQ(parents.size(), static_cast<std::size_t>(readyAfter + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(CompositionRoot, HeldTapTest, ::testing::Values(3, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param >= 0 ? std::string("ReadyOnTheFourthAsk")
                                                  : std::string("NeverReady");
                         });

// The wait indicator covering the screen holds a scripted tap back until it has gone, as a
// player's touch would land on it; and a screen it covers has not settled: a run waiting for the
// settled screen ends at its bound naming the indicator.
TEST_F(CompositionRootTest, AScriptedTapWaitsWhileTheWaitIndicatorCoversTheScreen) {
  namespace Kit = Corvel::UIKit;
  options_.max_frames = 3000;
  options_.taps = {"UICommonNotice/Collect"};
  std::vector<double> asked;
  options_.tap_ready = [&](const eng::SceneObject&) {
    asked.push_back(eng::Time::TimeSinceStart());
    if (asked.size() > 1) return true;
    Kit::Manager_Indicator::Add(Kit::IndicatorOption::Clean(), 2.0, "a call's answer");
    return false;
  };
  {
    App::CompositionRoot root(options_);
    const App::RunOutcome outcome = root.Run();
    ASSERT_EQ(outcome.end, App::RunEnd::GoalReached) << outcome.Describe();
  }
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_GE(asked[1] - asked[0], 2.0) << "the tap waited until the indicator lapsed";
}

TEST_F(CompositionRootTest, AScreenTheWaitIndicatorCoversHasNotSettled) {
  namespace Kit = Corvel::UIKit;
  options_.goal_settled = true;
  options_.max_frames = 1200;
  options_.taps = {"UICommonNotice/Collect"};
  options_.tap_ready = [&](const eng::SceneObject&) {
    Kit::Manager_Indicator::Add(Kit::IndicatorOption::Clean(), 1000.0, "a call never answered");
    return true;
  };
  App::CompositionRoot root(options_);
  const App::RunOutcome outcome = root.Run();
  EXPECT_EQ(outcome.end, App::RunEnd::FrameLimit) << outcome.Describe();
  EXPECT_NE(outcome.Describe().find("still waiting for the wait indicator shown"),
            std::string::npos)
      << outcome.Describe();
}

// The shipped lobby's bottom bar pages the tab container: a scripted tap on a button shows its
// tab (reported to the server as a button's pick), and a tap on an object of a tab waits until
// that tab is the one shown, as a player's would.
struct TabTapRow {
  const char* name;
  std::vector<std::string> taps;
  App::RunEnd end;
  Corvel::Lobby::eLobbyTabType shown;
};

void PrintTo(const TabTapRow& row, std::ostream* out) {
  *out << row.name;
}

class TabTapTest : public CompositionRootTest, public ::testing::WithParamInterface<TabTapRow> {};

TEST_P(TabTapTest, TheShippedBottomBarsButtonsPageTheTabsAndATabsObjectWaitsForItsTab) {
  using Tab = Corvel::Lobby::eLobbyTabType;
  const TabTapRow& row = GetParam();
  options_.max_frames = 1500;
  for (const std::string& tap : row.taps) options_.taps.emplace_back(tap);
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  while (root.Step()) {
  }
  EXPECT_EQ(root.Outcome().end, row.end) << root.Outcome().Describe();
  const bool gemTapped = std::any_of(
      log_.Entries().begin(), log_.Entries().end(),
      [](const eng::LogEntry& entry) { return entry.message == "client: tap GemButton"; });
  EXPECT_EQ(gemTapped, row.end == App::RunEnd::GoalReached);
  auto* bar = Corvel::Lobby::Bottom_Common_Menu::Opened();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->CurrentTab(), row.shown);
  auto* tabs =
      UIManager::Instance()->GetUIBase<Corvel::Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE);
  ASSERT_NE(tabs, nullptr);
  EXPECT_NE(tabs->FindTab(row.shown), nullptr);
  EXPECT_EQ(tabs->CurSelectedTab(), tabs->FindTab(row.shown));
  EXPECT_NE(tabs->CurSelectedTab(),
            tabs->FindTab(row.shown == Tab::League ? Tab::Quest : Tab::League));
  std::vector<std::string> picks;
  for (const RpcRequest& request : rpc_.Requests()) {
    if (request.method == "/IAccountService/AppsflyerEventSet")
      picks.push_back(testing_support::RpcScript::Render(request.body));
  }
  ASSERT_FALSE(picks.empty());
  EXPECT_NE(picks[0].find("\"OnLobbyTabSelected\",\"ButtonClick\""), std::string::npos) << picks[0];
}

INSTANTIATE_TEST_SUITE_P(CompositionRoot, TabTapTest,
                         ::testing::Values(TabTapRow{"BackToTheLeagueFirst",
                                                     {"Btn_Quest", "Btn_League", "GemButton"},
                                                     App::RunEnd::GoalReached,
                                                     Corvel::Lobby::eLobbyTabType::League},
                                           TabTapRow{"ALeagueObjectWhileTheQuestsShow",
                                                     {"Btn_Quest", "GemButton"},
                                                     App::RunEnd::FrameLimit,
                                                     Corvel::Lobby::eLobbyTabType::Quest}),
                         [](const ::testing::TestParamInfo<TabTapRow>& info) {
                           return std::string(info.param.name);
                         });

// The roads the top bar opens, through the ports the composition root fills and the screens the
// client ships: the VIP banner's port opens the lounge (after the VIP record and its tier-down
// warning are read), whose exchange button fetches the offer and opens the exchange popup, where a
// tapped amount is asked at the discount and sent; the avatar's port opens the profile editor; the
// cash button's port opens the withdrawal wizard on its amount step.
TEST_F(CompositionRootTest,
       TheTopBarsPortsOpenTheShippedLoungeExchangeProfileEditorAndWithdrawalWizard) {
  auto benefits = rt::New<Sh::Benefits_Vip>();
  benefits->exchangeCount = 2;
  Sh::VipInfo gold;
  gold.VipTier = Sh::VIP_TIER::GOLD;
  gold.exchangeEnableCount = 2;
  gold.exchangePerDay = 2;
  gold.dicBenefits.emplace();
  gold.dicBenefits->Set(Sh::VIP_TIER::GOLD, benefits);
  Answer("ILobbyService/VipInfo", gold);
  Answer("ILobbyService/VipTierDownWarning", Sh::Info_Vip_Tier_Down{});
  // The lobby entry carries the tier and the benefit table the lounge's buttons read.
  Sh::LobbyInfo lobby;
  lobby.listLeagues = rt::NList<Sh::League>::Empty();
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->vipTier = Sh::VIP_TIER::GOLD;
  lobby.dicBenefits.emplace();
  lobby.dicBenefits->Set(Sh::VIP_TIER::GOLD, benefits);
  Answer("ILobbyService/LobbyEnter", lobby);
  Sh::MyWallet wallet;
  wallet.gem = 1000;
  wallet.realCash = rt::Decimal(5);
  Answer("ILobbyService/GetMyWallet", wallet);
  Sh::Info_Exchange offer;
  offer.enableExchangeCount = 2;
  offer.exchangeDiscount = 10;
  offer.exchangeList =
      rt::NList<std::tuple<rt::Decimal, int32_t>>{{rt::Decimal(5), 500}, {rt::Decimal(10), 1000}};
  Sh::Info_Exchange exchanged = offer;
  exchanged.cahngedCurrency = rt::New<Sh::Currency_Info>();
  exchanged.cahngedCurrency->gem = 550;
  exchanged.cahngedCurrency->cash = rt::Decimal(10);
  Answer("ILobbyService/ExchangeReq", exchanged);
  // Read at start-up too, where it sets the exchanges left that the lounge's button shows.
  Answer("ILobbyService/GetInfo_Exchange", offer);
  // The achievement check the lounge's opening queues finds nothing.
  Answer("ILobbyService/GetLobbyAchieve", Sh::Base_Response{});
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  const auto until = [&root](const std::function<bool()>& done, int frames = 3000) {
    return StepUntil(root, done, frames);
  };
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  const auto tap = [](eng::SceneObject* root, const std::string& name) {
    std::vector<eng::SceneObject*> stack{root};
    while (!stack.empty()) {
      eng::SceneObject* at = stack.back();
      stack.pop_back();
      if (!at->ActiveInHierarchy()) continue;
      if (at->Name() == name) {
        eng::PointerEventData data;
        data.button = eng::PointerButton::Left;
        eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
            at, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
        return true;
      }
      for (eng::SceneObject* child : at->Children()) stack.push_back(child);
    }
    return false;
  };
  const auto open = []<class T>(T*) { return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE); };

  Corvel::UIKit::OutgameFlowPort::OpenVIP();
  ASSERT_TRUE(
      until([&] { return open(static_cast<Corvel::UI::VIP::UIVIPMain*>(nullptr)) != nullptr; }));
  auto* lounge = open(static_cast<Corvel::UI::VIP::UIVIPMain*>(nullptr));
  until([] { return false; }, 10);
  ASSERT_TRUE(tap(lounge->GetSceneObject(), Corvel::UI::VIP::Templates::ExchangeButtonName));
  using Corvel::UI::Popup::VIP::Popup_UIVIP_Exchange;
  ASSERT_TRUE(until([&] { return open(static_cast<Popup_UIVIP_Exchange*>(nullptr)) != nullptr; }));
  auto* exchange = open(static_cast<Popup_UIVIP_Exchange*>(nullptr));
  ASSERT_TRUE(tap(exchange->GetSceneObject(), Corvel::UI::Popup::VIP::Templates::AmountName(0)));
  until([] { return false; }, 2);
  EXPECT_EQ(exchange->Required(), 450);
  ASSERT_TRUE(
      tap(exchange->GetSceneObject(), Corvel::UI::Popup::VIP::Templates::ConfirmButtonName));
  ASSERT_TRUE(until([] {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Gem() == 550;
  }));
  std::vector<std::string> sent;
  for (const RpcRequest& request : rpc_.Requests()) {
    if (request.method == "/ILobbyService/ExchangeReq")
      sent.push_back(testing_support::RenderMessagePack(request.body));
  }
  EXPECT_EQ(sent, std::vector<std::string>{R"(["5",450])"});
  lounge = open(static_cast<Corvel::UI::VIP::UIVIPMain*>(nullptr));
  if (lounge) lounge->Remove();
  until([] { return false; }, 30);
  Corvel::UIKit::Manager_UI_Popup::CloseAll();

  const auto topBar = Corvel::UI::TopCommonMenuPort::Get();
  ASSERT_NE(topBar, nullptr);
  topBar->OpenChangeProfile();
  ASSERT_TRUE(until([&] {
    return open(static_cast<Corvel::UI::Up_UI_Common_Change_Profile_Pop*>(nullptr)) != nullptr;
  }));
  // The editor's avatar opens the decoration selection the catalogue names.
  auto* editor = open(static_cast<Corvel::UI::Up_UI_Common_Change_Profile_Pop*>(nullptr));
  until([] { return false; }, 10);
  ASSERT_TRUE(tap(editor->GetSceneObject(), Corvel::UI::Templates::AvatarName));
  using Corvel::UI::Decoration::Popup_UI_Common_Decoration_Select;
  ASSERT_TRUE(until(
      [&] { return open(static_cast<Popup_UI_Common_Decoration_Select*>(nullptr)) != nullptr; }));
  auto* selection = open(static_cast<Popup_UI_Common_Decoration_Select*>(nullptr));
  EXPECT_NE(selection->GetSceneObject()->FindChild(Corvel::UI::Templates::DecorationApplyName),
            nullptr);
  selection->Remove();
  until([] { return false; }, 30);
  open(static_cast<Corvel::UI::Up_UI_Common_Change_Profile_Pop*>(nullptr))->Remove();
  until([] { return false; }, 30);

  // A withdrawal is asked only where the phone's place allows cash.
  location_testing::ScriptAllowedDevice();
  topBar->OpenWithdraw();
  using UI::Popup::Withdraw::Withdraw_UI_Common;
  ASSERT_TRUE(until([&] { return open(static_cast<Withdraw_UI_Common*>(nullptr)) != nullptr; }));
  auto* wizard = open(static_cast<Withdraw_UI_Common*>(nullptr));
  ASSERT_NE(wizard->CurrentStep(), nullptr);
  EXPECT_EQ(wizard->CurrentStep()->StepName(), "Step_UI_Withdraw_Withdraw");
  EXPECT_TRUE(until([this] {
    const std::vector<RpcRequest> requests = rpc_.Requests();
    return std::any_of(requests.begin(), requests.end(), [](const RpcRequest& request) {
      return request.method == "/ICashService/GetInfo_Withdrawal";
    });
  }));
}

// The shortcut activities of the decoration and ceremony editors open, beside the profile
// editor, the editor they name on the tab they name, and end once both have closed.
TEST_F(CompositionRootTest, TheDecorationAndCeremonyActivitiesOpenTheirOwnEditorsOnTheirTabs) {
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  ASSERT_TRUE(StepUntil(
      root, [] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }, 600));
  const auto open = []<class T>(T*) { return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE); };
  using Corvel::Account::Popup_UI_Ceremony_Edit;
  using Corvel::UI::Up_UI_Common_Change_Profile_Pop;
  using Corvel::UI::Decoration::Popup_UI_Common_Decoration_Select;
  struct Row {
    const char* type;
    const char* value;
    std::function<UIBase*()> editor;
    std::function<bool(UIBase*)> onItsTab;
  };
  const std::vector<Row> rows = {
      {"Popup_Open_Decoration", "BORDER",
       [&] { return open(static_cast<Popup_UI_Common_Decoration_Select*>(nullptr)); },
       [](UIBase* editor) {
         // The tab shown is the one whose toggle is on.
         for (const auto& tab :
              static_cast<Popup_UI_Common_Decoration_Select*>(editor)->TabButtons) {
           if (tab.Toggle && tab.Toggle->IsOn()) return tab.Inventory == Sh::INVENTORY::BORDER;
         }
         return false;
       }},
      {"OpenCeremonyPopup", "Special",
       [&] { return open(static_cast<Popup_UI_Ceremony_Edit*>(nullptr)); },
       [](UIBase* editor) {
         return static_cast<Popup_UI_Ceremony_Edit*>(editor)->CurrentTab() ==
                Corvel::Account::eCeremonyTab::Special;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    auto activity = App::Factory_Activity::Instance().Create(row.type, row.value);
    ASSERT_NE(activity, nullptr);
    auto ended = std::make_shared<bool>(false);
    eng::task::Forget([](std::shared_ptr<App::Base_Activity> running,
                         std::shared_ptr<bool> done) -> eng::task::Task<void> {
      co_await running->Start();
      *done = true;
    }(activity, ended));
    ASSERT_TRUE(StepUntil(
        root, [&] { return row.editor() != nullptr; }, 600))
        << Corvel::UI::ScreenPicture();
    EXPECT_NE(open(static_cast<Up_UI_Common_Change_Profile_Pop*>(nullptr)), nullptr);
    EXPECT_TRUE(StepUntil(
        root, [&] { return row.onItsTab(row.editor()); }, 600));
    row.editor()->Remove();
    StepUntil(
        root, [&] { return row.editor() == nullptr; }, 600);
    EXPECT_FALSE(*ended) << "the profile editor is still open";
    auto* profile = open(static_cast<Up_UI_Common_Change_Profile_Pop*>(nullptr));
    ASSERT_NE(profile, nullptr);
    profile->Remove();
    EXPECT_TRUE(StepUntil(
        root, [&] { return *ended; }, 600));
  }
}

// Popups whose close button does something other than close the popup, each with the words
// that say what it does. A listed popup whose close button closes it fails as stale.
const std::map<std::string, std::string> kCloseDoesNotClose = {};

// Popups that do not show their close button when opened bare over the lobby, each with why. A
// listed popup that shows it, and so is tried, fails as stale.
const std::map<std::string, std::string> kCloseNotShownHere = {
    {"ui/prefabs/popup_ui_waiting_advertisement",
     "its close button closes it only once the wait for the advertisement has run out "
     "(CanClosePopup); the lobby here loads no advertisement to wait for"},
    {"ui/prefabs/withdraw_ui_common",
     "the wizard opens on its start panel and shows its close button from its first step on "
     "(each step's entry sets it); its steps' closes are tried by the wizard's own tests"},
};

// What a popup is opened with for its close button to show.
const std::map<std::string, std::vector<std::pair<std::string, bool>>> kOpenedWith = {
    // The sign-in shows its close button only when asked to.
    {"ui/prefabs/popup_ui_common_sign_in", {{"UseClose", true}}},
};

// Every registered popup template with a close button, opened over the settled lobby: a press of
// its close button closes it (a player is never left with a popup whose close only refuses).
TEST_F(CompositionRootTest, EveryRegisteredPopupsCloseButtonClosesIt) {
  namespace Kit = Corvel::UIKit;
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(SettledInTheLobby(root));
  // The GUID the content's resource map gives each template path.
  std::map<std::string, std::string> guids;
  {
    std::ifstream in(Content() / "resource_map.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const rt::Json map = rt::Json::Parse(text);
    for (const rt::JsonMember& member : map.AsObject()) {
      std::string path = member.value.AsString();
      constexpr std::string_view prefix = "assets/resources/";
      if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
      std::transform(path.begin(), path.end(), path.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      guids.emplace(path, member.name);
    }
  }
  // The popup's close button: a button whose name says close ("Button_Close", "ButtonClose",
  // "Button_Country_Close", ...).
  const auto closeButton = [](eng::SceneObject* top) -> eng::SceneObject* {
    std::vector<eng::SceneObject*> stack{top};
    while (!stack.empty()) {
      eng::SceneObject* at = stack.back();
      stack.pop_back();
      std::string name = at->Name();
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (name.find("close") != std::string::npos && at->GetComponent<eng::Button>()) return at;
      for (eng::SceneObject* child : at->Children()) stack.push_back(child);
    }
    return nullptr;
  };
  // The popup templates with a close button, each made once under an inactive holder.
  std::vector<std::string> popups;
  eng::SceneObject* holder = eng::SceneObject::Create("Holder");
  holder->SetActive(false);
  for (const std::string& name : eng::TemplateRegistry::Names()) {
    eng::SceneObject* made = eng::Instantiate(name, holder);
    if (!made) continue;
    if (made->GetComponent<Kit::UICorvelPopup>() && closeButton(made)) popups.push_back(name);
    eng::DestroyImmediate(made);
  }
  eng::DestroyImmediate(holder);
  ASSERT_FALSE(popups.empty());

  // The withdrawal wizard asks only where the phone's place allows cash.
  location_testing::ScriptAllowedDevice();
  const std::vector<UIBase*> lobby = UIManager::Instance()->Windows(eUILayer::BASE);
  const auto isOpen = [](UIBase* window) {
    const std::vector<UIBase*> open = UIManager::Instance()->Windows(eUILayer::BASE);
    return std::find(open.begin(), open.end(), window) != open.end();
  };
  std::vector<std::string> stayed;
  std::vector<std::string> closed;
  std::vector<std::string> untried;
  for (const std::string& name : popups) {
    SCOPED_TRACE(name);
    // By the GUID of the resource map, else of the bundles' map.
    const auto guid = guids.find(name);
    std::string opened = guid == guids.end() ? std::string() : guid->second;
    if (opened.empty()) opened = ResourcesLoader::Instance()->GetPathToGUID(name);
    UIParams params;
    if (const auto with = kOpenedWith.find(name); with != kOpenedWith.end()) {
      for (const auto& [key, value] : with->second) params.Set(key, rt::Box(value));
    }
    UIBase* window =
        UIManager::Instance()->Add<UIBase>(opened.empty() ? name : opened, eUILayer::BASE, &params);
    const eng::ObjPtr<UIBase> popup(window);
    eng::SceneObject* button = nullptr;
    StepUntil(
        root,
        [&] {
          button = popup ? closeButton(popup->GetSceneObject()) : nullptr;
          return button && button->ActiveInHierarchy() && isOpen(popup.Get());
        },
        120);
    if (!popup || !button || !button->ActiveInHierarchy() || !isOpen(popup.Get())) {
      untried.push_back(name);
    } else {
      eng::PointerEventData data;
      data.button = eng::PointerButton::Left;
      eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
          button, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
      const bool gone = StepUntil(
          root, [&] { return !popup || !isOpen(popup.Get()); }, 300);
      (gone ? closed : stayed).push_back(name);
    }
    // Back to the bare lobby: whatever the try left open above it goes.
    Kit::Manager_UI_Popup::CloseAll();
    for (UIBase* left : UIManager::Instance()->Windows(eUILayer::BASE)) {
      if (std::find(lobby.begin(), lobby.end(), left) == lobby.end()) left->Remove();
    }
    StepUntil(
        root, [&] { return UIManager::Instance()->Windows(eUILayer::BASE).size() == lobby.size(); },
        300);
  }
  std::vector<std::string> unlisted;
  for (const std::string& name : stayed) {
    if (!kCloseDoesNotClose.contains(name)) unlisted.push_back(name);
  }
  std::vector<std::string> stale;
  for (const auto& [name, words] : kCloseDoesNotClose) {
    if (std::find(stayed.begin(), stayed.end(), name) == stayed.end()) stale.push_back(name);
  }
  // A template of an asset bundle opens by the GUID of the bundles' map, which holds only the
  // bundles downloaded: over the lobby here it is not tried (the e2e roads open those).
  std::vector<std::string> notShown;
  for (const std::string& name : untried) {
    if (name.rfind("Assets/Bundles/", 0) != 0 && !kCloseNotShownHere.contains(name))
      notShown.push_back(name);
  }
  for (const auto& [name, why] : kCloseNotShownHere) {
    if (std::find(untried.begin(), untried.end(), name) == untried.end()) stale.push_back(name);
  }
  EXPECT_EQ(unlisted, std::vector<std::string>{}) << "popups whose close button leaves them open";
  EXPECT_EQ(notShown, std::vector<std::string>{})
      << "popups that showed no close button to press over the lobby";
  EXPECT_EQ(stale, std::vector<std::string>{}) << "listed popups that are tried and close";
  EXPECT_GE(closed.size(), 30u) << "the popups tried";
}

// When the last mission of a cash level finishes, the lobby opens the shipped withdraw popup of
// that level in its completed state: the level, no mission rows, and the time left in the
// finished cycle's period counting down.
TEST_F(CompositionRootTest,
       ALevelsLastMissionFinishedOpensTheShippedCompletedWithdrawPopupInTheLobby) {
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  const auto open = [] {
    return UIManager::Instance()->GetUIBase<Corvel::Exchanage_Cash_Withdraw>(eUILayer::BASE);
  };
  ASSERT_EQ(open(), nullptr);
  Corvel::CashExchangeManager::SetCashExchange(5, 1, "ada@example.com");
  for (Corvel::Data_CashExchange* record :
       Corvel::Manager_CashMission::Instance()->GetTargetCashAndCountExchangeList(5)) {
    record->progress = record->targetValue;
    record->finish = true;
  }
  Corvel::Manager_CashMission::Instance()->UpdateWithdrawEndTime();
  ASSERT_TRUE(StepUntil(
      root, [&] { return open() != nullptr; }, 600));
  Corvel::Exchanage_Cash_Withdraw* popup = open();
  StepUntil(
      root, [] { return false; }, 90);
  ASSERT_TRUE(popup->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(popup->txt_total1->Text(), Corvel::CashText(5));
  EXPECT_TRUE(popup->countdownPrompt->ActiveSelf());
  EXPECT_FALSE(popup->taskDetails->ActiveSelf());
  EXPECT_FALSE(popup->claimUsiong->ActiveSelf());
  EXPECT_TRUE(popup->Rows().empty());
  // Seven days less the moments since the missions finished.
  EXPECT_FALSE(popup->timeText->Text().empty());
  popup->OnClickClose();
  StepUntil(
      root, [] { return false; }, 30);
  EXPECT_EQ(open(), nullptr);
}

// The mini-game offer the lobby raises after a few games, as the client ships it: its claim
// button opens the advertised mini-game through the opener the composition root fills, here the
// roulette, whose opening asks the server for its machines.
TEST_F(CompositionRootTest, TheShippedMiniGameOffersClaimOpensTheAdvertisedMiniGame) {
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  const auto until = [&root](const std::function<bool()>& done, int frames = 3000) {
    return StepUntil(root, done, frames);
  };
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  Corvel::Mini_Game_Popup_Manager::Instance()->OpenMinGamePopup();
  ASSERT_TRUE(until([] {
    return UIManager::Instance()->GetUIBase<Corvel::Mini_Game_Popup>(eUILayer::BASE) != nullptr;
  }));
  auto* offer = UIManager::Instance()->GetUIBase<Corvel::Mini_Game_Popup>(eUILayer::BASE);
  offer->SetBanner(Corvel::MiniGameType::Turntable);
  EXPECT_TRUE(offer->TurntableBanner->ActiveSelf());
  eng::SceneObject* claim =
      offer->GetSceneObject()->FindChild(Corvel::Templates::MiniGameClaimButtonName);
  ASSERT_NE(claim, nullptr);
  eng::PointerEventData data;
  data.button = eng::PointerButton::Left;
  eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
      claim, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
  EXPECT_TRUE(until([this] {
    const std::vector<RpcRequest> requests = rpc_.Requests();
    return std::any_of(requests.begin(), requests.end(), [](const RpcRequest& request) {
      return request.method == "/ILobbyService/GetMinigameComponentRoulette";
    });
  }));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::Mini_Game_Popup>(eUILayer::BASE), nullptr);
}

// Every shipped table again as German, each text marked "DE:", and German among the languages
// the settings offer.
void AddGermanTables(const fs::path& content) {
  const fs::path english = content / "Resources" / "localizebasic" / "English";
  const fs::path german = content / "Resources" / "localizebasic" / "German";
  fs::create_directories(german);
  for (const fs::directory_entry& table : fs::directory_iterator(english)) {
    std::ifstream in(table.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(german / table.path().filename())
        << std::regex_replace(text, std::regex(R"(("value"\s*:\s*"))"), "$1DE:");
  }
  // The resource map names each German table beside its English one.
  const fs::path packed = content / "asset-guid-to-path-resources-mp.data";
  std::ifstream in(packed, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  in.close();
  AssetGUIDToPathMP map =
      eng::MessagePackSerializer::Deserialize<AssetGUIDToPathMP>(std::span<const uint8_t>(bytes));
  std::vector<std::pair<std::string, AssetDataMP>> added;
  for (const auto& [guid, data] : map.GUIDToPaths) {
    const std::string path = data.path.Value();
    const std::size_t at = path.find("/localizebasic/English/");
    if (at == std::string::npos) continue;
    AssetDataMP copy = data;
    copy.path = rt::NStr(path.substr(0, at) + "/localizebasic/German/" +
                         path.substr(at + std::string("/localizebasic/English/").size()));
    added.emplace_back(guid + "de", copy);
  }
  ASSERT_FALSE(added.empty());
  for (auto& [guid, data] : added) map.AddModify(guid, std::move(data));
  const std::vector<uint8_t> written = eng::MessagePackSerializer::Serialize(map);
  std::ofstream(packed, std::ios::binary)
      .write(reinterpret_cast<const char*>(written.data()),
             static_cast<std::streamsize>(written.size()));
  std::ofstream(content / "Settings" / "Settings_Localize.json")
      << R"({"_localizeInfos": [{"SystemLanguage": 10, "CultureInfoName": "en-US", "Language": "English"},)"
      << R"( {"SystemLanguage": 15, "CultureInfoName": "de-DE", "Language": "Deutsch"}]})";
}

// The texts of the active labels of every loaded scene that start with prefix.
std::vector<std::string> LabelTextsStartingWith(const std::string& prefix) {
  std::vector<std::string> texts;
  std::vector<eng::Scene> scenes{eng::SceneManager::DontDestroyOnLoadScene()};
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    scenes.push_back(eng::SceneManager::GetSceneAt(i));
  for (const eng::Scene& scene : scenes) {
    for (eng::SceneObject* root : scene.GetRootObjects()) {
      for (eng::Label* label : root->GetComponentsInChildren<eng::Label>()) {
        if (label->Text().rfind(prefix, 0) == 0) texts.push_back(label->Text());
      }
    }
  }
  return texts;
}

// A language picked in the running client runs the application again from its first state,
// and the lobby it reaches then shows the new language's texts.
TEST_F(CompositionRootTest, ALanguageChangeRunsTheStatesAgainAndTheLobbyShowsTheNewLanguage) {
  ASSERT_NO_FATAL_FAILURE(AddGermanTables(Content()));
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  ASSERT_TRUE(LabelTextsStartingWith("DE:").empty());
  const std::size_t entered = root.Outcome().states.size();

  Corvel::Manager_Localize::Instance().ChangeLanguage(eng::SystemLanguage::German);
  const auto enteredAgain = [&root, entered](const char* state) {
    const std::vector<std::string>& states = root.Outcome().states;
    return std::find(states.begin() + static_cast<std::ptrdiff_t>(entered), states.end(), state) !=
           states.end();
  };
  ASSERT_TRUE(StepUntil(
      root,
      [&] {
        return enteredAgain("AppState_Initialize") && enteredAgain("AppState_Lobby") &&
               InTheLobbyScene(root);
      },
      6000))
      << root.Outcome().Describe();
  EXPECT_FALSE(LabelTextsStartingWith("DE:").empty());
  EXPECT_EQ(Corvel::Manager_Localize::Instance().GetString("error_popup_title").rfind("DE:", 0),
            0u);
}

// The composed client checks an e-mail address with the account screens' pattern: the help
// contact form names an invalid address, and the foundation's check answers without throwing.
TEST_F(CompositionRootTest, TheHelpContactFormChecksTheAddressWithTheAccountScreensPattern) {
  App::CompositionRoot root(options_);
  root.Build();
  eng::SceneObject* object = eng::SceneObject::Create("Popup_UI_Help_CS");
  object->AddComponent<eng::LayoutRect>();
  auto* form = object->AddComponent<Corvel::UI::Popup_UI_Help_CS>();
  auto input = [object](const char* name) {
    eng::SceneObject* child = eng::SceneObject::Create(name, object);
    child->AddComponent<eng::LayoutRect>();
    return child->AddComponent<eng::InputField>();
  };
  form->_inputEmail.SetComponent(input("Email"));
  form->_inputUserText.SetComponent(input("Text"));
  struct Case {
    const char* email;
    const char* error;
  };
  for (const Case& c :
       {Case{"not-an-address", "error_popup_cs_email_invalid"},
        Case{"ana@example", "error_popup_cs_email_invalid"}, Case{"ana.lima@example.com", ""}}) {
    SCOPED_TRACE(c.email);
    form->_inputEmail.SetText(c.email);
    form->_inputUserText.SetText("help me");
    EXPECT_EQ(form->GetValidationError(), c.error);
    EXPECT_EQ(Corvel::Util::Extension::IsValidEmail(c.email), std::string(c.error).empty());
  }
  eng::DestroyImmediate(object);
}

// A five-dice match dealt in the composed client takes the avatar, border and background the
// signed-in player wears, and the board's account avatar shows them.
TEST_F(CompositionRootTest, ANewDiceMatchShowsTheAvatarThePlayerWears) {
  options_.goal_state.clear();
  options_.max_frames = -1;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [&root] { return InTheLobbyScene(root); }, 6000));
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(
      "Ana", Corvel::Item::ProfileData::Create(5, 7, 9, 0, 0, nullptr, std::string()));

  Corvel::GameLogic::YachtGame game(nullptr, nullptr, false, nullptr, false, false);
  auto* logic = eng::SceneObject::Create("Logic")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
  logic->SetGameCache(game.GetGameCache());
  eng::SceneObject* board = eng::SceneObject::Create("InfoPanel");
  board->AddComponent<eng::LayoutRect>();
  auto* panel = board->AddComponent<Rollmere::Elements_Roll_Mere_Game_Info_Panel>();
  panel->avatar =
      eng::SceneObject::Create("AccountAvatar", board)->AddComponent<Corvel::Account::UIAvatar>();
  panel->SetPlayerAvatarSprite(nullptr);
  const Corvel::Item::ProfileData& shown = panel->avatar->ShownProfile();
  EXPECT_EQ(shown.GetAvatar(), 5);
  EXPECT_EQ(shown.GetBorder(), 7);
  EXPECT_EQ(shown.GetBackground(), 9);
  eng::DestroyImmediate(board);
  eng::DestroyImmediate(logic->GetSceneObject());
}

// A calendar game's daily challenge manager: its first update applies a restore kept for it.
class CalendarManager : public ZVM::DailyChallenge::Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {}; }
  std::string GetLargeNotificationIcon() override { return ""; }
  void PlayDailyChallengeGame(const rt::DateTime&) override {}
  void DealNextBestDailyChallengeGame() override {}
  bool IsDailyChallengeInProgress(const rt::DateTime&) override { return false; }
};

// A signed crown restore link for the days from..to of July 2024.
std::string CrownLink(int from, int to, const std::string& salt) {
  const int64_t packed = (int64_t{2024} << 48) | (int64_t{7} << 40) |
                         (static_cast<int64_t>(from) << 32) | (int64_t{2024} << 16) |
                         (int64_t{7} << 8) | to;
  const std::string code = std::to_string(packed);
  return "corvel://open?dccr=" + code + "&dccrh=" + KVX::KVXUtil::CalcMD5(code + salt);
}

// The link the client was opened with restores the calendar's crowns at the calendar's first
// update; a deep link while it runs restores at once; a link signed with another salt, or one
// that arrives after the root is gone, changes nothing.
TEST_F(CompositionRootTest, LaunchLinksRestoreTheDailyChallengeCalendar) {
  using Manager = ZVM::DailyChallenge::Manager_ZVM_Daily_Challenge;
  using Status = ZVM::DailyChallenge::ZVMDailyChallengeDayStatus;
  const std::string salt = "0123456789abcdef0123";
  Manager::SetCrownRestoreSalt(salt);
  auto root = std::make_unique<App::CompositionRoot>(options_);
  root->Build();
  eng::Application::SetAbsoluteURL(CrownLink(1, 2, salt));
  root->Start();

  auto* calendar = eng::SceneObject::Create("DailyChallenge")->AddComponent<CalendarManager>();
  calendar->Init(nullptr);
  EXPECT_FALSE(calendar->archives().HasAnyArchives()) << "kept for the first update";
  calendar->DoFirstUpdate();
  const auto status = [&](int day) {
    return calendar->archives().GetRecordForDay(rt::DateTime(2024, 7, day)).status;
  };
  EXPECT_EQ(status(1), Status::CompletedOnTime);
  EXPECT_EQ(status(2), Status::CompletedOnTime);
  EXPECT_EQ(status(3), Status::NeverAttempted);

  eng::Application::ActivateDeepLink(CrownLink(5, 6, salt));
  EXPECT_EQ(status(5), Status::CompletedOnTime);
  EXPECT_EQ(status(6), Status::CompletedOnTime);
  eng::Application::ActivateDeepLink(CrownLink(8, 8, "ffffffffffffffffffff"));
  EXPECT_EQ(status(8), Status::NeverAttempted);

  root.reset();
  eng::Application::ActivateDeepLink(CrownLink(10, 10, salt));
  EXPECT_EQ(status(10), Status::NeverAttempted);
  EXPECT_EQ(calendar->archives().GetTotalNumOfCompletedOnTimeChallenges(), 4);
  Manager::SetCrownRestoreSalt(std::nullopt);
}

// ---- The dice app over the platform

namespace dice_over_platform {

// The active object of that name (or its clone's) under the scenes' roots, or null.
eng::SceneObject* FindShown(const std::string& name) {
  std::vector<eng::Scene> scenes{eng::SceneManager::DontDestroyOnLoadScene()};
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    scenes.push_back(eng::SceneManager::GetSceneAt(i));
  for (const eng::Scene& scene : scenes) {
    for (eng::SceneObject* root : scene.GetRootObjects()) {
      for (eng::Transform* each : root->GetComponentsInChildren<eng::Transform>()) {
        eng::SceneObject* object = each->GetSceneObject();
        if ((object->Name() == name || object->Name() == name + "(Clone)") &&
            object->ActiveInHierarchy())
          return object;
      }
    }
  }
  return nullptr;
}

// A player's tap on the object.
void Click(eng::SceneObject* object) {
  eng::PointerEventData data;
  data.button = eng::PointerButton::Left;
  eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
      object, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

bool DiceSceneLoaded() {
  return eng::SceneManager::GetSceneByName(App::kDiceGameScene).IsValid();
}

Rollmere::Manager_Roll_Mere_App* DiceApp() {
  return Rollmere::Manager_Roll_Mere_App::gameInstance();
}

// The platform UI's roots in the loaded scenes.
int PlatformUiRoots() {
  int count = 0;
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i) {
    for (eng::SceneObject* root : eng::SceneManager::GetSceneAt(i).GetRootObjects())
      count += static_cast<int>(root->GetComponentsInChildren<UIManager>(true).size());
  }
  for (eng::SceneObject* root : eng::SceneManager::DontDestroyOnLoadScene().GetRootObjects())
    count += static_cast<int>(root->GetComponentsInChildren<UIManager>(true).size());
  return count;
}

// A prompt's date as the dice app asks the promotion for it.
class DateProbe final : public Rollmere::Port_Roll_Mere_Cross_Promo {
 public:
  bool cpxBurstConfigured() override { return true; }
  bool DisplayBurstPromotionForDate(rt::DateTime date) override {
    dates.push_back(date);
    return true;
  }
  std::vector<rt::DateTime> dates;
};

}  // namespace dice_over_platform

class DiceOverPlatformTest : public CompositionRootTest {
 protected:
  DiceOverPlatformTest() {
    options_.goal_state.clear();
    options_.max_frames = -1;
  }
  bool Until(App::CompositionRoot& root, const std::function<bool()>& done, int frames = 3000) {
    return StepUntil(root, done, frames);
  }
  // The dice app's first update asks for its promotion settings: the run ends once no call or
  // transfer is left in flight.
  void Settle(App::CompositionRoot& root) {
    EXPECT_TRUE(Until(root, [] { return eng::NetActivity::InFlight() == 0; }));
  }
  // In the lobby, the quest tab picked from the bottom bar and its dice button tapped, until the
  // dice app has had its first update and shows.
  void OpenFromTheQuestTab(App::CompositionRoot& root) {
    using namespace dice_over_platform;
    ASSERT_TRUE(Until(
        root, [&root] { return InTheLobbyScene(root); }, 6000));
    ASSERT_NE(ZVM::Controller_ZVM_Loading_Screen::instance(), nullptr)
        << "the dice game's loading screen stands beside the lobby";
    ASSERT_TRUE(Until(root, [] { return FindShown("Btn_Quest") != nullptr; }));
    Click(FindShown("Btn_Quest"));
    ASSERT_TRUE(Until(root, [] { return FindShown("Button_MiniGame_Dice") != nullptr; }));
    Click(FindShown("Button_MiniGame_Dice"));
    ASSERT_TRUE(Until(root, [] {
      return DiceSceneLoaded() && DiceApp() != nullptr && DiceApp()->FirstUpdatePerformed() &&
             !ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible();
    }));
    ASSERT_TRUE(UIManager::IsValidInstance());
    EXPECT_EQ(FindShown("UIRoot"), nullptr) << "the platform UI hides";
  }
};

// Every manager the dice app holds and reads through its singleton is there once the client has
// opened it: the app, the framework's and the meta-game's managers and the dice game's own.
TEST_F(DiceOverPlatformTest, TheDiceAppOpenedByTheClientHoldsEveryManagerItReads) {
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  OpenFromTheQuestTab(root);
  if (HasFatalFailure()) return;
  struct Row {
    const char* manager;
    const void* instance;
  };
  const Row rows[] = {
      {"the dice app manager", Rollmere::Manager_Roll_Mere_App::gameInstance()},
      {"timers", KVX::KVXTimerManager::instance().Get()},
      {"storage", KVX::KVXStorageManager::instance().Get()},
      {"tweens", KVX::KVXTweenManager::instance().Get()},
      {"the dice UI manager", Rollmere::Manager_Roll_Mere_UI::gameInstance().Get()},
      {"the match driver", Rollmere::Logic_Roll_Mere_Game::instance().Get()},
      {"leagues", ZVM::Leagues::Manager_ZVM_Leagues::instance().Get()},
      {"bots", Rollmere::Manager_Roll_Mere_Bot::instance().Get()},
      {"progression", ZVM::Progression::Manager_ZVM_Progression::instance().Get()},
      {"avatars", Rollmere::Manager_Roll_Mere_Avatar::instance().Get()},
      {"customer service", KVX::KVXCustomerServiceManager::instance().Get()},
      {"inventory", ZVM::Progression::Inventory::Manager_ZVM_Inventory::instance().Get()},
      {"audio", KVX::Audio::KVXAudioManager::instance().Get()},
      {"music", KVX::Audio::KVXMusicManager::instance().Get()},
      {"input", Rollmere::Manager_Roll_Mere_Input::gameInstance()},
      {"notifications", KVX::KVXNotificationManager::instance().Get()},
      {"threads", KVX::KVXThreadManager::instance().Get()},
      {"data rights", KVX::UserDataRights::KVXUserDataRightsManager::instance().Get()},
      {"vibration", KVX::KVXVibrationManager::instance().Get()},
      {"screen", KVX::KVXAppScreenManager::instance().Get()},
      {"REST networking", KVX::Networking::KVXNetworkingManager::instance().Get()},
      {"server time", KVX::KVXServerTimeManager::instance().Get()},
      {"cross-promotion", ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get()},
  };
  std::vector<std::string> missing;
  for (const Row& row : rows) {
    if (row.instance == nullptr) missing.emplace_back(row.manager);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});

  // The dice app's scene taken down another way than its exit leaves the platform UI shown.
  eng::DestroyImmediate(dice_over_platform::FindShown(App::kDiceGameScene));
  EXPECT_EQ(dice_over_platform::DiceApp(), nullptr);
  EXPECT_NE(dice_over_platform::FindShown("UIRoot"), nullptr);
  Settle(root);
}

// With the device's clock a day ahead of the game server's, the dice app's clock, its start-up and
// end-of-game prompts and the app token all go by the server's time, which the client's stamps
// gave it.
// The dice app the client opens holds the game's item definitions: the avatars and frames it
// ships, in their order, and a leaderboard's ghost opponents wear avatars and frames among them,
// each avatar with the picture the avatar selector shows.
TEST_F(DiceOverPlatformTest, TheDiceAppsInventoryHoldsTheShippedAvatarsAndFramesTheGhostsWear) {
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  OpenFromTheQuestTab(root);
  if (HasFatalFailure()) return;
  const auto read = [this](const char* file) {
    std::ifstream in(Content() / "Settings" / "Dice" / file);
    return rt::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  };
  const rt::Json avatarsFile = read("Avatars.json");
  const rt::Json itemsFile = read("InventoryItems.json");
  std::vector<int32_t> shippedAvatars;
  for (const rt::Json& avatar : avatarsFile["playerAvatars"].AsArray())
    shippedAvatars.push_back(static_cast<int32_t>(avatar["uniqueId"].AsInt64()));
  std::vector<int32_t> shippedFrames;
  for (const rt::Json& frame : itemsFile["frameInfos"].AsArray())
    shippedFrames.push_back(static_cast<int32_t>(frame["itemID"].AsInt64()));
  ASSERT_FALSE(shippedAvatars.empty());

  auto* inventory = ZVM::Progression::Inventory::Manager_ZVM_Inventory::instance().Get();
  ASSERT_NE(inventory, nullptr);
  ASSERT_EQ(inventory->GetNumAvatars(), static_cast<int32_t>(shippedAvatars.size()));
  EXPECT_EQ(inventory->GetNumFrames(), static_cast<int32_t>(shippedFrames.size()));
  std::vector<int32_t> avatars;
  for (int32_t i = 0; i < inventory->GetNumAvatars(); ++i)
    avatars.push_back(inventory->GetAvatarIdAtIndex(i));
  EXPECT_EQ(avatars, shippedAvatars);
  std::vector<int32_t> frames;
  for (int32_t i = 0; i < inventory->GetNumFrames(); ++i)
    frames.push_back(inventory->GetFrameIdAtIndex(i));
  EXPECT_EQ(frames, shippedFrames);

  using ZVM::LeaderboardCollectionStreakEvent::Definitions_ZVM_Leaderboard_Ghost_Opponent;
  auto recordings = std::make_shared<Definitions_ZVM_Leaderboard_Ghost_Opponent>();
  for (int i = 0; i < 80; ++i) {
    recordings->namesListAsString += "Name" + std::to_string(i) + ",";
    const int32_t start = i * 10;
    recordings->allGhostOpponentData.push_back(
        {"G" + std::to_string(i) + " Rec 0 0 " + std::to_string(start) + ":10", start});
  }
  ZVM::LeaderboardCollectionStreakEvent::Manager_ZVM_Leaderboard_Ghost_Opponent ghosts(recordings);
  ghosts.PickCurrentGhostOpponents(300, 100);
  ASSERT_NE(ghosts.currentGhostOpponents(), nullptr);
  ASSERT_FALSE(ghosts.currentGhostOpponents()->empty());
  // Without shipped frames a ghost wears none (id 0).
  const std::vector<int32_t> wearable =
      shippedFrames.empty() ? std::vector<int32_t>{0} : shippedFrames;
  const auto* avatarManager = Rollmere::Manager_Roll_Mere_Avatar::instance().Get();
  ASSERT_NE(avatarManager, nullptr);
  for (const auto& ghost : *ghosts.currentGhostOpponents()) {
    EXPECT_NE(std::find(shippedAvatars.begin(), shippedAvatars.end(), ghost.avatarId),
              shippedAvatars.end())
        << ghost.id << " wears avatar " << ghost.avatarId;
    EXPECT_NE(std::find(wearable.begin(), wearable.end(), ghost.frameId), wearable.end())
        << ghost.id << " wears frame " << ghost.frameId;
    const auto info = inventory->GetAvatarItemInfo(ghost.avatarId);
    ASSERT_NE(info, nullptr) << ghost.avatarId;
    const auto selectable =
        std::find_if(avatarManager->playerAvatars.begin(), avatarManager->playerAvatars.end(),
                     [&ghost](const auto& avatar) { return avatar.uniqueId == ghost.avatarId; });
    ASSERT_NE(selectable, avatarManager->playerAvatars.end());
    EXPECT_NE(info->inventoryItemSprite, nullptr) << ghost.avatarId;
    EXPECT_EQ(info->inventoryItemSprite, selectable->sprite) << ghost.avatarId;
  }
  Settle(root);
}

TEST_F(DiceOverPlatformTest, TheDiceAppsPromptsAndTokenGoByTheServersTimeNotTheDevicesClock) {
  using namespace dice_over_platform;
  const rt::DateTime server(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc);
  const rt::DateTime device = server.AddDays(1);
  rt::DateTime::SetFixedNow(device);
  Sh::LobbyInfo lobby;
  lobby.listLeagues = rt::NList<Sh::League>::Empty();
  lobby.serverTimeUTC = server;
  lobby.serverTimePST = server.AddHours(-8);
  Answer("ILobbyService/LobbyEnter", lobby);
  int identityCalls = 0;
  http_.Handle("GET", "/identity/token", [&identityCalls](const HttpServerRequest&) {
    ++identityCalls;
    HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = R"({"token":"REFRESHED","expiresAt":"2030-01-01T00:00:00Z"})";
    return reply;
  });
  http_.Handle("GET", "/probe", [](const HttpServerRequest&) { return HttpServerReply{}; });
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  OpenFromTheQuestTab(root);
  if (HasFatalFailure()) return;

  KVX::KVXServerTimeManager* clock = KVX::KVXServerTimeManager::instance().Get();
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(clock->hasEverReceivedServerTime());
  const rt::DateTime now = clock->currentTime();
  EXPECT_EQ(now.Date(), server.ToLocalTime().Date()) << "not the device's " << device.ToString();
  EXPECT_LT((now - server.ToLocalTime()).TotalHours(), 1.0);

  // The prompts ask the promotion for the server's date.
  KVX::KVXAppSessionInfo::isFreshInstall = false;
  KVX::KVXAppSessionInfo::freshInstallDateTime = KVX::KVXDateTime::Now().AddDays(-3);
  Rollmere::Managers_Roll_Mere_App& managers = Rollmere::Managers_Roll_Mere_App::installed();
  const auto shipped = managers.crossPromo;
  DateProbe probe;
  managers.crossPromo = [&probe] { return &probe; };
  EXPECT_TRUE(DiceApp()->ShowStartupPrompts());
  Rollmere::Logic_Roll_Mere_Game::instance()->hasCompletedGameThisSession = true;
  EXPECT_TRUE(Rollmere::Manager_Roll_Mere_UI::gameInstance()->AttemptToDisplayEndGamePrompt(true));
  managers.crossPromo = shipped;
  ASSERT_EQ(probe.dates.size(), 2u);
  for (const rt::DateTime& date : probe.dates) EXPECT_EQ(date.Date(), now.Date());

  // A token valid by the server's clock (and expired by the device's) goes with the request as it
  // is: no refresh is asked of the identity service.
  auto token = KVX::Networking::KVXNetworkingManager::instance()->corvelgamesNetworkAppToken;
  ASSERT_NE(token, nullptr);
  token->appIdentityBaseUrl.platformSchemeStrings[0].value = http_.BaseUrl();
  token->appIdentityAppTokenRequest.platformSchemeStrings[0].value = "/identity/token";
  token->currentToken = "SERVER-VALID";
  token->tokenExpiration = now.AddHours(2);
  bool answered = false;
  KVX::Networking::KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      KVX::Networking::KVXRESTMethod::GET, http_.BaseUrl(), "/probe",
      [&answered](const KVX::Networking::KVXRESTResponse&) { answered = true; });
  ASSERT_TRUE(Until(root, [&answered] { return answered; }));
  EXPECT_EQ(identityCalls, 0);
  std::string sent;
  for (const HttpServerRequest& request : http_.Requests()) {
    if (request.path == "/probe") sent = request.Header("ApplicationToken");
  }
  EXPECT_EQ(sent, "SERVER-VALID");
  Settle(root);
}

// The way back to the lobby run by the dice app's own end-game action, which here also takes the
// dice app's scene down at once from inside it: the platform UI shows again, the lobby's bars take
// taps, and the quest tab opens the dice app a second time with one platform UI.
TEST_F(DiceOverPlatformTest, TheDiceAppsExitClosesItBackToTheLobbyEvenWhenItEndsItsSceneInside) {
  using namespace dice_over_platform;
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  OpenFromTheQuestTab(root);
  if (HasFatalFailure()) return;
  Rollmere::Manager_Roll_Mere_UI* ui = Rollmere::Manager_Roll_Mere_UI::gameInstance().Get();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->exitGameAction) << "the client installs the way back";
  const auto close = ui->exitGameAction;
  ui->exitGameAction = [close] {
    // The scene's shell and with it the whole dice app go inside the action.
    if (eng::SceneObject* shell = FindShown(App::kDiceGameScene)) eng::DestroyImmediate(shell);
    close();
  };
  eng::SceneObject* settings = FindShown("Settings");
  ASSERT_NE(settings, nullptr) << "the information panel's settings button";
  Click(settings);
  ASSERT_TRUE(Until(root, [] { return FindShown("EndGame") != nullptr; }));
  Click(FindShown("EndGame"));
  ASSERT_TRUE(Until(root, [] { return !DiceSceneLoaded(); }));
  EXPECT_EQ(DiceApp(), nullptr);
  EXPECT_NE(FindShown("UIRoot"), nullptr) << "the platform UI shows";
  EXPECT_EQ(PlatformUiRoots(), 1);

  // The bottom bar is live again: its Shop button picks the Shop tab; the quest tab's dice
  // button opens the dice app again.
  ASSERT_TRUE(Until(root, [] { return FindShown("Btn_Shop") != nullptr; }));
  Click(FindShown("Btn_Shop"));
  ASSERT_TRUE(Until(root, [] {
    auto* bar = UIManager::Instance()->GetUIBase<Corvel::Lobby::Bottom_Common_Menu>(eUILayer::BASE);
    return bar != nullptr && bar->CurrentTab() == Corvel::Lobby::eLobbyTabType::Shop;
  }));
  OpenFromTheQuestTab(root);
  if (HasFatalFailure()) return;
  EXPECT_EQ(PlatformUiRoots(), 1) << "no second platform UI";
  // A second request while the game is open opens no second game.
  const int scenes = eng::SceneManager::SceneCount();
  Rollmere::Manager_Roll_Mere_App* app = DiceApp();
  EXPECT_TRUE(Corvel::OpenDiceGameOverPlatform());
  ASSERT_TRUE(Until(root, [] { return eng::SceneLoader::PendingLoads() == 0; }));
  root.Step();
  EXPECT_EQ(eng::SceneManager::SceneCount(), scenes);
  EXPECT_EQ(DiceApp(), app);
  Corvel::CloseDiceGameOverPlatform();
  EXPECT_TRUE(Until(root, [] { return !DiceSceneLoaded(); }));
  Settle(root);
}

// The dice game's loading screen's start-up hook runs as the client's first scene loads: the
// engine's analytics, their start-up initialisation, performance reporting and device statistics
// off, limited tracking on.
TEST_F(CompositionRootTest, TheFirstSceneLoadTurnsTheEnginesAnalyticsOff) {
  App::CompositionRoot root(options_);
  root.Build();
  EXPECT_TRUE(eng::EngineAnalytics::Enabled()) << "on until the first scene loads";
  root.Start();
  ASSERT_TRUE(StepUntil(
      root, [] { return eng::SceneLoader::FirstSceneLoaded(); }, 600));
  EXPECT_FALSE(eng::EngineAnalytics::Enabled());
  EXPECT_FALSE(eng::EngineAnalytics::InitializeOnStartup());
  EXPECT_FALSE(eng::EngineAnalytics::PerformanceReportingEnabled());
  EXPECT_FALSE(eng::EngineAnalytics::DeviceStatsEnabled());
  EXPECT_TRUE(eng::EngineAnalytics::LimitUserTracking());
}

// The fruit slice as the client ships it: its settings name the floating prize text and the
// knife's landing effect, and the object pool makes each from the template the client
// registers for it.
TEST_F(CompositionRootTest, TheShippedFruitSliceSettingsNameTheFloatingPrizeAndTheKnifeEffect) {
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  while (root.Step()) {
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();
  const Corvel::MiniGame::Setting_Fruit_Slice_Game settings =
      Corvel::MiniGame::Setting_Fruit_Slice_Game::Current();
  ASSERT_FALSE(settings.CurrencyCount.empty());
  ASSERT_FALSE(settings._knifeEffect.empty());
  auto* pool = Util::ObjectPool::Manager_Game_Object_Pool::Instance();
  eng::Label* prize = pool->Get<eng::Label>(settings.CurrencyCount);
  ASSERT_NE(prize, nullptr) << settings.CurrencyCount;
  EXPECT_EQ(
      prize->GetSceneObject()->Name().rfind(Corvel::MiniGame::Templates::FruitPrizeTextName, 0), 0u)
      << prize->GetSceneObject()->Name();
  eng::Transform* effect = pool->Get<eng::Transform>(settings._knifeEffect);
  ASSERT_NE(effect, nullptr) << settings._knifeEffect;
  EXPECT_EQ(
      effect->GetSceneObject()->Name().rfind(Corvel::MiniGame::Templates::FruitKnifeEffectName, 0),
      0u)
      << effect->GetSceneObject()->Name();
  pool->Release(prize);
  pool->Release(effect);
}

// A player back for the day's attendance reward two hours ago leaves the application: the
// shipped table's rows of the build's game schedule the daily bonus for when the next one is
// ready and the game tip for a day later, with the shipped texts.
TEST_F(CompositionRootTest, AReturningPlayersRemindersAreScheduledFromTheShippedTableAtAPause) {
  App::CompositionRoot root(options_);
  root.Build();
  root.Start();
  while (root.Step()) {
  }
  ASSERT_EQ(root.Outcome().end, App::RunEnd::GoalReached) << root.Outcome().Describe();
  const rt::DateTime now = ::Game::Manager_Time::Instance().GetCurrentTime();
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().SetAttendanceReceiveTime(
      now.AddHours(-2));
  eng::Engine::SendApplicationPause(true);
  struct Case {
    int32_t id;
    const char* title;
    const char* body;
    double delay;
  };
  const Case cases[] = {
      {100000004, "Your daily bonus is ready",
       "Today's attendance reward is waiting for you. Come back and collect it!", 22 * 3600.0},
      {100000001, "A tip for your next win",
       "Plan two moves ahead: the best players always do. Come back and try it!", 24 * 3600.0},
  };
  const auto& pending = Corvel::Plugins::Manager_Local_Notification::Instance().Pending();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&c](const auto& each) { return each.Id == c.id; });
    ASSERT_NE(found, pending.end());
    EXPECT_EQ(found->Title, c.title);
    EXPECT_EQ(found->Body, c.body);
    EXPECT_NEAR(found->DelaySeconds, c.delay, 5.0);
  }
  eng::Engine::SendApplicationPause(false);
}

}  // namespace
