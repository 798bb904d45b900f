/*
 * Turns pointer and wheel events into moves of the content's anchored position and finishes the
 * motion once per frame. Drag and wheel handlers refresh the cached bounds, ask CalculateOffset
 * how far a proposed move would leave part of the view uncovered, and write the result through
 * SetContentAnchoredPosition. LateUpdate then springs or coasts content that is not being dragged,
 * measures velocity while it is, and raises the changed event by comparing with the snapshot kept
 * by UpdatePrevious. CalculateOffset reads the cached bounds as they are, so UpdateBounds has to
 * run before it whenever the layout may have moved.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"

namespace eng {

namespace scroll_view_detail {

// Compares exactly, without tolerance, so even the smallest change of a box counts as a change for
// the event in LateUpdate.
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace scroll_view_detail

LayoutRect* ScrollView::Viewport() const {
  if (LayoutRect* viewport = viewport_.Get()) return viewport;
  return LayoutRect::Of(GetSceneObject());
}

// Taking the snapshot here keeps the first LateUpdate from reporting a change unless something
// moves after enabling.
void ScrollView::OnEnable() {
  UpdateBounds();
  UpdatePrevious();
}

// Drops the drag and the speed, so a view enabled again rests until new input arrives.
void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollView::RemapReferences(const ObjectRemap& remap) {
  remap.Remap(content_);
  remap.Remap(viewport_);
}

// Caches both boxes in the viewport's space. With no view or content the content box becomes empty
// rather than keeping an old value.
void ScrollView::UpdateBounds() {
  LayoutRect* view = Viewport();
  LayoutRect* content = content_.Get();
  view_bounds_ = view ? view->GetRect() : Rect();
  if (!view || !content) {
    content_bounds_ = Rect();
    return;
  }
  Rect bounds = RectUtility::CalculateRelativeBounds(*view, *content);
  // A content smaller than the view is taken as filling it, placed by its pivot, so that
  // its bounds never let it wander inside the view.
  Vector2 size = bounds.Size();
  Vector2 center = bounds.Center();
  Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = view_bounds_.Size()[axis] - size[axis];
    if (excess > 0.0f) {
      // The shift keeps the pivot's edge in place while the box grows. With a view 100 high,
      // content 40 high and pivot y 1, the excess is 60 and the centre drops by 30: the half size
      // rises from 20 to 50, so the top stays where it was.
      center[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = view_bounds_.Size()[axis];
    }
  }
  content_bounds_ = Rect(center - size * 0.5f, size);
}

Rect ScrollView::ContentBounds() {
  UpdateBounds();
  return content_bounds_;
}

Rect ScrollView::ViewBounds() {
  UpdateBounds();
  return view_bounds_;
}

// Returns the correction that brings the content back over the view once it has moved by delta, or
// zero where the view stays covered. With a view from 0 to 100 and content from -100 to 100, a
// delta of -50 puts the right edge at 50, so the offset is 50. The 0.001 tolerance keeps rounding
// noise from counting as a gap, which would keep the spring in LateUpdate awake. A disabled axis
// yields zero.
Vector2 ScrollView::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movement_type_ == MovementType::Unrestricted) return offset;
  Vector2 min = content_bounds_.Min();
  Vector2 max = content_bounds_.Max();
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    float max_offset = view_bounds_.XMax() - max.x;
    float min_offset = view_bounds_.XMin() - min.x;
    if (min_offset < -0.001f) {
      offset.x = min_offset;
    } else if (max_offset > 0.001f) {
      offset.x = max_offset;
    }
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    float max_offset = view_bounds_.YMax() - max.y;
    float min_offset = view_bounds_.YMin() - min.y;
    // The top edge is tested first here, while the horizontal case starts with the left edge, so
    // those edges win if both ends show a gap.
    if (max_offset > 0.001f) {
      offset.y = max_offset;
    } else if (min_offset < -0.001f) {
      offset.y = min_offset;
    }
  }
  return offset;
}

// Maps an overshoot to a shorter visible one that grows ever more slowly and stays below the view
// size. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the
// input is kept, and an empty view returns zero before the division.
float ScrollView::RubberDelta(float over_stretching, float view_size) {
  if (view_size <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(over_stretching) * 0.55f / view_size + 1.0f)) * view_size *
         Mathf::Sign(over_stretching);
}

// Holds disabled axes at their current coordinate, so callers may pass a full position. Bounds are
// refreshed only after a real move, which keeps the cache in step for the code that follows.
void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  LayoutRect* content = content_.Get();
  if (!content) return;
  const Vector2& current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// Pressing on the view stops its coasting at once, even if no drag follows.
void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  velocity_ = Vector2::Zero();
}

// Records where the pointer and the content were, both needed by OnDrag to place the content.
// Nothing is moved yet.
void ScrollView::OnBeginDrag(PointerEventData& data) {
  LayoutRect* view = Viewport();
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !view || !content_) return;
  UpdateBounds();
  pointer_start_ = Vector2::Zero();
  RectUtility::ScreenPointToLocalPointInRectangle(
      *view, data.position, RectUtility::EventCameraFor(*view), pointer_start_);
  content_start_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  LayoutRect* view = Viewport();
  if (!dragging_ || data.button != PointerButton::Left || !IsActiveAndEnabled() || !view ||
      !content_)
    return;
  Vector2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                       RectUtility::EventCameraFor(*view), local)) {
    return;
  }
  UpdateBounds();
  // The target is built from the start of the drag, not from the last event, so rounding and
  // rubber resistance do not pile up over many events.
  Vector2 position = content_start_ + (local - pointer_start_);
  // CalculateOffset works on the current bounds, so it is given the distance from the current
  // position, not from the start of the drag.
  Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  position += offset;
  if (movement_type_ == MovementType::Elastic) {
    // Adding the offset has already put the content at its edge; taking away the rubber delta lets
    // it go past again by the reduced amount. Clamped views skip this and stay at the edge.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view_bounds_.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view_bounds_.height);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, which lets LateUpdate carry the content on from the speed of the drag.
void ScrollView::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = data.scrollDelta;
  // Wheel up moves the content down, as reading a page does.
  delta.y *= -1.0f;
  // A view with one axis uses whichever wheel component is larger, so an ordinary vertical wheel
  // also drives a horizontal view. For a horizontal view a wheel delta of (0, 3) becomes (0, -3)
  // after the flip, then (-3, 0).
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  if (data.IsPointerMoving()) scrolling_ = true;
  Vector2 position = content_->AnchoredPosition() + delta * scroll_sensitivity_;
  // Only clamped views are limited here. An elastic view may be pushed past its edge by the wheel,
  // and LateUpdate brings it back.
  if (movement_type_ == MovementType::Clamped)
    position += CalculateOffset(position - content_->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// The order matters: motion first, then the velocity measurement, then the change check, which
// must see the final position of the frame.
void ScrollView::LateUpdate() {
  LayoutRect* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::Zero());
  bool moving = offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f;
  // A time step of zero is skipped, as it can move nothing and the drag measurement below divides
  // by it.
  if (!dragging_ && dt > 0.0f && moving) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis is chosen separately, so one can spring back while the other still coasts. The
      // spring starts from the coasting velocity and hands its own back, which avoids a jump in
      // speed at the edge.
      if (movement_type_ == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        // A wheel event with a moving pointer makes the return three times slower for this frame,
        // 0.3 instead of 0.1 at the default elasticity, so the spring fights the scrolling less.
        float smooth_time = scrolling_ ? elasticity_ * 3.0f : elasticity_;
        position[axis] = Mathf::SmoothDamp(content->AnchoredPosition()[axis],
                                           content->AnchoredPosition()[axis] + offset[axis], speed,
                                           smooth_time, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // The power of the time step makes the decay independent of frame rate: two steps of half
        // a second slow it as much as one of a second. Speeds below one unit per second become
        // zero, otherwise the decay would never quite end.
        velocity_[axis] *= std::pow(deceleration_rate_, dt);
        if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movement_type_ == MovementType::Clamped) {
      // The offset found above was for the resting content; it is computed anew for the position
      // after inertia.
      offset = CalculateOffset(position - content->AnchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.0f) {
    Vector2 moved = (content->AnchoredPosition() - previous_position_) / dt;
    // Blends towards the measured speed instead of taking it over, so one jerky frame does not
    // decide the throw. A step of 0.02 moves the velocity a fifth of the way.
    velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
  }
  if (!scroll_view_detail::Same(view_bounds_, previous_view_bounds_) ||
      !scroll_view_detail::Same(content_bounds_, previous_content_bounds_) ||
      content->AnchoredPosition().x != previous_position_.x ||
      content->AnchoredPosition().y != previous_position_.y) {
    on_value_changed_.Invoke(NormalizedPosition());
    // The snapshot is taken after the listeners have run, so a move made by a listener is part of
    // it and does not raise the event again next frame.
    UpdatePrevious();
  }
  scrolling_ = false;
}

void ScrollView::UpdatePrevious() {
  if (LayoutRect* content = content_.Get()) previous_position_ = content->AnchoredPosition();
  previous_view_bounds_ = view_bounds_;
  previous_content_bounds_ = content_bounds_;
}

float ScrollView::HorizontalNormalizedPosition() {
  UpdateBounds();
  // Content that fits has no hidden length to divide by, so the answer is one of the two ends.
  if (content_bounds_.width <= view_bounds_.width ||
      Mathf::Approximately(content_bounds_.width, view_bounds_.width)) {
    return view_bounds_.XMin() > content_bounds_.XMin() ? 1.0f : 0.0f;
  }
  return (view_bounds_.XMin() - content_bounds_.XMin()) /
         (content_bounds_.width - view_bounds_.width);
}

float ScrollView::VerticalNormalizedPosition() {
  UpdateBounds();
  if (content_bounds_.height <= view_bounds_.height ||
      Mathf::Approximately(content_bounds_.height, view_bounds_.height)) {
    return view_bounds_.YMin() > content_bounds_.YMin() ? 1.0f : 0.0f;
  }
  return (view_bounds_.YMin() - content_bounds_.YMin()) /
         (content_bounds_.height - view_bounds_.height);
}

Vector2 ScrollView::NormalizedPosition() {
  float x = HorizontalNormalizedPosition();
  return Vector2(x, VerticalNormalizedPosition());
}

void ScrollView::SetNormalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Places the content so that the given share of its hidden length lies before the view. With a
// view from 0 to 100, content 300 wide and value 0.5, 200 are hidden and the content's left edge
// goes to -100, which reads back as 0.5. The value is not clamped, and the axis switches and
// movement type are not consulted. The changed event follows from the next LateUpdate.
void ScrollView::SetNormalizedPosition(float value, int axis) {
  LayoutRect* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  float hidden = content_bounds_.Size()[axis] - view_bounds_.Size()[axis];
  float content_min = view_bounds_.Min()[axis] - value * hidden;
  float shift = content_min - content_bounds_.Min()[axis];
  // Tiny shifts are ignored, so writing back a value just read neither nudges the content nor
  // stops its motion.
  if (std::fabs(shift) > 0.01f) {
    Vector2 position = content->AnchoredPosition();
    position[axis] += shift;
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

}  // namespace eng
