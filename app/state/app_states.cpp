/*
 * Drives the application as a chain of states: initialise, connection check, patch, resource
 * preload, login, game check, then lobby or game. RegisterTasks queues a state's steps and
 * MoveToSuccessState names the successor; a step that must leave this path sets another state with
 * SetNextWithCancel, such as quit, a repeated patch or a full restart. Steps receive a shared
 * pointer to their state and a token, which many of them test after an await before they act.
 * Results pass from state to state through shared services, above all Manager_Client_Info, so the
 * order of the states matters.
 */
#include "app/state/app_states.h"

#include <optional>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_localize.h"
#include "data/client/game_info.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/device_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_external_links.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info_user_account.h"
#include "data/tables/manager_table_data.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/screen.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/when_all.h"
#include "events/queue/event_end_game.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/core/util.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"
#include "games/session/common/context_game.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/gateway_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/reddot/helper_red_dot.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "services/open_url.h"
#include "services/plugins/invite_game_link.h"
#include "services/plugins/invite_reward_link.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/poup_ui_update.h"
#include "ui/kit/theme/settings_theme.h"

namespace Corvel::App::State {

namespace app_states {

using Client::Network::Wrapper_Magic_Onion_Service;
using Data::Manager_Client_Info;
using Outgame::Event::Manager_Event;
using Shared::ErrorCode;
using Shared::LOBBY_CLASSIFICATION_TYPE;
using CancelToken = eng::task::CancellationToken;
using UIKit::Manager_UI_Popup;

Wrapper_Magic_Onion_Service& Wrapper() {
  return *Wrapper_Magic_Onion_Service::Instance();
}

// A null response counts as a failure, so a caller may dereference the response after a true
// answer.
template <class T>
bool IsSuccess(const rt::Ref<T>& response) {
  return response && response->IsSuccess();
}

// A start-up step: the plug-in provider's event, and the log server's report when asked.
void AddEvent(const std::string& name, bool initLog = false) {
  Plugins::PluginsProvider::Instance()->AddEvent(name, "", "");
  if (initLog) Client::Network::Wrapper_Web_Request::Instance()->RequestInitLog(name);
}

// The OK box with a title key and a message key, awaited until answered.
eng::task::Task<UIKit::PopupResult> ShowOkBox(std::string titleKey, std::string messageKey,
                                              bool useClose) {
  // The keys arrive by value, so the coroutine frame owns them and does not depend on the caller's
  // strings.
  auto box = Manager_UI_Popup::GetMessageBox2_Ok(useClose);
  box->SetTitleLocalizeKey(std::move(titleKey)).SetMessageLocalizeKey(std::move(messageKey));
  co_return co_await box->Result();
}

// Any value other than the two reachable ones is named NotReachable, so a value added to the enum
// would fall there too.
std::string ReachabilityName(eng::NetworkReachability value) {
  switch (value) {
    case eng::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case eng::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
    default:
      return "NotReachable";
  }
}

// Holds the one probe for the lobby scene. As a function static it exists from the first call,
// whatever the order in which other statics are initialised.
std::function<bool()>& LobbySceneProbe() {
  static std::function<bool()> probe;
  // The initialiser runs once, on the first call, so the reset callback is registered a single
  // time. The lambda needs no capture because probe is static.
  static const bool registered = rt::StaticReset::Register([] { probe = nullptr; });
  (void)registered;
  return probe;
}

// A plain function, so that its address can be given to WaitUntil as the condition.
bool IsLoginComplete() {
  return Account::Process_Login::Instance().IsLoginComplete();
}

// Without a probe the scene counts as loaded, so the lobby does not wait for an answer that nobody
// would give.
bool IsLobbySceneLoaded() {
  const auto& probe = LobbySceneProbe();
  return !probe || probe();
}

// Whether the popup has left its stack (or is gone).
std::function<bool()> PopupClosed(eng::ObjPtr<Game::Popup_Continue_Game> held) {
  // The condition is polled over many frames, so it captures the guarded pointer and asks it anew
  // each time; a raw pointer could dangle meanwhile.
  return [held] {
    const Game::Popup_Continue_Game* shown = held.Get();
    // The order counts: shown is tested before it is used, and the manager's existence before
    // Instance() is called. A different popup found in the BASE layer also means that this one is
    // closed.
    return !shown || !shown->IsOpen() || !UIManager::IsValidInstance() ||
           UIManager::Instance()->GetUIBase<Game::Popup_Continue_Game>(eUILayer::BASE) != shown;
  };
}

// The continue popup in its time-up form, waited for until it is closed. A popup that cannot
// be opened (its window asset is missing) is logged and not waited for.
eng::task::Task<void> ShowTimeUpPopup(CancelToken token) {
  // Missing path settings become an empty GUID; whether a popup came of it is tested below.
  const auto resources = Path_System_Resource::Instance();
  const std::string guid = resources ? resources->UIPopup_Continue_Game : std::string();
  auto* popup = UIManager::Instance()->Add<Game::Popup_Continue_Game>(guid, eUILayer::BASE);
  if (!popup) {
    eng::Log::Write(eng::LogLevel::Error,
                    "# CheckEnterGame: no continue popup to show the forfeited game");
    co_return;
  }
  popup->Init(Util::FoundationPorts::CurrentServerTime(), nullptr, {}, {});
  popup->SetTimeOut();
  // Taken before the wait, since popup itself may be destroyed while the coroutine is suspended.
  const eng::ObjPtr<Game::Popup_Continue_Game> held(popup);
  co_await eng::task::WaitUntil(PopupClosed(held), token);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, and a plain char may be signed. Bytes are changed one by one, so "ABC" becomes "abc".
std::string LowerInvariant(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace app_states

using namespace app_states;

// ---- AppState_Initialize ----

void AppState_Initialize::RegisterTasks() {
  // The order matters: the built-in theme is loaded before NetworkCheck may open a box, and the
  // plug-ins start after the network check.
  AddStep(&AppState_Initialize::Initialize);
  AddStep(&AppState_Initialize::NetworkCheck);
  AddStep(&AppState_Initialize::PluginInitializeProcess);
}
void AppState_Initialize::MoveToSuccessState() {
  SetNext(Make<AppState_ConnectionCheck>());
}

eng::task::Task<void> AppState_Initialize::Initialize(std::shared_ptr<AppState_Initialize>,
                                                      CancelToken) {
  Object_Application_Event::Instance()->Initialize();
  // The built-in theme until the bundles are reachable.
  Corvel::UI::Theme::Settings_Theme::Reload(false);
  const auto settings = Object_Setting_Scriptable::Instance();
  // Missing settings give a delay of 0 seconds.
  Plugins::OpenUrl::SetDelay(settings ? settings->OpenUrl_DelaySec : 0.0);
  co_return;
}

eng::task::Task<void> AppState_Initialize::NetworkCheck(std::shared_ptr<AppState_Initialize>,
                                                        CancelToken token) {
  // No limit: the box comes back after every dismissal until the device is online.
  while (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable &&
         !token.IsCancellationRequested()) {
    co_await ShowOkBox("System_Network_Error_Title", "System_Network_Error_Text01", true);
  }
}

eng::task::Task<void> AppState_Initialize::PluginInitializeProcess(
    std::shared_ptr<AppState_Initialize>, CancelToken) {
  eng::Screen::SetSleepTimeout(eng::Screen::kNeverSleep);
  Plugins::Manager_Analytics::Initialize();
  // Not waited for; its answer does not matter here (a refused start leaves no ads).
  eng::task::Forget(Plugins::Manager_Advertisement::instance().InitializeAsync());
  AddEvent("Intro_Set_SDK", true);
  co_return;
}

// ---- AppState_ConnectionCheck ----

void AppState_ConnectionCheck::RegisterTasks() {
  // ConnectToGameServer has to come last: RequestConnectionData first stores the gateway's answer
  // in the network settings, or turns to AppState_Quit when there is nothing to connect to.
  AddStep(&AppState_ConnectionCheck::CheckNetworkEnvironment);
  AddStep(&AppState_ConnectionCheck::RequestConnectionData);
  AddStep(&AppState_ConnectionCheck::ConnectToGameServer);
}
void AppState_ConnectionCheck::MoveToSuccessState() {
  SetNext(Make<AppState_Patch>());
}

eng::task::Task<void> AppState_ConnectionCheck::CheckNetworkEnvironment(
    std::shared_ptr<AppState_ConnectionCheck> self, CancelToken) {
  // Read once, so that the log line and the decision agree even if the network changes in between.
  const eng::NetworkReachability reachability = eng::Application::internetReachability();
  DebugLog::Log("# Check Internet: " + ReachabilityName(reachability));
  if (reachability != eng::NetworkReachability::NotReachable) co_return;
  std::string message = Util::FoundationPorts::GetString("Unknown_Error");
  // Builds other than Live add a second text in brackets: "A" and "B" give "A(B)".
  if (::Util::Runtime::Util::GetEnumBuildType() != ::Util::Runtime::Util::eBuildType::Live) {
    message += "(" + Util::FoundationPorts::GetString("System_Network_Error_Text06") + ")";
  }
  auto box = Manager_UI_Popup::GetErrorMessageBox_OK("Unknown_Error");
  box->SetMessage(message);
  // The box is awaited before the quit state is set, so the message can be read first.
  co_await box->Result();
  self->SetNextWithCancel(self->Make<AppState_Quit>());
}

// Asks the gateway for the connection data and works through the answer in a fixed order: no
// usable address, then an update, then maintenance. Only data that gets past all three is stored.
eng::task::Task<void> AppState_ConnectionCheck::RequestConnectionData(
    std::shared_ptr<AppState_ConnectionCheck> self, CancelToken token) {
  AddEvent("Intro_ConnectionCheck");
  const auto network = Client::Network::Settings_Network::Instance();
  Client::Network::Body_Gateway_Request body;
  body.BuildType = Data::Info_User_Local::BuildType();
  body.AppVersion = eng::Application::version();
  body.osType = "aos";
  // The game code goes out in lower case, whatever case the port returns.
  body.GameType = LowerInvariant(Util::FoundationPorts::GameCode());
  body.deviceID = Data::DeviceInfo::GetDeviceId();
  const std::optional<Client::Network::Data_Gateway> data =
      co_await Client::Network::RequestGateway(AssetBundleManager::HttpClient(),
                                               network->GetConnectURL(), body,
                                               network->_gatewayTimeoutSeconds);
  // The state may have been left during the request; then no box may open and the next state must
  // not be changed from here.
  if (token.IsCancellationRequested()) co_return;
  // An empty address or port 0 is treated like no answer, since neither can be connected to.
  if (!data || data->Addr.empty() || data->Port == 0) {
    co_await ShowOkBox("System_Network_Error_Title", "System_Network_Error_Text06", true);
    self->SetNextWithCancel(self->Make<AppState_Quit>());
    co_return;
  }
  if (!data->appUpdateURL.empty()) {
    const bool required = data->appUpdate;
    // After Ok the link opens and the box returns on the next round, for a required and an
    // optional update alike. Any other answer quits when the update is required and leaves the
    // loop when it is optional. Example: an optional update answered with Ok and then No shows the
    // box twice, opens the link once, and start-up goes on.
    while (!token.IsCancellationRequested()) {
      // The update box: a required update shows neither its No button nor its close button.
      ::Corvel::UI::Poup_UI_Update* box = ::Corvel::UI::Poup_UI_Update::Open();
      box->SetRequired(required);
      const UIKit::PopupResult result = co_await box->Result();
      // A state left while the prompt was open opens nothing.
      if (token.IsCancellationRequested()) co_return;
      if (result == UIKit::PopupResult::Ok) {
        Plugins::OpenUrl::Open(data->appUpdateURL);
      } else if (required) {
        self->SetNextWithCancel(self->Make<AppState_Quit>());
      } else {
        break;
      }
      // One frame passes before the token is tested again, so a quit set above can take effect
      // instead of the box opening anew within the same frame.
      co_await eng::task::NextFrame(eng::FramePhase::TaskUpdate, token);
    }
    // A loop ended by the token stops here; only a declined optional update goes on.
    if (token.IsCancellationRequested()) co_return;
  }
  if (data->Server_Check) {
    auto box = Manager_UI_Popup::GetMessageBox2_Ok(false);
    // Only its OK passes the maintenance box: no close button and no back key.
    box->SetTitleLocalizeKey("SERVER_Maintenance_title")
        .SetMessage(data->ServerCheck_Description)
        .SetAllowBackButton(false);
    co_await box->Result();
    // The run ends here: no data is applied and no connection is opened.
    self->SetNextWithCancel(self->Make<AppState_Quit>());
    co_return;
  }
  // Nothing is stored before this point, so a refused answer leaves the former data in place.
  // AppState_Patch later asks the same network settings for its URL.
  Manager_Client_Info::Instance().GameInfo().Apply(*data);
  network->Assign(&*data);
  Manager_Client_Info::Instance().Info_Runtime_Static().SetUseAdditionalLocationCode(true);
}

eng::task::Task<void> AppState_ConnectionCheck::ConnectToGameServer(
    std::shared_ptr<AppState_ConnectionCheck>, CancelToken) {
  // The step neither waits for the connection nor looks at its outcome; it is done once Connect()
  // returns.
  Wrapper().Connect();
  co_return;
}

// ---- AppState_Patch ----

void AppState_Patch::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_Patch");
}

void AppState_Patch::OnApplicationQuit() {
  // The download runs on a cancellation source of its own and not on the step's token, so a quit
  // has to cancel it here explicitly.
  _downloadCancellation.Cancel();
  Base_App_State::OnApplicationQuit();
}

// Queues the two patch steps only when there is a patch URL. With an empty one the state has no
// work, and neither bundle data nor bundles are fetched.
void AppState_Patch::RegisterTasks() {
  DebugLog::Log("# AppState_Patch RegisterTasks");
  DebugLog::Log("# AppState_Patch IsUseAssetBundle");
  const std::string url = Client::Network::Settings_Network::Instance()->PatchURL();
  // Set before the steps run, because OnAssetBundleData builds its address with GetURL().
  AssetBundleManager::SetBaseURL(url);
  DebugLog::Log("# AppState_Patch " + url);
  if (url.empty()) return;
  // OnDownload asks the manager which files to fetch, so the bundle data has to arrive in the step
  // before it.
  AddStep(&AppState_Patch::OnAssetBundleData);
  AddStep(&AppState_Patch::OnDownload);
}

eng::task::Task<void> AppState_Patch::OnAssetBundleData(std::shared_ptr<AppState_Patch> self,
                                                        CancelToken token) {
  const std::string uri = AssetBundleManager::GetURL(AssetBundleManager::AssetBundleDataFileName);
  const AssetBundleManager::AssetBundleDataRequest request =
      co_await AssetBundleManager::Instance()->GetAssetBundleData(uri);
  // Success and cancellation both end the step silently; only a real failure is logged and put to
  // the player.
  if (token.IsCancellationRequested() || request.isSuccess) co_return;
  DebugLog::LogWarning("# AppState_Patch bundle data failed : " + uri + " : " +
                       request.error.Value());
  // self moves into the called coroutine, whose frame then keeps the state alive. It must not be
  // used here afterwards.
  co_await RetryOrQuit(std::move(self), token);
}

// The listener is not owned. Its life token is kept beside the raw pointer, so that
// NotifyPatchListener can tell whether the pointer still stands; passing null clears both.
void AppState_Patch::SetPatchListener(IPatchListener* listener) {
  _patchListener = listener;
  _patchListenerLife = listener ? listener->PatchListenerLife() : std::weak_ptr<const void>();
}

void AppState_Patch::NotifyPatchListener(bool start) {
  // A listener destroyed meanwhile is never called.
  if (!_patchListener || _patchListenerLife.expired()) return;
  start ? _patchListener->StartDownload() : _patchListener->StopDownload();
}

// Fetches the bundles the manager lists. The order is: refuse impossible sizes, compare with the
// free storage, announce the size on a mobile connection, download, then save what the next start
// needs. An empty list goes straight to the saving.
eng::task::Task<void> AppState_Patch::OnDownload(std::shared_ptr<AppState_Patch> self,
                                                 CancelToken token) {
  AssetBundleManager& manager = *AssetBundleManager::Instance();
  std::vector<AssetBundleDataMP> list = manager.GetDownloadFileList();
  constexpr int64_t kMegabyte = 1024 * 1024;
  // A list giving a bundle a size no bundle has (or sizes past any sum) is not taken: its
  // total would let any download past the free-storage check.
  const std::optional<int64_t> bytes = AssetBundleManager::GetDownloadSize(list);
  if (!bytes) {
    DebugLog::LogWarning("# AppState_Patch download failed : the list gives a size no bundle has");
    co_await RetryOrQuit(std::move(self), token);
    co_return;
  }
  // Integer division rounds down: 2,621,440 bytes, or 2.5 megabytes, become 2. The free storage is
  // rounded the same way, so the comparison is in whole megabytes: 1 free against 2 needed stops,
  // 2 against 2 goes on to the download.
  const int64_t megabytes = *bytes / kMegabyte;
  if (!list.empty()) {
    // Unknown free storage (-1) lets the download try: a full disk then fails it.
    const int64_t freeBytes = eng::Application::freeStorageBytes();
    if (freeBytes >= 0 && freeBytes / kMegabyte < megabytes) {
      auto box = Manager_UI_Popup::GetMessageBox2_Ok(false);
      box->SetTitleLocalizeKey("Storage_full_title").SetMessageLocalizeKey("Storage_full_text");
      co_await box->Result();
      if (token.IsCancellationRequested()) co_return;
      // The state starts over, so after the box is answered the file list and the free storage are
      // read anew. There is no limit to these rounds.
      PatchAgain(self);
      co_return;
    }
    // Only a mobile connection gets this notice, with the rounded size in its text. The result is
    // not read: the box informs, and any answer leads on to the download.
    if (eng::Application::internetReachability() ==
        eng::NetworkReachability::ReachableViaCarrierDataNetwork) {
      auto box = Manager_UI_Popup::GetMessageBox2_Ok(false);
      box->SetTitleLocalizeKey("System_Data_Download_Patch_Title")
          .SetMessage(
              Util::FoundationPorts::GetStringFormat("System_Data_Download_Patch_Text", megabytes));
      co_await box->Result();
      if (token.IsCancellationRequested()) co_return;
    }
    // C++ allows no co_await inside a catch handler, so the handler only notes the failure and
    // RetryOrQuit runs later. This also places the stop notice on one path for success and failure
    // alike.
    bool failed = false;
    self->NotifyPatchListener(true);
    try {
      // list is moved away here and must not be read afterwards; its size was computed before.
      co_await manager.Download(std::move(list), self->_downloadCancellation);
    } catch (const std::exception& failure) {
      DebugLog::LogWarning(std::string("# AppState_Patch download failed : ") + failure.what());
      failed = true;
    }
    self->NotifyPatchListener(false);
    // After a cancelled state nothing is saved and no box opens, whether or not the download
    // threw.
    if (token.IsCancellationRequested()) co_return;
    if (failed) {
      co_await RetryOrQuit(std::move(self), token);
      co_return;
    }
  }
  // Also reached with an empty list, so the cache data and the manifest are saved even when there
  // was nothing to download.
  AssetBundleCache::SaveBundleCacheData();
  AssetBundleCache::DeleteProtobufCache();
  // The next start reads its manifest from here until a patch fetches a newer one.
  if (const AssetBundleMPManifest* manifest = manager.AssetBundleMpData()) {
    Save_Message_Pack_LocalManager::Instance().Save(
        std::string(AssetBundleManager::AssetBundleDataFileName), *manifest, true, false);
  }
}

void AppState_Patch::PatchAgain(const std::shared_ptr<AppState_Patch>& self) {
  // A change to a state of the same class is refused unless the state leaving allows it.
  self->SetAllowChangeToSelf(true);
  // The successor is a new object: its steps are registered again, and no member of this state is
  // carried over.
  self->SetNextWithCancel(self->Make<AppState_Patch>());
}

// The common end of failures in both patch steps: Ok starts the patch state again, as often as the
// player likes, and any other answer quits.
eng::task::Task<void> AppState_Patch::RetryOrQuit(std::shared_ptr<AppState_Patch> self,
                                                  CancelToken token) {
  auto box = Manager_UI_Popup::GetMessageBox2_OkNo(false);
  box->SetTitleLocalizeKey("System_Data_Title")
      .SetMessageLocalizeKey("System_Data_Downloading_Fail_Text");
  const UIKit::PopupResult result = co_await box->Result();
  if (token.IsCancellationRequested()) co_return;
  if (result == UIKit::PopupResult::Ok) {
    PatchAgain(self);
  } else {
    self->SetNextWithCancel(self->Make<AppState_Quit>());
  }
}
void AppState_Patch::MoveToSuccessState() {
  SetNext(Make<AppState_ResourcePreload>());
}

// ---- AppState_ResourcePreload ----

void AppState_ResourcePreload::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_ResourcePreload", true);
}

void AppState_ResourcePreload::RegisterTasks() {
  // LoadTableData must come before PreLoadAtlas, which looks up the low-memory device list in the
  // tables.
  AddStep(&AppState_ResourcePreload::LoadTableData);
  AddStep(&AppState_ResourcePreload::LoadThemeData);
  AddStep(&AppState_ResourcePreload::PreLoadAtlas);
  AddStep(&AppState_ResourcePreload::LoadVersionData);
}
void AppState_ResourcePreload::MoveToSuccessState() {
  SetNext(Make<AppState_Login>(true));
}

eng::task::Task<void> AppState_ResourcePreload::LoadTableData(
    std::shared_ptr<AppState_ResourcePreload>, CancelToken) {
  ResourcesLoader::Instance()->Unload(false);
  ::Util::Manager_TMP_Custom_Load::Instance()->Initialized();
  // The patch state may just have brought new bundles, so texts and tables are loaded at this
  // stage and not before it.
  Manager_Localize::Instance().LoadBundleData();
  Data::Manager_Table_Data::Instance().Reload();
  co_return;
}

eng::task::Task<void> AppState_ResourcePreload::LoadThemeData(
    std::shared_ptr<AppState_ResourcePreload>, CancelToken) {
  // The bundle's theme replaces the built-in one.
  Corvel::UI::Theme::Settings_Theme::Reload(true);
  co_return;
}

eng::task::Task<void> AppState_ResourcePreload::PreLoadAtlas(
    std::shared_ptr<AppState_ResourcePreload>, CancelToken) {
  const auto& lowMemory = Data::Manager_Table_Data::Instance().Container_Low_Memory_Device_Data();
  // The null test comes first; without the table the device is not treated as a low-memory one.
  const bool variant = lowMemory && lowMemory->IsLowMemoryDevice(eng::DeviceInfo::deviceModel());
  DebugLog::Log(rt::Format("# PreLoadAtlas isSpriteAtlasVariant : {0}", variant));
  // Set before the preload, so that the choice already stands when the atlases are loaded.
  ResourcesLoader::Instance()->SetSpriteAtlasVariant(variant);
  co_await ResourcesLoader::Instance()->PreLoadSpriteAtlas();
}

eng::task::Task<void> AppState_ResourcePreload::LoadVersionData(
    std::shared_ptr<AppState_ResourcePreload>, CancelToken) {
  auto& versions = Data::Manager_Version_Data::Instance();
  versions.Reload();
  const auto items = versions.Container_Item_Data();
  // The request carries the version of the stored item data, or 0 when there is no container: a
  // stored version 12 is sent as "12".
  const int32_t version = items ? items->Version() : 0;
  auto response = co_await Wrapper().GetBase_Metadata_Item(rt::NStr(std::to_string(version)));
  // Any other answer keeps the stored item data; start-up goes on.
  if (IsSuccess(response) && items)
    items->Save(response->itemBaseVersion, response->metadataItemBase);
}

// ---- AppState_Login ----

void AppState_Login::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_Login", true);
  // No badge of the session before survives into the sign-in.
  RedDot::Helper_Red_Dot::Instance()->Init();
}

void AppState_Login::RegisterTasks() {
  // Every entry reports the device's activation.
  Plugins::Manager_Analytics::LogEvent_DeviceActiviate();
  // Login ends when the login process reports completion, so the terms and the external links are
  // dealt with for a player who is signed in.
  AddStep(&AppState_Login::Login);
  AddStep(&AppState_Login::TermsAgree);
  AddStep(&AppState_Login::GetLinks_External);
}
void AppState_Login::MoveToSuccessState() {
  SetNext(Make<AppState_CheckEnterGame>());
}
void AppState_Login::OnLogout() {
  SetNextWithCancel(Make<AppState_Logout>(true));
}

eng::task::Task<void> AppState_Login::Login(std::shared_ptr<AppState_Login> self,
                                            CancelToken token) {
  co_await Account::Process_Login::Instance().Login(self->_checkBack_Welcome);
  // The return of Login() is not taken as completion; this wait decides. The local notifications
  // are cancelled after it, not while the player is still signing in.
  co_await eng::task::WaitUntil(&IsLoginComplete, token);
  Plugins::Manager_Local_Notification::Instance().CancelAllNotifications();
}

eng::task::Task<void> AppState_Login::TermsAgree(std::shared_ptr<AppState_Login>, CancelToken) {
  co_await Account::Process_Login::Instance().TermsOfAgreeProcess();
}

eng::task::Task<void> AppState_Login::GetLinks_External(std::shared_ptr<AppState_Login>,
                                                        CancelToken) {
  auto response = co_await Wrapper().GetLinks_External();
  // A failed answer leaves the links as they are and does not hold up the login.
  if (IsSuccess(response))
    Manager_Client_Info::Instance().Container_External_Links()->Apply(response.get());
}

// ---- AppState_CheckEnterGame ----

void AppState_CheckEnterGame::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_CheckEnterGame");
}

