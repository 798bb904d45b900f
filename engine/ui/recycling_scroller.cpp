/*
 * Maps a scroll position to a range of cell indices and keeps one placed view for each index in
 * that range, drawing views from a pool. ReloadData must run first: it asks the source for sizes
 * and builds the table of cell starts that the index and position lookups read. After that
 * LateUpdate drives everything: it either advances a running jump or picks up where the scroll
 * view has moved the content, lays out the cells, tells the listeners and may start a snap. The
 * position itself is not stored apart from the content's anchored position; last_position_ serves
 * only to notice movement. Methods that call out hold an ObjPtr to the scroller and test it before
 * touching members again.
 */
#include "engine/ui/recycling_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace eng {

namespace recycling_scroller_detail {

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 / 5 is 0 but
// FloorDiv(-1, 5) is -1, and so Mod(-1, 5) is 4. Looping needs this for cells before the first
// one. b must not be 0; callers test count_ first.
int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int Mod(int a, int b) {
  return a - FloorDiv(a, b) * b;
}

const std::string& IdentifierOf(const RecyclingScrollerCell& cell) {
  return cell.cellIdentifier.empty() ? cell.GetSceneObject()->Name() : cell.cellIdentifier;
}

}  // namespace recycling_scroller_detail

using recycling_scroller_detail::FloorDiv;
using recycling_scroller_detail::Mod;

// Copies the settings and the two object references only. Source, delegate, listeners, loaded
// sizes, cells and any running jump start out empty, so a copy needs its own data source and a
// ReloadData.
RecyclingScroller::RecyclingScroller(const RecyclingScroller& other)
    : Cloneable<RecyclingScroller>(other),
      scrollDirection(other.scrollDirection),
      loop(other.loop),
      spacing(other.spacing),
      snapping(other.snapping),
      snapVelocityThreshold(other.snapVelocityThreshold),
      snapWatchOffset(other.snapWatchOffset),
      snapJumpToOffset(other.snapJumpToOffset),
      snapCellCenterOffset(other.snapCellCenterOffset),
      snapUseCellSpacing(other.snapUseCellSpacing),
      snapTweenType(other.snapTweenType),
      snapTweenTime(other.snapTweenTime),
      scroll_view_(other.scroll_view_),
      container_(other.container_) {}

void RecyclingScroller::RemapReferences(const ObjectRemap& remap) {
  remap.Remap(scroll_view_);
  remap.Remap(container_);
}

void RecyclingScroller::OnCreate() {
  Initialize();
}

// Keeps references that are already set, so it can run again; ReloadData does so when either one
// is missing. The container is the scroll view's own content if it has one, else a new child
// object.
void RecyclingScroller::Initialize() {
  SceneObject* object = GetSceneObject();
  if (!LayoutRect::Of(object)) object->AddComponent<LayoutRect>();
  if (!scroll_view_) scroll_view_ = object->GetOrAddComponent<ScrollView>();
  if (!container_) container_ = scroll_view_->Content();
  if (!container_) {
    SceneObject* content = SceneObject::Create("Container", object);
    container_ = content->AddComponent<LayoutRect>();
  }
  scroll_view_->SetContent(container_.Get());
  SizeContainer();
}

ScrollView* RecyclingScroller::scrollView() const {
  return scroll_view_.Get();
}
LayoutRect* RecyclingScroller::scrollRect() const {
  return LayoutRect::Of(GetSceneObject());
}
LayoutRect* RecyclingScroller::container() const {
  return container_.Get();
}

bool RecyclingScroller::HasValidLayout() const {
  return loaded_ && scroll_view_ && container_ && ScrollRectSize() > 0.0f;
}

float RecyclingScroller::ScrollRectSize() const {
  LayoutRect* rect = scrollRect();
  if (!rect) return 0.0f;
  Vector2 size = rect->Size();
  return Axis(size.x, size.y);
}

// round_ counts a gap after each cell. Three cells of 100 with spacing 10 make a round of 330;
// without looping the last gap leads nowhere, so the content is 320.
float RecyclingScroller::ContentSize() const {
  if (count_ == 0) return 0.0f;
  return loop ? round_ : round_ - spacing;
}

float RecyclingScroller::CellSize(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= count_) return 0.0f;
  return sizes_[static_cast<size_t>(dataIndex)];
}

