// The listener contracts of the application state machine: the inputs a state answers, the
// change listener screens register to learn of every state change, and the patch state's
// download listener.
#pragma once

#include <memory>

#include "engine/runtime/life_token.h"

namespace Corvel::App {

namespace State {
class Base_App_State;
}

class IAppStateInputListener {
 public:
  virtual ~IAppStateInputListener() = default;
  virtual void OnApplicationQuit() = 0;
  virtual void OnRestart() = 0;
  virtual void OnLoginRetry() = 0;
  virtual void OnLogout() = 0;
  virtual void OnRelogin() = 0;
  virtual void OnEnterGame() = 0;
  virtual void OnExitGame() = 0;
  virtual void OnReloadLobby() = 0;
  virtual void OnReloadGame() = 0;
};

class IAppStateChangeListener {
 public:
  virtual ~IAppStateChangeListener() = default;
  // current: the state being left; next: the state about to be entered.
  virtual void OnChange(const std::shared_ptr<State::Base_App_State>& current,
                        const std::shared_ptr<State::Base_App_State>& next) = 0;

  // Expires when the listener is destroyed: a destroyed listener is never called, even
  // while its removal is still queued.
  std::weak_ptr<const void> ListenerLife() const { return life_.Watch(); }

 private:
  rt::LifeToken life_;
};

// Told when the patch state starts and stops downloading bundles (the title's download bar).
class IPatchListener {
 public:
  virtual ~IPatchListener() = default;
  virtual void StartDownload() = 0;
  virtual void StopDownload() = 0;

  // Expires when the listener is destroyed: a destroyed listener is never called.
  std::weak_ptr<const void> PatchListenerLife() const { return life_.Watch(); }

 private:
  rt::LifeToken life_;
};

}  // namespace Corvel::App