void AppState_CheckEnterGame::OnExit() {
  Base_App_State::OnExit();
  AddEvent("Intro_CheckEnterGame_Exit");
}

void AppState_CheckEnterGame::RegisterTasks() {
  // CheckEnterInvitedGame comes last because it gives way to a game that CheckEnterGame has
  // chosen.
  AddStep(&AppState_CheckEnterGame::RequestPreloadData);
  AddStep(&AppState_CheckEnterGame::CheckEnterGame);
  AddStep(&AppState_CheckEnterGame::CheckEnterInvitedGame);
}
void AppState_CheckEnterGame::MoveToSuccessState() {
  // The flag is set by CheckEnterGame, for the tutorial or for a game to be continued. Otherwise
  // the lobby follows, and false says that the player does not come back from a game.
  if (_loadGameScene) {
    SetNext(Make<AppState_LoadGame>());
  } else {
    SetNext(Make<AppState_LoadLobby>(false));
  }
}

eng::task::Task<void> AppState_CheckEnterGame::RequestPreloadData(
    std::shared_ptr<AppState_CheckEnterGame>, CancelToken) {
  auto& outgame = Outgame::Process_Outgame::Instance();
  // Both requests run side by side, and the step ends when the two are done. AsVoid drops the
  // result of the first, which is not needed here.
  co_await eng::task::WhenAll(eng::task::AsVoid(outgame.GetVIPInfo()), outgame.GetInfo_Exchange());
}

