// The application's state machine as the rest of the client sees it: the engine-object
// singleton that owns the state updater and updates it every frame, the start trigger, the
// inputs through which other subsystems ask the current state to move on, and the change
// listeners.
//
//   Corvel::App::Initializer::InitializeOnLoad();     // by the title window, once
//   Corvel::App::AppUpdater_State::Logout();          // anywhere: passed to the current state
//   AppUpdater_State::Instance()->AddAppStateChangeListener(this);
#pragma once

#include <memory>
#include <string>

#include "app/state/app_state_listeners.h"
#include "app/state/base_app_state.h"
#include "app/state/updater_state.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel::App {

class Initializer {
 public:
  Initializer() = delete;
  // Logs "Initializer.OnRuntimeMethodLoad" and starts the state machine.
  static void InitializeOnLoad();
};

class AppUpdater_State : public ::Util::Runtime::SingletonMono<AppUpdater_State> {
 public:
  // Starts with a new AppState_Initialize, current and pending at once, so that the next
  // frame exits and enters it. A second call logs a warning and changes nothing.
  void OnStart();

  // The current state; null before OnStart.
  std::shared_ptr<State::Base_App_State> CurrentState() const;
  Updater_State* StateUpdater() const { return _stateUpdater.get(); }

  // Queued: the list changes at the end of the next per-frame update.
  void AddAppStateChangeListener(IAppStateChangeListener* listener);
  void RemoveAppStateChangeListener(IAppStateChangeListener* listener);

  // The inputs, passed to the current state; nothing without a state machine or a state.
  static void ApplicationQuit();
  static void Restart();
  static void OnLoginRetry();
  static void Logout();
  static void Relogin();
  static void EnterGame();
  static void ExitGame();
  static void ReloadLobby();
  static void ReloadGame();

  // The scene the current state shows ("" before the first).
  static void SetActiveSceneName(std::string name);
  static std::string ActiveSceneName();

 protected:
  void AwakeInternal() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Updater_State> _stateUpdater;
};

// Fills the network wrapper's application-state and environment ports with the state
// machine's inputs, the environment, the miscellaneous settings and the server clock; called
// once at start-up.
void RegisterNetworkPorts();
// Fills the sign-in process's application-state port with the state machine's inputs.
void RegisterLoginPorts();

}  // namespace Corvel::App
