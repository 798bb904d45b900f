/*
 * Measures a cell against the focus band each frame and turns the result into enter, move and
 * leave calls. Set supplies the band, the target and the listener; until then Update does nothing.
 * _isInRange remembers the last result, so entering and leaving are reported once per change,
 * while focussing is reported on every frame inside.
 */
#include "ui/kit/windows/cell_ui_picker.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rect.h"

namespace Corvel::UI {

void Cell_UI_Picker::OnCreate() {
  _thisRect = eng::LayoutRect::Of(GetSceneObject());
}

void Cell_UI_Picker::Set(eng::LayoutRect* focusRangeRect, eng::Component* targetComponent,
                         IPickEventListener* eventListener) {
  _focusRect = focusRangeRect;
  _thisComponent = targetComponent;
  _eventListener = eventListener;
  // Without a listener the token is empty and counts as expired, so Listener returns null.
  _listenerLife = eventListener ? eventListener->ListenerLife() : std::weak_ptr<const void>{};
  _measureFromFrame = eng::Time::FrameCount() + 1;
}

void Cell_UI_Picker::Release() {
  eng::Destroy(this);
}

IPickEventListener* Cell_UI_Picker::Listener() const {
  return _eventListener && !_listenerLife.expired() ? _eventListener : nullptr;
}

eng::Vector3 Cell_UI_Picker::GetCenterPosition(const eng::LayoutRect* rect) {
  const eng::Vector3 local = rect->LocalPosition();
  const eng::Vector2 pivot = rect->Pivot();
  const eng::Vector2 size = rect->Size();
  // Shifts from the pivot to the centre: with y 10, pivot 0 and height 100 the centre is at 10 +
  // 0.5 * 100 = 60.
  return {local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
}

float Cell_UI_Picker::SignedDistance(const eng::LayoutRect* target) const {
  // This centre from its parent's space through the world into the target's parent space.
  eng::Vector3 centre = GetCenterPosition(_thisRect.Get());
  // A rectangle without a parent is already in world space, so the step is skipped.
  if (const eng::Transform* parent = _thisRect->Parent()) centre = parent->TransformPoint(centre);
  if (const eng::Transform* targetParent = target->Parent())
    centre = targetParent->InverseTransformPoint(centre);
  return centre.y - GetCenterPosition(target).y;
}

float Cell_UI_Picker::GetDistance(const eng::LayoutRect* target) const {
  return std::fabs(SignedDistance(target));
}

float Cell_UI_Picker::GetSignedDistance() const {
  return _focusRect && _thisRect ? SignedDistance(_focusRect.Get()) : 0.0f;
}

float Cell_UI_Picker::GetMaxDistance() const {
  const float own = _thisRect ? _thisRect->Size().y : 0.0f;
  const float band = _focusRect ? _focusRect->Size().y : 0.0f;
  // The distance at which the edges just touch: a cell of 80 and a band of 120 give 40 + 60 = 100.
  return own * 0.5f + band * 0.5f;
}

bool Cell_UI_Picker::IsInRange(float distance) const {
  // With a maximum of 100, a distance of 99.9 counts as 99 and is inside, while 100.0 is outside.
  return static_cast<int>(distance) < static_cast<int>(GetMaxDistance());
}

void Cell_UI_Picker::Update() {
  if (!_focusRect || !_thisRect || eng::Time::FrameCount() < _measureFromFrame) return;
  const float distance = GetDistance(_focusRect.Get());
  // Any hook or listener call may destroy the cell, so this handle is checked before members are
  // used again.
  eng::ObjPtr<Cell_UI_Picker> self(this);
  if (IsInRange(distance)) {
    if (!_isInRange) {
      // Set before the calls, so IsInRange already gives the new state inside them.
      _isInRange = true;
      if (IPickEventListener* listener = Listener()) listener->OnFocusIn(this);
      if (!self) return;
      OnFocusIn();
      if (!self) return;
    }
    OnFocussing(distance);
    if (!self) return;
    if (IPickEventListener* listener = Listener()) listener->OnFocussing(this, distance);
  } else if (_isInRange) {
    _isInRange = false;
    OnFocusOut();
    if (!self) return;
    if (IPickEventListener* listener = Listener()) listener->OnFocusOut(this);
  }
}

void Cell_UI_Picker::OnDestroy() {
  // A cell destroyed inside the band reports only this release, with no OnFocusOut before it.
  if (IPickEventListener* listener = Listener()) listener->OnRelease(this);
}

void Cell_UI_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_thisRect);
  remap.Remap(_focusRect);
  remap.Remap(_thisComponent);
}

}  // namespace Corvel::UI