// Chooses between game and lobby by setting _loadGameScene. The tutorial is settled first, without
// asking the server; then a reported forfeit is shown; last, the server is asked for a game in
// progress. A failed request just returns, which leads to the lobby.
eng::task::Task<void> AppState_CheckEnterGame::CheckEnterGame(
    std::shared_ptr<AppState_CheckEnterGame> self, CancelToken token) {
  auto& info = Manager_Client_Info::Instance();
  auto& context = Game::Context_Game::Instance();
  if (info.Info_User_Tutorial().IsGameTutorial()) {
    context.StartTutorial(false);
    self->_loadGameScene = true;
    co_return;
  }
  // Showing this notice does not end the step; the search for a game in progress goes on after it.
  if (const auto& alarms = info.Container_Alarm_Info();
      alarms && alarms->GetAvailableAlarm(Shared::NoticeType::GAME_FORFEITED)) {
    co_await ShowTimeUpPopup(token);
    if (token.IsCancellationRequested()) co_return;
  }
  auto inProgress = co_await Wrapper().GetGame_In_Progress();
  if (token.IsCancellationRequested()) co_return;
  // An empty room id means that no game is in progress. It is handled like a failed request: no
  // message, and the lobby follows.
  if (!IsSuccess(inProgress) || inProgress->roomId.Value().empty()) co_return;
  auto resume = co_await Wrapper().GameResume(inProgress->roomId);
  if (token.IsCancellationRequested()) co_return;
  if (!IsSuccess(resume)) co_return;
  // The end of the forfeited game is requested before the popup is shown. The flag stays false, so
  // the player lands in the lobby.
  if (resume->isForfeited) {
    // The forfeit end: no score, game data, continues or counts.
    co_await context.RequestGameEnd(
        inProgress->LeagueCategory(),
        Game::Param_End_Game::CreateForfeited(inProgress->roomId.Value()));
    if (token.IsCancellationRequested()) co_return;
    co_await ShowTimeUpPopup(token);
    co_return;
  }
  // The answer counts only while the state is still current. false leaves the flag as it was, so
  // the lobby follows.
  const bool loadGame = co_await context.ProcContinueGame(*inProgress, *resume);
  if (token.IsCancellationRequested()) co_return;
  if (loadGame) self->_loadGameScene = true;
}

