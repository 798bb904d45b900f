// The application's top-level states, in the order of start-up: initialisation, connection
// check, patch, resource preload, sign-in, enter-game check, lobby or game loading, and the
// resting lobby and game states, with logout and quit. Each names its loading text, its
// successor once its tasks have run, and the inputs it answers differently.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/state/base_app_state.h"
#include "appcore/scenes/object_application_event.h"
#include "services/plugins/app_open_attribution.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace Corvel::App::State {

class AppState_Initialize : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_Initialize"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> Initialize(std::shared_ptr<AppState_Initialize> self,
                                          eng::task::CancellationToken token);
  static eng::task::Task<void> NetworkCheck(std::shared_ptr<AppState_Initialize> self,
                                            eng::task::CancellationToken token);
  static eng::task::Task<void> PluginInitializeProcess(std::shared_ptr<AppState_Initialize> self,
                                                       eng::task::CancellationToken token);
};

class AppState_ConnectionCheck : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_ConnectionCheck"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> CheckNetworkEnvironment(
      std::shared_ptr<AppState_ConnectionCheck> self, eng::task::CancellationToken token);
  static eng::task::Task<void> RequestConnectionData(std::shared_ptr<AppState_ConnectionCheck> self,
                                                     eng::task::CancellationToken token);
  static eng::task::Task<void> ConnectToGameServer(std::shared_ptr<AppState_ConnectionCheck> self,
                                                   eng::task::CancellationToken token);
};

// Points the bundle layer at the gateway's patch address, fetches the bundle-data manifest
// there and downloads the bundles the cache lacks (a gateway that names no patch address
// leaves the bundles held as they are). A failed fetch or download asks to try again (a new
// patch state) or quit; too little free storage says so and tries again; on a carrier data
// network the download size is shown before the download.
class AppState_Patch : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_Patch"; }
  void OnEnter() override;
  // Stops a download under way, then quits as every state does.
  void OnApplicationQuit() override;
  // The one listener told of the bundle download's start and stop (none: nullptr).
  void SetPatchListener(IPatchListener* listener);

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> OnAssetBundleData(std::shared_ptr<AppState_Patch> self,
                                                 eng::task::CancellationToken token);
  static eng::task::Task<void> OnDownload(std::shared_ptr<AppState_Patch> self,
                                          eng::task::CancellationToken token);
  // Leaves for a new patch state.
  static void PatchAgain(const std::shared_ptr<AppState_Patch>& self);
  // The data-failure box: OK tries the patch again, any other answer quits.
  static eng::task::Task<void> RetryOrQuit(std::shared_ptr<AppState_Patch> self,
                                           eng::task::CancellationToken token);

  void NotifyPatchListener(bool start);

  eng::task::CancellationTokenSource _downloadCancellation;
  IPatchListener* _patchListener = nullptr;
  std::weak_ptr<const void> _patchListenerLife;
};

class AppState_ResourcePreload : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_ResourcePreload"; }

  void OnEnter() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> LoadTableData(std::shared_ptr<AppState_ResourcePreload> self,
                                             eng::task::CancellationToken token);
  static eng::task::Task<void> LoadThemeData(std::shared_ptr<AppState_ResourcePreload> self,
                                             eng::task::CancellationToken token);
  static eng::task::Task<void> PreLoadAtlas(std::shared_ptr<AppState_ResourcePreload> self,
                                            eng::task::CancellationToken token);
  static eng::task::Task<void> LoadVersionData(std::shared_ptr<AppState_ResourcePreload> self,
                                               eng::task::CancellationToken token);
};

class AppState_Login : public Base_App_State {
 public:
  // checkBackWelcome: whether the sign-in may open the welcome screen (true after the
  // resource preload, false after a logout).
  AppState_Login(Updater_State& updater, bool checkBackWelcome)
      : Base_App_State(updater), _checkBack_Welcome(checkBackWelcome) {}
  std::string LoadingTextLocalizeKey() const override { return "Intro_Login"; }
  bool CheckBackWelcome() const { return _checkBack_Welcome; }

  // Logout: to a logout that resets the session key.
  void OnLogout() override;

  void OnEnter() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> Login(std::shared_ptr<AppState_Login> self,
                                     eng::task::CancellationToken token);
  static eng::task::Task<void> TermsAgree(std::shared_ptr<AppState_Login> self,
                                          eng::task::CancellationToken token);
  static eng::task::Task<void> GetLinks_External(std::shared_ptr<AppState_Login> self,
                                                 eng::task::CancellationToken token);
  bool _checkBack_Welcome;
};

