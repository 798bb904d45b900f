/*
 * Decides once, when a drag begins, whether the parent scroll area takes it, and keeps that choice
 * in _routeToParent until the drag ends. OnBeginDrag sets the flag and disables the inner area;
 * OnDrag and OnEndDrag forward only while the flag is set. Release, reached from both OnEndDrag
 * and OnDisable, undoes both steps.
 */
#include "ui/kit/manager_ui_scroll_conflict.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"

namespace Corvel::UIKit {

void Manager_UI_Scroll_Conflict::SetParentScrollRect(eng::ScrollView* parent) {
  _parentScrollRect = parent;
}

eng::ScrollView* Manager_UI_Scroll_Conflict::OwnScrollRect() const {
  return GetSceneObject() ? GetSceneObject()->GetComponent<eng::ScrollView>() : nullptr;
}

void Manager_UI_Scroll_Conflict::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(_parentScrollRect);
  _heldScrollRect = nullptr;
  _routeToParent = false;
}

void Manager_UI_Scroll_Conflict::OnInitializePotentialDrag(eng::PointerEventData& data) {
  if (eng::ScrollView* parent = _parentScrollRect.Get()) parent->OnInitializePotentialDrag(data);
}

void Manager_UI_Scroll_Conflict::OnBeginDrag(eng::PointerEventData& data) {
  eng::ScrollView* parent = _parentScrollRect.Get();
  eng::ScrollView* own = OwnScrollRect();
  if (!parent || !own) return;
  // On a vertical-only area a first move of (12, 5) gives 12 > 5 and goes to the parent; a tie
  // such as (5, 5) stays inside, as does any drag on an area that scrolls both ways.
  const float across = std::abs(data.delta.x);
  const float along = std::abs(data.delta.y);
  // A drag goes to the parent when it runs more along an axis the inner area does not scroll.
  const bool sideways = own->Vertical() && !own->Horizontal()   ? across > along
                        : own->Horizontal() && !own->Vertical() ? along > across
                                                                : false;
  if (!sideways) return;
  _routeToParent = true;
  const eng::ObjPtr<Manager_UI_Scroll_Conflict> self(this);
  // The inner area began this drag too (it shares the object): end it there and hold it off
  // the remaining moves.
  const eng::ObjPtr<eng::ScrollView> held(own);
  own->OnEndDrag(data);
  if (!self) return;
  if (held) {
    held->StopMovement();
    held->SetEnabled(false);
    _heldScrollRect = held.Get();
  }
  // Looked up again, since ending the inner drag may have run code that destroyed or replaced the
  // parent.
  if (eng::ScrollView* target = _parentScrollRect.Get()) target->OnBeginDrag(data);
}

void Manager_UI_Scroll_Conflict::OnDrag(eng::PointerEventData& data) {
  if (!_routeToParent) return;
  if (eng::ScrollView* parent = _parentScrollRect.Get()) parent->OnDrag(data);
}

void Manager_UI_Scroll_Conflict::OnEndDrag(eng::PointerEventData& data) {
  if (!_routeToParent) return;
  const eng::ObjPtr<Manager_UI_Scroll_Conflict> self(this);
  eng::ObjPtr<eng::ScrollView> parent = _parentScrollRect;
  // Released before the parent is told, so the inner area is usable again whatever the parent's
  // end of drag sets off.
  Release();
  if (parent) parent->OnEndDrag(data);
}

// Without this, disabling the component in mid-drag would leave the inner area disabled.
void Manager_UI_Scroll_Conflict::OnDisable() {
  Release();
}

void Manager_UI_Scroll_Conflict::Release() {
  _routeToParent = false;
  if (eng::ScrollView* held = _heldScrollRect.Get()) held->SetEnabled(true);
  _heldScrollRect = nullptr;
}

}  // namespace Corvel::UIKit
