// The start-up states on the real frame loop, from the first state to the lobby, against a
// loopback HTTP gateway and a loopback game server: the real network wrapper, client data,
// sign-in process, message boxes and event queue, on a fresh data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "app/scenes/object_setting_scriptable.h"
#include "app/scenes/path_outgame_prefab.h"
#include "app/scenes/path_system_resource.h"
#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/scenes/tests/packed_assets.h"
#include "app/services/manager_localize.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "data/client/manager_client_info.h"
#include "data/tables/item_version_data.h"
#include "data/tables/manager_version_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/layout_rect.h"
#include "engine/runtime/culture.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/core/util.h"
#include "foundation/resources/asset_bundle_data.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/popup_continue_game.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/settings/settings_network.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/message_pack_initializer.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "outgame/process_outgame.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/reddot/manager_red_dot.h"
#include "services/manager_local_notification.h"
#include "quests/reddot/helper_red_dot.h"
#include "services/manager_analytics.h"
#include "services/plugins_provider.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "testing/file_contents.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace App = Corvel::App;
namespace St = Corvel::App::State;
namespace N = Corvel::Client::Network;
namespace Sh = Corvel::Shared;
namespace Ev = Corvel::Outgame::Event;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::RpcReply;
using testing_support::RpcRequest;

struct Environment final : N::INetworkEnvironment {
  std::string gateway;
  std::string GameServerAddr() override { return "127.0.0.1"; }
  int32_t GameServerPort() override { return 0; }
  bool UseSSL() override { return false; }
  std::string GatewayDataUrl() override { return gateway; }
};

struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

// Records the lobby's start events in the order the queue hands them to their handlers.
class RecordingHandler final : public Ev::IHandler {
 public:
  explicit RecordingHandler(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    auto* event = dynamic_cast<Ev::Lobby_Start_Event*>(iEvent.get());
    std::string name = event ? event->Name() : iEvent->ClassName();
    if (auto* attendance = dynamic_cast<Ev::Reward_Attendance*>(iEvent.get())) {
      name += attendance->TodayReceiveCheck ? "(today)" : "";
    }
    if (auto* payment = dynamic_cast<Ev::Compancation*>(iEvent.get())) name += "(" + std::to_string(payment->payIdx) + ")";
    if (auto* popup = dynamic_cast<Ev::Popup_Reserve_Lobby_Event*>(iEvent.get())) {
      name = "Popup_Reserve_Lobby_Event(" + std::to_string(popup->Eventindex) + ")";
    }
    if (auto* cashback = dynamic_cast<Ev::Reward_Personal_Cash_Back*>(iEvent.get())) {
      name = "Reward_Personal_Cash_Back(" + std::to_string(cashback->payBackId) + ")";
    }
    if (auto* recommend = dynamic_cast<Ev::Up_Recommend_Sign*>(iEvent.get())) {
      name = "Up_Recommend_Sign(" + recommend->Cash.ToString() + ")";
    }
    log_->push_back(name);
    iEvent->SetComplete();
  }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

template <class T>
RpcReply Reply(const T& record) {
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}


class StartupRoadTest : public ::testing::Test {
 protected:
  // Account A, signed in as a guest whose key is K.
  static rt::Ref<Sh::Info_Account> GuestAccount() {
    auto account = rt::New<Sh::Info_Account>();
    account->accountUlid = rt::NStr("A");
    auto status = rt::NList<rt::NStr>::Empty();
    for (const char* key : {"K", "", "", "", "", ""}) status.Add(rt::NStr(key));
    account->loginStatus = status;
    return account;
  }
  // The connection data naming the game server's port and the patch address, with extra
  // members.
  std::string Gateway(int port, const std::string& extra = "") const {
    return R"({"Addr":"127.0.0.1","Port":)" + std::to_string(port) + R"(,"patch_url":")" + bundles_.BaseUrl() +
           R"(/bundles/")" + extra + "}";
  }

  StartupRoadTest() : driver_(0.05) {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    config.content_folder = PackageFolder().string();
    std::filesystem::create_directories(PackageFolder());
    eng::Application::Configure(config);
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    environment_->gateway = http_.BaseUrl() + "/connect";
    // The server clock (and the texts, replaced below) as the application fills them.
    App::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    Corvel::Data::RegisterNetworkPorts();
    Corvel::UIKit::RegisterNetworkPorts();
    Corvel::Plugins::RegisterNetworkPorts();
    App::RegisterNetworkPorts();
    App::RegisterLoginPorts();
    N::Settings_Network::SetEnvironment(environment_);
    GeneratedClientInitializer::Register();
    Corvel::Plugins::Manager_Local_Notification::Instance().Initialize();
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    AnswerGateway(200, Gateway(rpc_.Port()));
    // The patch address lists no bundle: the patch fetches its manifest and nothing else.
    const std::vector<uint8_t> manifest =
        eng::MessagePackSerializer::Serialize(AssetBundleMPManifest{}, eng::MessagePackSerializerOptions::Default());
    bundles_.Handle("GET", "/bundles/assetbundledata-mp.data",
                    [body = std::string(manifest.begin(), manifest.end())](const HttpServerRequest&) {
                      HttpServerReply reply;
                      reply.body = body;
                      return reply;
                    });
    ScriptMainRoad();
  }
  ~StartupRoadTest() override {
    SettleCalls();
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    // The bundle layer's web connections close before the patch address's server goes.
    AssetBundleManager::SetHttpClient(nullptr);
  }

  // Lets the answers to calls still in flight land while the servers are up, so no call is
  // left waiting on a server that is gone: frames run until the wallet refresh is done and no
  // new call has come in for a while.
  void SettleCalls() {
    std::size_t seen = rpc_.RequestCount();
    int quiet = 0;
    driver_.TickUntilWithin(
        [&] {
          const std::size_t now = rpc_.RequestCount();
          if (now != seen) {
            seen = now;
            quiet = 0;
            return false;
          }
          return ++quiet >= 30 && !Corvel::Outgame::Process_Outgame::Instance().IsRefreshingWallet();
        },
        3);
  }

  void AnswerGateway(int status, std::string body, int delayMs = 0) {
    http_.Handle("POST", "/connect", [status, body, delayMs](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      reply.content_type = "application/json";
      reply.body = body;
      reply.delay_ms = delayMs;
      return reply;
    });
  }

  template <class T>
  void Answer(const std::string& path, const T& record) {
    const RpcReply reply = Reply(record);
    rpc_.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
  }

  void ScriptMainRoad() {
    Sh::Response_Item_Base items;
    items.itemBaseVersion = 7;
    items.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
    // Five items, one default per slot.
    for (int slot = 0; slot < 5; ++slot) {
      Sh::Base_Metadata_Item item;
      item.item_id = kFirstItem + slot;
      item.inventory_slot = static_cast<Sh::INVENTORY>(slot);
      item.default_item = 1;
      item.is_active = 1;
      items.metadataItemBase.Add(item);
    }
    Answer("IAccountService/GetBase_Metadata_Item", items);
    Sh::Back_Welcome welcome;
    welcome.errorCode = Sh::ErrorCode::WELCOME_BACK;
    welcome.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
    welcome.lastLoginKey = rt::NStr("K");
    Answer("IAccountService/CheckBack_Welcome", welcome);
    Sh::Response_Login login;
    login.sessionKey = rt::NStr("S");
    login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
    login.accountInfo = GuestAccount();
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
    lobby.listLeagues = Leagues({2, 3});
    // The player's own record, wearing nothing chosen yet.
    lobby.userInfo = rt::New<Sh::UserInfo>();
    lobby.userInfo->accountUlid = rt::NStr("A");
    Answer("ILobbyService/LobbyEnter", lobby);
    Answer("ILobbyService/GetMyWallet", Sh::MyWallet{});
    Sh::Lite_Lobby_Info lite;
    lite.listLeagues = Leagues({1, 2});
    Answer("ILobbyService/LobbyEnter_Lite", lite);
  }
  static constexpr int32_t kFirstItem = 1001;
  static rt::NList<Sh::League> Leagues(std::vector<int32_t> ids) {
    auto leagues = rt::NList<Sh::League>::Empty();
    for (int32_t id : ids) {
      Sh::League league;
      league.Id = id;
      league.Category = Sh::LEAGUE_CATEGORY::BASIC;
      leagues.Add(league);
    }
    return leagues;
  }

  std::filesystem::path PackageFolder() const { return folder_.Path() / "package"; }

  // The windows of the continue popup (with its pause and time's-up views), of the fan-page
  // bonus popup and of the room leaderboard (with its close mark) as built-in assets of the
  // package, named by their catalogues.
  void InstallWindowAssets() {
    AssetGUIDToPathMP map;
    packed_assets::AddPrefabTemplate(map, "g-fanpage", "UIFanpageBonusPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UIFanpageBonusPopup");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Outgame::Popup_UI_Fan_Page_Bonus>();
      return root;
    });
    packed_assets::AddPrefabTemplate(map, "g-leaderboard", "Popup_UI_Leaderboard", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Leaderboard");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Corvel::UI::Popup::Popup_UI_Leaderboard>();
      popup->CloseWindowButton = eng::SceneObject::Create("CloseWindowButton", root);
      return root;
    });
    packed_assets::AddPrefabTemplate(map, "g-continue", "UIPopup_Continue_Game", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UIPopup_Continue_Game");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Corvel::Game::Popup_Continue_Game>();
      popup->goGamePause = eng::SceneObject::Create("GamePause", root);
      popup->goTimesUp = eng::SceneObject::Create("TimesUp", root);
      return root;
    });
    packed_assets::AddSettingsOverride<App::Path_System_Resource>(map, PackageFolder(),
                                                                  R"({"UIPopup_Continue_Game":"g-continue"})");
    packed_assets::AddSettingsOverride<App::Path_Outgame_Prefab>(
        map, PackageFolder(), R"({"UIFanpageBonusPopup":"g-fanpage","Popup_UI_Leaderboard":"g-leaderboard"})");
    InstallPackedMap(map);
  }

  // The settings assets' reading set up, and the packed resource map in the package folder
  // handed to the resources loader.
  void InstallPackedMap(const AssetGUIDToPathMP& map) {
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    App::RegisterSettingsAssets();
    const std::vector<uint8_t> bytes =
        eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
    testing_support::WriteFileText(PackageFolder() / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
                                   std::string(bytes.begin(), bytes.end()));
    ResourcesLoader::Instance()->Initialized();
  }

  // The open continue popup, or null.
  static Corvel::Game::Popup_Continue_Game* OpenContinuePopup() {
    if (!UIManager::IsValidInstance()) return nullptr;
    auto* popup = UIManager::Instance()->GetUIBase<Corvel::Game::Popup_Continue_Game>(eUILayer::BASE);
    return popup && popup->IsOpen() ? popup : nullptr;
  }

  App::AppUpdater_State& Machine() { return *App::AppUpdater_State::Instance(); }
  std::string CurrentName() {
    auto state = Machine().CurrentState();
    return state ? state->TypeName() : "";
  }

  // Records every state entered, in order, and starts the machine.
  void Start() {
    struct Listener final : App::IAppStateChangeListener {
      std::vector<std::string>* names;
      void OnChange(const std::shared_ptr<St::Base_App_State>&, const std::shared_ptr<St::Base_App_State>& next) override {
        const std::string name = next ? next->TypeName() : "null";
        if (names->empty() || names->back() != name) names->push_back(name);
      }
    };
    listener_ = std::make_unique<Listener>();
    static_cast<Listener*>(listener_.get())->names = &states_;
    Machine().AddAppStateChangeListener(listener_.get());
    driver_.Tick();
    App::Initializer::InitializeOnLoad();
  }

  bool TickUntilState(const std::string& name, double seconds = 20) {
    return driver_.TickUntilWithin([&] { return CurrentName() == name; }, seconds);
  }
  std::string Calls() const {
    std::string text;
    for (const std::string& path : CallPaths()) text += path + "\n";
    return text;
  }
  // The warnings and errors logged so far, one a line.
  std::string Problems() const {
    std::string text;
    for (const eng::LogEntry& entry : log_.Entries()) {
      if (entry.level == eng::LogLevel::Warning || entry.level == eng::LogLevel::Error) text += entry.message + "\n";
    }
    return text;
  }

  std::vector<std::string> CallPaths() const {
    std::vector<std::string> paths;
    for (const RpcRequest& request : rpc_.Requests()) paths.push_back(request.method);
    return paths;
  }

  // The open boxes' titles and texts, one a line.
  static std::string OpenBoxTexts() {
    std::string text;
    for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) text += box->TitleKey() + ": " + box->MessageText() + "\n";
    return text;
  }
  // The open box with this title key, or null.
  static std::shared_ptr<Corvel::UIKit::Box_UI_Message2> OpenBox(const std::string& titleKey) {
    for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
      if (box->TitleKey() == titleKey) return box;
    }
    return nullptr;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  eng::LogCapture log_;
  testing_support::LoopbackHttpServer http_;
  testing_support::LoopbackHttpServer bundles_;
  testing_support::LoopbackRpcServer rpc_;
  std::shared_ptr<Environment> environment_ = std::make_shared<Environment>();
  std::unique_ptr<App::IAppStateChangeListener> listener_;
  std::vector<std::string> states_;
};

