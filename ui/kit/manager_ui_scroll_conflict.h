// Nested scroll areas: put next to an inner scroll area (a vertical list on a horizontally
// paged container, say), it hands each drag that runs more along the other axis than the inner
// area scrolls to the parent scroll area, from its first move to its release. The inner area
// ends its own drag at once and takes no further moves of that drag.
//
//   list->AddComponent<Manager_UI_Scroll_Conflict>()->SetParentScrollRect(pages);
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class ScrollView;
}

namespace Corvel::UIKit {

class Manager_UI_Scroll_Conflict : public eng::Cloneable<Manager_UI_Scroll_Conflict>,
                                   public eng::IInitializePotentialDragHandler,
                                   public eng::IBeginDragHandler,
                                   public eng::IDragHandler,
                                   public eng::IEndDragHandler {
 public:
  void SetParentScrollRect(eng::ScrollView* parent);
  eng::ScrollView* ParentScrollRect() const { return _parentScrollRect.Get(); }
  // Whether the drag under way is the parent's.
  bool IsRoutingToParent() const { return _routeToParent; }

  void OnInitializePotentialDrag(eng::PointerEventData& data) override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ScrollView* OwnScrollRect() const;
  void Release();

  eng::ObjPtr<eng::ScrollView> _parentScrollRect;
  eng::ObjPtr<eng::ScrollView> _heldScrollRect;
  bool _routeToParent = false;
};

}  // namespace Corvel::UIKit
