#include "app/state/updater_state.h"

#include <algorithm>

namespace Corvel::App {

Updater_State::Entry Updater_State::EntryOf(IAppStateChangeListener* listener) {
  return Entry{listener, listener ? listener->ListenerLife() : std::weak_ptr<const void>()};
}

Updater_State::~Updater_State() {
  // Copied: a cancelled task may reach the updater's states no more once it is gone.
  const std::shared_ptr<State::Base_App_State> current = CurrentState();
  const std::shared_ptr<State::Base_App_State> next = NextState();
  if (current) current->CancelTasks();
  if (next) next->CancelTasks();
}

void Updater_State::ChangeState(const std::shared_ptr<State::Base_App_State>& current,
                                const std::shared_ptr<State::Base_App_State>& next) {
  SetNext(next);
  // The list as it stands: additions and removals made by a listener wait for the next
  // update. The arguments are held for the walk, whatever a listener replaces meanwhile.
  const std::vector<Entry> listeners = _appStateChangeListeners;
  const std::shared_ptr<State::Base_App_State> left = current;
  const std::shared_ptr<State::Base_App_State> entering = next;
  const auto alive = life_.Watch();
  for (const Entry& entry : listeners) {
    // A listener destroyed by an earlier one (or without removing itself) is not called.
    if (entry.life.expired()) continue;
    entry.listener->OnChange(left, entering);
    if (alive.expired()) return;
  }
}

void Updater_State::AddAppStateChangeListener(IAppStateChangeListener* listener) {
  _addListenerQueue.push_back(EntryOf(listener));
}

void Updater_State::RemoveAppStateChangeListener(IAppStateChangeListener* listener) {
  _removeListenerQueue.push_back(listener);
}

std::vector<IAppStateChangeListener*> Updater_State::Listeners() const {
  std::vector<IAppStateChangeListener*> listeners;
  for (const Entry& entry : _appStateChangeListeners) {
    if (!entry.life.expired()) listeners.push_back(entry.listener);
  }
  return listeners;
}

void Updater_State::OnUpdate() {
  while (!_addListenerQueue.empty()) {
    Entry entry = _addListenerQueue.front();
    _addListenerQueue.pop_front();
    if (entry.listener == nullptr || entry.life.expired()) continue;
    _appStateChangeListeners.push_back(std::move(entry));
  }
  while (!_removeListenerQueue.empty()) {
    IAppStateChangeListener* listener = _removeListenerQueue.front();
    _removeListenerQueue.pop_front();
    auto found =
        std::find_if(_appStateChangeListeners.begin(), _appStateChangeListeners.end(),
                     [listener](const Entry& entry) { return entry.listener == listener; });
    if (found != _appStateChangeListeners.end()) _appStateChangeListeners.erase(found);
  }
  // Destroyed listeners that never removed themselves are dropped.
  std::erase_if(_appStateChangeListeners, [](const Entry& entry) { return entry.life.expired(); });
}

}  // namespace Corvel::App