TEST_F(StartupRoadTest, AFreshDataFolderSignsInAsTheReturningGuestAndReachesTheLobby) {
  auto handled = std::make_shared<std::vector<std::string>>();
  for (const char* name : {"Event_Level_Up", "Reward_Attendance", "Reward_Invitee", "Reward_Fan_Page", "Reward_Inviter",
                           "Pooling_Start_In_Game_Notice", "Complete_Achieve", "Start_Rolling", "VIPNotice"}) {
    Ev::Manager_Event::RegisterHandlerClass(std::string("Corvel.Outgame.Event.Handler_") + name,
                                            [handled] { return std::make_shared<RecordingHandler>(handled); });
  }
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << "stopped in " << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 9; }, 10)) << handled->size();
  driver_.Tick(5);

  EXPECT_EQ(states_, (std::vector<std::string>{"AppState_Initialize", "AppState_ConnectionCheck", "AppState_Patch",
                                               "AppState_ResourcePreload", "AppState_Login", "AppState_CheckEnterGame",
                                               "AppState_LoadLobby", "AppState_Lobby"}));
  // The gateway was asked once, as JSON, with the request's fields in order.
  const auto posts = http_.Requests();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(posts[0].body.find("{\"BuildType\":"), 0u) << posts[0].body;
  for (const char* field : {"\"AppVersion\":", "\"osType\":\"aos\"", "\"GameType\":", "\"deviceID\":"}) {
    EXPECT_NE(posts[0].body.find(field), std::string::npos) << field;
  }

  const std::vector<std::string> calls = CallPaths();
  ASSERT_GE(calls.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{"/IAccountService/GetBase_Metadata_Item", "/IAccountService/CheckBack_Welcome",
                                      "/IAccountService/SigninLastDevice", "/IAccountService/GetTOUNPP",
                                      "/IAccountService/GetExtanalLinks"}));
  // The two preloads go out together, as do the wallet and the other lobby kind's leagues.
  std::vector<std::string> preload(calls.begin() + 5, calls.begin() + 7);
  std::sort(preload.begin(), preload.end());
  EXPECT_EQ(preload, (std::vector<std::string>{"/ILobbyService/GetInfo_Exchange", "/ILobbyService/VipInfo"}));
  EXPECT_EQ(calls[7], "/ILobbyService/GetGame_In_Progress");
  EXPECT_EQ(calls[8], "/ILobbyService/LobbyEnter");
  std::vector<std::string> after(calls.begin() + 9, calls.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, (std::vector<std::string>{"/ILobbyService/GetMyWallet", "/ILobbyService/LobbyEnter_Lite"}));

  // No session key before the sign-in; the server's key on every call from the terms on.
  const auto requests = rpc_.Requests();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(requests[i].method);
    EXPECT_EQ(requests[i].Header("sessionkey"), i < 3 ? "" : "S");
    EXPECT_FALSE(requests[i].Header("clientversion").empty());
  }
  EXPECT_EQ(Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Version(), 7);
  EXPECT_EQ(*handled, (std::vector<std::string>{"Event_Level_Up", "Reward_Attendance(today)", "Reward_Invitee",
                                                "Reward_Fan_Page", "Reward_Inviter", "Pooling_Start_In_Game_Notice",
                                                "Complete_Achieve", "Start_Rolling", "VIPNotice"}));
  for (const char* step : {"### AddEvent:Intro_Set_SDK", "### AddEvent:Intro_ConnectionCheck", "### AddEvent:Intro_Patch",
                           "### AddEvent:Intro_ResourcePreload", "### AddEvent:Intro_Login",
                           "### AddEvent:Intro_CheckEnterGame", "### AddEvent:Intro_CheckEnterGame_Exit",
                           "### AddEvent:Intro_load_lobby", "### AddEvent:Lobby"}) {
    EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, step)) << step;
  }
  EXPECT_FALSE(eng::Application::quitRequested());
}

}  // namespace

namespace {

struct GatewayCase {
  const char* name;
  int status;
  std::string body;  // "{PORT}" stands for the game server's port
  int delayMs;
};

class GatewayFailureTest : public StartupRoadTest, public ::testing::WithParamInterface<GatewayCase> {};

TEST_P(GatewayFailureTest, UnusableConnectionDataShowsTheNetworkBoxThenQuitsWithoutAGameServerCall) {
  const GatewayCase& c = GetParam();
  std::string body = c.body;
  if (const auto at = body.find("{PORT}"); at != std::string::npos) body.replace(at, 6, std::to_string(rpc_.Port()));
  AnswerGateway(c.status, body, c.delayMs);
  // A silent gateway is given up on after the configured time.
  N::Settings_Network::Instance()->_gatewayTimeoutSeconds = 0.5;
  Start();
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 15))
      << CurrentName() << "\n" << Problems();
  EXPECT_EQ(box->MessageText(), "<System_Network_Error_Text06>");
  EXPECT_EQ(CurrentName(), "AppState_ConnectionCheck");
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  EXPECT_EQ(rpc_.RequestCount(), 0u);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Patch"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gateway, GatewayFailureTest,
    ::testing::Values(GatewayCase{"PortZero", 200, R"({"Addr":"127.0.0.1","Port":0})", 0},
                      GatewayCase{"EmptyObject", 200, "{}", 0},
                      GatewayCase{"ServerError", 500, R"({"Addr":"127.0.0.1","Port":{PORT}})", 0},
                      GatewayCase{"NotJson", 200, "<html>", 0},
                      GatewayCase{"NoAnswerInTime", 200, R"({"Addr":"127.0.0.1","Port":{PORT}})", 3000}),
    [](const ::testing::TestParamInfo<GatewayCase>& info) { return std::string(info.param.name); });

