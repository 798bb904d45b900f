// A general-purpose state machine: states registered under text keys, one current state,
// and the owner's per-frame calls forwarded to it.
#pragma once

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

template <class T>
  requires std::is_base_of_v<State, T>
class StateMachine {
 public:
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
    if (state.get() == _currentState.get()) return;
    // The old state is still current while it exits and while the new one enters.
    if (_currentState) _currentState->OnExit(state.get());
    if (state) state->OnEnter(_currentState.get());
    _currentState = state;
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
  std::shared_ptr<State> _currentState;
  rt::Dictionary<std::string, std::shared_ptr<T>> _states;
};

}  // namespace Script::Game::Util::StateMachine
