/*
 * Adds two things to the base scroller's cycle: a pass over the active cells after each update in
 * which it moves, and control of the base's snapping flag. The drag handlers and the end of the
 * snap tween switch that flag, while the pass hands each living cell's distance to the delegate.
 */
#include "meta/shell/profile/scroller_zvm_carousel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"

namespace ZVM::Shell {

// The pointer is kept raw and not owned, so the delegate has to stay alive while it is set.
void Scroller_ZVM_Carousel::SetCarouselDelegate(ZVMICarouselScrollerDelegate* value) {
  _carouselDelegate = value;
  SetScrollerDelegate(value);
}

void Scroller_ZVM_Carousel::Initialize() {
  snapping = false;
  RecyclingScroller::Initialize();
}

void Scroller_ZVM_Carousel::ScrollerUpdate() {
  const eng::ObjPtr<Scroller_ZVM_Carousel> self(this);
  RecyclingScroller::ScrollerUpdate();
  if (!self) return;
  // At rest nothing is decorated, so a new look for a still carousel needs a direct call of
  // DecorateActiveCells.
  if ((IsScrolling() || IsTweening()) && _carouselDelegate != nullptr) DecorateActiveCells();
}

void Scroller_ZVM_Carousel::DecorateActiveCells() {
  if (!HasValidLayout()) return;
  const eng::ObjPtr<Scroller_ZVM_Carousel> self(this);
  // The delegate may destroy cells or change the active set, so the loop walks a copy of weak
  // pointers. A dead cell still advances index: with the second of three gone, the third keeps
  // index 2.
  std::vector<eng::ObjPtr<eng::RecyclingScrollerCell>> cells;
  for (eng::RecyclingScrollerCell* cell : ActiveCells()) cells.emplace_back(cell);
  int index = 0;
  for (const eng::ObjPtr<eng::RecyclingScrollerCell>& cell : cells) {
    if (cell) {
      const float distance = CalculateElementDistance(*cell->GetTransform());
      if (_carouselDelegate != nullptr) {
        _carouselDelegate->DecorateCellView(*this, *cell, distance, cell->dataIndex, index);
        if (!self) return;
      }
    }
    ++index;
  }
}

float Scroller_ZVM_Carousel::CalculateElementDistance(const eng::Transform& argObject) const {
  const eng::LayoutRect* rect = scrollRect();
  const float half = ScrollRectSize() * 0.5f;
  // Without a rectangle or a visible size a cell counts as fully off centre, which also avoids a
  // division by zero. With a size of 400, a cell 50 from the centre gives 50 / 200 = 0.25, and one
  // 300 away gives 1.
  if (rect == nullptr || half <= 0.0f) return 1.0f;
  const eng::Vector3 local = rect->InverseTransformPoint(argObject.Position());
  const eng::Vector2 centre = rect->GetRect().Center();
  const float along =
      scrollDirection == Direction::Horizontal ? local.x - centre.x : local.y - centre.y;
  return std::min(half, std::fabs(along)) / half;
}

void Scroller_ZVM_Carousel::OnBeginDrag(eng::PointerEventData& eventData) {
  StopTween();
  snapping = false;
  RecyclingScroller::OnBeginDrag(eventData);
}

void Scroller_ZVM_Carousel::OnEndDrag(eng::PointerEventData& eventData) {
  const eng::ObjPtr<Scroller_ZVM_Carousel> self(this);
  RecyclingScroller::OnEndDrag(eventData);
  snapping = true;
  RefreshActiveCells();
  if (!self) return;
  // The call goes through a copy, because the action may replace the member or destroy the
  // carousel while it runs.
  const std::function<void()> action = onDragEndedAction;
  if (action) action();
}

void Scroller_ZVM_Carousel::OnPointerClick(eng::PointerEventData& eventData) {
  const std::function<void(eng::PointerEventData&)> action = onPointerClickAction;
  if (action) action(eventData);
}

void Scroller_ZVM_Carousel::OnSnapTweenEnded(bool tweenComplete, const TweenStep& step) {
  // Snapping goes off whether the tween completed or was cut short; the next drag end turns it on
  // again.
  snapping = false;
  RecyclingScroller::OnSnapTweenEnded(tweenComplete, step);
}

}  // namespace ZVM::Shell