TEST_F(StartupRoadTest, MaintenanceShowsItsDescriptionThenEndsTheRunWithoutConnectingOrPatching) {
  AnswerGateway(200, Gateway(rpc_.Port(), R"(,"Server_Check":true,"ServerCheck_Description":"Back at noon")"));
  Start();
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("SERVER_Maintenance_title")) != nullptr; }, 15));
  EXPECT_EQ(box->MessageText(), "Back at noon");
  EXPECT_FALSE(box->UseClose());
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  driver_.Tick(5);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Patch"), 0);
  EXPECT_EQ(rpc_.RequestCount(), 0u);
  EXPECT_TRUE(N::Settings_Network::Instance()->PatchURL().empty());
}

TEST_F(StartupRoadTest, ARequiredUpdateOpensOnlyAnHttpsOrStoreLinkAndAsksAgainForEver) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case& c : {Case{"https://store.example.com/app", true}, Case{"javascript:alert(1)", false}}) {
    SCOPED_TRACE(c.url);
    eng::Application::ClearOpenedURLs();
    AnswerGateway(200, Gateway(rpc_.Port(), std::string(R"(,"appUpdate":true,"appUpdateURL":")") + c.url + "\""));
    if (!Machine().CurrentState()) {
      Start();
    } else {
      // The prompt left open by the state being left is answered once it is gone: nothing opens.
      auto stale = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
      App::AppUpdater_State::Restart();
      driver_.Tick(3);
      for (auto& box : stale) box->PressOk();
      driver_.TickFor(2.5);
      eng::Application::ClearOpenedURLs();
    }
    for (int round = 0; round < 2; ++round) {
      std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
      ASSERT_TRUE(driver_.TickUntilWithin(
          [&] {
            auto open = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
            if (!open.empty()) box = open.back();
            return box != nullptr;
          },
          15));
      EXPECT_FALSE(box->UseClose());
      box->PressOk();
      driver_.TickFor(2.5);  // past the link-opening delay
    }
    EXPECT_EQ(eng::Application::openedURLs().size(), c.opened ? 2u : 0u);
    EXPECT_EQ(CurrentName(), "AppState_ConnectionCheck");
    EXPECT_EQ(rpc_.RequestCount(), 0u);
  }
}

}  // namespace

namespace {

bool HasBytes(const std::vector<uint8_t>& body, std::vector<uint8_t> bytes) {
  return std::search(body.begin(), body.end(), bytes.begin(), bytes.end()) != body.end();
}

TEST_F(StartupRoadTest, ARestartSignsInWithTheStoredGuestLoginAndAsksForTheSavedCatalogueVersion) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // The lobby's last calls of the first run have come in.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  const std::size_t firstRun = rpc_.RequestCount();
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const auto requests = rpc_.Requests();
  std::vector<RpcRequest> second(requests.begin() + static_cast<std::ptrdiff_t>(firstRun), requests.end());
  ASSERT_GE(second.size(), 3u);
  EXPECT_EQ(second[0].method, "/IAccountService/GetBase_Metadata_Item");
  // The catalogue version saved by the first run, as text: "7".
  EXPECT_TRUE(HasBytes(second[0].body, {0xa1, '7'}));
  EXPECT_EQ(second[1].method, "/IAccountService/SigninLastDevice");
  // A guest signs in again with an empty key, not the welcome-back answer's.
  EXPECT_TRUE(HasBytes(second[1].body, {0x00, 0xa0}));
  EXPECT_FALSE(HasBytes(second[1].body, {0xa1, 'K'}));
  for (const RpcRequest& request : second) EXPECT_NE(request.method, "/IAccountService/CheckBack_Welcome");
}

}  // namespace

namespace {

TEST_F(StartupRoadTest, OfflineAtStartTheNetworkBoxComesBackAfterEachDismissalUntilOnline) {
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  Start();
  for (int round = 0; round < 3; ++round) {
    std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), "<System_Network_Error_Text01>");
    EXPECT_EQ(CurrentName(), "AppState_Initialize");
    if (round == 2) eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    box->PressOk();
  }
  ASSERT_TRUE(TickUntilState("AppState_ConnectionCheck", 5));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "### AddEvent:Intro_Set_SDK"));
}

TEST_F(StartupRoadTest, TheStateMachineDestroyedFromInsideABoxAnswerEndsTheRunQuietly) {
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  Start();
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 5));
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  const std::size_t changes = states_.size();
  box->SetOkAction([] { eng::DestroyImmediate(App::AppUpdater_State::Instance()->GetSceneObject()); });
  box->PressOk();
  driver_.Tick(20);
  // The running task list finished without a machine to move: nothing more was entered.
  EXPECT_EQ(states_.size(), changes);
  EXPECT_EQ(http_.RequestCount(), 0u);
}

}  // namespace

namespace {

TEST_F(StartupRoadTest, OfflineAtTheConnectionCheckShowsTheErrorBoxThenQuitsWithoutAsking) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_ConnectionCheck", 5));
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 5));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# Check Internet: NotReachable"));
  // Outside live builds the network text follows the general one in parentheses.
  const bool live = ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live;
  EXPECT_EQ(box->MessageText(), live ? "<Unknown_Error>" : "<Unknown_Error>(<System_Network_Error_Text06>)");
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  EXPECT_EQ(http_.RequestCount(), 0u);
  EXPECT_EQ(rpc_.RequestCount(), 0u);
}

}  // namespace

namespace {

// Later failures on the road: each over the loopback servers, with the answers scripted in
// turn (the last one stays).
class LaterFailureTest : public StartupRoadTest {
 protected:
  using Change = std::function<void(const std::shared_ptr<St::Base_App_State>&, const std::shared_ptr<St::Base_App_State>&)>;
  ~LaterFailureTest() override {
    for (auto& watcher : watchers_) Machine().RemoveAppStateChangeListener(watcher.get());
  }
  // Calls the function at every state change, for the rest of the test.
  void Watch(Change change) {
    struct Watcher final : App::IAppStateChangeListener {
      Change change;
      void OnChange(const std::shared_ptr<St::Base_App_State>& previous,
                    const std::shared_ptr<St::Base_App_State>& next) override {
        change(previous, next);
      }
    };
    auto watcher = std::make_unique<Watcher>();
    watcher->change = std::move(change);
    Machine().AddAppStateChangeListener(watcher.get());
    watchers_.push_back(std::move(watcher));
  }
  void AnswerInTurn(const std::string& path, std::vector<RpcReply> replies) {
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    rpc_.Handle("/" + path, [replies = std::move(replies), next](const RpcRequest&) {
      return replies[std::min(next->fetch_add(1), replies.size() - 1)];
    });
  }
  static Sh::Response_Login SignedIn() {
    Sh::Response_Login login;
    login.sessionKey = rt::NStr("S");
    login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
    login.accountInfo = GuestAccount();
    return login;
  }
  std::vector<RpcRequest> CallsTo(const std::string& method) const {
    std::vector<RpcRequest> found;
    for (const RpcRequest& request : rpc_.Requests()) {
      if (request.method == method) found.push_back(request);
    }
    return found;
  }
  static std::string SessionName() {
    return eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType() + ".SessionKeyV2";
  }
  static std::string LoginPlatformName() {
    return eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType() + ".LoginPlatform";
  }
  // Whether the sign-in went out as a guest with an empty key.
  static bool GuestWithEmptyKey(const RpcRequest& request) {
    return HasBytes(request.body, {0x00, 0xa0}) && !HasBytes(request.body, {0xa1, 'K'});
  }
  std::vector<std::unique_ptr<App::IAppStateChangeListener>> watchers_;
};

TEST_F(LaterFailureTest, ACatalogueAnswerWithAnErrorCodeKeepsTheSavedCatalogueAndStartUpGoesOn) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  Sh::Response_Item_Base refused;
  refused.errorCode = static_cast<Sh::ErrorCode>(1);
  refused.itemBaseVersion = 9;
  refused.metadataItemBase = rt::NList<Sh::Base_Metadata_Item>::Empty();
  Answer("IAccountService/GetBase_Metadata_Item", refused);
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(CallsTo("/IAccountService/GetBase_Metadata_Item").size(), 2u);
  EXPECT_EQ(Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Version(), 7);
}

TEST_F(LaterFailureTest, AnUnknownAccountAtSignInShowsTheErrorBoxThenLogsOutAndAsksTheWelcomeBackQueryAgain) {
  Sh::Response_Login unknown;
  unknown.errorCode = Sh::ErrorCode::NOT_FOUND_ACCOUNT;
  AnswerInTurn("IAccountService/SigninLastDevice", {Reply(unknown), Reply(SignedIn())});
  Start();
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 15))
      << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(box->MessageText(), "(101)");
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const std::vector<std::string> calls = CallPaths();
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{"/IAccountService/GetBase_Metadata_Item", "/IAccountService/CheckBack_Welcome",
                                      "/IAccountService/SigninLastDevice", "/IAccountService/CheckBack_Welcome",
                                      "/IAccountService/SigninLastDevice"}));
  const auto login = std::find(states_.begin(), states_.end(), "AppState_Login");
  ASSERT_NE(login, states_.end());
  EXPECT_EQ(std::vector<std::string>(login, login + 3),
            (std::vector<std::string>{"AppState_Login", "AppState_Logout", "AppState_Login"}));
}

