/*
 * Runs a state's tasks one after another and then requests its successor. OnEnter makes a
 * cancellation source, lets the derived state register tasks and starts a detached run, which
 * waits a frame, drains the list and calls MoveToSuccessState unless it was cancelled or the state
 * was left. The source also marks the state as entered: once OnExit drops it, new tasks are
 * refused and CancelTasks does nothing. Inputs cut a run short through SetNextWithCancel.
 */
#include "app/state/base_app_state.h"

#include <typeinfo>

#include "app/state/app_states.h"
#include "app/state/updater_state.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/type_name.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/timeout.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::App::State {

// The raw pointer may be used only while the life token has not expired, which is why other
// methods go through Updater().
Base_App_State::Base_App_State(Updater_State& updater)
    : _updater(&updater), _updaterLife(updater.Life()) {}

Base_App_State::~Base_App_State() = default;

Updater_State* Base_App_State::Updater() const {
  return _updaterLife.expired() ? nullptr : _updater;
}

std::string Base_App_State::TypeName() const {
  const std::string full = rt::type_name_detail::FromTypeInfo(typeid(*this));
  const std::size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

void Base_App_State::OnEnter() {
  DebugLog::Log(rt::Format("{0} Enter", TypeName()));
  // Has to come before RegisterTasks, because AddTask refuses tasks while there is no source.
  _cancellationTokenSource.emplace();
  const eng::task::CancellationToken token = _cancellationTokenSource->Token();
  RegisterTasks();
  // Runs on by itself; a failure ends the run and is reported by the task library.
  eng::task::Forget(RunTasks(shared_from_this(), token));
  // Permission to change to the same class lasts until the next entry; clearing it last also drops
  // one given during RegisterTasks.
  _allowChangeToSelf = false;
}

void Base_App_State::OnExit() {
  if (_cancellationTokenSource) _cancellationTokenSource->Dispose();
  _cancellationTokenSource.reset();
}

// Static, with the state passed by value: the coroutine then owns a share of it and keeps it alive
// across every wait.
eng::task::Task<void> Base_App_State::RunTasks(std::shared_ptr<Base_App_State> self,
                                               eng::task::CancellationToken token) {
  co_await eng::task::NextFrame();
  // The wait for the list ends as soon as the token is cancelled, even while a task runs.
  const bool canceled = co_await eng::task::SuppressCancellationThrow(
      eng::task::AttachExternalCancellation(RunTaskList(self, token), token));
  if (canceled || token.IsCancellationRequested()) co_return;
  // A state already left (a plain change cancels nothing) or whose updater is gone moves
  // nowhere: only the current state picks the next one.
  if (!self->_cancellationTokenSource || self->Updater() == nullptr) co_return;
  self->MoveToSuccessState();
}

eng::task::Task<void> Base_App_State::RunTaskList(std::shared_ptr<Base_App_State> self,
                                                  eng::task::CancellationToken token) {
  Tasks_App_State& list = self->_task;
  while (!list.Empty() && !token.IsCancellationRequested()) {
    list._current = std::move(list._tasks->front());
    // Removed before it runs, so a task can queue work directly behind itself. With A and B
    // listed, A calling AddTaskFirst(X) leaves X, B.
    list._tasks->pop_front();
    // A copy: the task may add tasks to the list while it runs.
    const DeferredTask task = *list._current;
    co_await task();
  }
  list._current.reset();
}

bool Base_App_State::CanAddTask() const {
  return _cancellationTokenSource && !_cancellationTokenSource->IsCancellationRequested();
}

void Base_App_State::AddTask(DeferredTask task) {
  if (!CanAddTask()) {
    DebugLog::Log("# AddTask faild");
    return;
  }
  _task.Add(std::move(task));
}

void Base_App_State::AddTaskFirst(DeferredTask task) {
  if (!CanAddTask()) return;
  _task.AddFirst(std::move(task));
}

void Base_App_State::SetNext(std::shared_ptr<Base_App_State> nextState) {
  Updater_State* updater = Updater();
  if (updater == nullptr) return;
  updater->ChangeState(shared_from_this(), nextState);
}

void Base_App_State::SetNextWithCancel(std::shared_ptr<Base_App_State> nextState) {
  // Compares exact classes, so a restart during AppState_Initialize is ignored and its tasks go on
  // undisturbed.
  if (nextState && typeid(*nextState) == typeid(*this) && !_allowChangeToSelf) return;
  CancelTasks();
  SetNext(std::move(nextState));
}

void Base_App_State::CancelTasks() {
  if (!_cancellationTokenSource) return;
  _cancellationTokenSource->Cancel();
  DebugLog::Log("# CancelTasks");
}

bool Base_App_State::IsTaskValid() const {
  return CanAddTask();
}

eng::task::CancellationToken Base_App_State::Token() const {
  return _cancellationTokenSource ? _cancellationTokenSource->Token()
                                  : eng::task::CancellationToken();
}

void Base_App_State::OnRestart() {
  SetNextWithCancel(Make<AppState_Initialize>());
}

void Base_App_State::OnApplicationQuit() {
  SetNextWithCancel(Make<AppState_Quit>());
}

void Base_App_State::ReceiveApplicationQuit() {
  // Keeps the state alive should OnApplicationQuit release the last other reference, since the
  // next line still uses it.
  const std::shared_ptr<Base_App_State> self = shared_from_this();
  OnApplicationQuit();
  SetNextWithCancel(Make<AppState_Quit>());
}

void Base_App_State::OnRelogin() {
  SetNextWithCancel(Make<AppState_Logout>(false));
}

}  // namespace Corvel::App::State
