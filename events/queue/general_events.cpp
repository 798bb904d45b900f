#include "events/queue/general_events.h"

#include "engine/tasks/frame_waits.h"

namespace Corvel::Outgame::Event {

namespace {

// The handler and the event are held by the task, never reached through a bare pointer.
eng::task::Task<void> WaitUntilFinished(std::shared_ptr<Handler_Wait_Until_Event> self,
                                        std::shared_ptr<Event_Wait_Until> target) {
  std::function<bool()> finished = [target] { return !target->IsFinished || target->IsFinished(); };
  eng::task::Task<void> wait = eng::task::WaitUntil(finished);
  co_await wait;
  // A copy: the callback may drop the event's last other holder.
  std::function<void()> callback = target->FinishedCallback;
  if (callback) callback();
  self->SetComplete(target);
}

}  // namespace

void Handler_Wait_Until_Event::Handle(const std::shared_ptr<Event_Wait_Until>& target) {
  auto self = std::static_pointer_cast<Handler_Wait_Until_Event>(shared_from_this());
  RunHandleAsync(target, WaitUntilFinished(std::move(self), target));
}

void Handler_Callback_Event::Handle(const std::shared_ptr<Callback_Event>& target) {
  std::shared_ptr<IHandler> self = shared_from_this();
  std::function<void()> callback = target->Callback;
  if (callback) callback();
  SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