TEST_F(LaterFailureTest, ARefusedLobbyEntryReleasesTheBlockerAndRunsStartUpAgainAsTheStoredGuest) {
  Sh::LobbyInfo refused;
  refused.errorCode = static_cast<Sh::ErrorCode>(50);
  AnswerInTurn("ILobbyService/LobbyEnter", {Reply(refused), Reply(Sh::LobbyInfo{})});
  Start();
  ASSERT_TRUE(TickUntilState("AppState_LoadLobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 10)) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Initialize"), 2);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_Lobby"), 1);
  const auto signIns = CallsTo("/IAccountService/SigninLastDevice");
  ASSERT_EQ(signIns.size(), 2u);
  EXPECT_FALSE(GuestWithEmptyKey(signIns[0]));
  EXPECT_TRUE(GuestWithEmptyKey(signIns[1]));
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
  EXPECT_EQ(CallsTo("/ILobbyService/LobbyEnter").size(), 2u);
}

TEST_F(LaterFailureTest, AnUnauthenticatedTermsCallSignsInAgainKeepingTheSessionWithoutTheWelcomeScreen) {
  AnswerInTurn("IAccountService/GetTOUNPP", {RpcReply{16, "unauthenticated", {}}, Reply([] {
                                               Sh::Response_TOU_And_PP terms;
                                               terms.TOU = rt::New<Sh::Policy>();
                                               terms.PP = rt::New<Sh::Policy>();
                                               return terms;
                                             }())});
  std::vector<bool> welcomeFlags;
  bool sessionKeptAtLogout = false;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous, const std::shared_ptr<St::Base_App_State>& next) {
    if (auto login = std::dynamic_pointer_cast<St::AppState_Login>(next)) welcomeFlags.push_back(login->CheckBackWelcome());
    // Seen as the logout is left: its work is done.
    if (previous && previous->TypeName() == "AppState_Logout" && next) {
      sessionKeptAtLogout = eng::ProtectedStore::Shared().GetString(SessionName()) == "S";
    }
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  const auto login = std::find(states_.begin(), states_.end(), "AppState_Login");
  ASSERT_NE(login, states_.end());
  EXPECT_EQ(std::vector<std::string>(login, states_.end()),
            (std::vector<std::string>{"AppState_Login", "AppState_Logout", "AppState_Login", "AppState_CheckEnterGame",
                                      "AppState_LoadLobby", "AppState_Lobby"}));
  EXPECT_EQ(welcomeFlags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(sessionKeptAtLogout);
  const auto signIns = CallsTo("/IAccountService/SigninLastDevice");
  ASSERT_EQ(signIns.size(), 2u);
  EXPECT_TRUE(GuestWithEmptyKey(signIns[1]));
  EXPECT_EQ(CallsTo("/IAccountService/CheckBack_Welcome").size(), 1u);
}

TEST_F(LaterFailureTest, TheLobbysLogoutDeletesTheStoredLoginAndTheNextSignInAsksTheWelcomeBackQuery) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  auto& store = eng::ProtectedStore::Shared();
  ASSERT_EQ(store.GetString(SessionName()), "S");
  ASSERT_EQ(store.GetString(LoginPlatformName()), "GUEST|K|||||");
  // What the store's files hold once the logout has done its work, before the next sign-in.
  std::optional<bool> sessionLeft, loginLeft;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous, const std::shared_ptr<St::Base_App_State>&) {
    if (!previous || previous->TypeName() != "AppState_Logout") return;
    const eng::ProtectedStore onDisk(folder_.Path().string());
    sessionLeft = onDisk.HasKey(SessionName());
    loginLeft = onDisk.HasKey(LoginPlatformName());
  });
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  const std::size_t firstRun = rpc_.RequestCount();
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(sessionLeft, std::optional<bool>(false));
  EXPECT_EQ(loginLeft, std::optional<bool>(false));
  const auto requests = rpc_.Requests();
  ASSERT_GT(requests.size(), firstRun + 1);
  EXPECT_EQ(requests[firstRun].method, "/IAccountService/CheckBack_Welcome");
  EXPECT_EQ(requests[firstRun].Header("sessionkey"), "");
  EXPECT_EQ(requests[firstRun + 1].method, "/IAccountService/SigninLastDevice");
  const auto lobby = std::find(states_.begin(), states_.end(), "AppState_Lobby");
  EXPECT_EQ(std::vector<std::string>(lobby, states_.end()),
            (std::vector<std::string>{"AppState_Lobby", "AppState_Logout", "AppState_Login", "AppState_CheckEnterGame",
                                      "AppState_LoadLobby", "AppState_Lobby"}));
}

}  // namespace

namespace {

// The time's-up form as the player sees it: the time's-up view on, the pause view off.
void ExpectTimeUpForm(const Corvel::Game::Popup_Continue_Game& popup) {
  EXPECT_TRUE(popup.IsTimeOut());
  ASSERT_NE(popup.goTimesUp.Get(), nullptr);
  ASSERT_NE(popup.goGamePause.Get(), nullptr);
  EXPECT_TRUE(popup.goTimesUp.Get()->ActiveSelf());
  EXPECT_FALSE(popup.goGamePause.Get()->ActiveSelf());
}

TEST_F(LaterFailureTest, AResumedGameTheServerCallsForfeitedEndsWithNothingShowsTheTimeUpFormThenTheLobby) {
  InstallWindowAssets();
  Sh::Game_In_Progress progress;
  progress.roomId = rt::NStr("R1");
  progress.league_category = 1;
  Answer("ILobbyService/GetGame_In_Progress", progress);
  Sh::GameResume resume;
  resume.isForfeited = true;
  Answer("ILobbyService/GameResume", resume);
  Answer("ILobbyService/GameEnd", Sh::GameEnd{});
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20))
      << CurrentName() << "\n" << Problems() << Calls();
  ExpectTimeUpForm(*popup);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  // The forfeit end went out before the popup: room R1, score 0, no data, no continues, no counts.
  const auto ends = CallsTo("/ILobbyService/GameEnd");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(HasBytes(ends[0].body, {0x96, 0xa2, 'R', '1', 0x00, 0xc0, 0x00, 0xc0, 0xc0})) << ends[0].body.size();
  const std::vector<std::string> calls = CallPaths();
  const auto resumed = std::find(calls.begin(), calls.end(), "/ILobbyService/GameResume");
  ASSERT_NE(resumed, calls.end());
  EXPECT_EQ(*(resumed - 1), "/ILobbyService/GetGame_In_Progress");
  EXPECT_EQ(*(resumed + 1), "/ILobbyService/GameEnd");
  driver_.Tick(10);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  popup->OnClickConfirm();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(OpenContinuePopup(), nullptr);
  EXPECT_EQ(std::count(states_.begin(), states_.end(), "AppState_LoadGame"), 0);
}

TEST_F(LaterFailureTest, AForfeitedGameAlarmAtSignInShowsTheTimeUpFormWithNoGameInProgress) {
  InstallWindowAssets();
  Sh::Response_Login login = SignedIn();
  Sh::Alarm_Ingame alarm;
  alarm.id = 1;
  alarm.alarmType = Sh::NoticeType::GAME_FORFEITED;  // its start time long past
  login.alarms.push_back(alarm);
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20))
      << CurrentName() << "\n" << Problems() << Calls();
  ExpectTimeUpForm(*popup);
  EXPECT_EQ(CurrentName(), "AppState_CheckEnterGame");
  EXPECT_TRUE(CallsTo("/ILobbyService/GetGame_In_Progress").empty());
  popup->OnClickConfirm();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(CallsTo("/ILobbyService/GetGame_In_Progress").size(), 1u);
  EXPECT_TRUE(CallsTo("/ILobbyService/GameResume").empty());
  EXPECT_TRUE(CallsTo("/ILobbyService/GameEnd").empty());
}

}  // namespace

