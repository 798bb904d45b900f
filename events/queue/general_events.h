// The two general-purpose events of the queue and their handlers: waiting until a condition
// holds (checked once a frame), and running a callback.
#pragma once

#include <functional>
#include <memory>

#include "events/queue/event_base.h"

namespace Corvel::Outgame::Event {

class Event_Wait_Until : public EventBase<Event_Wait_Until, false> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Event_Wait_Until";
  std::function<bool()> IsFinished;        // required
  std::function<void()> FinishedCallback;  // may be empty
};

class Callback_Event : public EventBase<Callback_Event, false> {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Callback_Event";
  std::function<void()> Callback;  // may be empty
};

// Waits a frame at a time until IsFinished holds, runs FinishedCallback, then completes.
class Handler_Wait_Until_Event : public Base_Handler<Event_Wait_Until> {
 protected:
  void Handle(const std::shared_ptr<Event_Wait_Until>& target) override;
};

// Runs Callback and completes inside HandleEvent.
class Handler_Callback_Event : public Base_Handler<Callback_Event> {
 protected:
  void Handle(const std::shared_ptr<Callback_Event>& target) override;
};

}  // namespace Corvel::Outgame::Event
