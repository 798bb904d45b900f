// Tells listeners of the drags its object receives: the begin, every move and the end, with
// the pointer data. Put it on the object of a control that takes drags (a ScrollView): the
// event system hands a drag to every handler of that object, so the control still scrolls
// and the relay only listens. On an object without such a control it takes the drag itself.
//
//   auto* relay = scroll->GetSceneObject()->AddComponent<eng::DragEventRelay>();
//   relay->OnBeginDragEvent().AddListener(rt::Bind(this, &Popup::OnBeginDragScroll));
//
// A listener may destroy the relay or its object.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class DragEventRelay : public Cloneable<DragEventRelay>,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  UIEvent<PointerEventData&>& OnBeginDragEvent() { return on_begin_drag_; }
  UIEvent<PointerEventData&>& OnDragEvent() { return on_drag_; }
  UIEvent<PointerEventData&>& OnEndDragEvent() { return on_end_drag_; }

  void OnBeginDrag(PointerEventData& data) override { on_begin_drag_.Invoke(data); }
  void OnDrag(PointerEventData& data) override { on_drag_.Invoke(data); }
  void OnEndDrag(PointerEventData& data) override { on_end_drag_.Invoke(data); }

 private:
  UIEvent<PointerEventData&> on_begin_drag_;
  UIEvent<PointerEventData&> on_drag_;
  UIEvent<PointerEventData&> on_end_drag_;
};

}  // namespace eng
