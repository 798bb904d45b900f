// The base of the application's top-level states: an ordered list of deferred tasks run one
// after another once the state has been entered, under one cancellation source, followed by
// the move to the state's successor; and the default answers to the state machine's inputs.
//
// States are created anew for every transition, with the updater of the state creating them,
// and are held by shared pointers: a running task list keeps its state alive, and a state
// that outlives its updater (its run still finishing) no longer changes anything.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "app/state/app_state_listeners.h"
#include "appcore/services/state_base.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"

namespace Corvel::App {
class Updater_State;
}

namespace Corvel::App::State {

class Base_App_State : public StateBase,
                       public IAppStateInputListener,
                       public std::enable_shared_from_this<Base_App_State> {
 public:
  // A task of the list: started only when the run reaches it.
  using DeferredTask = std::function<eng::task::Task<void>()>;

  class Tasks_App_State {
   public:
    // The task being awaited; empty before the first and after the list.
    const DeferredTask* Current() const { return _current ? &*_current : nullptr; }
    bool Empty() const { return !_tasks || _tasks->empty(); }
    std::size_t Count() const { return _tasks ? _tasks->size() : 0; }

   private:
    friend class Base_App_State;
    void Add(DeferredTask task) { List().push_back(std::move(task)); }
    void AddFirst(DeferredTask task) { List().push_front(std::move(task)); }
    std::list<DeferredTask>& List() {
      if (!_tasks) _tasks.emplace();
      return *_tasks;
    }
    std::optional<std::list<DeferredTask>> _tasks;  // made on the first add
    std::optional<DeferredTask> _current;
  };

  explicit Base_App_State(Updater_State& updater);
  ~Base_App_State() override;

  // StateBase. A state overriding OnEnter or OnExit calls the base one first.
  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit() override;

  // The localisation key of the text shown while the state runs; "" for none.
  virtual std::string LoadingTextLocalizeKey() const { return {}; }

  // Inputs (IAppStateInputListener): restart, application quit and relogin move on by
  // default; the others do nothing unless a state overrides them.
  void OnRestart() override;
  void OnApplicationQuit() override;
  void OnLoginRetry() override {}
  void OnLogout() override {}
  void OnRelogin() override;
  void OnEnterGame() override {}
  void OnExitGame() override {}
  void OnReloadLobby() override {}
  void OnReloadGame() override {}
  // The application-quit input as the state machine delivers it: OnApplicationQuit, then one
  // more request, with cancel, for a new quit state (the last request wins).
  void ReceiveApplicationQuit();

  // Appends a task (AddTaskFirst: puts it at the head). Refused, and dropped, when the state
  // has no running cancellation source: AddTask then logs "# AddTask faild".
  void AddTask(DeferredTask task);
  void AddTaskFirst(DeferredTask task);

  // Asks the updater for the change from this state to nextState (listeners hear it at once;
  // the switch comes with the next per-frame update).
  void SetNext(std::shared_ptr<Base_App_State> nextState);
  // Cancels this state's tasks, then SetNext; a state of this state's own class is refused
  // (nothing is cancelled) unless AllowChangeToSelf is set.
  void SetNextWithCancel(std::shared_ptr<Base_App_State> nextState);
  // Cancels the running task list ("# CancelTasks").
  void CancelTasks();
  // True while the state has a cancellation source that is not cancelled.
  bool IsTaskValid() const;

  bool AllowChangeToSelf() const { return _allowChangeToSelf; }
  void SetAllowChangeToSelf(bool allow) { _allowChangeToSelf = allow; }

  // The state's class name ("AppState_Lobby").
  std::string TypeName() const;
  const Tasks_App_State& Task() const { return _task; }
  // The updater that owns the state; null once that updater is gone.
  Updater_State* Updater() const;

 protected:
  // Adds the state's tasks, in order, with AddTask.
  virtual void RegisterTasks() = 0;
  // Requests the successor once every task has finished.
  virtual void MoveToSuccessState() = 0;

  // The token of the running task list; a token that never cancels outside a run.
  eng::task::CancellationToken Token() const;

  // Appends a step of this state: started with the state and the run's token when the run
  // reaches it; skipped when the state has gone by then. The list holds the state weakly.
  template <class S>
  void AddStep(eng::task::Task<void> (*step)(std::shared_ptr<S>, eng::task::CancellationToken)) {
    std::weak_ptr<S> weak = std::static_pointer_cast<S>(shared_from_this());
    AddTask([weak, step, token = Token()]() -> eng::task::Task<void> {
      std::shared_ptr<S> self = weak.lock();
      if (!self) return eng::task::Task<void>::CompletedTask();
      return step(std::move(self), token);
    });
  }

  // New states are made with this state's updater; none once the updater is gone.
  template <class S, class... Args>
  std::shared_ptr<S> Make(Args&&... args) const {
    Updater_State* updater = Updater();
    return updater ? std::make_shared<S>(*updater, std::forward<Args>(args)...) : nullptr;
  }

 private:
  static eng::task::Task<void> RunTasks(std::shared_ptr<Base_App_State> self,
                                        eng::task::CancellationToken token);
  static eng::task::Task<void> RunTaskList(std::shared_ptr<Base_App_State> self,
                                           eng::task::CancellationToken token);
  bool CanAddTask() const;

  Updater_State* _updater;
  std::weak_ptr<const void> _updaterLife;
  Tasks_App_State _task;
  std::optional<eng::task::CancellationTokenSource> _cancellationTokenSource;
  bool _allowChangeToSelf = false;
};

}  // namespace Corvel::App::State