// Takes indices outside the list as well. With three cells of 100 and spacing 10, cell 4 starts at
// 330 + 110 = 440 and cell -1 at -330 + 220 = -110.
float RecyclingScroller::CellStart(int cellIndex) const {
  if (count_ == 0) return 0.0f;
  return static_cast<float>(FloorDiv(cellIndex, count_)) * round_ +
         starts_[static_cast<size_t>(Mod(cellIndex, count_))];
}

float RecyclingScroller::MaxPosition() const {
  return std::max(0.0f, ContentSize() - ScrollRectSize());
}

int RecyclingScroller::DataIndexOf(int cellIndex) const {
  return count_ == 0 ? -1 : Mod(cellIndex, count_);
}

float RecyclingScroller::GetScrollPositionForCellViewIndex(int cellIndex) const {
  return CellStart(cellIndex);
}

// Finds the last cell that starts at or before the position, so a gap belongs to the cell in front
// of it: with starts 0, 110 and 220, position 105 gives cell 0. When looping with a round of 330,
// position -50 becomes 280 in round -1, which is cell -3 + 2 = -1.
int RecyclingScroller::GetCellViewIndexAtPosition(float position) const {
  if (count_ == 0) return -1;
  int round_index = 0;
  if (loop && round_ > 0.0f) {
    round_index = static_cast<int>(std::floor(position / round_));
    position -= static_cast<float>(round_index) * round_;
  }
  auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  int index = static_cast<int>(after - starts_.begin()) - 1;
  index = std::clamp(index, 0, count_ - 1);
  return round_index * count_ + index;
}

// The content moves against the scroll direction: left (negative x) for horizontal scrollers, up
// (positive y) for vertical ones. The velocity methods use the same signs.
float RecyclingScroller::ScrollPosition() const {
  LayoutRect* content = container_.Get();
  if (!content) return 0.0f;
  const Vector2& at = content->AnchoredPosition();
  return scrollDirection == Direction::Horizontal ? -at.x : at.y;
}

// Does not stop a running tween, since ScrollerUpdate calls this for each of its steps. The layout
// at the end calls the source and the delegate, so the scroller may be gone on return; callers
// that go on must check for that.
void RecyclingScroller::SetScrollPosition(float position) {
  LayoutRect* content = container_.Get();
  if (!content) return;
  if (!loop) position = std::clamp(position, 0.0f, MaxPosition());
  Vector2 at = content->AnchoredPosition();
  if (scrollDirection == Direction::Horizontal) {
    at.x = -position;
  } else {
    at.y = position;
  }
  content->SetAnchoredPosition(at);
  // A place set by code ends any inertia, as it does for the scroll view.
  StopScrolling();
  // Recorded so that the next update does not take this change for user movement, which would tell
  // the scrolled listeners and arm a snap. It must precede LayoutCells, after which the scroller
  // may no longer exist.
  last_position_ = position;
  LayoutCells();
}

float RecyclingScroller::LinearVelocity() const {
  ScrollView* view = scroll_view_.Get();
  if (!view) return 0.0f;
  return scrollDirection == Direction::Horizontal ? -view->Velocity().x : view->Velocity().y;
}

void RecyclingScroller::SetLinearVelocity(float velocity) {
  ScrollView* view = scroll_view_.Get();
  if (!view) return;
  view->SetVelocity(scrollDirection == Direction::Horizontal ? Vector2(-velocity, 0.0f)
                                                             : Vector2(0.0f, velocity));
}

void RecyclingScroller::StopScrolling() {
  if (ScrollView* view = scroll_view_.Get()) view->StopMovement();
}

bool RecyclingScroller::IsScrolling() const {
  return dragging_ || LinearVelocity() != 0.0f;
}

std::vector<RecyclingScrollerCell*> RecyclingScroller::ActiveCells() const {
  std::vector<RecyclingScrollerCell*> cells;
  for (const ObjPtr<RecyclingScrollerCell>& cell : active_) {
    if (RecyclingScrollerCell* live = cell.Get()) cells.push_back(live);
  }
  return cells;
}

// A looping list can show one data index in several cells at once; the first match in active_ is
// returned, which after a layout pass is the one with the lowest cell index.
RecyclingScrollerCell* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (const ObjPtr<RecyclingScrollerCell>& cell : active_) {
    if (cell && cell->dataIndex == dataIndex) return cell.Get();
  }
  return nullptr;
}