eng::task::Task<void> AppState_CheckEnterGame::CheckEnterInvitedGame(
    std::shared_ptr<AppState_CheckEnterGame> self, CancelToken token) {
  // A tutorial or a continued game goes before an invitation, and the link is then not fetched by
  // this step.
  if (self->_loadGameScene) co_return;
  const Plugins::Deeplink::InviteGameLink link =
      co_await Plugins::Deeplink::InviteGameLink::GetData();
  if (token.IsCancellationRequested() || link.Refused) co_return;
  auto& info = Manager_Client_Info::Instance();
  const std::string key = link.Key();
  if (!info.Info_Runtime_Static().CanVisitDeepLinkCode(key, link.Code)) co_return;
  // An empty code, or the player's own, is no invitation.
  if (link.Code.empty() || link.Code == info.Info_User_Lobby().InviteCode()) co_return;
  DebugLog::Log("# Enter Invited Room");
  // Only the invitation is stored here. _loadGameScene stays false, so the lobby is still the next
  // state.
  info.Info_User_Friend_Battle().SetGuestInfo(link.Code, link.Path);
}

// ---- AppState_LoadLobby ----

AppState_LoadLobby::AppState_LoadLobby(Updater_State& updater, bool backToLobby)
    : Base_App_State(updater), _backtoLobby(backToLobby) {
  // Without the constants table _expireTime keeps its initial value; with the table, 60 is the
  // fallback passed to the lookup.
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  if (constants) _expireTime = constants->GetFloat("IndicatorExpireTime_AppState_LoadLobby", 60);
}