namespace {

struct TeardownCase {
  const char* name;
  bool destroyMachine;  // else the popup goes
};

class TimeUpTeardownTest : public LaterFailureTest, public ::testing::WithParamInterface<TeardownCase> {};

// The check waits on the popup: the machine or the popup destroyed meanwhile ends the wait
// without touching what is gone.
TEST_P(TimeUpTeardownTest, WhatGoesWhileTheTimeUpFormIsOpenEndsTheWaitSafely) {
  InstallWindowAssets();
  Sh::Response_Login login = SignedIn();
  Sh::Alarm_Ingame alarm;
  alarm.id = 1;
  alarm.alarmType = Sh::NoticeType::GAME_FORFEITED;
  login.alarms.push_back(alarm);
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  Corvel::Game::Popup_Continue_Game* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenContinuePopup()) != nullptr; }, 20)) << Calls();
  const std::size_t changes = states_.size();
  if (GetParam().destroyMachine) {
    eng::DestroyImmediate(Machine().GetSceneObject());
    driver_.Tick(3);
    popup->OnClickConfirm();
    driver_.Tick(20);
    EXPECT_EQ(states_.size(), changes);
    EXPECT_TRUE(CallsTo("/ILobbyService/GetGame_In_Progress").empty());
  } else {
    eng::DestroyImmediate(popup->GetSceneObject());
    ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
    EXPECT_EQ(CallsTo("/ILobbyService/GetGame_In_Progress").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Teardown, TimeUpTeardownTest,
                         ::testing::Values(TeardownCase{"MachineDestroyed", true}, TeardownCase{"PopupDestroyed", false}),
                         [](const ::testing::TestParamInfo<TeardownCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The lobby's start events as their handlers get them, with a Compancation's payment index.
class StartEventTest : public LaterFailureTest {
 protected:
  std::shared_ptr<std::vector<std::string>> RecordStartEvents() {
    auto handled = std::make_shared<std::vector<std::string>>();
    for (const char* name : {"Event_Enter_Lobby", "Event_Level_Up", "Reward_Attendance", "Reward_Invitee",
                             "Reward_Fan_Page", "Reward_Inviter", "Pooling_Start_In_Game_Notice", "Complete_Achieve",
                             "Start_Rolling", "VIPNotice", "Compancation", "Reward_Collect"}) {
      Ev::Manager_Event::RegisterHandlerClass(std::string("Corvel.Outgame.Event.Handler_") + name,
                                              [handled] { return std::make_shared<RecordingHandler>(handled); });
    }
    return handled;
  }
  static bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  static Corvel::Outgame::Popup_UI_Fan_Page_Bonus* OpenFanPagePopup() {
    if (!UIManager::IsValidInstance()) return nullptr;
    return UIManager::Instance()->GetUIBase<Corvel::Outgame::Popup_UI_Fan_Page_Bonus>(eUILayer::BASE);
  }
};

struct PushRewardCase {
  const char* name;
  Sh::REWARD_TYPE type;
  bool cashBan;
  int answerCode;
  bool denyReward;         // the claim's flag
  const char* banTitle;    // the box before the claim, "" for none
  const char* errorTitle;  // the box after the claim, "" for none
  const char* errorText;
  bool collected;  // the answer carries the rewards, which are collected before the later events
  const char* recommended = "";  // the sign-up recommendation's cash after the collection, "" for none
};

class PushRewardTest : public StartEventTest, public ::testing::WithParamInterface<PushRewardCase> {};

TEST_P(PushRewardTest, APushRewardIsClaimedAfterTheFanPagePopupAndItsRefusalsAreShown) {
  const PushRewardCase& c = GetParam();
  InstallWindowAssets();
  auto handled = RecordStartEvents();
  Sh::LobbyInfo lobby;
  Sh::ItemTypeValue reward;
  reward.type = c.type;
  reward.amount = 10;
  lobby.pushReward = rt::NList<Sh::ItemTypeValue>{reward};
  Answer("ILobbyService/LobbyEnter", lobby);
  if (c.cashBan) {
    Sh::Response_Login login = SignedIn();
    login.blockInfo = rt::New<Sh::BlockInfo>();
    login.blockInfo->blockType = 3;
    Answer("IAccountService/SigninLastDevice", login);
  }
  Sh::PushReward answer;
  answer.errorCode = static_cast<Sh::ErrorCode>(c.answerCode);
  if (c.collected) {
    answer.rewards = rt::NList<Sh::ItemTypeValue>{reward};
    answer.changedCurrency = rt::New<Sh::Currency_Info>();
    answer.changedCurrency->cash = rt::Decimal(25);
  }
  Ev::Manager_Event::RegisterHandlerClassFor(Ev::Up_Recommend_Sign::kClassName,
                                             [handled] { return std::make_shared<RecordingHandler>(handled); });
  Answer("ILobbyService/ReceivePushReward", answer);
  Start();

  Corvel::Outgame::Popup_UI_Fan_Page_Bonus* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenFanPagePopup()) != nullptr; }, 20))
      << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(popup->Reward().type, c.type);
  EXPECT_EQ(popup->Reward().amount, 10);
  // The popup follows the entry rewards and holds the claim and the later events back.
  EXPECT_TRUE(Contains(*handled, "Reward_Fan_Page"));
  EXPECT_FALSE(Contains(*handled, "Pooling_Start_In_Game_Notice"));
  driver_.Tick(5);
  EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
  popup->OnClickClose();
  if (*c.banTitle) {
    std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox(c.banTitle)) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), "<cashban_popup_text>");
    EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
    box->PressOk();
  }
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !CallsTo("/ILobbyService/ReceivePushReward").empty(); }, 10))
      << Calls();
  const auto claims = CallsTo("/ILobbyService/ReceivePushReward");
  ASSERT_EQ(claims.size(), 1u);
  ASSERT_FALSE(claims[0].body.empty());
  EXPECT_EQ(claims[0].body.back(), c.denyReward ? 0xc3 : 0xc2);
  if (*c.errorTitle) {
    std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox(c.errorTitle)) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), c.errorText);
    EXPECT_FALSE(box->UseClose());
    driver_.Tick(5);
    EXPECT_FALSE(Contains(*handled, "Pooling_Start_In_Game_Notice"));
    box->PressOk();
  }
  // The lobby goes on with the later events.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10));
  EXPECT_EQ(CurrentName(), "AppState_Lobby");
  const auto collect = std::find(handled->begin(), handled->end(), "Corvel.Outgame.Event.Reward_Collect");
  EXPECT_EQ(collect != handled->end(), c.collected);
  if (collect != handled->end()) {
    EXPECT_LT(collect - handled->begin(),
              std::find(handled->begin(), handled->end(), "Pooling_Start_In_Game_Notice") - handled->begin());
  }
  // A cash reward is followed, behind what was queued before it, by the recommendation with
  // the cash the player holds now.
  const auto recommend = std::find_if(handled->begin(), handled->end(),
                                      [](const std::string& name) { return name.starts_with("Up_Recommend_Sign"); });
  if (*c.recommended) {
    ASSERT_NE(recommend, handled->end());
    EXPECT_EQ(*recommend, std::string("Up_Recommend_Sign(") + c.recommended + ")");
    EXPECT_EQ(*(recommend - 1), "Corvel.Outgame.Event.Reward_Collect");
    EXPECT_EQ(*(recommend + 1), "Pooling_Start_In_Game_Notice");
  } else {
    EXPECT_EQ(recommend, handled->end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, PushRewardTest,
    ::testing::Values(
        PushRewardCase{"GemsOnly", Sh::REWARD_TYPE::GEM, false, 0, true, "", "", "", true},
        PushRewardCase{"CashMayBeReceived", Sh::REWARD_TYPE::CASH, false, 0, false, "", "", "", false},
        PushRewardCase{"CashCollected", Sh::REWARD_TYPE::CASH, false, 0, false, "", "", "", true, "25"},
        PushRewardCase{"CashUnderABan", Sh::REWARD_TYPE::REAL_CASH, true, 0, true, "cashban_popup_title", "", "", false},
        PushRewardCase{"NotYourPush", Sh::REWARD_TYPE::GEM, false, 320, true, "", "gifts_promocode_popup_title",
                       "<error_popup_notyourpush_text>", false},
        PushRewardCase{"OtherRefusal", Sh::REWARD_TYPE::GEM, false, 7, true, "", "gifts_promocode_popup_title",
                       "<error_popup_nopromocode_text>(7)", false}),
    [](const ::testing::TestParamInfo<PushRewardCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

const std::vector<std::string> kCommonStartEvents{"Event_Level_Up", "Reward_Attendance(today)", "Reward_Invitee",
                                                  "Reward_Fan_Page", "Reward_Inviter", "Pooling_Start_In_Game_Notice",
                                                  "Complete_Achieve", "Start_Rolling", "VIPNotice"};

TEST_F(StartEventTest, EachOperatorPaymentOfTheSignInRaisesOneCompensationInOrderAtTheEndOfTheList) {
  auto handled = RecordStartEvents();
  Sh::Response_Login login = SignedIn();
  login.operatorPayments = rt::NList<Sh::Payment_Operator>::Empty();
  for (int32_t payIdx : {11, 12}) {
    Sh::Payment_Operator payment;
    payment.payIdx = payIdx;
    login.operatorPayments.Add(payment);
  }
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 11; }, 10)) << handled->size();
  driver_.Tick(10);
  std::vector<std::string> expected = kCommonStartEvents;
  expected.push_back("Compancation(11)");
  expected.push_back("Compancation(12)");
  EXPECT_EQ(*handled, expected);
}

TEST_F(StartEventTest, ADueLobbyTutorialQueuesOnlyTheLobbyTutorialAfterTheCommonSteps) {
  // The lobby tutorial is set up in the constants, due by the sign-in's step and playable in
  // a tutorial league of the lobby.
  const std::filesystem::path tables = PackageFolder() / "Assets/TableData/Resources/Data_Resources";
  std::filesystem::create_directories(tables);
  std::ofstream(tables / "Data_Constant.json") << R"([{"Key":"TutorialIndex_League","Value":"1"}])";
  auto handled = RecordStartEvents();
  Sh::Response_Login login = SignedIn();
  login.currentTutorialStep = Sh::TutorialStep::T1_COMPLETED;
  Sh::Payment_Operator payment;
  payment.payIdx = 11;
  login.operatorPayments = rt::NList<Sh::Payment_Operator>{payment};
  Answer("IAccountService/SigninLastDevice", login);
  Sh::LobbyInfo lobby;
  Sh::League tutorial;
  tutorial.Id = 9;
  tutorial.Category = Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  lobby.listLeagues = rt::NList<Sh::League>{tutorial};
  Sh::ItemTypeValue reward;
  reward.type = Sh::REWARD_TYPE::GEM;
  reward.amount = 10;
  lobby.pushReward = rt::NList<Sh::ItemTypeValue>{reward};
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !handled->empty(); }, 10));
  driver_.Tick(20);
  EXPECT_EQ(*handled, (std::vector<std::string>{"Event_Enter_Lobby"}));
  EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
}

