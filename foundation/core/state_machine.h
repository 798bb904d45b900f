// A general-purpose state machine: states registered under text keys, one current state,
// and the owner's per-frame calls forwarded to it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/runtime/dictionary.h"

namespace Script::Game::Util::StateMachine {

class State {
 public:
  virtual ~State() = default;
  // prevState / nextState are nullptr when there is none.
  virtual void OnEnter(State* prevState) = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnLateUpdate(float deltaTime) = 0;
  virtual void OnExit(State* nextState) = 0;
};

// A change asked for while another runs (from a state's OnEnter or OnExit) waits until that
// one has finished, then runs in the order asked: each change sees the machine as the one
// before it left it. A machine destroyed from inside a state's call stops there.
template <class T>
requires std::is_base_of_v<State, T>
class StateMachine {
 public:
  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  ~StateMachine() {
    if (_change) _change->machineAlive = false;
  }

  // The first registration of a key stays; later ones are ignored.
  void AddState(const std::string& key, std::shared_ptr<T> stateBase) {
    if (_states.ContainsKey(key)) return;
    _states.Add(key, std::move(stateBase));
  }

  std::shared_ptr<T> GetState(const std::string& stateName) const {
    const std::shared_ptr<T>* found = _states.Find(stateName);
    return found ? *found : nullptr;
  }

  // Forgets every registration; the current state stays current and is not told.
  void Clear() { _states.Clear(); }

  // The state need not be registered; nullptr leaves no current state.
  void ChangeState(const std::shared_ptr<T>& state) {
    if (_change) {
      _change->pending.push_back(state);
      return;
    }
    // Shared with the destructor: a state that destroys the machine ends the loop here.
    const auto change = std::make_shared<RunningChange>();
    _change = change;
    const ChangeEnd end{this, change};
    std::shared_ptr<T> next = state;
    for (;;) {
      if (next.get() != _currentState.get()) {
        // Both held across the calls: the machine (and with it the registrations) may go.
        const std::shared_ptr<State> previous = _currentState;
        // The old state is still current while it exits and while the new one enters.
        if (previous) previous->OnExit(next.get());
        if (!change->machineAlive) return;
        if (next) next->OnEnter(previous.get());
        if (!change->machineAlive) return;
        _currentState = next;
      }
      if (change->pending.empty()) return;
      next = std::move(change->pending.front());
      change->pending.pop_front();
    }
  }

  void ChangeState(const std::string& stateName) {
    std::shared_ptr<T> state = GetState(stateName);
    if (!state) {
      eng::Log::Error("Empty State!");
      return;
    }
    ChangeState(state);
  }

  void OnUpdate(float deltaTime) {
    // Held for the call: a state may change the machine (and drop itself) while it runs.
    std::shared_ptr<State> current = _currentState;
    if (current) current->OnUpdate(deltaTime);
  }
  void LateUpdate(float deltaTime) {
    std::shared_ptr<State> current = _currentState;
    if (current) current->OnLateUpdate(deltaTime);
  }

  State* CurrentState() const { return _currentState.get(); }

 private:
  struct RunningChange {
    bool machineAlive = true;
    std::deque<std::shared_ptr<T>> pending;
  };
  // Ends the running change however ChangeState leaves (a state's call may throw, which
  // drops the changes still waiting).
  struct ChangeEnd {
    StateMachine* machine;
    std::shared_ptr<RunningChange> change;
    ~ChangeEnd() {
      if (change->machineAlive) machine->_change.reset();
    }
  };

  std::shared_ptr<State> _currentState;
  rt::Dictionary<std::string, std::shared_ptr<T>> _states;
  std::shared_ptr<RunningChange> _change;
};

}  // namespace Script::Game::Util::StateMachine
