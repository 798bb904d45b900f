/*
 * Places the tutorial hand on a rectangle or loops it towards one, and passes touches on its
 * collider to a stored action. CursorTransform is both what moves and the key its patrol tween is
 * killed by. Placing clears the action, so TrySetClickCallback has to follow SetCursor, and it
 * works only while the cursor is shown.
 */
#include "games/session/tutorial/ui_cursor.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "games/session/tutorial/detail/rect_fit.h"

namespace Corvel::Data {

void UICursor::SetCursor(eng::LayoutRect* rect, float x, float y, bool rebind) {
  if (!CursorTransform || !rect) return;
  // Patrol's start callback passes false, so that it neither kills the tween calling it nor puts
  // the normal picture back.
  if (rebind) {
    StopPatrol();
    if (ImgStatic) ImgStatic->SetActive(false);
    if (ImgNormal) ImgNormal->SetActive(true);
  }
  FitOnto(*rect, *CursorTransform, {0, 0});
  if (CursorRotation) CursorRotation->GetTransform()->SetLocalRotation(eng::Quaternion::Identity());
  eng::Transform* transform = CursorTransform->GetTransform();
  // The offset counts in the parent's units after the fit: local (40, 10) moved by (5, -20) ends
  // at (45, -10), with z set to 0.
  eng::Vector3 local = transform->LocalPosition();
  transform->SetLocalPosition({local.x + x, local.y + y, 0.0f});
  TrySetClickCallback({});
}

bool UICursor::TrySetClickCallback(std::function<void()> action) {
  if (!IsShown()) return false;
  _clickCallback = std::move(action);
  // An empty action also turns the collider off, so touches pass through the hand.
  if (ButtonColider) ButtonColider->SetRaycastTarget(static_cast<bool>(_clickCallback));
  return true;
}

void UICursor::FlipCursor(bool flip) {
  if (!CursorRotation) return;
  // Sets an absolute angle, so flipping twice with true still leaves 180 degrees.
  CursorRotation->GetTransform()->SetLocalEulerAngles({0.0f, flip ? 180.0f : 0.0f, 0.0f});
}

void UICursor::Patrol(eng::LayoutRect* target) {
  if (!CursorTransform || !target) return;
  StopPatrol();
  if (ImgNormal) ImgNormal->SetActive(false);
  if (ImgStatic) ImgStatic->SetActive(true);
  _CursorOrigin = CursorTransform;
  eng::ObjPtr<eng::Transform> moving(CursorTransform->GetTransform());
  eng::ObjPtr<UICursor> self(this);
  auto tween = std::make_shared<eng::Tweener<eng::Vector3>>(
      [moving] { return moving ? moving->Position() : eng::Vector3{}; },
      [moving](eng::Vector3 value) {
        if (moving) moving->SetPosition(value);
      },
      target->GetTransform()->Position(), 1.5f);
  // Restart jumps back to the starting position after each run, and -1 repeats without end, so the
  // tween has to be killed through StopPatrol.
  tween->SetLoops(-1, eng::LoopType::Restart);
  tween->SetTarget(CursorTransform.Get());
  tween->SetLink(CursorTransform.Get());
  tween->OnStart([self] {
    if (self && self->_CursorOrigin) self->SetCursor(self->_CursorOrigin.Get(), 0, 0, false);
  });
  eng::TweenManager::Add(tween);
}

void UICursor::OnClick() {
  if (!_clickCallback) return;
  auto action = _clickCallback;  // the action may destroy this cursor
  action();
}

bool UICursor::IsShown() const {
  return CursorTransform && CursorTransform->GetSceneObject()->ActiveSelf();
}

void UICursor::StopPatrol() {
  if (CursorTransform) eng::TweenManager::Kill(CursorTransform.Get());
}

void UICursor::OnDestroy() {
  StopPatrol();
}

void UICursor::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(ButtonColider);
  remap.Remap(CursorTransform);
  remap.Remap(CursorRotation);
  remap.Remap(ImgStatic);
  remap.Remap(ImgNormal);
  // A copy starts without the source's action or patrol origin, so its touches do nothing until an
  // action is set.
  _CursorOrigin = {};
  _clickCallback = {};
}

void Cursor_Click_Relay::OnPointerClick(eng::PointerEventData&) {
  if (UICursor* cursor = GetComponentInParent<UICursor>(true)) cursor->OnClick();
}

}  // namespace Corvel::Data