void AppState_LoadLobby::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_load_lobby");
}

void AppState_LoadLobby::OnExit() {
  Base_App_State::OnExit();
  // A step that leaves early, such as LobbyEnter after a failed request, does not get to the task
  // that takes the indicator down, so the exit removes it as well.
  Disabler_Remove();
}

void AppState_LoadLobby::Disabler_Add() {
  // The member holds a single handle; overwriting it would leave the former indicator with nobody
  // to remove it.
  Disabler_Remove();
  // The return from a game shows the default indicator, the first entry the clean one. Both are
  // given the expiry time.
  _loadingDisabler = UIKit::Manager_Indicator::Add(
      _backtoLobby ? UIKit::IndicatorOption::Default() : UIKit::IndicatorOption::Clean(),
      _expireTime, "Disabler_Add");
}

// May be called repeatedly: the handle is cleared after the removal, and the next call returns at
// once. The task, OnExit and Disabler_Add all rely on this.
void AppState_LoadLobby::Disabler_Remove() {
  if (!_loadingDisabler) return;
  UIKit::Manager_Indicator::Remove(_loadingDisabler);
  _loadingDisabler = nullptr;
}

void AppState_LoadLobby::RegisterTasks() {
  // The indicator goes up before the request and comes down after it, as tasks of their own around
  // LobbyEnter. Both lambdas capture this, so they may run only while the state exists.
  AddTask([this] {
    Disabler_Add();
    return eng::task::Task<void>::CompletedTask();
  });
  AddStep(&AppState_LoadLobby::LobbyEnter);
  AddTask([this] {
    Disabler_Remove();
    return eng::task::Task<void>::CompletedTask();
  });
}
void AppState_LoadLobby::MoveToSuccessState() {
  SetNext(Make<AppState_Lobby>());
}

