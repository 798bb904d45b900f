// The one-state-at-a-time state runner: the running state and at most one pending state,
// switched at the start of an update.
//
//   Corvel::Updater_State<MyState> updater;
//   updater.SetCurrentState(first);   // no operation of `first` runs
//   updater.SetNext(second);          // the next Update exits `first` and enters `second`
//                                     // (a SetNext made by second's OnEnter waits for the
//                                     // Update after)
//   updater.Update();                 // once per frame
//
// T offers OnEnter, OnUpdate and OnExit. The states are held by shared pointers; a state
// being called is kept alive for the call even when it is replaced meanwhile, and the
// updater may be destroyed from inside any state operation or the hook: the step then ends
// at once. Main thread only; Update is not re-entrant.
#pragma once

#include <memory>

namespace Corvel {

template <class T>
class Updater_State {
 public:
  using StatePtr = std::shared_ptr<T>;

  Updater_State() = default;
  Updater_State(const Updater_State&) = delete;
  Updater_State& operator=(const Updater_State&) = delete;
  virtual ~Updater_State() { *_alive = false; }

  // Makes the state the running one without calling any of its operations.
  void SetCurrentState(StatePtr state) { _currentState = std::move(state); }
  // Makes the state the pending one, replacing any earlier pending state.
  void SetNext(StatePtr state) { _nextState = std::move(state); }

  const StatePtr& CurrentState() const { return _currentState; }
  const StatePtr& NextState() const { return _nextState; }

  // One step: a pending state replaces the running one (exit, switch, clear the pending
  // state, enter), the running state updates, then the hook runs. A request made by the
  // leaving state's OnExit replaces the pending one (the last request wins); a request made
  // by the entering state's OnEnter stays pending and is entered at the next update.
  void Update() {
    const std::shared_ptr<bool> alive = _alive;
    if (_nextState) {
      if (StatePtr leaving = _currentState) {
        leaving->OnExit();
        if (!*alive) return;
      }
      _currentState = std::move(_nextState);
      _nextState.reset();
      if (StatePtr entering = _currentState) {
        entering->OnEnter();
        if (!*alive) return;
      }
    }
    if (StatePtr running = _currentState) {
      running->OnUpdate();
      if (!*alive) return;
    }
    OnUpdate();
  }

 protected:
  // Runs at the end of every update; nothing in the base.
  virtual void OnUpdate() {}

 private:
  StatePtr _nextState;
  StatePtr _currentState;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Corvel