struct AttendanceCase {
  const char* name;
  int32_t resetInSec;  // the lobby's count-down to the day's turn
  int32_t dot;         // the attendance red dot once the lobby runs
};

class AttendanceResetTest : public StartEventTest, public ::testing::WithParamInterface<AttendanceCase> {};

TEST_P(AttendanceResetTest, APassedAttendanceResetLightsTheAttendanceRedDotOnce) {
  const AttendanceCase& c = GetParam();
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = c.resetInSec;
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  EXPECT_EQ(dots->GetCount("RedDotRoot/Side/Attendance"), c.dot);
  // Seen by the player: later frames do not light it again.
  dots->SetCount("RedDotRoot/Side/Attendance", 0, false);
  driver_.Tick(10);
  EXPECT_EQ(dots->GetCount("RedDotRoot/Side/Attendance"), 0);
}

INSTANTIATE_TEST_SUITE_P(Attendance, AttendanceResetTest,
                         ::testing::Values(AttendanceCase{"Passed", 0, 1}, AttendanceCase{"LaterToday", 600, 0}),
                         [](const ::testing::TestParamInfo<AttendanceCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What a run leaves on disk and in the client data.
class AfterTheRunTest : public LaterFailureTest {
 protected:
  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path CatalogueFile() const {
    return folder_.Path() / "Message_LocalData" / ("Container_Item_Data_" + Corvel::Data::Info_User_Local::BuildType());
  }
  // The catalogue as a new run reads it from its file: its version and each slot's default.
  static std::pair<int32_t, std::vector<int32_t>> SavedCatalogue() {
    auto saved = std::make_shared<Corvel::Data::Container_Item_Data>();
    saved->Load();
    std::vector<int32_t> defaults;
    for (int slot = 0; slot < 5; ++slot) {
      const auto item = saved->GetDefaultItem(static_cast<Sh::INVENTORY>(slot));
      defaults.push_back(item ? item->Id() : 0);
    }
    return {saved->Version(), defaults};
  }
  static std::vector<int32_t> LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE type) {
    std::vector<int32_t> ids;
    for (const auto& league : Corvel::Data::Manager_Client_Info::Instance().LeagueContainer()->GetSubContainer(type).GetValueList()) {
      ids.push_back(league->Id());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  const std::vector<int32_t> kDefaults{kFirstItem, kFirstItem + 1, kFirstItem + 2, kFirstItem + 3, kFirstItem + 4};
};

TEST_F(AfterTheRunTest, TheRunLeavesTheCatalogueTheProtectedLoginTheWornDefaultsAndTheLeagues) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return CallsTo("/ILobbyService/LobbyEnter_Lite").size() == 1; }, 10));
  driver_.Tick(10);
  eng::StoredSettings::SaveShared();

  ASSERT_TRUE(std::filesystem::is_regular_file(CatalogueFile())) << CatalogueFile();
  EXPECT_EQ(SavedCatalogue(), std::make_pair(7, kDefaults));

  const std::string prefix = eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType();
  const eng::ProtectedStore onDisk(folder_.Path().string());
  EXPECT_EQ(onDisk.GetString(prefix + ".SessionKeyV2"), "S");
  EXPECT_EQ(onDisk.GetString(prefix + ".LoginPlatform"), "GUEST|K|||||");
  const std::string plain = Slurp(folder_.Path() / std::string(eng::StoredSettings::kFileName));
  EXPECT_EQ(plain.find("SessionKeyV2"), std::string::npos);
  EXPECT_EQ(plain.find("LoginPlatform"), std::string::npos);
  EXPECT_EQ(plain.find("GUEST|K"), std::string::npos);

  const auto& worn = Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData();
  EXPECT_EQ((std::vector<int32_t>{worn.GetAvatar(), worn.GetBackground(), worn.GetBorder(), worn.GetCeremony(),
                                  worn.GetCeremonySpecial()}),
            kDefaults);

  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::CASH), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::GEM), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::ALL), (std::vector<int32_t>{2}));
  std::size_t added = 0;
  for (const eng::LogEntry& entry : log_.Entries()) {
    added += entry.message.find("Container_League_Info.Apply (Type = ALL)") != std::string::npos ? 1 : 0;
    if (entry.message.find("Container_League_Info.Apply (Type = ALL)") != std::string::npos) {
      EXPECT_EQ(entry.message, "Container_League_Info.Apply (Type = ALL) 2 Added.");
    }
  }
  EXPECT_EQ(added, 1u);
}

TEST_F(AfterTheRunTest, AFailedRunKeepsTheStoredSessionLoginRecordAndCatalogue) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  SettleCalls();
  const std::string catalogue = Slurp(CatalogueFile());
  ASSERT_FALSE(catalogue.empty());
  // The next run finds no usable gateway and quits.
  AnswerGateway(500, "{}");
  const std::size_t calls = rpc_.RequestCount();
  App::AppUpdater_State::Restart();
  std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 15));
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  EXPECT_EQ(rpc_.RequestCount(), calls);

  const std::string prefix = eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType();
  const eng::ProtectedStore onDisk(folder_.Path().string());
  EXPECT_EQ(onDisk.GetString(prefix + ".SessionKeyV2"), "S");
  EXPECT_EQ(onDisk.GetString(prefix + ".LoginPlatform"), "GUEST|K|||||");
  EXPECT_EQ(Slurp(CatalogueFile()), catalogue);
  EXPECT_EQ(SavedCatalogue(), std::make_pair(7, kDefaults));
}

}  // namespace

namespace {

struct RozedCode final : Corvel::Util::IGameSettings {
  std::string Code() override { return "Rozed"; }
};

// The lobby's reservations and the session resets, as the queue's handlers, the scheduled
// notifications, the badges and the stored values show them; the signed-in account and the
// game code reach the lower layers as the application gives them.
class SessionTest : public StartEventTest {
 protected:
  SessionTest() {
    Corvel::Data::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<RozedCode>());
  }
  std::shared_ptr<std::vector<std::string>> RecordLobbyEvents() {
    auto handled = RecordStartEvents();
    for (const char* name : {"Popup_Reserve_Lobby_Event", "Reward_Personal_Cash_Back"}) {
      Ev::Manager_Event::RegisterHandlerClass(std::string("Corvel.Outgame.Event.Handler_") + name,
                                              [handled] { return std::make_shared<RecordingHandler>(handled); });
    }
    return handled;
  }
  // A lobby event of every lobby, running from long ago for a long time yet.
  static Sh::Mission_Event Running(int32_t index, int32_t order) {
    Sh::Mission_Event mission;
    mission.eventIndex = index;
    mission.order = order;
    mission.eventType = Sh::EVENT_GOAL_TYPE::PLAY;
    mission.targetValue = 10;
    mission.eventStartTime = rt::DateTime(2000, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    mission.eventEndTime = rt::DateTime(2200, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    return mission;
  }
  void WriteTable(const std::string& name, const std::string& json) {
    const std::filesystem::path tables = PackageFolder() / "Assets/TableData/Resources/Data_Resources";
    std::filesystem::create_directories(tables);
    std::ofstream(tables / name) << json;
  }
  static Sh::Response_Login SignedInAs(const char* ulid) {
    Sh::Response_Login login = SignedIn();
    login.accountInfo = GuestAccount();
    login.accountInfo->accountUlid = rt::NStr(ulid);
    return login;
  }
};

struct ReservationCase {
  const char* name;
  bool cashBan;
  std::vector<std::string> popups;  // the reserved event popups, in queue order
};

class LobbyReservationTest : public SessionTest, public ::testing::WithParamInterface<ReservationCase> {};

// After the level-up come the popups of the running event missions (larger order first; not
// those finished and collected, nor one already opened this session), then the entry rewards
// with one personal cash-back reward per record.
TEST_P(LobbyReservationTest, TheLobbyReservesItsEventMissionPopupsAndCashBackRewardsInOrder) {
  const ReservationCase& c = GetParam();
  auto handled = RecordLobbyEvents();
  if (c.cashBan) {
    Sh::Response_Login login = SignedIn();
    login.blockInfo = rt::New<Sh::BlockInfo>();
    login.blockInfo->blockType = 3;
    Answer("IAccountService/SigninLastDevice", login);
  }
  Sh::LobbyInfo lobby;
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  Sh::Mission_Event collected = Running(23, 7);
  collected.currentValue = 10;
  collected.isReceived = true;
  Sh::Mission_Event grandPrize = Running(24, 8);
  grandPrize.eventType = Sh::EVENT_GOAL_TYPE::MULTI_EVENT;
  grandPrize.multiRoundCurrent = 3;
  grandPrize.multiRoundMax = 3;
  grandPrize.isReceived = true;
  Sh::Mission_Event ended = Running(26, 6);
  ended.eventEndTime = rt::DateTime(2001, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  lobby.lobbyEvent->eventList =
      rt::NList<Sh::Mission_Event>{Running(21, 5), Running(22, 9), collected, grandPrize, Running(25, 1), ended};
  Sh::Payback_User cashback;
  cashback.paybackId = 31;
  lobby.lobbyEvent->personalPayback = rt::NList<Sh::Payback_User>{cashback};
  Answer("ILobbyService/LobbyEnter", lobby);
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Corvel::Data::LobbyEventPopupType::Mission_Event, 25);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10)) << handled->size();
  driver_.Tick(5);
  std::vector<std::string> expected{"Event_Level_Up"};
  expected.insert(expected.end(), c.popups.begin(), c.popups.end());
  for (const char* name : {"Reward_Attendance(today)", "Reward_Invitee", "Reward_Fan_Page", "Reward_Inviter",
                           "Reward_Personal_Cash_Back(31)", "Pooling_Start_In_Game_Notice", "Complete_Achieve",
                           "Start_Rolling", "VIPNotice"}) {
    expected.push_back(name);
  }
  EXPECT_EQ(*handled, expected);
  EXPECT_EQ(log_.Contains(eng::LogLevel::Info, "弹窗"), !c.cashBan);
}

