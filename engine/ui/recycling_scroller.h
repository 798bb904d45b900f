// A scroller for long lists that keeps views only for the cells in sight. A data source
// gives the number of cells, each cell's size along the scroll axis and, for each cell that
// comes into sight, a view (usually a recycled one from GetCellView). Cells that leave the
// view are deactivated and kept for reuse.
//
// It sits on an object with a ScrollView (added when missing), whose content it owns: drags,
// inertia and wheel scrolling are the view's; the scroller turns the content's place into a
// scroll position (0 = the first cell's leading edge at the view's leading edge: left for
// horizontal scrollers, top for vertical ones) and lays out the cells for it.
//
// Looping scrollers repeat the list without end: cell indices run over all integers (cell
// index k shows data index k mod count) and the position is unbounded. Others clamp the
// position to the list's length, as the scroll view's movement type says.
//
// Snapping: while on, a scroller at rest below the snap velocity threshold that has moved
// since the last snap tweens the cell under its watch point to its jump-to point; Snap does
// so at once. The snapped event follows the end of each snap tween.
//
// Jumps tween the position (or set it at once for an immediate tween), calling a per-step
// callback after each step; a drag or another jump stops a running one.
//
// Data-source calls, the snapped event and tween callbacks may destroy the scroller or its
// object (even at once): the scroller touches nothing of itself after one whose call-out
// left it destroyed. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {

class LayoutRect;
class ScrollView;
class RecyclingScroller;

// The base of cell views. dataIndex and cellIndex are those of the cell it shows while
// active; recycled views are inactive.
class RecyclingScrollerCell : public Cloneable<RecyclingScrollerCell> {
 public:
  RecyclingScrollerCell() = default;

  // Views are recycled by identifier; empty: the template's object name.
  std::string cellIdentifier;
  int dataIndex = -1;
  int cellIndex = 0;
  bool active = false;

  // Called by RefreshActiveCells: show the data again.
  virtual void RefreshCellView() {}
};

class IRecyclingScrollerDataSource {
 public:
  virtual ~IRecyclingScrollerDataSource() = default;
  virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
  virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
  virtual RecyclingScrollerCell* GetCellView(RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) = 0;
};

// Told when a cell view comes into sight (active) or goes (recycled).
class IRecyclingScrollerDelegate {
 public:
  virtual ~IRecyclingScrollerDelegate() = default;
  virtual void CellViewVisibilityChanged(RecyclingScroller& /*scroller*/,
                                         RecyclingScrollerCell& /*cell*/) {}
};

// How a jump or snap moves: at once, or eased over its time.
struct ScrollerTween {
  bool immediate = false;
  Ease ease = Ease::Linear;
  static ScrollerTween Immediate() { return {true, Ease::Linear}; }
  static ScrollerTween Eased(Ease ease) { return {false, ease}; }
};

