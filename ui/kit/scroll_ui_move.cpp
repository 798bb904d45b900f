/*
 * Works out where a scroll view's content must sit for a requested spot and takes it there at once
 * or over several frames. Public moves mostly follow one path: UpdateRect measures the view and
 * content, a target is computed and clamped, and StartMove stores it. Update then does the actual
 * positioning, so even an immediate move lands on the next Update and not inside the call. Targets
 * rest on the cached measurements, which must therefore be fresh before the arithmetic runs.
 */
#include "ui/kit/scroll_ui_move.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_layout.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::UI::Component {

// Leaves the previous measurements in place when the rectangle is gone.
void Scroll_UI_Move::CachedRect::UpdateRect() {
  eng::LayoutRect* rect = RectTransform.Get();
  if (!rect) return;
  Rect = rect->GetRect();
  AnchorMin = rect->AnchorMin();
  AnchorMax = rect->AnchorMax();
  Pivot = rect->Pivot();
  WorldToLocalMatrix = rect->GetTransform()->WorldToLocalMatrix();
}

// Read live and not from the snapshot, because the content moves between two measurements. A
// missing rectangle gives zero.
eng::Vector2 Scroll_UI_Move::CachedRect::AnchoredPosition() const {
  return RectTransform ? RectTransform->AnchoredPosition() : eng::Vector2{};
}

void Scroll_UI_Move::CachedRect::SetAnchoredPosition(const eng::Vector2& position) const {
  if (RectTransform) RectTransform->SetAnchoredPosition(position);
}

void Scroll_UI_Move::OnCreate() {
  _scrollView = eng::ObjPtr<eng::ScrollView>(GetSceneObject()->GetComponent<eng::ScrollView>());
  UpdateRect();
}

// Rebuilds the layout before measuring, since rows added or removed in this frame would otherwise
// leave the old content height in the snapshot. The view is looked up again if the handle is
// empty, so a call ahead of OnCreate works too.
void Scroll_UI_Move::UpdateRect() {
  if (!_scrollView)
    _scrollView = eng::ObjPtr<eng::ScrollView>(GetSceneObject()->GetComponent<eng::ScrollView>());
  eng::LayoutRect* content = _scrollView ? _scrollView->Content() : nullptr;
  Util::Extension::ForceRebuildLayoutImmediate(content);
  ScrollRect.RectTransform = eng::ObjPtr<eng::LayoutRect>(eng::LayoutRect::Of(GetSceneObject()));
  ScrollRect.UpdateRect();
  ContentRect.RectTransform = eng::ObjPtr<eng::LayoutRect>(content);
  ContentRect.UpdateRect();
}

bool Scroll_UI_Move::IsVertical() const {
  return _scrollView && _scrollView->Vertical();
}

// The anchored y that lines the content's top edge up with the view's, for whatever pivot and
// anchors the content has. With content 1000 high, view 400, pivot and both anchors at 0.5: -0.5 *
// 1000 + 400 * (-0.25 - 0.25 + 1) = -300. With pivot and anchors at 1 the result is 0.
eng::Vector2 Scroll_UI_Move::GetTopAnchoredPosition() const {
  const eng::Vector2 current = ContentRect.AnchoredPosition();
  if (!IsVertical()) return current;
  const float p = ContentRect.Pivot.y;
  const float amin = ContentRect.AnchorMin.y;
  const float amax = ContentRect.AnchorMax.y;
  const float hc = ContentRect.Height();
  const float hv = ScrollRect.Height();
  return {current.x, (p - 1.0f) * hc + hv * (amin * (p - 1.0f) - p * amax + 1.0f)};
}

