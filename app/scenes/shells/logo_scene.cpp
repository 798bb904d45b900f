/*
 * Takes the application from launch to the title screen, then follows the state machine from
 * there. OnEnter does the loading, Start launches coRegister, and its steps are awaited one after
 * another until TitleStart opens the title window and starts the music. From then on the scene
 * only reacts: OnChange updates the title and picks the next scene, and OnExit undoes the
 * listener, window and music. The window handle is empty until TitleStart and may empty again, so
 * every use tests it first. The seasonal listener is a separate object because it must outlive
 * this scene.
 */
#include "app/scenes/shells/logo_scene.h"

#include <cstddef>
#include <string>
#include <typeinfo>

#include "account/login/screens/process_login_screens.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/type_name.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "lobby/manager_seasonal_ui.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "services/manager_local_notification.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/window_ui_title.h"

namespace Corvel::App {

bool LogoScene::isVisited = false;

namespace {

// The attribution plug-in's start answer: on success the invitation link is enabled.
::Plugins::ResultCallback AttributionStarted(std::shared_ptr<::Plugins::AppsflyerPlugin> plugin) {
  // The callback shares ownership of the plug-in, so the plug-in is still there when the answer
  // arrives. A null result counts as a failure.
  return [plugin = std::move(plugin)](const ::Plugins::ResultPtr& result) {
    if (result && result->IsSuccess()) {
      DebugLog::Log("Appsflyer Initialize Success!");
      plugin->SetAppInviteOneLink();
    } else {
      DebugLog::Log("Appsflyer Initialize Failed!");
    }
  };
}

// Lets a static reset put the flag back to false, after which the next OnEnter runs the
// first-entry loading again.
const bool kVisitedReset = rt::StaticReset::Register([] { LogoScene::isVisited = false; });

std::string UpperCode() {
  return rt::u16::ToUpperInvariant(BuildScript::Settings_Game::Instance()->Code);
}

bool IsGameState(const std::shared_ptr<State::Base_App_State>& state) {
  // A null state gives false, so a change with no current or next state is passed on as "not a
  // game". The cast also accepts classes derived from AppState_Game, unlike the exact comparison
  // in LogoScene::OnChange.
  return dynamic_cast<const State::AppState_Game*>(state.get()) != nullptr;
}

// Hands every state change to the seasonal skins (held back in tutorial games) for the whole
// run: the logo scene that registers it goes with the first scene change.
class SeasonalStateListener final : public IAppStateChangeListener {
 public:
  void OnChange(const std::shared_ptr<State::Base_App_State>& current,
                const std::shared_ptr<State::Base_App_State>& next) override {
    Lobby::Manager_Seasonal_UI::Instance().OnChange(IsGameState(current), IsGameState(next));
  }
};

void RegisterSeasonalStateListener() {
  // Once a process (the first logo entry): the updater keeps it while it runs.
  static SeasonalStateListener listener;
  AppUpdater_State::Instance()->AddAppStateChangeListener(&listener);
}

}  // namespace

void LogoScene::OnEnter() {
  (void)kVisitedReset;
  Base_P_2_E_Scene::OnEnter();
  eng::Time::SetTargetFrameRate(60);
  eng::Input::SetMultiTouchEnabled(false);
  ::Game::TimeScaler::Instance().SetNormalTimeScale();
  DebugLog::Log("Settings_Game.Instance.Code " + BuildScript::Settings_Game::Instance()->Code);
  // The logo scene is entered again after a logout from the lobby; the tables and the seasonal
  // listener from the first entry are still in place then, so this block is skipped.
  if (!isVisited) {
    isVisited = true;
    Manager_Localize::Instance().LoadBasicData();
    Data::Manager_Table_Data& tables = Data::Manager_Table_Data::Instance();
    tables.Container_Constant_Data()->Load();
    tables.Container_Sound_Data()->Load();
    tables.Container_Seasonal_Define_Data()->Load();
    tables.Container_Seasonal_Asset_Data()->Load();
    // Follows the two seasonal table loads above, so their data is requested before the skins are
    // set up.
    Lobby::Manager_Seasonal_UI::Instance().Init();
    RegisterSeasonalStateListener();
  }
  // Done on every entry, outside the first-entry block, because OnExit removes this listener each
  // time.
  AppUpdater_State::Instance()->AddAppStateChangeListener(this);
}

void LogoScene::Start() {
  eng::task::StartRoutine(this, [this] { return coRegister(); });
}

// The order matters: the title window, whose intro sets the state machine going, opens only after
// the notification permission request has finished. No state change can therefore come from the
// title while registration is still running.
eng::task::Task<void> LogoScene::coRegister() {
  // A routine of this shell: it never resumes once the shell is gone.
  co_await eng::task::WaitForEndOfFrame();
  Client::Network::Wrapper_Web_Request::Instance()->RequestInitLog_Insert();
  co_await coRegisterAnalytics();
  co_await coRegisterAppsflyer();
  Plugins::PluginsProvider::Instance()->AddEvent("App_Start", "", "");
  co_await AppTrackingTransparencyProcess();
  Plugins::PluginsProvider::Instance()->AddEvent("App_Tracking", "", "");
  Client::Network::Wrapper_Web_Request::Instance()->RequestInitLog("App_Tracking");
  co_await Plugins::Manager_Local_Notification::Instance().NotificationAuthorizationRequest();
  co_await eng::task::WaitForEndOfFrame();
  TitleStart();
}

eng::task::Task<void> LogoScene::coRegisterAnalytics() {
  co_return;
}

eng::task::Task<void> LogoScene::coRegisterAppsflyer() {
  co_await eng::task::WaitForEndOfFrame();
  // The attribution plug-in's start: on success the invitation link is enabled (this
  // platform's plug-in answers NotSupported, so the start is logged as failed).
  Plugins::PluginsProvider* provider = Plugins::PluginsProvider::Instance();
  // Stays null when there is no provider or when the plug-in it returns is of another type; the
  // start is then skipped and registration goes on.
  const std::shared_ptr<::Plugins::AppsflyerPlugin> attribution =
      provider ? std::dynamic_pointer_cast<::Plugins::AppsflyerPlugin>(
                     provider->GetPlugin<::Plugins::AppsflyerPlugin>())
               : nullptr;
  if (attribution) co_await attribution->InitializeCoroutine(AttributionStarted(attribution));
  co_await eng::task::WaitForEndOfFrame();
}

eng::task::Task<void> LogoScene::AppTrackingTransparencyProcess() {
  co_return;
}

// Without a title GUID no window opens, but the intro sounds still play.
void LogoScene::TitleStart() {
  std::string guid;
  if (auto paths = Path_System_Resource::Instance()) guid = paths->Window_UI_Title;
  if (!guid.empty()) {
    if (auto* title = UIManager::Instance()->Add<UIKit::Window_UI_Title>(guid, eUILayer::BASE)) {
      // Puts the title ahead of the other windows on the BASE layer in sibling order, whatever was
      // added earlier.
      title->GetSceneObject()->SetAsFirstSibling();
      _titleWindow = title;
    }
  }
  // The player of this short sound is dropped, so it cannot be stopped from here. The music's
  // player below is kept for OnExit; a code of "abc" makes its track "M_OUTGAME_INTRO_ABC".
  UIKit::Manager_Sound::Instance().PlaySound("S_OUTGAME_INTRO", 1.0f);
  _introPlayer_Sound =
      UIKit::Manager_Sound::Instance().PlaySound("M_OUTGAME_INTRO_" + UpperCode(), 1.0f);
}

void LogoScene::OnExit() {
  // The updater may already be gone when the scene is left, and the check keeps this call from
  // reaching for it then.
  if (AppUpdater_State::IsValidInstance())
    AppUpdater_State::Instance()->RemoveAppStateChangeListener(this);
  if (UIKit::Window_UI_Title* title = _titleWindow.Get()) {
    // The handle is cleared before Remove, so anything that asks for titleWindow() during the
    // removal finds none.
    _titleWindow = nullptr;
    title->Remove();
  }
  if (auto player = std::move(_introPlayer_Sound)) player->Stop();
}

void LogoScene::StartDownload() {
  // Called by the patch state through IPatchListener. With no title window the call has no effect.
  if (UIKit::Window_UI_Title* title = _titleWindow.Get()) title->StartDownload();
}

void LogoScene::StopDownload() {
  if (UIKit::Window_UI_Title* title = _titleWindow.Get()) title->StopDownload();
}

void LogoScene::OnChange(const std::shared_ptr<State::Base_App_State>& /*current*/,
                         const std::shared_ptr<State::Base_App_State>& next) {
  if (!next) return;
  auto* patch = dynamic_cast<State::AppState_Patch*>(next.get());
  // Done even with no title window, since StartDownload and StopDownload test for the window
  // themselves.
  if (patch) patch->SetPatchListener(this);
  if (UIKit::Window_UI_Title* title = _titleWindow.Get()) {
    // A state without a loading text shows its class's own name, not the namespaces around it.
    std::string typeName = rt::type_name_detail::FromTypeInfo(typeid(*next));
    // Keeps what follows the last dot: "A.B.AppState_Patch" becomes "AppState_Patch". A name with
    // no dot is left whole.
    if (const std::size_t dot = typeName.rfind('.'); dot != std::string::npos)
      typeName.erase(0, dot + 1);
    // The last argument is true only for a patch state, the one kind with a download to show.
    title->ShowLoadingState(next->LoadingTextLocalizeKey(), typeName, patch != nullptr);
  }
  // Only an exact Lobby or Game state leaves the scene; the states in between just update the
  // title's text.
  const std::type_info& type = typeid(*next);
  if (type == typeid(State::AppState_Lobby)) {
    DebugLog::LogWarning("Go To LobbyScene.");
    LoadNextScene(SceneGuid(eSceneEntry::Lobby));
  } else if (type == typeid(State::AppState_Game)) {
    DebugLog::LogWarning("Go To GameScene.");
    LoadNextScene(SceneGuid(eSceneEntry::Game));
  } else if (type == typeid(State::AppState_Logout)) {
    // No scene is loaded here: the logo scene is already where a logout ends up, so only the
    // sign-in screens have to go.
    Account::Process_Login_Screens::ClearUI();
  }
}

}  // namespace Corvel::App
