/*
 * Keeps one rectangle wrapped around another by recomputing its position and size in every Update.
 * The target's corners are converted into the frame's own space, so differing parents or scales
 * still give the right size, and the padding is added afterwards.
 */
#include "ui/kit/windows/transform_ui_fit_rect.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace Corvel::UI {

void Transform_UI_Fit_Rect::OnCreate() {
  _thisRectTransform = eng::LayoutRect::Of(GetSceneObject());
  // With a centred pivot the frame grows equally to both sides, which the half shifts in Fit rely
  // on.
  if (eng::LayoutRect* own = _thisRectTransform.Get()) {
    own->SetPivot({0.5f, 0.5f});
    own->SetAnchorMin({0.5f, 0.5f});
    own->SetAnchorMax({0.5f, 0.5f});
  }
}

void Transform_UI_Fit_Rect::SetTarget(eng::LayoutRect* target) {
  _targetRectTransform = target;
}

void Transform_UI_Fit_Rect::Update() {
  Fit();
}

void Transform_UI_Fit_Rect::Fit() {
  eng::LayoutRect* target = _targetRectTransform.Get();
  eng::LayoutRect* own = _thisRectTransform.Get();
  if (!target || !own) return;
  // Starting again from the target's position each time keeps the padding shifts below from adding
  // up over frames.
  own->SetPosition(target->Position());
  // Corners: bottom-left, top-left, top-right, bottom-right.
  _worldCorners = target->WorldCorners();
  for (int i = 0; i < 4; ++i) _localCorners[i] = own->InverseTransformPoint(_worldCorners[i]);
  const float width = _localCorners[2].x - _localCorners[1].x;
  const float height = _localCorners[1].y - _localCorners[0].y;
  if (_direction & Horizontal) {
    own->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal,
                                   width + static_cast<float>(_padding.left + _padding.right));
    eng::Vector3 local = own->LocalPosition();
    // For a width of 200 with left 10 and right 30, the frame becomes 240 wide and moves right by
    // (30 - 10) * 0.5 = 10.
    local.x += static_cast<float>(_padding.right - _padding.left) * 0.5f;
    own->SetLocalPosition(local);
  }
  if (_direction & Vertical) {
    own->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical,
                                   height + static_cast<float>(_padding.top + _padding.bottom));
    eng::Vector3 local = own->LocalPosition();
    local.y += static_cast<float>(_padding.top - _padding.bottom) * 0.5f;
    own->SetLocalPosition(local);
  }
}

void Transform_UI_Fit_Rect::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_targetRectTransform);
  // The own rectangle is looked up afresh, so a clone never resizes the one it was copied from.
  _thisRectTransform = eng::LayoutRect::Of(GetSceneObject());
}

}  // namespace Corvel::UI
