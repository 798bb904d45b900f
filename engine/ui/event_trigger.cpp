/*
 * Groups listeners by event id and, when an event arrives, calls the ones registered for it in
 * order.
 */
#include "engine/ui/event_trigger.h"

#include <utility>

namespace eng {

void EventTrigger::AddListener(EventTriggerType id, Listener listener) {
  for (Entry& entry : triggers) {
    // The first entry with the id takes the listener, even when triggers holds further entries for
    // it.
    if (entry.eventID == id) {
      entry.callback.push_back(std::move(listener));
      return;
    }
  }
  triggers.push_back(Entry{id, {std::move(listener)}});
}

void EventTrigger::Run(EventTriggerType id, PointerEventData& data) {
  // Copies: a listener may change the entries or destroy this component.
  std::vector<Listener> listeners;
  for (const Entry& entry : triggers) {
    if (entry.eventID != id) continue;
    listeners.insert(listeners.end(), entry.callback.begin(), entry.callback.end());
  }
  const ObjPtr<EventTrigger> self(this);
  for (const Listener& listener : listeners) {
    if (!self) return;
    // Calling an empty std::function would throw, so it is skipped.
    if (listener) listener(data);
  }
}

}  // namespace eng