class RecyclingScroller : public Cloneable<RecyclingScroller>,
                          public IBeginDragHandler,
                          public IEndDragHandler,
                          public IPointerClickHandler {
 public:
  enum class Direction { Horizontal, Vertical };
  // Called after each step of a tween with the new scroll position.
  using TweenStep = std::function<void(float position)>;
  // The snapped cell's cell index, data index and view (null when out of sight).
  using SnappedListener =
      std::function<void(RecyclingScroller&, int cellIndex, int dataIndex, RecyclingScrollerCell*)>;

  RecyclingScroller() = default;
  RecyclingScroller(const RecyclingScroller& other);

  // Set before the first reload.
  Direction scrollDirection = Direction::Horizontal;
  bool loop = false;
  float spacing = 0.0f;

  bool snapping = false;
  float snapVelocityThreshold = 100.0f;
  // Fractions of the view (watch, jump-to) and of the cell (cell centre) along the axis.
  float snapWatchOffset = 0.5f;
  float snapJumpToOffset = 0.5f;
  float snapCellCenterOffset = 0.5f;
  bool snapUseCellSpacing = true;
  ScrollerTween snapTweenType = ScrollerTween::Eased(Ease::Linear);
  float snapTweenTime = 0.3f;

  IRecyclingScrollerDataSource* dataSource() const { return data_source_; }
  void SetDataSource(IRecyclingScrollerDataSource* source) { data_source_ = source; }
  IRecyclingScrollerDelegate* scrollerDelegate() const { return delegate_; }
  void SetScrollerDelegate(IRecyclingScrollerDelegate* value) { delegate_ = value; }

  ScrollView* scrollView() const;
  LayoutRect* scrollRect() const;
  LayoutRect* container() const;

  // Asks the data source again and lays out the cells at factor × the scrollable length.
  void ReloadData(float scrollPositionFactor = 0.0f);
  // Calls RefreshCellView on every active cell.
  void RefreshActiveCells();
  // A recycled view made from the template (same identifier), or a new copy of it; active,
  // under the scroller's container.
  RecyclingScrollerCell* GetCellView(const RecyclingScrollerCell& cellTemplate);

  int NumberOfCells() const { return count_; }
  // Data has been loaded and the view has a size along the axis.
  bool HasValidLayout() const;
  float ScrollRectSize() const;
  // The length of all cells with their spacing (one round for looping scrollers).
  float ContentSize() const;
  float ScrollPosition() const;
  // Also stops the scroll view's inertia.
  void SetScrollPosition(float position);
  // Along the axis, in position units per second (positive: the position grows).
  float LinearVelocity() const;
  void SetLinearVelocity(float velocity);
  void StopScrolling();
  bool IsDragging() const { return dragging_; }
  // Dragged, or still moving by inertia.
  bool IsScrolling() const;
  bool IsTweening() const { return tweening_; }

  // The cell index under a position (clamped to the list unless looping); −1 without cells.
  int GetCellViewIndexAtPosition(float position) const;
  int DataIndexOf(int cellIndex) const;
  // The position of a cell's leading edge.
  float GetScrollPositionForCellViewIndex(int cellIndex) const;
  // The active cell views, by cell index.
  std::vector<RecyclingScrollerCell*> ActiveCells() const;
  RecyclingScrollerCell* GetCellViewAtDataIndex(int dataIndex) const;

  // Moves so that the point cellOffset (fraction of the cell) of the data index's cell sits
  // at scrollerOffset (fraction of the view); with useSpacing the spacing counts as part of
  // the cell. Looping scrollers go to the nearest such cell.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                       bool useSpacing = true, ScrollerTween tween = ScrollerTween::Immediate(),
                       float tweenTime = 0.0f, std::function<void()> jumpComplete = {},
                       TweenStep step = {});
  // Snaps now (whatever the velocity), the step callback after each step of its tween.
  void Snap(TweenStep step = {});
  void StopTween();

  void AddSnappedListener(SnappedListener listener) { snapped_.push_back(std::move(listener)); }
  void ClearSnappedListeners() { snapped_.clear(); }

  // ---- The range in sight and positions by data index ----
  // The data indices of the first and last cells the view covers now (edge cells covered in
  // part included); -1 for both without cells or a valid layout.
  int ActiveCellStartDataIndex() const;
  int ActiveCellEndDataIndex() const;
  // The scroll position of the leading edge of the data index's cell (beforeCell), else of
  // its trailing edge; 0 outside the list.
  float GetScrollPositionForDataIndex(int dataIndex, bool beforeCell) const;
  // Told with the new position whenever the position changes in an update (drags, inertia,
  // jump steps).
  using ScrolledListener = std::function<void(RecyclingScroller&, float position)>;
  void AddScrolledListener(ScrolledListener listener) { scrolled_.push_back(std::move(listener)); }
  void ClearScrolledListeners() { scrolled_.clear(); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // Clicks that finish a drag come with data.dragging set.
  void OnPointerClick(PointerEventData& /*data*/) override {}

 protected:
  // Creation step (from OnCreate): finds or adds the scroll view and the container.
  virtual void Initialize();
  // Per-frame step (from LateUpdate): tweens, snapping, layout.
  virtual void ScrollerUpdate();
  // The end of a snap tween: raises the snapped event.
  virtual void OnSnapTweenEnded(bool tweenComplete, const TweenStep& step);

  void OnCreate() override;
  void LateUpdate() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  struct Jump {
    float from = 0.0f;
    float to = 0.0f;
    float time = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    bool snap = false;
    std::function<void()> complete;
    TweenStep step;
  };
  float Axis(float x, float y) const { return scrollDirection == Direction::Horizontal ? x : y; }
  float CellSize(int dataIndex) const;
  float CellStart(int cellIndex) const;
  float MaxPosition() const;
  // Lays out the cells in sight; false when a call-out destroyed the scroller.
  bool LayoutCells();
  void SizeContainer();
  void PlaceCell(RecyclingScrollerCell& cell);
  void Recycle(RecyclingScrollerCell& cell);
  // The position that puts the cell's offset point at the view's offset point.
  float JumpTarget(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
  // Starts a jump to a cell index; false when a call-out destroyed the scroller.
  bool JumpToCellIndex(int cellIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                       ScrollerTween tween, float tweenTime, bool snap,
                       std::function<void()> complete, TweenStep step);
  void SnapNow(TweenStep step);
  // Runs the end of a jump; false when a call-out destroyed the scroller.
  bool FinishJump(Jump jump);

  ObjPtr<ScrollView> scroll_view_;
  ObjPtr<LayoutRect> container_;
  IRecyclingScrollerDataSource* data_source_ = nullptr;
  IRecyclingScrollerDelegate* delegate_ = nullptr;
  std::vector<SnappedListener> snapped_;
  std::vector<ScrolledListener> scrolled_;
  // Tells the scrolled listeners; false when one destroyed the scroller.
  bool NotifyScrolled(float position);
  int count_ = 0;
  bool loaded_ = false;
  std::vector<float> sizes_;
  std::vector<float> starts_;  // leading edge of each data index within one round
  float round_ = 0.0f;
  std::vector<ObjPtr<RecyclingScrollerCell>> active_;
  std::vector<ObjPtr<RecyclingScrollerCell>> recycled_;
  bool dragging_ = false;
  bool tweening_ = false;
  Jump jump_;
  bool moved_since_snap_ = false;
  float last_position_ = 0.0f;
  bool laid_out_ = false;
};

}  // namespace eng