class AppState_CheckEnterGame : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_CheckEnterGame"; }
  // Set by the check when a game scene is to be loaded next.
  bool LoadGameScene() const { return _loadGameScene; }
  void SetLoadGameScene(bool load) { _loadGameScene = load; }

  void OnEnter() override;
  void OnExit() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> RequestPreloadData(std::shared_ptr<AppState_CheckEnterGame> self,
                                                  eng::task::CancellationToken token);
  static eng::task::Task<void> CheckEnterGame(std::shared_ptr<AppState_CheckEnterGame> self,
                                              eng::task::CancellationToken token);
  static eng::task::Task<void> CheckEnterInvitedGame(std::shared_ptr<AppState_CheckEnterGame> self,
                                                     eng::task::CancellationToken token);
  bool _loadGameScene = false;
};

class AppState_LoadLobby : public Base_App_State {
 public:
  // backToLobby: the player comes back from a game.
  AppState_LoadLobby(Updater_State& updater, bool backToLobby);
  std::string LoadingTextLocalizeKey() const override { return "Intro_LoadLobby"; }
  bool BackToLobby() const { return _backtoLobby; }

  void OnEnter() override;
  void OnExit() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> LobbyEnter(std::shared_ptr<AppState_LoadLobby> self,
                                          eng::task::CancellationToken token);
  bool _backtoLobby;
  // Seconds the touch blocker lives if the state hangs.
  float _expireTime = 60;
  std::shared_ptr<UIKit::Disabler_Touch> _loadingDisabler;
  void Disabler_Add();
  void Disabler_Remove();
};

class AppState_LoadGame : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_LoadGame"; }
  void OnEnter() override;
  void OnExit() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;
};

class AppState_Game : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;

  // Enter game: a new game state, refused as a change to itself.
  void OnEnterGame() override;
  // Exit game: to the lobby loading, back from a game, without cancelling.
  void OnExitGame() override;
  // Reload game: the game state again, allowed as a change to itself.
  void OnReloadGame() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override {}
};

class AppState_Lobby : public Base_App_State,
                       public IApplicationEvent,
                       public Plugins::IAppsFlyerAppOpenAttribution {
 public:
  using Base_App_State::Base_App_State;
  ~AppState_Lobby() override;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  // Logout: to a logout that resets the session key.
  void OnLogout() override;
  void OnEnterGame() override;
  // Reload lobby: through the enter-game check again.
  void OnReloadLobby() override;

  // The application's life-cycle events, while registered: coming back to the foreground
  // refreshes the wallet.
  int32_t Order() const override { return _Order; }
  void SetOrder(int32_t order) override { _Order = order; }
  void ApplicationFocus(bool) override {}
  void ApplicationPause(bool isPause) override;
  void ApplicationQuit() override {}
  // The application was opened through a link carrying this attribution text (told by the
  // plug-in provider while the lobby is current): the invitee, fan-page and invited-room
  // events are raised.
  void OnAppOpenAttribution(const std::string& attributionData) override;
  void OnOpenAttribution(const std::string& attribution);

  // Whether the lobby scene has loaded; the scene shells install the answer. Without one the
  // lobby counts as loaded.
  static void SetLobbySceneLoaded(std::function<bool()> probe);

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override {}

 private:
  void Disabler_Add();
  void Disabler_Remove();
  static eng::task::Task<void> WaitForLobbySceneLoaded(std::shared_ptr<AppState_Lobby> self,
                                                       eng::task::CancellationToken token);
  static eng::task::Task<void> WaitForUncheckedLeaderboard(std::shared_ptr<AppState_Lobby> self,
                                                           eng::task::CancellationToken token);
  static eng::task::Task<void> ReserveLobbyEnterEvent(std::shared_ptr<AppState_Lobby> self,
                                                      eng::task::CancellationToken token);
  static eng::task::Task<void> CheckPushReward(std::shared_ptr<AppState_Lobby> self,
                                               eng::task::CancellationToken token);
  // Adds a step that completes at once.
  void AddAction(std::function<void(AppState_Lobby&)> action);

  std::shared_ptr<UIKit::Disabler_Touch> _loadingDisabler;
  int32_t _Order = 0;
  bool _registeredForEvents = false;
  bool _registeredForAttribution = false;
};

class AppState_Logout : public Base_App_State {
 public:
  // resetSessionKey: the stored session key is dropped (a player's logout), or kept (relogin).
  AppState_Logout(Updater_State& updater, bool resetSessionKey)
      : Base_App_State(updater), _resetSessionKey(resetSessionKey) {}
  bool ResetSessionKey() const { return _resetSessionKey; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  static eng::task::Task<void> LogoutProcess(std::shared_ptr<AppState_Logout> self,
                                             eng::task::CancellationToken token);
  bool _resetSessionKey;
};

class AppState_Quit : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_Quit"; }

 protected:
  void RegisterTasks() override;
  // The application ends here.
  void MoveToSuccessState() override {}

 private:
  static eng::task::Task<void> ApplicationQuit(std::shared_ptr<AppState_Quit> self,
                                               eng::task::CancellationToken token);
};

}  // namespace Corvel::App::State
