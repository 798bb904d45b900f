// The application's state updater: the generic one-state-at-a-time runner over the app states,
// plus the change listeners. A change request tells every listener at once, in list order;
// additions and removals of listeners are queued and applied at the end of the next update,
// so the list never changes while it is walked.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "app/state/app_state_listeners.h"
#include "app/state/base_app_state.h"
#include "appcore/core/updater_state.h"
#include "engine/runtime/life_token.h"

namespace Corvel::App {

class Updater_State : public Corvel::Updater_State<State::Base_App_State> {
 public:
  Updater_State() = default;
  // The current and pending states' task lists are cancelled: no work of theirs goes on
  // without the updater.
  ~Updater_State() override;

  // Records next as the pending state and tells every listener (current, next).
  void ChangeState(const std::shared_ptr<State::Base_App_State>& current,
                   const std::shared_ptr<State::Base_App_State>& next);

  // Queued; a null listener is skipped when the queue is applied.
  void AddAppStateChangeListener(IAppStateChangeListener* listener);
  void RemoveAppStateChangeListener(IAppStateChangeListener* listener);

  IAppStateInputListener* InputListener() const { return CurrentState().get(); }

  // Expires with the updater.
  std::weak_ptr<const void> Life() const { return life_.Watch(); }

  // The listeners in call order (a listener added twice is listed twice).
  std::vector<IAppStateChangeListener*> Listeners() const;

 protected:
  // Applies the queued additions, then the queued removals (first occurrence each).
  void OnUpdate() override;

 private:
  struct Entry {
    IAppStateChangeListener* listener = nullptr;
    std::weak_ptr<const void> life;
  };
  static Entry EntryOf(IAppStateChangeListener* listener);

  std::vector<Entry> _appStateChangeListeners;
  std::deque<Entry> _addListenerQueue;
  std::deque<IAppStateChangeListener*> _removeListenerQueue;
  rt::LifeToken life_;
};

}  // namespace Corvel::App