eng::Vector2 Scroll_UI_Move::GetAnchoredPosition(MoveAnchor anchor,
                                                 const eng::Vector2& offset) const {
  eng::Vector2 position = GetTopAnchoredPosition();
  if (IsVertical()) {
    // Raising y scrolls towards the end. Content 1000 in a view of 400 has a range of 600, so
    // Center adds 300 and Bottom 600. Content shorter than the view has range 0, and all three
    // anchors give the top position.
    const float range = std::max(0.0f, ContentRect.Height() - ScrollRect.Height());
    if (anchor == MoveAnchor::Bottom) position.y += range;
    if (anchor == MoveAnchor::Center) position.y += range * 0.5f;
  }
  return {position.x + offset.x, position.y + offset.y};
}

// The limits are ordered with min and max because std::clamp requires the lower bound first. With
// top at 0 and bottom at 600, a wish of 750 becomes 600 and -20 becomes 0.
eng::Vector2 Scroll_UI_Move::Clamp(const eng::Vector2& position) const {
  const eng::Vector2 top = GetAnchoredPosition(MoveAnchor::Top, {});
  const eng::Vector2 bottom = GetAnchoredPosition(MoveAnchor::Bottom, {});
  eng::Vector2 clamped = position;
  if (IsVertical()) {
    clamped.y = std::clamp(position.y, std::min(top.y, bottom.y), std::max(top.y, bottom.y));
  } else {
    clamped.x = std::clamp(position.x, std::min(top.x, bottom.x), std::max(top.x, bottom.x));
  }
  return clamped;
}

// Gives the anchor point of a rectangle in the content's local space, through the matrix cached by
// the last UpdateRect. MoveToRect compares two such points, so both must come from the same
// snapshot.
eng::Vector2 Scroll_UI_Move::GetLocalPosition(eng::LayoutRect* rect, MoveAnchor anchor) const {
  using Util::AnchorPresets;
  eng::Vector3 world = rect->GetTransform()->Position();
  if (IsVertical()) {
    const AnchorPresets preset = anchor == MoveAnchor::Top      ? AnchorPresets::TopCenter
                                 : anchor == MoveAnchor::Center ? AnchorPresets::MiddleCenter
                                                                : AnchorPresets::BottomCenter;
    world = Util::Extension::GetRectTransformPos(rect, preset, false);
  }
  world.z = 0.0f;
  const eng::Vector3 local = ContentRect.WorldToLocalMatrix.MultiplyPoint3x4(world);
  return {local.x, local.y};
}

void Scroll_UI_Move::MoveToTop(bool lerp) {
  UpdateRect();
  StartMove(Clamp(GetAnchoredPosition(MoveAnchor::Top, {})), lerp);
}

void Scroll_UI_Move::MoveToCenter(bool lerp) {
  UpdateRect();
  StartMove(Clamp(GetAnchoredPosition(MoveAnchor::Center, {})), lerp);
}

void Scroll_UI_Move::MoveToBottom(bool lerp) {
  UpdateRect();
  StartMove(Clamp(GetAnchoredPosition(MoveAnchor::Bottom, {})), lerp);
}

void Scroll_UI_Move::MoveToRect(eng::LayoutRect* rect, MoveAnchor anchor, bool lerp) {
  if (!rect) return;
  UpdateRect();
  eng::LayoutRect* content = ContentRect.RectTransform.Get();
  // The content itself and rectangles outside it are refused before any state changes, so a move
  // already running goes on.
  if (!content || rect == content || !rect->GetTransform()->IsChildOf(content->GetTransform()))
    return;
  // The offset is the distance from the row's anchor point to the same point on the content. A row
  // whose top lies 250 below the content's top gives 250, so the target is the top position plus
  // 250, then clamped.
  const eng::Vector2 rectPoint = GetLocalPosition(rect, anchor);
  const eng::Vector2 contentPoint = GetLocalPosition(content, anchor);
  StartMove(Clamp(GetAnchoredPosition(
                anchor, {contentPoint.x - rectPoint.x, contentPoint.y - rectPoint.y})),
            lerp);
}

