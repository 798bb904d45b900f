/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Pointer input runs through UpdateDrag, which turns a screen point into a share of the track and
 * hands it to SetNormalizedValue. Set clamps, stores, redraws and then notifies, in that order,
 * while changes to the range or direction redraw even if the value stays the same.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"

namespace eng {

void Slider::SetDirection(Direction value) {
  direction_ = value;
  UpdateVisuals();
}
void Slider::SetMinValue(float value) {
  min_value_ = value;
  Set(value_, true);
  // Set redraws only when the value changes, but a new limit also moves an unchanged value along
  // the track. With value 5 in a range of 0 to 10, raising the maximum to 20 takes the share from
  // 0.5 to 0.25 without any event.
  UpdateVisuals();
}
void Slider::SetMaxValue(float value) {
  max_value_ = value;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool value) {
  whole_numbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, min_value_, max_value_);
  return whole_numbers_ ? Mathf::Round(clamped) : clamped;
}

float Slider::Value() const {
  return whole_numbers_ ? Mathf::Round(value_) : value_;
}

float Slider::NormalizedValue() const {
  // A range without length has no meaningful share, so it reads as zero instead of dividing by
  // nothing.
  if (Mathf::Approximately(min_value_, max_value_)) return 0.0f;
  return Mathf::InverseLerp(min_value_, max_value_, Value());
}

void Slider::SetNormalizedValue(float value) {
  SetValue(Mathf::Lerp(min_value_, max_value_, value));
}

void Slider::Set(float value, bool notify) {
  float clamped = ClampValue(value);
  // The comparison uses the clamped value, so dragging on past an end raises no further events,
  // and a listener that writes the same value back does not loop.
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) on_value_changed_.Invoke(clamped);
}

void Slider::SetFillRect(LayoutRect* rect) {
  fill_rect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(LayoutRect* rect) {
  handle_rect_ = rect;
  UpdateVisuals();
}

// Only the anchors along the slider's axis are changed. At a share of 0.25 the fill spans 0 to
// 0.25 and the handle sits at 0.25; reversed, they are 0.75 to 1 and 0.75.
void Slider::UpdateVisuals() {
  int axis = Axis();
  float normalized = NormalizedValue();
  if (LayoutRect* fill = fill_rect_.Get()) {
    Vector2 anchor_min = fill->AnchorMin();
    Vector2 anchor_max = fill->AnchorMax();
    anchor_min[axis] = Reversed() ? 1.0f - normalized : 0.0f;
    anchor_max[axis] = Reversed() ? 1.0f : normalized;
    fill->SetAnchorMin(anchor_min);
    fill->SetAnchorMax(anchor_max);
  }
  if (LayoutRect* handle = handle_rect_.Get()) {
    Vector2 anchor_min = handle->AnchorMin();
    Vector2 anchor_max = handle->AnchorMax();
    float at = Reversed() ? 1.0f - normalized : normalized;
    // Equal anchors pin the handle to a point, so its length along the axis does not stretch with
    // the track.
    anchor_min[axis] = at;
    anchor_max[axis] = at;
    handle->SetAnchorMin(anchor_min);
    handle->SetAnchorMax(anchor_max);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The track is the handle's parent when there is a handle, else the slider itself.
  LayoutRect* track = handle_rect_ ? handle_rect_->ParentRect() : nullptr;
  // The fill's parent comes second, before the slider's own rectangle.
  if (!track && fill_rect_) track = fill_rect_->ParentRect();
  if (!track) track = LayoutRect::Of(GetSceneObject());
  if (!track) return;
  Vector2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(
          *track, data.position, RectUtility::EventCameraFor(*track), local)) {
    return;
  }
  Rect rect = track->GetRect();
  int axis = Axis();
  float size = rect.Size()[axis];
  if (size <= 0.0f) return;
  // On a track starting at -50 and 200 long, a local position of 0 gives 50 / 200 = 0.25. Clamping
  // holds the value at its end when the pointer leaves the track.
  float t = Mathf::Clamp01((local[axis] - rect.Position()[axis]) / size);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base runs first to record the press and selection. It returns nothing about refused input,
  // so the conditions are tested again before the value jumps to the pointer.
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  // Without the threshold the handle follows the first small movement instead of lagging and then
  // jumping.
  data.useDragThreshold = false;
}

void Slider::RemapReferences(const ObjectRemap& remap) {
  // The base remaps the target graphic, so it must be called besides remapping the two rectangles
  // here.
  Selectable::RemapReferences(remap);
  remap.Remap(fill_rect_);
  remap.Remap(handle_rect_);
}

}  // namespace eng