// Anchors and pivot sit on the leading edge, so the anchored position reads directly as the scroll
// position. The place along the axis is kept; the place across it is reset to 0.
void RecyclingScroller::SizeContainer() {
  LayoutRect* content = container_.Get();
  if (!content) return;
  const Vector2 at = content->AnchoredPosition();
  if (scrollDirection == Direction::Horizontal) {
    content->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {at.x, 0}, {ContentSize(), 0});
  } else {
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, at.y}, {0, ContentSize()});
  }
}

// Needs cellIndex and dataIndex set beforehand. A cell of size 100 starting at 110 gets its centre
// at 160, or at -160 when vertical, since y grows upwards. Across the axis it fills the container.
void RecyclingScroller::PlaceCell(RecyclingScrollerCell& cell) {
  LayoutRect* rect = LayoutRect::Of(cell.GetSceneObject());
  if (!rect) rect = cell.GetSceneObject()->AddComponent<LayoutRect>();
  if (cell.GetSceneObject()->Parent() != container_->GetSceneObject()) {
    cell.GetSceneObject()->SetParent(container_->GetSceneObject(), false);
  }
  const float start = CellStart(cell.cellIndex);
  const float size = CellSize(cell.dataIndex);
  // Centred pivots: a cell's place is its centre's.
  if (scrollDirection == Direction::Horizontal) {
    rect->SetLayout({0, 0}, {0, 1}, {0.5f, 0.5f}, {start + size * 0.5f, 0}, {size, 0});
  } else {
    rect->SetLayout({0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -(start + size * 0.5f)}, {0, size});
  }
}

RecyclingScrollerCell* RecyclingScroller::GetCellView(const RecyclingScrollerCell& cellTemplate) {
  const std::string& identifier = recycling_scroller_detail::IdentifierOf(cellTemplate);
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    RecyclingScrollerCell* cell = it->Get();
    if (cell && cell->cellIdentifier == identifier) {
      recycled_.erase(it);
      cell->GetSceneObject()->SetActive(true);
      return cell;
    }
  }
  SceneObject* parent = container_ ? container_->GetSceneObject() : GetSceneObject();
  RecyclingScrollerCell* cell = InstantiateComponent(&cellTemplate, parent);
  if (!cell) return nullptr;
  // The pool search compares this field directly, so a copy of a template with an empty identifier
  // must carry the resolved name or it would not be found again.
  cell->cellIdentifier = identifier;
  cell->GetSceneObject()->SetActive(true);
  return cell;
}

// The caller must already have taken the cell out of active_. cellIndex keeps its old value, so
// the delegate can still tell which cell went away, while dataIndex is already -1.
void RecyclingScroller::Recycle(RecyclingScrollerCell& cell) {
  cell.active = false;
  cell.dataIndex = -1;
  cell.GetSceneObject()->SetActive(false);
  recycled_.emplace_back(&cell);
}

// Views whose cell index stays in range are left untouched. Returning true only means the scroller
// still exists; it is also the result when there was no valid layout or source to work with.
bool RecyclingScroller::LayoutCells() {
  const ObjPtr<RecyclingScroller> self(this);
  if (!HasValidLayout() || !data_source_) return true;
  const float position = ScrollPosition();
  int first = GetCellViewIndexAtPosition(position);
  // The small step back keeps out a cell that starts exactly at the trailing edge: a view of 220
  // at position 0 ends at 219.999, so a cell starting at 220 is not created yet.
  int last = GetCellViewIndexAtPosition(position + ScrollRectSize() - 0.001f);
  // Cells out of sight go back to the pool first, so that their views serve the new ones.
  std::vector<ObjPtr<RecyclingScrollerCell>> gone;
  std::vector<ObjPtr<RecyclingScrollerCell>> kept;
  for (const ObjPtr<RecyclingScrollerCell>& cell : active_) {
    if (!cell) continue;
    if (cell->cellIndex < first || cell->cellIndex > last) {
      gone.push_back(cell);
    } else {
      kept.push_back(cell);
    }
  }
  active_ = kept;
  for (const ObjPtr<RecyclingScrollerCell>& cell : gone) {
    // An earlier delegate call may have destroyed this view.
    if (!cell) continue;
    Recycle(*cell);
    if (delegate_) {
      delegate_->CellViewVisibilityChanged(*this, *cell);
      if (!self) return false;
    }
  }
  for (int k = first; k <= last; ++k) {
    bool shown = std::any_of(
        active_.begin(), active_.end(),
        [k](const ObjPtr<RecyclingScrollerCell>& cell) { return cell && cell->cellIndex == k; });
    if (shown) continue;
    ObjPtr<RecyclingScrollerCell> cell(data_source_->GetCellView(*this, DataIndexOf(k), k));
    if (!self) return false;
    // A null view leaves the cell empty for now; as it does not enter active_, the next pass asks
    // the source for it again.
    if (!cell || !data_source_) continue;
    // A view handed out twice in one pass (the source gave an active one) moves to this cell.
    std::erase_if(active_,
                  [&](const ObjPtr<RecyclingScrollerCell>& other) { return other == cell; });
    // A source may also return a view that it remembered and that is waiting in the pool. Left
    // there, GetCellView could hand it out a second time while it is on show.
    std::erase_if(recycled_,
                  [&](const ObjPtr<RecyclingScrollerCell>& other) { return other == cell; });
    cell->dataIndex = DataIndexOf(k);
    cell->cellIndex = k;
    cell->active = true;
    cell->GetSceneObject()->SetActive(true);
    PlaceCell(*cell);
    active_.push_back(cell);
    if (delegate_) {
      delegate_->CellViewVisibilityChanged(*this, *cell);
      if (!self) return false;
    }
  }
  // New cells were appended, so scrolling back leaves lower indices at the end. ActiveCells relies
  // on this order.
  std::sort(active_.begin(), active_.end(),
            [](const ObjPtr<RecyclingScrollerCell>& a, const ObjPtr<RecyclingScrollerCell>& b) {
              return (a ? a->cellIndex : 0) < (b ? b->cellIndex : 0);
            });
  return true;
}

