// One event per pointer gesture for touches that land outside the top window (on the shared
// input blocker, see transparent_input_bg.h). Windows that close when the user taps
// elsewhere subscribe to PointerClick when they open and unsubscribe when they close.
#pragma once

#include "engine/runtime/delegate.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/core/singleton_mono.h"

class InputManager : public Util::Runtime::SingletonMono<InputManager> {
 public:
  using OnEventData = rt::Delegate<void(eng::PointerEventData&)>;

  OnEventData PointerClick;
  OnEventData PointerDown;
  OnEventData PointerUp;
  OnEventData BeginDrag;
  OnEventData Drag;
  OnEventData EndDrag;

  // Each raises the event of the same gesture when it has a subscriber.
  void OnPointerClick(eng::PointerEventData& data) { Raise(PointerClick, data); }
  void OnPointerDown(eng::PointerEventData& data) { Raise(PointerDown, data); }
  void OnPointerUp(eng::PointerEventData& data) { Raise(PointerUp, data); }
  void OnBeginDrag(eng::PointerEventData& data) { Raise(BeginDrag, data); }
  void OnDrag(eng::PointerEventData& data) { Raise(Drag, data); }
  void OnEndDrag(eng::PointerEventData& data) { Raise(EndDrag, data); }

 private:
  // A copy is raised, so a subscriber that unsubscribes (or destroys the manager) meanwhile
  // does not change the run in progress.
  static void Raise(const OnEventData& event, eng::PointerEventData& data) {
    if (event.IsNull()) return;
    const OnEventData copy = event;
    copy.Invoke(data);
  }
};
