// An event trigger: a component with a list of entries, each naming a pointer event by its
// id (enter 0, exit 1, down 2, up 3, click 4) and holding listeners that get the event's
// pointer data. Entries for one id run in list order, each entry's listeners in turn.
//
//   auto* trigger = object->AddComponent<eng::EventTrigger>();
//   trigger->AddListener(eng::EventTriggerType::PointerClick, [](eng::PointerEventData&) { ... });
//
// A listener may destroy the trigger or its object; the remaining listeners then do not run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {

enum class EventTriggerType : int32_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4
};

class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  using Listener = std::function<void(PointerEventData&)>;
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::vector<Listener> callback;
  };

  std::vector<Entry> triggers;

  // Adds the listener to the first entry for the id, making that entry when there is none.
  void AddListener(EventTriggerType id, Listener listener);

  void OnPointerEnter(PointerEventData& data) override {
    Run(EventTriggerType::PointerEnter, data);
  }
  void OnPointerExit(PointerEventData& data) override { Run(EventTriggerType::PointerExit, data); }
  void OnPointerDown(PointerEventData& data) override { Run(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Run(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override {
    Run(EventTriggerType::PointerClick, data);
  }

 private:
  void Run(EventTriggerType id, PointerEventData& data);
};

}  // namespace eng