INSTANTIATE_TEST_SUITE_P(
    Reservations, LobbyReservationTest,
    ::testing::Values(ReservationCase{"Running", false, {"Popup_Reserve_Lobby_Event(22)", "Popup_Reserve_Lobby_Event(21)"}},
                      ReservationCase{"CashBanned", true, {}}),
    [](const ::testing::TestParamInfo<ReservationCase>& info) { return std::string(info.param.name); });

struct PointNoticeCase {
  const char* name;
  int32_t earned;  // the lobby's earned tour points
  bool enabled;    // the notification table's tour entry
  const char* title;  // the tour notice then scheduled: "old" the one from before, "" none
};

constexpr int32_t kTourNotice = 100000006;  // the notification id of the tour-point notice

class PointNoticeTest : public SessionTest, public ::testing::WithParamInterface<PointNoticeCase> {};

TEST_P(PointNoticeTest, EarnedTourPointsReplaceTheScheduledTourNotice) {
  const PointNoticeCase& c = GetParam();
  WriteTable("Data_Local_Notification.json",
             std::string(R"([{"ID":1,"NotificationType":100000006,"Code":"Rozed","TITLE":"tour_title","SHORT_MSG":"tour_text",)") +
                 R"("IntervalTime":"01:00:00","Enable":)" + (c.enabled ? "true" : "false") + "}]");
  auto handled = RecordLobbyEvents();
  Sh::LobbyInfo lobby;
  lobby.addDDPoint = c.earned;
  Answer("ILobbyService/LobbyEnter", lobby);
  // A tour notice from before, scheduled once the sign-in has cleared the notifications.
  Watch([](const std::shared_ptr<St::Base_App_State>&, const std::shared_ptr<St::Base_App_State>& next) {
    if (next && next->TypeName() == "AppState_LoadLobby") {
      Corvel::Plugins::Manager_Local_Notification::Instance().SendNotification(kTourNotice, "old", "old", 60.0, false);
    }
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10));
  std::vector<Corvel::Plugins::Local_Notification> tour;
  for (const auto& pending : Corvel::Plugins::Manager_Local_Notification::Instance().Pending()) {
    if (pending.Id == kTourNotice) tour.push_back(pending);
  }
  if (!*c.title) {
    EXPECT_TRUE(tour.empty());
    return;
  }
  ASSERT_EQ(tour.size(), 1u);
  EXPECT_EQ(tour[0].Title, c.title);
  if (std::string(c.title) != "old") {
    EXPECT_EQ(tour[0].Body, "<tour_text>");
    EXPECT_DOUBLE_EQ(tour[0].DelaySeconds, 3600.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, PointNoticeTest,
                         ::testing::Values(PointNoticeCase{"PointsEarned", 5, true, "<tour_title>"},
                                           PointNoticeCase{"NoPoints", 0, true, "old"},
                                           PointNoticeCase{"EntryDisabled", 5, false, ""}),
                         [](const ::testing::TestParamInfo<PointNoticeCase>& info) { return std::string(info.param.name); });

struct LogoutCase {
  const char* name;
  bool attribution;         // an attribution plug-in is installed
  const char* conversionLine;  // what the conversion reset writes
};

class LogoutResetTest : public SessionTest, public ::testing::WithParamInterface<LogoutCase> {};

// What the logout leaves for the next account: no lit badge or saved badge data, no lobby-event
// memories, the conversion data reset, and the quest marks read for the new account while the
// previous account's stay stored.
TEST_P(LogoutResetTest, TheLogoutLeavesNoBadgeQuestMarkOrLobbyEventMemoryToTheNextAccount) {
  const LogoutCase& c = GetParam();
  auto attribution = std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
  if (c.attribution) Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(attribution);
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = 0;
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return dots->GetCount("RedDotRoot/Side/Attendance") == 1; }, 5));
  dots->SaveData().SetUlid("A");
  dots->SaveData().UpdateData("RedDotRoot/Item/New/Deco/AVATAR/1001", Corvel::RedDot::eRedDotType::COUNT, 1,
                              rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc));
  auto& quests = Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance();
  quests.SetUnlockNoticeCheck(5);
  ASSERT_TRUE(quests.IsUnlockNoticeQuest(5));
  auto& lobbyEvents = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  auto& popups = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance();
  const Sh::Mission_Event shown = Running(7, 1);
  lobbyEvents.SetLastMission_EventInfo(&shown);
  popups.SetOpenedPopup(Corvel::Data::LobbyEventPopupType::Mission_Event, 7);
  SettleCalls();

  // Seen as the logout is left: its work is done, the next sign-in not begun.
  std::optional<int32_t> dot;
  std::optional<int> saved, resets;
  std::optional<bool> missionRemembered, popupRemembered;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous, const std::shared_ptr<St::Base_App_State>&) {
    if (!previous || previous->TypeName() != "AppState_Logout") return;
    dot = dots->GetCount("RedDotRoot/Side/Attendance");
    saved = dots->SaveData().Count();
    missionRemembered = lobbyEvents.GetLastMission_EventInfo(7) != nullptr;
    popupRemembered = popups.IsOpenedPopup(Corvel::Data::LobbyEventPopupType::Mission_Event, 7, 0);
    resets = attribution->resets;
  });
  Answer("IAccountService/SigninLastDevice", SignedInAs("B"));
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(dot, std::optional<int32_t>(0));
  EXPECT_EQ(saved, std::optional<int>(0));
  EXPECT_EQ(missionRemembered, std::optional<bool>(false));
  EXPECT_EQ(popupRemembered, std::optional<bool>(false));
  EXPECT_EQ(resets, std::optional<int>(c.attribution ? 1 : 0));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, c.conversionLine)) << c.conversionLine;
  // Account B has seen nothing; A's marks stay stored for A.
  EXPECT_FALSE(quests.IsUnlockNoticeQuest(5));
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("UnlockMission_QuestNotice_A"), "5;");
}

INSTANTIATE_TEST_SUITE_P(
    Logout, LogoutResetTest,
    ::testing::Values(LogoutCase{"WithAttribution", true, "# Appsflyer reset conversion"},
                      LogoutCase{"WithoutAttribution", false, "# Appsflyer Plugin is null(reset conversion)"}),
    [](const ::testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

// A restart signs in again without a logout: the badges of the run before are switched off as
// the sign-in begins, not carried into it.
TEST_F(SessionTest, TheSignInStartsWithNoBadgeOfTheRunBefore) {
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = 0;
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return dots->GetCount("RedDotRoot/Side/Attendance") == 1; }, 5));
  dots->SetDot("RedDotRoot/Side/Mail", true, false);
  SettleCalls();
  std::optional<int32_t> attendance;
  std::optional<bool> mail;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous, const std::shared_ptr<St::Base_App_State>&) {
    if (!previous || previous->TypeName() != "AppState_Login") return;
    attendance = dots->GetCount("RedDotRoot/Side/Attendance");
    mail = Corvel::RedDot::Manager_Red_Dot::DotReading(*Corvel::RedDot::Manager_Red_Dot::Instance()->AddChild("RedDotRoot/Side/Mail"));
  });
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(attendance, std::optional<int32_t>(0));
  EXPECT_EQ(mail, std::optional<bool>(false));
}

}  // namespace

