// The state base of every state machine of the platform code (the application's states, the
// lobby's matching states, the reel and slot states): three operations, run by a
// Corvel::Updater_State.
#pragma once

namespace Corvel {

class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

class StateBase : public IState {
 public:
  void OnEnter() override = 0;
  void OnUpdate() override = 0;
  void OnExit() override = 0;
};

}  // namespace Corvel