// Sizes are gathered in a local list first, so calls the source makes back into the scroller still
// see the old table whole. Every view is recycled and asked for again, and the delegate is not
// told of that recycling.
void RecyclingScroller::ReloadData(float scrollPositionFactor) {
  const ObjPtr<RecyclingScroller> self(this);
  if (!scroll_view_ || !container_) Initialize();
  ScrollView* view = scroll_view_.Get();
  view->SetHorizontal(scrollDirection == Direction::Horizontal);
  view->SetVertical(scrollDirection == Direction::Vertical);
  // The content is only one round long, yet the position of a looping list must be free to leave
  // that range.
  if (loop) view->SetMovementType(ScrollView::MovementType::Unrestricted);
  int count = data_source_ ? std::max(0, data_source_->GetNumberOfCells(*this)) : 0;
  if (!self) return;
  std::vector<float> sizes;
  for (int i = 0; i < count && data_source_; ++i) {
    sizes.push_back(std::max(0.0f, data_source_->GetCellViewSize(*this, i)));
    if (!self) return;
  }
  // The source may have been cleared during the loop; only the sizes received count.
  count = static_cast<int>(sizes.size());
  // The running jump's target was worked out from the old sizes.
  StopTween();
  count_ = count;
  sizes_ = std::move(sizes);
  starts_.clear();
  float at = 0.0f;
  for (float size : sizes_) {
    starts_.push_back(at);
    at += size + spacing;
  }
  round_ = at;
  // A list whose cells take no room cannot be laid out in sight.
  if (round_ <= 0.0f) count_ = 0;
  const std::vector<ObjPtr<RecyclingScrollerCell>> shown = active_;
  active_.clear();
  for (const ObjPtr<RecyclingScrollerCell>& cell : shown) {
    if (cell) Recycle(*cell);
  }
  // Must be set before SetScrollPosition, whose layout pass does nothing until data counts as
  // loaded.
  loaded_ = true;
  SizeContainer();
  // With a content of 320 in a view of 200, factor 0.5 gives 0.5 * 120 = 60; looping over a round
  // of 330 it gives 165.
  const float length = loop ? round_ : MaxPosition();
  SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * length);
}

void RecyclingScroller::RefreshActiveCells() {
  const ObjPtr<RecyclingScroller> self(this);
  // A copy, because refreshing a cell may change active_.
  const std::vector<ObjPtr<RecyclingScrollerCell>> cells = active_;
  for (const ObjPtr<RecyclingScrollerCell>& cell : cells) {
    if (cell) cell->RefreshCellView();
    if (!self) return;
  }
}

