/*
 * Keeps the one event queue port in a function-local slot that Set fills, Get reads and CancelAll
 * calls through.
 */
#include "account/profile/event_queue_port.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Account {

namespace event_queue_port_detail {

std::shared_ptr<IEventQueuePort>& Slot() {
  static std::shared_ptr<IEventQueuePort> port;
  // The static makes this registration happen once, on first use; the reset then empties the slot,
  // so a port does not outlive it.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace event_queue_port_detail

void EventQueuePort::Set(std::shared_ptr<IEventQueuePort> port) {
  event_queue_port_detail::Slot() = std::move(port);
}

IEventQueuePort* EventQueuePort::Get() {
  return event_queue_port_detail::Slot().get();
}

bool EventQueuePort::CancelAll() {
  // Held across the call: a port replaced from inside the cancellation finishes this one.
  const std::shared_ptr<IEventQueuePort> port = event_queue_port_detail::Slot();
  if (!port) {
    eng::Log::Error("[EventQueuePort] No event queue: the queued events are not cancelled");
    return false;
  }
  port->CancelAll();
  return true;
}

}  // namespace Corvel::Account