eng::task::Task<void> AppState_LoadLobby::LobbyEnter(std::shared_ptr<AppState_LoadLobby> self,
                                                     CancelToken token) {
  // Read once, before the await: the request, the stored answer and the choice of the other league
  // below have to agree on the type.
  const LOBBY_CLASSIFICATION_TYPE type =
      Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType();
  auto response = co_await Wrapper().LobbyEnter(type);
  if (token.IsCancellationRequested()) co_return;
  if (!IsSuccess(response)) {
    // The whole start-up runs again.
    self->SetNextWithCancel(self->Make<AppState_Initialize>());
    co_return;
  }
  Manager_Client_Info::Instance().Apply(response, type);
  // The invitation popup shares the link the attribution service makes for the player's code.
  const Shared::InviteInfo* invite = response->inviteInfo.get();
  Plugins::Deeplink::InviteRewardLink::RequestGenerateInviteRewardLink(invite);
  Plugins::Deeplink::InviteGameLink::RequestGenerateInviteGameLink(invite);
  auto& outgame = Outgame::Process_Outgame::Instance();
  // Wallet and league are refreshed in the background, and the step ends without them. The league
  // asked for is that of the other lobby: GEM for a CASH lobby, CASH for any other type.
  eng::task::Forget(outgame.UpdateWallet());
  eng::task::Forget(outgame.GetLeagueInfo(type == LOBBY_CLASSIFICATION_TYPE::CASH
                                              ? LOBBY_CLASSIFICATION_TYPE::GEM
                                              : LOBBY_CLASSIFICATION_TYPE::CASH));
}

// ---- AppState_LoadGame, AppState_Game ----

void AppState_LoadGame::OnEnter() {
  Base_App_State::OnEnter();
  AddEvent("Intro_loadGame");
}
void AppState_LoadGame::OnExit() {
  Base_App_State::OnExit();
  AddEvent("Intro_loadGame_Exit");
}
void AppState_LoadGame::RegisterTasks() {}
void AppState_LoadGame::MoveToSuccessState() {
  SetNext(Make<AppState_Game>());
}

// Nothing is queued. The state changes through the inputs below, when a game is entered, left or
// reloaded.
void AppState_Game::RegisterTasks() {}
void AppState_Game::OnEnterGame() {
  SetNextWithCancel(Make<AppState_Game>());
}
void AppState_Game::OnExitGame() {
  // true marks the return from a game, which gives the lobby load its default indicator.
  SetNext(Make<AppState_LoadLobby>(true));
}
void AppState_Game::OnReloadGame() {
  // Needed because a game follows a game here, and a successor of the same class is otherwise
  // refused.
  SetAllowChangeToSelf(true);
  SetNextWithCancel(Make<AppState_Game>());
}

// ---- AppState_Lobby ----

AppState_Lobby::~AppState_Lobby() {
  // Covers a state destroyed without OnExit, since both services would otherwise keep a pointer to
  // a dead object. Each singleton is tested before Instance() is called, because it may already be
  // gone at shutdown.
  if (_registeredForEvents && Object_Application_Event::IsValidInstance()) {
    Object_Application_Event::Instance()->RemoveListener(this);
  }
  if (_registeredForAttribution && Plugins::PluginsProvider::IsValidInstance()) {
    Plugins::PluginsProvider::Instance()->RemoveListnerOpenAttribute(this);
  }
}

// Installs the test that WaitForLobbySceneLoaded polls. An empty function takes it away again, and
// the scene then counts as loaded.
void AppState_Lobby::SetLobbySceneLoaded(std::function<bool()> probe) {
  LobbySceneProbe() = std::move(probe);
}

void AppState_Lobby::OnEnter() {
  Base_App_State::OnEnter();
  // Registered once, whatever an earlier entry left.
  auto* provider = Plugins::PluginsProvider::Instance();
  provider->RemoveListnerOpenAttribute(this);
  provider->AddListnerOpenAttribute(this);
  _registeredForAttribution = true;
  AddEvent("Lobby");
  auto* events = Manager_Event::Instance();
  // From here on events may be raised but are not handled yet. Handling starts in a later task, so
  // events that arrive early wait in the queue until the scene is loaded and the leaderboard has
  // been dealt with.
  events->SetCanRaiseEvent(true);
  events->StopHandleEvent();
}

void AppState_Lobby::OnExit() {
  Base_App_State::OnExit();
  if (_registeredForAttribution && Plugins::PluginsProvider::IsValidInstance()) {
    Plugins::PluginsProvider::Instance()->RemoveListnerOpenAttribute(this);
  }
  // Cleared so that the destructor does not remove the listener a second time; the same holds for
  // the other flag below.
  _registeredForAttribution = false;
  AddEvent("Lobby_Exit");
  if (_registeredForEvents && Object_Application_Event::IsValidInstance()) {
    Object_Application_Event::Instance()->RemoveListener(this);
  }
  _registeredForEvents = false;
  if (Manager_Event::IsValidInstance()) {
    auto* events = Manager_Event::Instance();
    // The queue is emptied first, then raising and handling are turned off, so that an event
    // raised late does not run outside the lobby. OnEnter allows raising again.
    events->CancelAll();
    events->SetCanRaiseEvent(false);
    events->StopHandleEvent();
  }
  // The indicator may still be up when the state is left during the wait for the scene.
  Disabler_Remove();
}

// Sets the attendance badge once the server time reaches the reset time. Marking Reset keeps later
// updates from setting it again. With a reset at 12:00:00, the update at 11:59:59 returns and the
// one at 12:00:00 goes on, because only an earlier time is turned away.
void AppState_Lobby::OnUpdate() {
  if (!Manager_Client_Info::IsValidInstance()) return;
  auto& attendance = Manager_Client_Info::Instance().Info_User_Attendance();
  if (attendance.Reset) return;
  if (Util::FoundationPorts::CurrentServerTime() < attendance.AttendanceResetTime) return;
  RedDot::Helper_Red_Dot::Instance()->SetCount("RedDotRoot/Side/Attendance", 1, false);
  attendance.Reset = true;
}

void AppState_Lobby::OnLogout() {
  SetNextWithCancel(Make<AppState_Logout>(true));
}
void AppState_Lobby::OnEnterGame() {
  SetNextWithCancel(Make<AppState_LoadGame>());
}
// The reload goes back to the game check instead of straight to the lobby load, so a game in
// progress and an invitation are looked for again.
void AppState_Lobby::OnReloadLobby() {
  SetNextWithCancel(Make<AppState_CheckEnterGame>());
}

void AppState_Lobby::ApplicationPause(bool isPause) {
  // Coming back from a pause refreshes the wallet, going into it does not. The answer is not
  // waited for.
  if (!isPause) eng::task::Forget(Outgame::Process_Outgame::Instance().UpdateWallet());
}

void AppState_Lobby::OnAppOpenAttribution(const std::string& attributionData) {
  // Held for the call: what the events start may drop this state.
  const std::shared_ptr<Base_App_State> self = shared_from_this();
  OnOpenAttribution(attributionData);
}