// Drops the jump together with its callbacks: a stopped jump calls neither its completion callback
// nor the snapped event.
void RecyclingScroller::StopTween() {
  tweening_ = false;
  jump_ = Jump();
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing, ScrollerTween tween, float tweenTime,
                                        std::function<void()> jumpComplete, TweenStep step) {
  // jumpComplete is not called on this path.
  if (!HasValidLayout() || count_ == 0) return;
  dataIndex = std::clamp(dataIndex, 0, count_ - 1);
  int cellIndex = dataIndex;
  if (loop) {
    // The copy of the cell nearest to where the view is now.
    const float position = ScrollPosition();
    const int round_index = static_cast<int>(std::floor(position / round_));
    float best = Mathf::Infinity;
    // Compares the copies in the current round and its two neighbours. With three cells, a round
    // of 330 and position 320, data index 0 has copies at -330, 0 and 330; the last is only 10
    // away, so cell 3 is chosen.
    for (int r = round_index - 1; r <= round_index + 1; ++r) {
      const int candidate = r * count_ + dataIndex;
      const float distance =
          std::fabs(JumpTarget(candidate, scrollerOffset, cellOffset, useSpacing) - position);
      if (distance < best) {
        best = distance;
        cellIndex = candidate;
      }
    }
  }
  JumpToCellIndex(cellIndex, scrollerOffset, cellOffset, useSpacing, tween, tweenTime, false,
                  std::move(jumpComplete), std::move(step));
}

// With cells of 100, spacing 10, a view of 200 and both offsets 0.5, cell 1 gives 110 + 55 - 100 =
// 65. Cell 0 gives -45, which becomes 0 unless looping, so cells near the ends may not reach the
// wanted point.
float RecyclingScroller::JumpTarget(int cellIndex, float scrollerOffset, float cellOffset,
                                    bool useSpacing) const {
  const float extent = CellSize(DataIndexOf(cellIndex)) + (useSpacing ? spacing : 0.0f);
  const float target =
      CellStart(cellIndex) + cellOffset * extent - scrollerOffset * ScrollRectSize();
  return loop ? target : std::clamp(target, 0.0f, MaxPosition());
}

bool RecyclingScroller::JumpToCellIndex(int cellIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing, ScrollerTween tween, float tweenTime,
                                        bool snap, std::function<void()> complete, TweenStep step) {
  const ObjPtr<RecyclingScroller> self(this);
  const float target = JumpTarget(cellIndex, scrollerOffset, cellOffset, useSpacing);
  StopTween();
  StopScrolling();
  // The jump is built in a local, so on the immediate path its callbacks outlive a scroller
  // destroyed by the layout or the step.
  Jump jump;
  jump.from = ScrollPosition();
  jump.to = target;
  jump.time = tweenTime;
  jump.ease = tween.ease;
  jump.snap = snap;
  jump.complete = std::move(complete);
  jump.step = std::move(step);
  if (tween.immediate || tweenTime <= 0.0f) {
    SetScrollPosition(target);
    if (!self) return false;
    if (jump.step) {
      jump.step(target);
      if (!self) return false;
    }
    return FinishJump(std::move(jump));
  }
  // The first eased step comes with the next ScrollerUpdate, not here.
  jump_ = std::move(jump);
  tweening_ = true;
  return true;
}

// Takes the jump by value and clears tweening_ first, so that a callback may start a new jump
// without this one disturbing it. The snapped event comes before the completion callback.
bool RecyclingScroller::FinishJump(Jump jump) {
  const ObjPtr<RecyclingScroller> self(this);
  tweening_ = false;
  if (jump.snap) {
    OnSnapTweenEnded(true, jump.step);
    if (!self) return false;
  }
  if (jump.complete) {
    jump.complete();
    if (!self) return false;
  }
  return true;
}

void RecyclingScroller::Snap(TweenStep step) {
  SnapNow(std::move(step));
}

// Passes on the cell index rather than the data index, so a looping list settles on the very copy
// under the watch point. At position 65 in a view of 200 the watch point is 165, which with starts
// 0, 110 and 220 is cell 1.
void RecyclingScroller::SnapNow(TweenStep step) {
  if (!HasValidLayout() || count_ == 0) return;
  StopScrolling();
  const int cellIndex =
      GetCellViewIndexAtPosition(ScrollPosition() + snapWatchOffset * ScrollRectSize());
  JumpToCellIndex(cellIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing,
                  snapTweenType, snapTweenTime, true, {}, std::move(step));
}

