// The shared set-up of the start-up road tests: the start-up states on the real frame loop
// against a loopback HTTP gateway and a loopback game server, on a fresh data folder; later
// failures with answers scripted in turn; the lobby's start events as their handlers get them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "appcore/services/manager_localize.h"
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
#include "engine/runtime/culture.h"
#include "engine/ui/layout_rect.h"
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
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/message_pack_initializer.h"
#include "netclient/settings/settings_network.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "outgame/process_outgame.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/manager_red_dot.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "services/plugins_provider.h"
#include "testing/file_contents.h"
#include "testing/frame_driver.h"
#include "testing/packed_assets.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/temp_data_folder.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"

namespace startup_road_fixture {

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
  std::string GameServerAddr() override;
  int32_t GameServerPort() override;
  bool UseSSL() override;
  std::string GatewayDataUrl() override;
};

struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

// Records the lobby's start events in the order the queue hands them to their handlers.
class RecordingHandler final : public Ev::IHandler {
 public:
  explicit RecordingHandler(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) override;

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

template <class T>
RpcReply Reply(const T& record) {
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}

bool HasBytes(const std::vector<uint8_t>& body, std::vector<uint8_t> bytes);

class StartupRoadTest : public ::testing::Test {
 protected:
  // Account A, signed in as a guest whose key is K.
  static rt::Ref<Sh::Info_Account> GuestAccount();
  // The connection data naming the game server's port and the patch address, with extra
  // members.
  std::string Gateway(int port, const std::string& extra = "") const;

  StartupRoadTest();
  ~StartupRoadTest() override;

  // Lets the answers to calls still in flight land while the servers are up, so no call is
  // left waiting on a server that is gone: frames run until the wallet refresh is done and no
  // new call has come in for a while.
  void SettleCalls();

  void AnswerGateway(int status, std::string body, int delayMs = 0);

  template <class T>
  void Answer(const std::string& path, const T& record) {
    const RpcReply reply = Reply(record);
    rpc_.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
  }

  void ScriptMainRoad();
  static constexpr int32_t kFirstItem = 1001;
  static rt::NList<Sh::League> Leagues(std::vector<int32_t> ids);

  std::filesystem::path PackageFolder() const;

  // The windows of the continue popup (with its pause and time's-up views), of the fan-page
  // bonus popup and of the room leaderboard (with its close mark) as built-in assets of the
  // package, named by their catalogues.
  void InstallWindowAssets();

  // The settings assets' reading set up, and the packed resource map in the package folder
  // handed to the resources loader.
  void InstallPackedMap(const AssetGUIDToPathMP& map);

  // The open continue popup, or null.
  static Corvel::Game::Popup_Continue_Game* OpenContinuePopup();

  App::AppUpdater_State& Machine();
  std::string CurrentName();

  // Records every state entered, in order, and starts the machine.
  void Start();

  bool TickUntilState(const std::string& name, double seconds = 20);
  std::string Calls() const;
  // The warnings and errors logged so far, one a line.
  std::string Problems() const;

  std::vector<std::string> CallPaths() const;

  // The open boxes' titles and texts, one a line.
  static std::string OpenBoxTexts();
  // The open box with this title key, or null.
  static Corvel::UIKit::Ok_UI_Message_Box_2Core* OpenBox(const std::string& titleKey);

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

// Later failures on the road: each over the loopback servers, with the answers scripted in
// turn (the last one stays).
class LaterFailureTest : public StartupRoadTest {
 protected:
  using Change = std::function<void(const std::shared_ptr<St::Base_App_State>&,
                                    const std::shared_ptr<St::Base_App_State>&)>;
  ~LaterFailureTest() override;
  // Calls the function at every state change, for the rest of the test.
  void Watch(Change change);
  void AnswerInTurn(const std::string& path, std::vector<RpcReply> replies);
  static Sh::Response_Login SignedIn();
  std::vector<RpcRequest> CallsTo(const std::string& method) const;
  static std::string SessionName();
  static std::string LoginPlatformName();
  // Whether the sign-in went out as a guest with an empty key.
  static bool GuestWithEmptyKey(const RpcRequest& request);
  std::vector<std::unique_ptr<App::IAppStateChangeListener>> watchers_;
};

// The start events every sign-in of the scripted road raises, in order.
inline const std::vector<std::string> kCommonStartEvents{
    "Event_Level_Up", "Reward_Attendance(today)",     "Reward_Invitee",   "Reward_Fan_Page",
    "Reward_Inviter", "Pooling_Start_In_Game_Notice", "Complete_Achieve", "Start_Rolling",
    "VIPNotice"};

// The lobby's start events as their handlers get them, with a Compancation's payment index.
class StartEventTest : public LaterFailureTest {
 protected:
  std::shared_ptr<std::vector<std::string>> RecordStartEvents();
  static bool Contains(const std::vector<std::string>& names, const std::string& name);
  static Corvel::Outgame::Popup_UI_Fan_Page_Bonus* OpenFanPagePopup();
};

}  // namespace startup_road_fixture