// Without forceUpdateRect the clamp uses the last measurements; pass true after the content's size
// has changed.
void Scroll_UI_Move::MoveTo(const eng::Vector2& anchoredPosition, bool lerp, bool forceUpdateRect) {
  if (forceUpdateRect) UpdateRect();
  StartMove(Clamp(anchoredPosition), lerp);
}

// A new move replaces a running one without a cancel event. The state is set before the start
// event, so a listener sees the new target and may cancel it. The view's own motion is stopped
// first so that it does not compete with the move.
void Scroll_UI_Move::StartMove(const eng::Vector2& target, bool lerp) {
  _lerp = lerp;
  _isMoving = true;
  _targetPosition = target;
  if (_scrollView) _scrollView->StopMovement();
  DebugLog::Log("Scroll_UI_Move.OnStartMove");
  EventOnStartMove.Invoke();
}

void Scroll_UI_Move::Update() {
  if (!_isMoving) return;
  if (!_lerp) {
    CompleteMove();
    return;
  }
  const eng::Vector2 current = ContentRect.AnchoredPosition();
  const eng::Vector2 d{_targetPosition.x - current.x, _targetPosition.y - current.y};
  // Within one unit of the target the glide ends and CompleteMove sets the exact position;
  // shrinking steps alone would take very long to get there.
  if (d.x * d.x + d.y * d.y < 1.0f) {
    CompleteMove();
    return;
  }
  const float hc = ContentRect.Height();
  // The share of the remaining distance covered in this frame. Rate 10, view 400, content 1000 and
  // a frame of 0.02 s give 0.08, so longer content glides more slowly. The cap at 1 prevents
  // overshooting after a long frame.
  const float rate =
      hc > 0.0f
          ? std::min(DecelerationRate * ScrollRect.Height() / hc * eng::Time::DeltaTime(), 1.0f)
          : 1.0f;
  ContentRect.SetAnchoredPosition({current.x + d.x * rate, current.y + d.y * rate});
  EventOnUpdateMove.Invoke();
}

// The flag is cleared before the event, so a listener can start the next move and keep it.
void Scroll_UI_Move::CompleteMove() {
  if (!_isMoving) return;
  _isMoving = false;
  ContentRect.SetAnchoredPosition(_targetPosition);
  DebugLog::Log("Scroll_UI_Move.OnCompleteMove");
  EventOnCompleteMove.Invoke();
}

// With complete the content jumps to the target and the complete event follows the cancel event;
// without it the content stays where the glide had brought it.
void Scroll_UI_Move::CancelMove(bool complete) {
  if (!_isMoving) return;
  _isMoving = false;
  DebugLog::Log("Scroll_UI_Move.OnCancelMove");
  // A listener may let the mover go: only a live mover completes.
  eng::ObjPtr<Scroll_UI_Move> self(this);
  EventOnCancelMove.Invoke();
  if (!complete || !self) return;
  ContentRect.SetAnchoredPosition(_targetPosition);
  DebugLog::Log("Scroll_UI_Move.OnCompleteMove");
  EventOnCompleteMove.Invoke();
}

void Scroll_UI_Move::DragCancel() {
  if (!_isMoving) return;
  _isMoving = false;
  DebugLog::Log("Scroll_UI_Move.OnCancelMove");
  EventOnCancelMove.Invoke();
}

// The three drag handlers share DragCancel, which does nothing when no move runs. OnDrag cancels
// as well, so a move started in the middle of a drag ends at the next drag event.
void Scroll_UI_Move::OnBeginDrag(eng::PointerEventData&) {
  DragCancel();
}
void Scroll_UI_Move::OnDrag(eng::PointerEventData&) {
  DragCancel();
}
void Scroll_UI_Move::OnEndDrag(eng::PointerEventData&) {
  DragCancel();
}

void Scroll_UI_Move::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_scrollView);
  remap.Remap(ContentRect.RectTransform);
  remap.Remap(ScrollRect.RectTransform);
}

}  // namespace Corvel::UI::Component