namespace {

using Corvel::UI::Popup::Popup_UI_Leaderboard;

struct LeaderboardCase {
  const char* name;
  bool isTutorial;  // the unseen room's flag: no close mark
  int answerCode;   // the room detail's answer
};

// A room whose result the player has not seen: the server is told it is seen, its leaderboard
// opens before any start event is handled, and the start events follow once it has closed.
class UnseenRoomFixture : public SessionTest {
 protected:
  void ScriptUnseenRoom(bool isTutorial, int answerCode) {
    InstallWindowAssets();
    Sh::LobbyInfo lobby;
    lobby.noticeRoom = rt::New<Sh::NoticeRoom>();
    lobby.noticeRoom->roomId = rt::NStr("R9");
    lobby.noticeRoom->isTutorial = isTutorial;
    Answer("ILobbyService/LobbyEnter", lobby);
    Answer("ILobbyService/Result_Game_RoomNoticeCompleted", Sh::Base_Response{});
    Sh::Detail_Game_Room_Result detail;
    detail.errorCode = static_cast<Sh::ErrorCode>(answerCode);
    detail.roomId = rt::NStr("R9");
    detail.roomCapacity = 5;
    Answer("ILobbyService/Detail_Game_Room_Result", detail);
  }
  static Popup_UI_Leaderboard* OpenLeaderboard() {
    if (!UIManager::IsValidInstance()) return nullptr;
    return UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
  }
};

class UnseenRoomTest : public UnseenRoomFixture, public ::testing::WithParamInterface<LeaderboardCase> {};

TEST_P(UnseenRoomTest, AnUnseenRoomsLeaderboardComesBeforeTheStartEvents) {
  const LeaderboardCase& c = GetParam();
  auto handled = RecordLobbyEvents();
  ScriptUnseenRoom(c.isTutorial, c.answerCode);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !CallsTo("/ILobbyService/Detail_Game_Room_Result").empty(); }, 10))
      << Calls();
  const auto noticed = CallsTo("/ILobbyService/Result_Game_RoomNoticeCompleted");
  ASSERT_EQ(noticed.size(), 1u);
  EXPECT_TRUE(HasBytes(noticed[0].body, {0xa2, 'R', '9'}));
  const auto asked = CallsTo("/ILobbyService/Detail_Game_Room_Result");
  ASSERT_EQ(asked.size(), 1u);
  // Room R9, page 1.
  EXPECT_TRUE(HasBytes(asked[0].body, {0x92, 0xa2, 'R', '9', 0x01})) << asked[0].body.size();
  if (c.answerCode != 0) {
    std::shared_ptr<Corvel::UIKit::Box_UI_Message2> box;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), "(" + std::to_string(c.answerCode) + ")");
    EXPECT_EQ(OpenLeaderboard(), nullptr);
    driver_.Tick(5);
    EXPECT_TRUE(handled->empty());
    box->PressOk();
  } else {
    Popup_UI_Leaderboard* popup = nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenLeaderboard()) != nullptr; }, 5))
        << Problems() << OpenBoxTexts();
    ASSERT_TRUE(popup->Detail());
    EXPECT_EQ(popup->Detail()->roomId.Value(), "R9");
    EXPECT_EQ(popup->Detail()->roomCapacity, 5);
    EXPECT_TRUE(popup->OpenedByGameEnd());
    EXPECT_EQ(popup->IsCloseButtonHidden(), c.isTutorial);
    EXPECT_EQ(popup->CloseWindowButton.Get()->ActiveSelf(), !c.isTutorial);
    driver_.Tick(10);
    EXPECT_TRUE(handled->empty());
    // The back key closes it only with its close mark.
    EXPECT_TRUE(popup->OnBackButton());
    driver_.Tick(2);
    if (c.isTutorial) {
      ASSERT_EQ(OpenLeaderboard(), popup);
      EXPECT_TRUE(handled->empty());
      popup->OnClickClose();
    }
  }
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10)) << handled->size();
  EXPECT_EQ(handled->front(), "Event_Level_Up");
  EXPECT_EQ(OpenLeaderboard(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, UnseenRoomTest,
                         ::testing::Values(LeaderboardCase{"WithCloseMark", false, 0},
                                           LeaderboardCase{"TutorialRoom", true, 0},
                                           LeaderboardCase{"DetailRefused", false, 7}),
                         [](const ::testing::TestParamInfo<LeaderboardCase>& info) { return std::string(info.param.name); });

struct LeaderboardTeardownCase {
  const char* name;
  bool destroyMachine;  // else the leaderboard goes
};

class LeaderboardTeardownTest : public UnseenRoomFixture,
                                public ::testing::WithParamInterface<LeaderboardTeardownCase> {};

// The lobby waits on the leaderboard: the machine or the popup destroyed meanwhile ends the wait
// without touching what is gone.
TEST_P(LeaderboardTeardownTest, WhatGoesWhileTheLeaderboardIsOpenEndsTheWaitSafely) {
  auto handled = RecordLobbyEvents();
  ScriptUnseenRoom(false, 0);
  Start();
  Popup_UI_Leaderboard* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenLeaderboard()) != nullptr; }, 20)) << Calls();
  if (GetParam().destroyMachine) {
    eng::DestroyImmediate(Machine().GetSceneObject());
    driver_.Tick(3);
    popup->OnClickClose();
    driver_.Tick(20);
    EXPECT_TRUE(handled->empty());
  } else {
    eng::DestroyImmediate(popup->GetSceneObject());
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10)) << handled->size();
    EXPECT_EQ(CurrentName(), "AppState_Lobby");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Teardown, LeaderboardTeardownTest,
    ::testing::Values(LeaderboardTeardownCase{"MachineDestroyed", true}, LeaderboardTeardownCase{"PopupDestroyed", false}),
    [](const ::testing::TestParamInfo<LeaderboardTeardownCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What the analytics service is sent.
class RecordingAnalytics final : public Corvel::Plugins::IAnalyticsSink {
 public:
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { names.push_back(event.name); }
  std::size_t Count(const std::string& name) const { return static_cast<std::size_t>(std::count(names.begin(), names.end(), name)); }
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

TEST_F(LaterFailureTest, TheDeviceActivationIsSentAtTheFirstSignInAndAgainAfterALogout) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  Corvel::Plugins::Manager_Analytics::SetSink(analytics);
  std::vector<std::size_t> sentBeforeLogin;
  Watch([&](const std::shared_ptr<St::Base_App_State>&, const std::shared_ptr<St::Base_App_State>& next) {
    if (next && next->TypeName() == "AppState_Login") sentBeforeLogin.push_back(analytics->Count("device_activiate"));
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(analytics->Count("device_activiate"), 1u);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  driver_.Tick(5);
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(analytics->Count("device_activiate"), 2u);
  // Sent at the sign-in's entry, not before it was asked for.
  EXPECT_EQ(sentBeforeLogin, (std::vector<std::size_t>{0, 1}));
}

// The lobby as an app-open attribution listener, and a link's invitation into a room.
class AttributionRoadTest : public StartEventTest {
 protected:
  AttributionRoadTest() { Provider()->SetAttributionPlugin(attribution_); }
  static Corvel::Plugins::PluginsProvider* Provider() { return Corvel::Plugins::PluginsProvider::Instance(); }

  // The link parameter names of the application's settings, as a built-in settings asset.
  void InstallLinkSettings() {
    AssetGUIDToPathMP map;
    packed_assets::AddSettingsOverride<App::Object_Setting_Scriptable>(
        map, PackageFolder(), R"({"OneLink_InviteGameCode_Key":"room_code","OneLink_Path_Key":"room_path"})");
    InstallPackedMap(map);
  }

  std::shared_ptr<std::vector<std::string>> RecordAttributionEvents() {
    auto handled = RecordStartEvents();
    Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Room_Enter_Invited",
                                            [handled] { return std::make_shared<RecordingHandler>(handled); });
    return handled;
  }

  // Reaches the lobby with its start events handled, then forgets them.
  void ReachTheLobby(std::vector<std::string>& handled) {
    Start();
    ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled.size() >= kCommonStartEvents.size(); }, 10))
        << handled.size();
    driver_.Tick(5);
    handled.clear();
  }

  std::size_t LinesWith(const std::string& text) const {
    std::size_t count = 0;
    for (const eng::LogEntry& entry : log_.Entries()) count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::shared_ptr<Corvel::Plugins::ScriptedAttributionPlugin> attribution_ =
      std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
};

TEST_F(AttributionRoadTest, EachAttributionInTheLobbyRaisesTheThreeLinkEventsAndNoneAfterTheLobbyIsLeft) {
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
  EXPECT_EQ(*handled, (std::vector<std::string>{"Reward_Invitee", "Reward_Fan_Page", "Room_Enter_Invited",
                                                "Reward_Invitee", "Reward_Fan_Page", "Room_Enter_Invited"}));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# AppState_Lobby Listner : media=fb"));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# AppState_Lobby Listner : media=tw"));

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

struct InviteCase {
  const char* name;
  const char* code;   // the link's room code
  bool visited;       // the code was already visited this run
  bool gameDue;       // a game tutorial is due, so a game scene is loaded next
  bool entered;       // logged and set as the guest invitation
};

class InvitedRoomTest : public AttributionRoadTest, public ::testing::WithParamInterface<InviteCase> {};

// The enter-game check after a lobby reload reads the link: another player's code that may
// still be visited is logged and becomes the friend battle's guest invitation; the player's
// own code, an empty or visited one, or any code while a game scene is to be loaded set
// nothing.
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
  attribution_->deepLink = {{"room_code", c.code}, {"room_path", "rooms/7"}};
  log_.Clear();
  App::AppUpdater_State::ReloadLobby();
  ASSERT_TRUE(TickUntilState("AppState_CheckEnterGame", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return CurrentName() != "AppState_CheckEnterGame"; }, 20))
      << Problems() << Calls();
  EXPECT_EQ(CurrentName(), c.gameDue ? "AppState_LoadGame" : "AppState_LoadLobby");
  const auto& battle = info.Info_User_Friend_Battle();
  EXPECT_EQ(log_.Contains(eng::LogLevel::Info, std::string("# Enter Invited Room : ") + c.code), c.entered);
  EXPECT_EQ(LinesWith("# Enter Invited Room"), c.entered ? 1u : 0u);
  if (c.entered) {
    EXPECT_EQ(battle.HostType, Corvel::Data::PlayerType::Guest);
    EXPECT_EQ(battle.InviteCode, c.code);
    EXPECT_EQ(battle.ExtCode, "rooms/7");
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
                      InviteCase{"AGameSceneNext", "R9", false, true, false}),
    [](const ::testing::TestParamInfo<InviteCase>& info) { return std::string(info.param.name); });

}  // namespace