void AppState_Lobby::OnOpenAttribution(const std::string& attribution) {
  // The attribution data is anybody's text: only its length is logged.
  DebugLog::Log("# AppState_Lobby Listner : " + std::to_string(attribution.size()) + " characters");
  // The three events are raised whatever the data holds; its content is not interpreted here.
  auto* events = Manager_Event::Instance();
  events->RaiseEvent(std::make_shared<Outgame::Event::Reward_Invitee>());
  events->RaiseEvent(std::make_shared<Outgame::Event::Reward_Fan_Page>());
  events->RaiseEvent(std::make_shared<Outgame::Event::Room_Enter_Invited>());
}

void AppState_Lobby::Disabler_Add() {
  Disabler_Remove();
  // No expiry time is passed, unlike in AppState_LoadLobby. The task after the scene wait takes
  // the indicator down, or OnExit if the state is left before.
  _loadingDisabler = UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), "Disabler_Add");
}

void AppState_Lobby::Disabler_Remove() {
  if (!_loadingDisabler) return;
  UIKit::Manager_Indicator::Remove(_loadingDisabler);
  _loadingDisabler = nullptr;
}

// Queues a synchronous call as a task. The weak pointer keeps the queued task from holding its own
// state alive; if the state is gone when the task runs, the action is skipped and the task still
// completes. shared_from_this needs an existing owner, so this must not be called from a
// constructor.
void AppState_Lobby::AddAction(std::function<void(AppState_Lobby&)> action) {
  std::weak_ptr<AppState_Lobby> weak = std::static_pointer_cast<AppState_Lobby>(shared_from_this());
  AddTask([weak, action = std::move(action)] {
    if (auto self = weak.lock()) action(*self);
    return eng::task::Task<void>::CompletedTask();
  });
}

namespace app_states {

void Raise(std::shared_ptr<Outgame::Event::IEvent> event) {
  Manager_Event::Instance()->RaiseEvent(std::move(event));
}

// Builds a temporary event just to learn its class name. If an event of that class is waiting or
// running, nothing is raised, so repeated entries into the lobby do not pile up duplicates.
template <class E>
void RaiseUnlessQueued() {
  E event;
  if (Manager_Event::Instance()->IsEventReservedOrProcess(event.ClassName())) return;
  Raise(std::make_shared<E>());
}

}  // namespace app_states

// Queues the entry work in the order the player meets it: the scene wait under an indicator, a
// leaderboard not yet seen, then the start of event handling and the entry events. The tutorial
// and lock tests are made now, while the lambdas run later, so only the lambdas see data that
// earlier steps have changed.
void AppState_Lobby::RegisterTasks() {
  using namespace Outgame::Event;
  AddAction([](AppState_Lobby& self) { self.Disabler_Add(); });
  AddStep(&AppState_Lobby::WaitForLobbySceneLoaded);
  // The last game's pending events go to the queue.
  AddAction([](AppState_Lobby&) { Game::Context_Game::Instance().FlushEventQueue(); });
  AddAction([](AppState_Lobby& self) { self.Disabler_Remove(); });
  AddStep(&AppState_Lobby::WaitForUncheckedLeaderboard);
  // The events flushed above have waited until now, so that they do not open over the indicator or
  // the leaderboard.
  AddAction([](AppState_Lobby&) { Manager_Event::Instance()->StartHandleEvent(); });
  auto& tutorial = Manager_Client_Info::Instance().Info_User_Tutorial();
  // While the lobby tutorial is due, Event_Enter_Lobby is the last task: rewards, notices and the
  // application listener are left out of this visit.
  if (tutorial.CanLobbyTutorial()) {
    AddAction([](AppState_Lobby&) { Raise(std::make_shared<Event_Enter_Lobby>()); });
    return;
  }
  // The mission tutorial raises the same event but lets the rest of the queue follow.
  if (tutorial.CanMissionTutorial()) {
    AddAction([](AppState_Lobby&) { Raise(std::make_shared<Event_Enter_Lobby>()); });
  }
  AddAction([](AppState_Lobby&) { Raise(std::make_shared<Event_Level_Up>()); });
  AddAction([](AppState_Lobby&) {
    Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_Event(
        Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType());
  });
  AddAction([](AppState_Lobby&) {
    const auto lobby = Manager_Client_Info::Instance().Info_User_Lobby().Get();
    // The lobby data may be absent; then no point notice is reserved.
    if (lobby)
      Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ReserveEarnCorvelPointNotice(
          lobby->addDDPoint);
  });
  AddStep(&AppState_Lobby::ReserveLobbyEnterEvent);
  AddAction([](AppState_Lobby& self) {
    // From here on application pauses reach ApplicationPause. The service gets a raw pointer, and
    // the flag tells OnExit and the destructor that it has to be taken back.
    Object_Application_Event::Instance()->AddListener(&self);
    self._registeredForEvents = true;
  });
  AddStep(&AppState_Lobby::CheckPushReward);
  AddAction([](AppState_Lobby&) { Raise(std::make_shared<Pooling_Start_In_Game_Notice>()); });
  AddAction([](AppState_Lobby&) { RaiseUnlessQueued<Complete_Achieve>(); });
  AddAction([](AppState_Lobby&) { RaiseUnlessQueued<Start_Rolling>(); });
  // Tested while the tasks are registered, so a lock lifted during this visit takes effect at the
  // next entry.
  if (!Manager_Client_Info::Instance().IsDashBoardLock("VIP_LOUNGE")) {
    AddAction([](AppState_Lobby&) { Raise(std::make_shared<VIPNotice>()); });
  }
  AddAction([](AppState_Lobby&) {
    const auto& account = Manager_Client_Info::Instance().Info_User_Account();
    const auto login = account ? account->Get() : nullptr;
    if (!login) return;
    // An event carries one payment index, so each payment gets its own: two payments raise two
    // events, and an empty list raises none.
    for (const Shared::Payment_Operator& payment : login->operatorPayments) {
      auto event = std::make_shared<Compancation>();
      event->payIdx = payment.payIdx;
      Raise(event);
    }
  });
}

eng::task::Task<void> AppState_Lobby::WaitForLobbySceneLoaded(std::shared_ptr<AppState_Lobby>,
                                                              CancelToken token) {
  co_await eng::task::WaitUntil(&IsLobbySceneLoaded, token);
}