void RecyclingScroller::OnSnapTweenEnded(bool /*tweenComplete*/, const TweenStep& /*step*/) {
  const ObjPtr<RecyclingScroller> self(this);
  // Without this a scroller at rest would snap again in each update.
  moved_since_snap_ = false;
  // Looked up again from where the view came to rest, since the target may have been clamped.
  const int cellIndex =
      GetCellViewIndexAtPosition(ScrollPosition() + snapWatchOffset * ScrollRectSize());
  const int dataIndex = DataIndexOf(cellIndex);
  const std::vector<SnappedListener> listeners = snapped_;
  for (const SnappedListener& listener : listeners) {
    ObjPtr<RecyclingScrollerCell> cell(nullptr);
    // Searched anew for each listener, as the one before may have changed the active cells.
    for (const ObjPtr<RecyclingScrollerCell>& active : active_) {
      if (active && active->cellIndex == cellIndex) cell = active;
    }
    CatchAndLog([&] { listener(*this, cellIndex, dataIndex, cell.Get()); });
    if (!self) return;
  }
}

void RecyclingScroller::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  dragging_ = true;
  StopTween();
}

void RecyclingScroller::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  dragging_ = false;
  // Set even if the drag ended where it began, so that releasing always arms a snap.
  moved_since_snap_ = true;
}

void RecyclingScroller::LateUpdate() {
  ScrollerUpdate();
}

void RecyclingScroller::ScrollerUpdate() {
  const ObjPtr<RecyclingScroller> self(this);
  if (!HasValidLayout()) return;
  if (tweening_) {
    // Unscaled time lets jumps run on while the game's time scale is 0.
    jump_.elapsed += Time::UnscaledDeltaTime();
    const float t = jump_.time > 0.0f ? std::min(1.0f, jump_.elapsed / jump_.time) : 1.0f;
    // Not clamped, so an ease that overshoots can pass the target; SetScrollPosition still holds
    // lists that do not loop within their range.
    const float position = Mathf::LerpUnclamped(jump_.from, jump_.to, EvaluateEase(jump_.ease, t));
    StopScrolling();
    SetScrollPosition(position);
    if (!self) return;
    if (!NotifyScrolled(position)) return;
    // Copied because the callback may stop the tween or start another jump, which would replace
    // the function while it runs.
    const TweenStep step = jump_.step;
    if (step) {
      step(position);
      if (!self) return;
    }
    if (tweening_ && t >= 1.0f) {
      // Moved out and reset before the callbacks run, so that a jump started by them is not
      // overwritten.
      Jump done = std::move(jump_);
      jump_ = Jump();
      if (!FinishJump(std::move(done))) return;
    }
    return;
  }
  const float position = ScrollPosition();
  const bool moved = position != last_position_;
  if (moved) {
    moved_since_snap_ = true;
    last_position_ = position;
  }
  // Runs even without movement, so a change in the view's size brings in or removes cells.
  if (!LayoutCells()) return;
  if (moved && !NotifyScrolled(position)) return;
  // With the default threshold of 100, a list released at 250 units per second coasts until it
  // drops below 100 and then snaps.
  if (snapping && !dragging_ && moved_since_snap_ &&
      std::fabs(LinearVelocity()) < snapVelocityThreshold)
    SnapNow({});
}

// ---- The range in sight and positions by data index ----

int RecyclingScroller::ActiveCellStartDataIndex() const {
  if (!HasValidLayout()) return -1;
  return DataIndexOf(GetCellViewIndexAtPosition(ScrollPosition()));
}

int RecyclingScroller::ActiveCellEndDataIndex() const {
  if (!HasValidLayout()) return -1;
  return DataIndexOf(GetCellViewIndexAtPosition(ScrollPosition() + ScrollRectSize() - 0.001f));
}

// Answers for round 0 and does not clamp to the scrollable range. The trailing edge leaves out the
// spacing: a cell of 100 starting at 110 ends at 210.
float RecyclingScroller::GetScrollPositionForDataIndex(int dataIndex, bool beforeCell) const {
  if (dataIndex < 0 || dataIndex >= count_) return 0.0f;
  const float start = CellStart(dataIndex);
  return beforeCell ? start : start + CellSize(dataIndex);
}

// Goes through a copy, so a listener may add or clear listeners; such changes take effect from the
// next call.
bool RecyclingScroller::NotifyScrolled(float position) {
  if (scrolled_.empty()) return true;
  const ObjPtr<RecyclingScroller> self(this);
  const std::vector<ScrolledListener> listeners = scrolled_;
  for (const ScrolledListener& listener : listeners) {
    if (listener) listener(*this, position);
    if (!self) return false;
  }
  return true;
}

}  // namespace eng
