// The base of every event record and of every handler of the event queue.
//
// A record derives from EventBase<Self, Unique> and names its class in kClassName
// ("Corvel.Outgame.Event.<Name>"). A handler derives from Base_Handler<T> (or from
// Base_Touch_Disable_Handler<T>, which blocks touches from the start of its work until it
// completes or is cancelled) and implements Handle; it ends every path through SetComplete.
// Handlers whose work spans frames run it as a task of their own that holds the handler and
// the event, so the queue or the manager may go meanwhile.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "events/queue/manager_event.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::Outgame::Event {

template <class Self, bool Unique>
class EventBase : public IEvent {
 public:
  bool IsUnique() const override { return Unique; }
  std::string ClassName() const override { return Self::kClassName; }
};

// The short name of an event class ("Callback_Event" for "Corvel.Outgame.Event.Callback_Event").
std::string_view ShortClassName(std::string_view className);

// What every handler shares, whatever event class it handles.
class HandlerCore : public IHandler {
 public:
  // Logs the start, runs OnHandleEvent, then the handler's own work.
  void HandleEvent(const std::shared_ptr<IEvent>& target) final;
  // Logs, cancels the event's cancellation source and completes the event.
  void Cancel(const std::shared_ptr<IEvent>& target) override;
  // Logs, releases the touch blocker, then completes the event.
  void SetComplete(const std::shared_ptr<IEvent>& iEvent);
  // Takes a touch blocker named after the handled event class (one at a time).
  void EnableDisabler_Touch(UIKit::IndicatorOption option);
  void DisableDisabler_Touch();
  bool HoldsTouchBlocker() const { return _touchDisabler != nullptr; }

 protected:
  explicit HandlerCore(std::string_view eventClassName)
      : _eventName(ShortClassName(eventClassName)) {}
  ~HandlerCore() override;
  virtual void OnHandleEvent(const std::shared_ptr<IEvent>& target) { (void)target; }
  virtual void HandleTarget(const std::shared_ptr<IEvent>& target) = 0;

  // The asynchronous handling pattern: the work (a task holding this handler and the event,
  // which completes the event on each of its paths) runs bound to the event's cancellation
  // and unobserved. Cancelling the event ends the bound task quietly; the work runs on to its
  // own end. Work that fails with another error, or is dropped unfinished, is logged and
  // completes the event, so the queue never stays busy with it.
  void RunHandleAsync(const std::shared_ptr<IEvent>& target, eng::task::Task<void> work);

 private:
  static eng::task::Task<void> GuardWork(std::shared_ptr<HandlerCore> self,
                                         std::shared_ptr<IEvent> target,
                                         eng::task::Task<void> work);

  std::string _eventName;
  std::shared_ptr<UIKit::Disabler_Touch> _touchDisabler;
};

template <class T>
class Base_Handler : public HandlerCore {
 protected:
  Base_Handler() : HandlerCore(T::kClassName) {}
  // The handler's own work, never handed null: an event of another class is completed at once.
  virtual void Handle(const std::shared_ptr<T>& target) = 0;

 private:
  void HandleTarget(const std::shared_ptr<IEvent>& target) final {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(target);
    if (typed) {
      Handle(typed);
    } else {
      SetComplete(target);
    }
  }
};

template <class T>
class Base_Touch_Disable_Handler : public Base_Handler<T> {
 protected:
  void OnHandleEvent(const std::shared_ptr<IEvent>& target) override {
    (void)target;
    this->EnableDisabler_Touch(UIKit::IndicatorOption::Clean());
  }
};

}  // namespace Corvel::Outgame::Event
