// The application's top-level states, in the order of start-up: initialisation, connection
// check, patch, resource preload, sign-in, enter-game check, lobby or game loading, and the
// resting lobby and game states, with logout and quit. Each names its loading text, its
// successor once its tasks have run, and the inputs it answers differently.
#pragma once

#include <memory>
#include <string>

#include "app/state/base_app_state.h"

namespace Corvel::App::State {

class AppState_Initialize : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_Initialize"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;
};

class AppState_ConnectionCheck : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_ConnectionCheck"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;
};

class AppState_Patch : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_Patch"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;
};

class AppState_ResourcePreload : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_ResourcePreload"; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;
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

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  bool _checkBack_Welcome;
};

class AppState_CheckEnterGame : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_CheckEnterGame"; }
  // Set by the check when a game scene is to be loaded next.
  bool LoadGameScene() const { return _loadGameScene; }
  void SetLoadGameScene(bool load) { _loadGameScene = load; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  bool _loadGameScene = false;
};

class AppState_LoadLobby : public Base_App_State {
 public:
  // backToLobby: the player comes back from a game.
  AppState_LoadLobby(Updater_State& updater, bool backToLobby) : Base_App_State(updater), _backtoLobby(backToLobby) {}
  std::string LoadingTextLocalizeKey() const override { return "Intro_LoadLobby"; }
  bool BackToLobby() const { return _backtoLobby; }

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override;

 private:
  bool _backtoLobby;
};

class AppState_LoadGame : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  std::string LoadingTextLocalizeKey() const override { return "Intro_LoadGame"; }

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

class AppState_Lobby : public Base_App_State {
 public:
  using Base_App_State::Base_App_State;

  // Logout: to a logout that resets the session key.
  void OnLogout() override;
  void OnEnterGame() override;
  // Reload lobby: through the enter-game check again.
  void OnReloadLobby() override;

 protected:
  void RegisterTasks() override;
  void MoveToSuccessState() override {}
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
};

}  // namespace Corvel::App::State
