/*
 * Carries an event through its handler from start to completion. HandleEvent runs the hook, then
 * the typed work, and SetComplete releases the touch blocker before it completes the event. Work
 * that spans frames goes through RunHandleAsync, whose guard keeps the handler and the event alive
 * and completes the event if the work throws.
 */
#include "events/queue/event_base.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/timeout.h"

namespace Corvel::Outgame::Event {

// "Corvel.Outgame.Event.WinnersTip" gives "WinnersTip"; a name without a dot comes back whole. The
// result only views the caller's string and must not outlive it.
std::string_view ShortClassName(std::string_view className) {
  const auto dot = className.rfind('.');
  return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

namespace {

void LogEvent(const char* format, const std::shared_ptr<IEvent>& iEvent) {
  // ClassName returns a temporary, so the short name is copied before that string goes.
  const std::string name =
      iEvent ? std::string(ShortClassName(iEvent->ClassName())) : std::string("null");
  eng::Log::Info(rt::Format(format, name));
}

}  // namespace

HandlerCore::~HandlerCore() {
  UIKit::Manager_Indicator::Remove(_touchDisabler);
}

void HandlerCore::HandleEvent(const std::shared_ptr<IEvent>& target) {
  // Held across the call-outs: the work may tear down the manager that keeps this handler.
  std::shared_ptr<IHandler> self = weak_from_this().lock();
  LogEvent("Start Handle Event {0}", target);
  // The hook runs first, so a touch-disabling handler has its blocker up before the work begins.
  OnHandleEvent(target);
  HandleTarget(target);
}

void HandlerCore::Cancel(const std::shared_ptr<IEvent>& target) {
  std::shared_ptr<IHandler> self = weak_from_this().lock();
  LogEvent("Cancel Handle Event {0}", target);
  if (!target) return;
  // The token is cancelled before completion, so work that checks it sees the cancellation first.
  target->Cancellation().Cancel();
  SetComplete(target);
}

void HandlerCore::SetComplete(const std::shared_ptr<IEvent>& iEvent) {
  std::shared_ptr<IHandler> self = weak_from_this().lock();
  LogEvent("Complete Handle Event {0}", iEvent);
  DisableDisabler_Touch();
  if (iEvent) iEvent->SetComplete();
}

void HandlerCore::EnableDisabler_Touch(UIKit::IndicatorOption option) {
  // One blocker at a time: the old one is released before its only reference is overwritten.
  if (_touchDisabler) DisableDisabler_Touch();
  eng::Log::Info("Handle EnableDisabler_Touch");
  _touchDisabler = UIKit::Manager_Indicator::Add(option, _eventName);
}

void HandlerCore::DisableDisabler_Touch() {
  if (!_touchDisabler) return;
  eng::Log::Info("Handle DisableDisabler_Touch");
  UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = nullptr;
}

void HandlerCore::RunHandleAsync(const std::shared_ptr<IEvent>& target,
                                 eng::task::Task<void> work) {
  if (!target) return;
  // The guard's coroutine frame takes this reference, so the handler must be owned by a
  // shared_ptr.
  auto self = std::static_pointer_cast<HandlerCore>(shared_from_this());
  eng::task::Task<void> guarded = GuardWork(std::move(self), target, std::move(work));
  eng::task::Task<void> attached =
      eng::task::AttachExternalCancellation(std::move(guarded), target->Cancellation().Token());
  eng::task::Forget(eng::task::SuppressCancellationThrow(std::move(attached)));
}

eng::task::Task<void> HandlerCore::GuardWork(std::shared_ptr<HandlerCore> self,
                                             std::shared_ptr<IEvent> target,
                                             eng::task::Task<void> work) {
  std::string failure;
  bool dropped = false;
  try {
    co_await work;
  } catch (const rt::OperationCanceledException&) {
    // Cancelled through the event: already complete. Dropped otherwise: nothing will end it.
    dropped = !target->IsComplete();
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown error";
  }
  if (dropped) {
    eng::Log::Warning(rt::Format("[{0}] Handle dropped unfinished", self->_eventName));
  } else if (failure.empty()) {
    // Work that returns normally has to complete the event itself; the guard does not do it.
    co_return;
  } else {
    eng::Log::Error(rt::Format("[{0}] Handle failed : {1}", self->_eventName, failure));
  }
  // Cancel may have completed the event while the work ran on, and a late failure must not
  // complete it again.
  if (!target->IsComplete()) self->SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