eng::task::Task<void> AppState_Lobby::WaitForUncheckedLeaderboard(std::shared_ptr<AppState_Lobby>,
                                                                  CancelToken token) {
  // An end-of-game event that is already waiting or running goes first. The room is then not
  // reported as noticed, so its notice is not used up.
  if (Manager_Event::Instance()->IsEventReservedOrProcess(
          std::string(Outgame::Event::Event_End_Game::kClassName)))
    co_return;
  const auto lobby = Manager_Client_Info::Instance().Info_User_Lobby().Get();
  // Each test guards the next: the lobby data, then the room, then its id. An empty id means that
  // there is nothing to show.
  if (!lobby || !lobby->noticeRoom || lobby->noticeRoom->roomId.Value().empty()) co_return;
  // Both values are copied, so the long wait below does not depend on the lobby data staying
  // unchanged.
  const std::string roomId = lobby->noticeRoom->roomId.Value();
  const bool isTutorial = lobby->noticeRoom->isTutorial;
  // The report goes out before the leaderboard opens and is not waited for, so a slow or failed
  // answer does not hold up the lobby.
  eng::task::Forget(Wrapper().Result_Game_RoomNoticeCompleted(rt::NStr(roomId)));
  co_await Outgame::Process_Outgame::OpenLeaderboard(
      roomId, isTutorial, nullptr, nullptr, Client::Network::Block_IndicatorType::Clean, true);
  if (token.IsCancellationRequested()) co_return;
  co_await eng::task::NextFrame(eng::FramePhase::TaskUpdate, token);
}

eng::task::Task<void> AppState_Lobby::ReserveLobbyEnterEvent(std::shared_ptr<AppState_Lobby>,
                                                             CancelToken) {
  using namespace Outgame::Event;
  // The events are collected and handed over as one batch, in the order attendance, invitee, fan
  // page, inviter, cashbacks. Without cashbacks that makes four events, with two of them six. The
  // step then awaits the batch, so the application listener is added after it.
  std::vector<std::shared_ptr<IEvent>> events;
  auto attendance = std::make_shared<Reward_Attendance>();
  attendance->TodayReceiveCheck = true;
  events.push_back(attendance);
  events.push_back(std::make_shared<Reward_Invitee>());
  events.push_back(std::make_shared<Reward_Fan_Page>());
  events.push_back(std::make_shared<Reward_Inviter>());
  if (const auto& cashbacks = Manager_Client_Info::Instance().Container_Personal_Cashback_Info()) {
    for (const auto& cashback : cashbacks->GetValueList()) {
      if (!cashback) continue;
      auto reward = std::make_shared<Reward_Personal_Cash_Back>();
      reward->payBackId = cashback->paybackId;
      events.push_back(reward);
    }
  }
  co_await Manager_Event::Instance()->RaiseEventsWithAwaiter(events);
}

// Presents the push reward, settles whether cash may be received, claims the reward, then either
// runs the counters or shows an error box. An absent reward, a missing answer or a state left
// meanwhile ends the step without a message.
eng::task::Task<void> AppState_Lobby::CheckPushReward(std::shared_ptr<AppState_Lobby>,
                                                      CancelToken token) {
  const auto lobby = Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || lobby->pushReward.IsNull() || lobby->pushReward.empty()) co_return;
  std::vector<Shared::ItemTypeValue> rewards;
  // Copied, so that the waits below do not depend on the stored list.
  for (const Shared::ItemTypeValue& reward : lobby->pushReward) rewards.push_back(reward);
  auto& outgame = Outgame::Process_Outgame::Instance();
  co_await outgame.FanpageBonusReward(rewards);
  if (token.IsCancellationRequested()) co_return;
  // A reward without cash is claimed without it; cash is asked for when the player may
  // receive it now.
  bool denyReward = true;
  // Without cash denyReward stays true. With cash it is the reverse of the permission: allowed
  // gives false, not allowed gives true. The claim is sent in either case.
  if (Outgame::Process_Outgame::ContainsCash(rewards)) {
    denyReward = !co_await outgame.CanGetRewardProcess(rewards);
    if (token.IsCancellationRequested()) co_return;
  }
  auto response = co_await Wrapper().ReceeivePushReward(denyReward);
  if (!response || token.IsCancellationRequested()) co_return;
  if (response->errorCode == ErrorCode::SUCCESS) {
    // A success without rewards has nothing to store or to count up.
    if (response->rewards.IsNull() || response->rewards.empty()) co_return;
    Manager_Client_Info::Instance().Apply(response);
    std::vector<Shared::ItemTypeValue> collected;
    for (const Shared::ItemTypeValue& reward : response->rewards) collected.push_back(reward);
    // The counters run to the balances of the answer, not to the reward amounts alone.
    Outgame::Process_Outgame::ReserveCollectCurrencyProcess(collected, response->changedCurrency,
                                                            response->changedLevel,
                                                            response->changedItem, nullptr);
    co_return;
  }
  auto box = Manager_UI_Popup::GetMessageBox2_Ok(false);
  box->SetTitleLocalizeKey("gifts_promocode_popup_title");
  // Code 320 has a text of its own. Any other code follows the general text in brackets: the text
  // "Not available" and code 7 give "Not available(7)".
  if (static_cast<int32_t>(response->errorCode) == 320) {
    box->SetMessageLocalizeKey("error_popup_notyourpush_text");
  } else {
    box->SetMessage(rt::Format("{0}({1})",
                               Util::FoundationPorts::GetString("error_popup_nopromocode_text"),
                               static_cast<int32_t>(response->errorCode)));
  }
  co_await box->Result();
}

// ---- AppState_Logout, AppState_Quit ----

void AppState_Logout::RegisterTasks() {
  AddStep(&AppState_Logout::LogoutProcess);
}
void AppState_Logout::MoveToSuccessState() {
  SetNext(Make<AppState_Login>(false));
}

// Clears what belongs to the leaving player: cached lobby events, conversion data, session, client
// data, badges and quest missions. Only the session part depends on _resetSessionKey; the rest is
// done in both cases.
eng::task::Task<void> AppState_Logout::LogoutProcess(std::shared_ptr<AppState_Logout> self,
                                                     CancelToken) {
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ClearCachedInfo();
  Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().ClearCachedInfo();
  Plugins::PluginsProvider::Instance()->ResetData_Conversion();
  auto& info = Manager_Client_Info::Instance();
  if (self->_resetSessionKey) {
    Account::Process_Login::Instance().Logout(true);
    // Done before info.Reset() below, and only with the flag set; otherwise the local user record
    // is not signed out here.
    info.Info_User_Local().SignOut();
  } else {
    Account::Process_Login::Instance().Logout(false);
  }
  info.Reset();
  // Badges and missions are initialised after the client data has been reset, so they do not start
  // from the former player's values.
  RedDot::Helper_Red_Dot::Instance()->Init();
  Outgame::Manager_Lobby_Quest_Mission::Instance().Init();
  co_return;
}

void AppState_Quit::RegisterTasks() {
  AddStep(&AppState_Quit::ApplicationQuit);
}

eng::task::Task<void> AppState_Quit::ApplicationQuit(std::shared_ptr<AppState_Quit>, CancelToken) {
  // The current frame is allowed to finish before the application is told to quit.
  co_await eng::task::WaitForEndOfFrame();
  eng::Application::Quit();
}

}  // namespace Corvel::App::State
