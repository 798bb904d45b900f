// A ranked list of leaderboard entries on the recycling scroller, with two features of its
// own: a floating copy of the human's row that stays at the top or bottom edge while the real
// row is out of view (and sits over it while in view), and an animated rank change in which
// the human's row travels from its old place to its new one, the rows it passes make room and
// the list scrolls along when the destination is off-screen. A concrete leaderboard supplies
// the row size, the row views and the floating row's template; its owner drives DoFirstUpdate
// and DoUpdate.
//
// The completion of a rank change may destroy the list: nothing of it is touched after.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/kvx_interfaces.h"
#include "meta/leagues/leagues/base_zvm_leaderboard_entry.h"
#include "meta/leagues/leagues/base_zvm_leaderboard_scroller_cell_view.h"

namespace ZVM::Leagues {

// Each update takes one of two paths, chosen by whether rankChangeAnimationStateData exists.
// Without it the floating row is placed over the human's row or on an edge; with it the rank
// change advances. A change runs through Prepare, which shows the old order, Perform, which may
// start a scroll and sets the end callbacks, and then updates until the floating row reaches its
// destination, where the new order is put back. Calls that can run outside code are followed by a
// check of a guarded pointer to the list.
template <class DataType, class CellViewType>
class Base_ZVM_Leaderboard_Scroller : public eng::Behaviour,
                                      public eng::IRecyclingScrollerDataSource,
                                      public eng::IRecyclingScrollerDelegate,
                                      public virtual KVX::KVXIUpdatable {
  static_assert(std::is_base_of_v<Base_ZVM_Leaderboard_Entry, DataType>,
                "entries derive from the leaderboard entry");
  static_assert(std::is_base_of_v<Base_ZVM_Leaderboard_Scroller_Cell_View, CellViewType>,
                "rows derive from the leaderboard row view");

 public:
  using Direction = eng::RecyclingScroller::Direction;
  using Action = std::function<void()>;

  struct Data_ZVM_Leaderboard_Scroller_Rank_Change_Animation_State {
    int32_t prevLeaderboardRankIndex = 0;
    int32_t newLeaderboardRankIndex = 0;
    // The old order is shown while the change runs; the new one is kept here until the cleanup
    // puts it back.
    std::vector<DataType> prevLeaderboardData;
    std::vector<DataType> newLeaderboardData;
    // Counts from the first update after the state is created, while the timer below starts when
    // the destination comes into view. Their difference is the moment at which it did.
    float totalElapsedTime = 0.0f;
    bool destinationVisible = false;
    float elapsedTimeSinceDestinationBecameVisible = 0.0f;
    bool includeScrollerTween = false;
    // Stays 0 when the destination is already in view and no scroll is needed.
    float scrollDuration = 0.0f;
    // The completion runs before the cleanup. It calls the owner's callback, which may destroy the
    // list, so the cleanup checks for the list first.
    Action onAnimationComplete;
    Action onAnimationCleanup;
  };

  float RANK_CHANGE_MAX_SCROLL_DURATION = 1.2f;
  float RANK_CHANGE_SCROLL_SPEED_CELLS_PER_SECOND = 6.0f;
  // The shortest time the floating row takes once the destination is in view; it takes longer when
  // more scroll time than this is left.
  float RANK_CHANGE_MOVE_TO_DESTINATION_DURATION = 0.6f;
  float RANK_CHANGE_SPACE_EXPAND_DURATION = 0.2f;
  float RANK_CHANGE_ANIMATION_TARGET_SCROLLER_OFFSET = 0.5f;

  eng::ObjPtr<eng::RecyclingScroller> scroller;
  // Empty until data is set. Missing data and an empty list both give zero cells.
  std::optional<std::vector<DataType>> leaderboardData;
  eng::ObjPtr<eng::LayoutRect> floatingPlayerCellViewContainer;
  eng::ObjPtr<CellViewType> floatingPlayerCellView;
  // With a lock off, the floating row is not held on that edge and follows the real row for as
  // long as that row has a cell.
  bool lockFloatingPlayerCellViewOnTop = true;
  bool lockFloatingPlayerCellViewOnBottom = true;
  bool floatingPlayerEntryEnabled = true;
  bool isPerformingRankChangeAnimation = false;
  std::shared_ptr<Data_ZVM_Leaderboard_Scroller_Rank_Change_Animation_State>
      rankChangeAnimationStateData;
  // The scroll listener gets no time of its own, so it uses the delta of the latest DoUpdate.
  KVX::KVXTimeVals cachedDeltaTimeForFrame;
  // Called with the old and new index of the whole change, not with the row just passed. Passing
  // several rows within one update gives one call.
  std::function<void(int32_t, int32_t)> onCellPassedDuringRankChangeAnimation;
  int32_t lastCellIndexPassedDuringRankChangeAnimation = 0;

  // ---- What a concrete leaderboard supplies ----
  float GetCellViewSize(eng::RecyclingScroller& argScroller, int dataIndex) override = 0;
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& argScroller, int dataIndex,
                                          int cellIndex) override = 0;
  virtual const CellViewType* GetPlayerCellViewPrefab() = 0;

  // ---- Life cycle ----
  void Init() { InitScroller(); }
  void DoFirstUpdate() override {}
  // The time is cached before the early return because, while the scroller moves, the scroll
  // listener runs the update with it. Updating here as well would advance the animation twice in a
  // frame.
  void DoUpdate(KVX::KVXTimeVals timeVals) override {
    if (!IsActiveAndEnabled()) return;
    cachedDeltaTimeForFrame = timeVals;
    eng::RecyclingScroller* s = scroller.Get();
    if (s == nullptr || s->IsScrolling() || s->IsTweening()) return;
    UpdateElements(timeVals);
  }

  virtual void InitScroller() {
    eng::RecyclingScroller* s = scroller.Get();
    if (s == nullptr) return;
    s->SetDataSource(this);
    s->SetScrollerDelegate(this);
    const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
    s->AddScrolledListener([self](eng::RecyclingScroller&, float) {
      if (self) self->OnScrollerScrollRectValueChanged();
    });
    eng::LayoutRect* viewport = s->scrollRect();
    if (viewport == nullptr) return;
    // The floating row's container: the viewport's place and size, drawn above the list.
    eng::SceneObject* containerObject = eng::SceneObject::Create(
        "[Floating Player Cell View Container]", viewport->GetSceneObject()->Parent());
    auto* container = containerObject->AddComponent<eng::LayoutRect>();
    container->SetLayout(viewport->AnchorMin(), viewport->AnchorMax(), viewport->Pivot(),
                         viewport->AnchoredPosition(), viewport->SizeDelta());
    container->GetTransform()->SetAsLastSibling();
    floatingPlayerCellViewContainer = container;
    if (const CellViewType* prefab = GetPlayerCellViewPrefab()) {
      // Creating the row can run other code, so the list's own existence is checked before the row
      // is stored.
      CellViewType* row = eng::InstantiateComponent(prefab, containerObject, false);
      if (!self) return;
      floatingPlayerCellView = row;
      if (row != nullptr) {
        row->GetSceneObject()->SetActive(true);
        row->GetTransform()->SetAsLastSibling();
        // Minus one means no entry yet; RefreshLeaderboardCellView ignores it until
        // SetLeaderboardData gives a real index.
        row->dataIndex = -1;
        // GetCellViewSize is asked here for index -1, and after SetLeaderboardData for the list's
        // size when no entry is human. An implementation has to answer both without reading an
        // entry.
        UpdateFloatingPlayerCellViewSizeForDataIndex(-1);
        if (eng::LayoutRect* rect = FloatingRect()) {
          const eng::Vector2 pivot = AlignmentPivot();
          // Both anchors sit on the near edge, which is the point EdgeTarget measures its vertical
          // values from.
          rect->SetAnchorMin(pivot);
          rect->SetAnchorMax(pivot);
        }
      }
    }
    RefreshScroller();
  }

  // With missing or empty data nothing is reloaded, so the scroller keeps the cells it has.
  virtual void RefreshScroller() {
    eng::RecyclingScroller* s = scroller.Get();
    if (s != nullptr && leaderboardData && !leaderboardData->empty()) s->ReloadData(0.0f);
  }

  int GetNumberOfCells(eng::RecyclingScroller&) override {
    return leaderboardData ? static_cast<int>(leaderboardData->size()) : 0;
  }

  // ---- Data ----
  void SetLeaderboardData(std::vector<DataType> list) {
    // Only the floating row is refreshed here. The list's own rows take the new data when the
    // caller reloads the scroller or refreshes its active cells.
    leaderboardData = std::move(list);
    if (CellViewType* row = floatingPlayerCellView.Get()) {
      row->dataIndex = GetHumanPlayerLeaderboardEntryIndexForLeaderboard(*leaderboardData);
      UpdateFloatingPlayerCellViewSizeForDataIndex(row->dataIndex);
      RefreshLeaderboardCellView(*row);
    }
  }
  int32_t GetHumanPlayerLeaderboardEntryIndex() const {
    return leaderboardData ? GetHumanPlayerLeaderboardEntryIndexForLeaderboard(*leaderboardData)
                           : 0;
  }
  // Without a human entry the answer is the list's size, one past the last index. The position
  // update then treats the human as below the view, and RefreshLeaderboardCellView skips that
  // index.
  static int32_t GetHumanPlayerLeaderboardEntryIndexForLeaderboard(
      const std::vector<DataType>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].isHuman()) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(list.size());
  }

  // Gives a row its entry, its alpha (the human's real row is invisible while the floating
  // copy shows it) and its rank-change offset.
  virtual void RefreshLeaderboardCellView(Base_ZVM_Leaderboard_Scroller_Cell_View& cellView) {
    if (!leaderboardData || cellView.dataIndex < 0 ||
        cellView.dataIndex >= static_cast<int>(leaderboardData->size())) {
      return;
    }
    cellView.SetData((*leaderboardData)[static_cast<std::size_t>(cellView.dataIndex)]);
    // The row is recognised by identity, not by index, because the floating copy and the real row
    // have the same dataIndex.
    const bool floating = &cellView == static_cast<Base_ZVM_Leaderboard_Scroller_Cell_View*>(
                                           floatingPlayerCellView.Get());
    const bool hidden = cellView.dataIndex == GetHumanPlayerLeaderboardEntryIndex() && !floating &&
                        floatingPlayerEntryEnabled;
    cellView.SetCanvasGroupAlpha(hidden ? 0.0f : 1.0f);
    if (!floating) {
      // Rows are recycled, so the offset is also written as zero outside a rank change; otherwise
      // a row could keep the shift of an earlier animation. The floating row is left out because
      // its whole rectangle is moved instead.
      cellView.SetContentAnchoredPositionOffset(
          isPerformingRankChangeAnimation
              ? GetCellViewAnchoredPositionOffsetForRankChangeAnimation(cellView.dataIndex)
              : eng::Vector2(0.0f, 0.0f));
    }
  }

  virtual void OnCellViewVisibilityChanged(Base_ZVM_Leaderboard_Scroller_Cell_View& cellView) {
    if (!cellView.active) {
      cellView.OnWillHide();
      return;
    }
    const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
    // The row keeps this callback, so it captures a guarded pointer and does nothing once the list
    // is gone.
    cellView.SetRefreshAction([self](Base_ZVM_Leaderboard_Scroller_Cell_View& row) {
      if (self) self->RefreshLeaderboardCellView(row);
    });
    RefreshLeaderboardCellView(cellView);
  }
  void CellViewVisibilityChanged(eng::RecyclingScroller&,
                                 eng::RecyclingScrollerCell& cell) override {
    if (auto* row = dynamic_cast<Base_ZVM_Leaderboard_Scroller_Cell_View*>(&cell))
      OnCellViewVisibilityChanged(*row);
  }

  // ---- Jumps ----
  void JumpToLeaderboardEntryIndexImmediate(int32_t index) {
    eng::RecyclingScroller* s = scroller.Get();
    if (s == nullptr || !s->IsActiveAndEnabled()) return;
    if (index < s->NumberOfCells()) {
      s->JumpToDataIndex(std::max(index, 0), 0.0f, 0.0f, true, eng::ScrollerTween::Immediate());
      return;
    }
    // An index at or past the count means the end of the list: jump to the last row, then reload
    // at the end position.
    s->JumpToDataIndex(s->NumberOfCells() - 1, 0.0f, 0.0f, true, eng::ScrollerTween::Immediate());
    if (!scroller) return;
    s->ReloadData(1.0f);
  }
  void JumpToPlayerEntryImmediate() {
    eng::RecyclingScroller* s = scroller.Get();
    if (s == nullptr || !leaderboardData || s->NumberOfCells() < 1) return;
    // Steps back by about one view so that the human's row comes in near the bottom. With rows 0
    // to 8 active the span is 7, so a human at index 20 gives a jump to 13, and one at index 3
    // gives 0. The upper bound is the count itself, which the jump above accepts as the end of the
    // list.
    const int32_t span =
        std::max(s->ActiveCellEndDataIndex() - s->ActiveCellStartDataIndex() - 1, 0);
    JumpToLeaderboardEntryIndexImmediate(
        std::clamp(GetHumanPlayerLeaderboardEntryIndex() - span, 0, s->NumberOfCells()));
  }

  void SetFloatingPlayerEntryEnabled(bool enabled) {
    // The real row's alpha is not changed here; it follows the new setting at the row's next
    // refresh.
    floatingPlayerEntryEnabled = enabled;
    if (eng::LayoutRect* container = floatingPlayerCellViewContainer.Get())
      container->GetSceneObject()->SetActive(enabled);
  }
  void SetOnCellPassedDuringRankChangeAnimationAction(
      std::function<void(int32_t, int32_t)> action) {
    onCellPassedDuringRankChangeAnimation = std::move(action);
  }

  // The floating row takes the viewport's size when it has none yet.
  void RefreshFloatingPlayerCellViewSize() {
    eng::LayoutRect* rect = FloatingRect();
    eng::RecyclingScroller* s = scroller.Get();
    if (rect == nullptr || s == nullptr || s->scrollRect() == nullptr) return;
    if (rect->SizeDelta().x > 0.0f && rect->SizeDelta().y > 0.0f) return;
    rect->SetSizeDelta(s->scrollRect()->SizeDelta());
    // The viewport's size is only a first value: this call then sets the length along the list to
    // that of one row.
    UpdateFloatingPlayerCellViewSizeForDataIndex(floatingPlayerCellView->dataIndex);
  }

  // ---- Rank change ----
  void PrepareForLeaderboardRankChangeAnimation(int32_t argPrevRankIndex, int32_t argNewRankIndex) {
    if (!leaderboardData || argPrevRankIndex == argNewRankIndex || leaderboardData->empty()) return;
    const auto count = static_cast<int32_t>(leaderboardData->size());
    // A previous index past the end counts as the last row. A negative one is kept in the state,
    // but the row is inserted at the front and the jump goes to row 0.
    const int32_t prev = std::min(argPrevRankIndex, count - 1);
    const int32_t next = std::clamp(argNewRankIndex, 0, count - 1);
    // The state is built once. When Perform calls this after an earlier Prepare, the old order is
    // kept and only the jump and the floating row's placing are repeated.
    if (!rankChangeAnimationStateData) {
      std::vector<DataType> before = *leaderboardData;
      // The data must already be in its new order; the old order is derived by moving one entry
      // back. With A B H C D, new index 2 and old index 4, taking H out leaves A B C D and
      // inserting it at 4 gives A B C D H.
      DataType moving = before[static_cast<std::size_t>(next)];
      before.erase(before.begin() + next);
      before.insert(before.begin() + std::max(prev, 0), moving);
      auto state = std::make_shared<Data_ZVM_Leaderboard_Scroller_Rank_Change_Animation_State>();
      state->prevLeaderboardRankIndex = prev;
      state->newLeaderboardRankIndex = next;
      state->prevLeaderboardData = before;
      state->newLeaderboardData = *leaderboardData;
      rankChangeAnimationStateData = state;
      SetLeaderboardData(before);
      if (eng::RecyclingScroller* s = scroller.Get()) s->ReloadData(0.0f);
    }
    eng::RecyclingScroller* s = scroller.Get();
    if (s == nullptr) return;
    const auto state = rankChangeAnimationStateData;
    s->JumpToDataIndex(std::max(prev, 0), RANK_CHANGE_ANIMATION_TARGET_SCROLLER_OFFSET, 0.0f, true,
                       eng::ScrollerTween::Immediate());
    if (!scroller) return;
    // The floating row starts exactly over the old place, so the change begins without a visible
    // jump.
    if (eng::RecyclingScrollerCell* cell =
            s->GetCellViewAtDataIndex(state->prevLeaderboardRankIndex)) {
      SetFloatingWorldY(cell->GetTransform()->Position().y);
    }
    lastCellIndexPassedDuringRankChangeAnimation = state->prevLeaderboardRankIndex;
  }

  void PerformLeaderboardRankChangeAnimation(int32_t argPrevRankIndex, int32_t argNewRankIndex,
                                             Action argOnComplete) {
    // With nothing to move, or with the object inactive and so not updating, the completion is
    // called at once so that the owner is not left waiting.
    if (argPrevRankIndex == argNewRankIndex || !GetSceneObject()->ActiveInHierarchy()) {
      if (argOnComplete) argOnComplete();
      return;
    }
    const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
    // Does no harm to a change already prepared: the existing state is used again.
    PrepareForLeaderboardRankChangeAnimation(argPrevRankIndex, argNewRankIndex);
    if (!self) return;
    const auto state = rankChangeAnimationStateData;
    eng::RecyclingScroller* s = scroller.Get();
    if (!state || s == nullptr) {
      if (argOnComplete) argOnComplete();
      return;
    }
    isPerformingRankChangeAnimation = true;
    if (eng::RecyclingScrollerCell* cell =
            s->GetCellViewAtDataIndex(state->prevLeaderboardRankIndex)) {
      SetFloatingWorldY(cell->GetTransform()->Position().y);
    }
    const int32_t destination = std::max(state->newLeaderboardRankIndex, 0);
    const int32_t first = s->ActiveCellStartDataIndex();
    const int32_t last = s->ActiveCellEndDataIndex();
    // The first and last active rows count as out of view because they may be partly cut off, so a
    // destination there also starts a scroll.
    if (destination <= first || destination >= last) {
      state->includeScrollerTween = true;
      const float rowLength = std::fabs(s->GetScrollPositionForDataIndex(destination, true) -
                                        s->GetScrollPositionForDataIndex(destination, false));
      const float distance =
          std::fabs(s->GetScrollPositionForDataIndex(destination, true) -
                    s->GetScrollPositionForDataIndex(state->prevLeaderboardRankIndex, true));
      // Time at a fixed number of rows per second. With rows 100 long, a distance of 300 gives 300
      // / (6 * 100) = 0.5 s; a distance of 1200 gives 2 s, which is cut to 1.2 s. A zero row
      // length gives 0 instead of a division by zero.
      const float duration =
          rowLength > 0.0f ? distance / (RANK_CHANGE_SCROLL_SPEED_CELLS_PER_SECOND * rowLength)
                           : 0.0f;
      state->scrollDuration = std::clamp(duration, 0.0f, RANK_CHANGE_MAX_SCROLL_DURATION);
      s->JumpToDataIndex(destination, RANK_CHANGE_ANIMATION_TARGET_SCROLLER_OFFSET, 0.0f, true,
                         eng::ScrollerTween::Eased(eng::Ease::InOutQuad), state->scrollDuration,
                         [] {});
      if (!self) return;
    }
    // The flag is cleared first and the owner's callback comes last, because the list may not
    // exist after it.
    state->onAnimationComplete = [self, argOnComplete] {
      if (self) self->isPerformingRankChangeAnimation = false;
      if (argOnComplete) argOnComplete();
    };
    state->onAnimationCleanup = [self] {
      if (!self) return;
      self->isPerformingRankChangeAnimation = false;
      const auto ending = self->rankChangeAnimationStateData;
      // The new data goes in before the active cells are refreshed, so the rows read the new
      // order, and with the flag already false their offsets return to zero.
      if (ending) self->SetLeaderboardData(ending->newLeaderboardData);
      if (!self) return;
      if (eng::RecyclingScroller* list = self->scroller.Get()) list->RefreshActiveCells();
      if (!self) return;
      if (CellViewType* row = self->floatingPlayerCellView.Get();
          row != nullptr && self->leaderboardData && row->dataIndex >= 0 &&
          row->dataIndex < static_cast<int>(self->leaderboardData->size())) {
        row->SetData((*self->leaderboardData)[static_cast<std::size_t>(row->dataIndex)]);
      }
      // This lambda is stored in the state being released. Both places that run it hold their own
      // shared pointer to the state, which keeps the lambda alive until it returns.
      self->rankChangeAnimationStateData.reset();
    };
  }

  void CancelLeaderboardRankChangeAnimation(bool callOnComplete) {
    // The flag is set by Perform, so a change that is only prepared is left as it is.
    if (!isPerformingRankChangeAnimation || !rankChangeAnimationStateData) return;
    const auto state = rankChangeAnimationStateData;
    const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
    // Without callOnComplete the owner is not told, but the cleanup still puts the new order in
    // place.
    if (callOnComplete && state->onAnimationComplete) state->onAnimationComplete();
    if (!self) return;
    if (state->onAnimationCleanup) state->onAnimationCleanup();
    if (!self) return;
    isPerformingRankChangeAnimation = false;
    rankChangeAnimationStateData.reset();
  }

  // Without a scroll this is the longer of move and expand, 0.6 s. With one, the scroll time left
  // when the destination appeared is added: a 1 s scroll with the destination in view at 0.2 s
  // leaves 0.8, giving max(1, 0.6 + 0.8) = 1.4 s. Until the destination is in view the longest
  // scroll time stands in.
  float CalculateTotalDurationOfRankChangeAnimation() const {
    const float base =
        std::max(RANK_CHANGE_MOVE_TO_DESTINATION_DURATION, RANK_CHANGE_SPACE_EXPAND_DURATION);
    const auto& state = rankChangeAnimationStateData;
    if (!state || !state->includeScrollerTween) return base;
    if (!state->destinationVisible) return RANK_CHANGE_MAX_SCROLL_DURATION;
    const float remaining = std::max(
        0.0f, state->scrollDuration -
                  (state->totalElapsedTime - state->elapsedTimeSinceDestinationBecameVisible));
    return std::max(state->scrollDuration, base + remaining);
  }

  // The rows between the old and the new index shift by up to one row plus spacing, closing the
  // old gap and opening the new one. When the human falls they move up (positive y), when the
  // human rises they move down. Rising from 4 to 2 with rows of 100 and spacing 10, rows 2 to 4
  // stand at -55 after 0.1 s, when t is 0.5.
  eng::Vector2 GetCellViewAnchoredPositionOffsetForRankChangeAnimation(int32_t dataIndex) {
    const auto& state = rankChangeAnimationStateData;
    eng::RecyclingScroller* s = scroller.Get();
    if (!isPerformingRankChangeAnimation || !state || s == nullptr ||
        s->scrollDirection != Direction::Vertical) {
      return {0.0f, 0.0f};
    }
    const int32_t p = state->prevLeaderboardRankIndex;
    const int32_t n = state->newLeaderboardRankIndex;
    if (dataIndex < std::min(p, n) || dataIndex > std::max(p, n)) return {0.0f, 0.0f};
    const float t = std::clamp(
        state->elapsedTimeSinceDestinationBecameVisible / RANK_CHANGE_SPACE_EXPAND_DURATION, 0.0f,
        1.0f);
    const float distance = t * (GetCellViewSize(*s, dataIndex) + s->spacing);
    return {0.0f, p < n ? distance : -distance};
  }

  bool IsFloatingPlayerCellAtRankChangeAnimationDestination() const {
    eng::RecyclingScroller* s = scroller.Get();
    const auto& state = rankChangeAnimationStateData;
    if (!leaderboardData || s == nullptr || !s->HasValidLayout() || !floatingPlayerEntryEnabled ||
        !state)
      return false;
    const int32_t n = state->newLeaderboardRankIndex;
    if (n < s->ActiveCellStartDataIndex() || n > s->ActiveCellEndDataIndex()) return false;
    if (s->scrollDirection != Direction::Vertical) return false;
    eng::RecyclingScrollerCell* cell = s->GetCellViewAtDataIndex(n);
    const CellViewType* row = floatingPlayerCellView.Get();
    if (cell == nullptr || row == nullptr) return false;
    const float a = row->GetTransform()->Position().y;
    const float b = cell->GetTransform()->Position().y;
    // The tolerance is relative, about 0.001 at a position of 1000. The move ends by writing the
    // target itself, so the comparison does not depend on the last step landing close enough.
    return std::fabs(a - b) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.0f);
  }

 protected:
  Base_ZVM_Leaderboard_Scroller() = default;
  // Only the scroller and the floating row's switches are carried over here. Entries, floating
  // row, callbacks and animation state start empty in the clone, and its own Init builds the
  // container and the row.
  Base_ZVM_Leaderboard_Scroller(const Base_ZVM_Leaderboard_Scroller& other)
      : KVX::KVXIUpdatable(other),
        eng::Behaviour(other),
        scroller(other.scroller),
        lockFloatingPlayerCellViewOnTop(other.lockFloatingPlayerCellViewOnTop),
        lockFloatingPlayerCellViewOnBottom(other.lockFloatingPlayerCellViewOnBottom),
        floatingPlayerEntryEnabled(other.floatingPlayerEntryEnabled) {}

  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(scroller); }

  void OnScrollerScrollRectValueChanged() {
    if (IsActiveAndEnabled()) UpdateElements(cachedDeltaTimeForFrame);
  }

  void UpdateElements(KVX::KVXTimeVals timeVals) {
    // The state's existence decides, not isPerformingRankChangeAnimation, so from Prepare on the
    // floating row no longer follows the human's index.
    if (rankChangeAnimationStateData) {
      UpdateRankChangeAnimation(timeVals);
    } else {
      UpdateFloatingPlayerCellViewPosition();
    }
  }

  void UpdateFloatingPlayerCellViewSizeForDataIndex(int32_t index) {
    CellViewType* row = floatingPlayerCellView.Get();
    eng::RecyclingScroller* s = scroller.Get();
    eng::LayoutRect* rect = FloatingRect();
    eng::LayoutRect* container = floatingPlayerCellViewContainer.Get();
    if (row == nullptr || s == nullptr || rect == nullptr || container == nullptr) return;
    const float size = GetCellViewSize(*s, index);
    // The length along the list comes from the row size, the other dimension from the container,
    // so the floating row is as wide (or as high) as the viewport.
    if (s->scrollDirection == Direction::Vertical) {
      if (eng::LayoutElement* element = row->layoutElement()) element->SetMinHeight(size);
      row->OnCellViewLayoutSizeChanged(Direction::Vertical, size);
      rect->SetSizeDelta(eng::Vector2(container->SizeDelta().x, size));
    } else {
      if (eng::LayoutElement* element = row->layoutElement()) element->SetMinWidth(size);
      row->OnCellViewLayoutSizeChanged(Direction::Horizontal, size);
      rect->SetSizeDelta(eng::Vector2(size, container->SizeDelta().y));
    }
  }

  // The floating row on the edge its real row lies beyond, or over the real row.
  void UpdateFloatingPlayerCellViewPosition() {
    eng::RecyclingScroller* s = scroller.Get();
    eng::LayoutRect* rect = FloatingRect();
    if (!leaderboardData || s == nullptr || !s->HasValidLayout() || !floatingPlayerEntryEnabled ||
        rect == nullptr)
      return;
    const int32_t h = GetHumanPlayerLeaderboardEntryIndex();
    const int32_t first = s->ActiveCellStartDataIndex();
    const int32_t last = s->ActiveCellEndDataIndex();
    const bool vertical = s->scrollDirection == Direction::Vertical;
    // The last active row counts as beyond the edge because it may be partly cut off. The bottom
    // is tested first, so it wins when a single row is active and both conditions hold.
    if (h >= last && lockFloatingPlayerCellViewOnBottom) {
      SetFloatingAnchoredAlong(vertical, EdgeTarget(true));
    } else if (first >= h && lockFloatingPlayerCellViewOnTop) {
      SetFloatingAnchoredAlong(vertical, EdgeTarget(false));
    } else if (eng::RecyclingScrollerCell* cell = s->GetCellViewAtDataIndex(h)) {
      if (vertical) {
        SetFloatingWorldY(cell->GetTransform()->Position().y);
      } else {
        const eng::Vector3 at = rect->GetTransform()->Position();
        rect->GetTransform()->SetPosition({cell->GetTransform()->Position().x, at.y, at.z});
      }
    }
  }

  void UpdateRankChangeAnimation(KVX::KVXTimeVals timeVals) {
    // A local copy keeps the state alive while callbacks run that may release the member.
    const auto state = rankChangeAnimationStateData;
    if (!state) return;
    const float dt = timeVals.deltaGameTime();
    // Both clocks advance before the move, which reads them. The second one stands still until the
    // move has marked the destination as visible.
    state->totalElapsedTime += dt;
    if (state->destinationVisible) state->elapsedTimeSinceDestinationBecameVisible += dt;
    MoveFloatingDuringRankChange(*state, dt);
    eng::RecyclingScroller* s = scroller.Get();
    if (leaderboardData && s != nullptr && s->HasValidLayout() && floatingPlayerEntryEnabled) {
      for (int32_t i = s->ActiveCellStartDataIndex(); i < s->ActiveCellEndDataIndex(); ++i) {
        if (auto* row = dynamic_cast<Base_ZVM_Leaderboard_Scroller_Cell_View*>(
                s->GetCellViewAtDataIndex(i))) {
          row->SetContentAnchoredPositionOffset(
              GetCellViewAnchoredPositionOffsetForRankChangeAnimation(i));
        }
      }
    }
    // Time alone does not end the change: the scroll must be over and the floating row must stand
    // on the destination cell, so that restoring the new order does not make it jump.
    if (state->destinationVisible && s != nullptr && !s->IsTweening() &&
        state->totalElapsedTime >= CalculateTotalDurationOfRankChangeAnimation() &&
        IsFloatingPlayerCellAtRankChangeAnimationDestination()) {
      const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
      if (state->onAnimationComplete) state->onAnimationComplete();
      if (!self) return;
      if (state->onAnimationCleanup) state->onAnimationCleanup();
    }
  }

 private:
  eng::LayoutRect* FloatingRect() const {
    const CellViewType* row = floatingPlayerCellView.Get();
    // The template keyword is required because the row's type depends on the CellViewType
    // parameter.
    return row != nullptr ? row->GetSceneObject()->template GetComponent<eng::LayoutRect>()
                          : nullptr;
  }
  // The pivot of the list's alignment: upper centre for vertical lists, middle left for
  // horizontal ones.
  eng::Vector2 AlignmentPivot() const {
    const eng::RecyclingScroller* s = scroller.Get();
    return s != nullptr && s->scrollDirection == Direction::Horizontal ? eng::Vector2(0.0f, 0.5f)
                                                                       : eng::Vector2(0.5f, 1.0f);
  }
  // The floating row's anchored coordinate resting on the far (bottom or right) edge, or
  // hanging from the near one.
  float EdgeTarget(bool farEdge) const {
    const eng::LayoutRect* rect = FloatingRect();
    const eng::LayoutRect* container = floatingPlayerCellViewContainer.Get();
    const eng::RecyclingScroller* s = scroller.Get();
    if (rect == nullptr || container == nullptr || s == nullptr) return 0.0f;
    const bool vertical = s->scrollDirection == Direction::Vertical;
    const float size = vertical ? rect->SizeDelta().y : rect->SizeDelta().x;
    const float pivot = vertical ? rect->Pivot().y : rect->Pivot().x;
    const float containerSize = vertical ? container->SizeDelta().y : container->SizeDelta().x;
    // For a vertical list measured from the top edge, a row of 100 with pivot 0.5 in a container
    // of 800 gets 50 - 800 = -750 at the bottom, with its lower side on the edge, and -50 at the
    // top.
    return farEdge ? size * pivot - containerSize : (1.0f - pivot) * -size;
  }
  void SetFloatingAnchoredAlong(bool vertical, float value) {
    eng::LayoutRect* rect = FloatingRect();
    if (rect == nullptr) return;
    const eng::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition(vertical ? eng::Vector2(at.x, value) : eng::Vector2(value, at.y));
  }
  void SetFloatingWorldY(float y) {
    eng::LayoutRect* rect = FloatingRect();
    if (rect == nullptr) return;
    const eng::Vector3 at = rect->GetTransform()->Position();
    rect->GetTransform()->SetPosition({at.x, y, at.z});
  }
  // The outer active rows may be partly hidden, so they count as in view only at the ends of the
  // list. Of 30 cells with 0 to 8 active, rows 0 to 7 are in view and 8 is not; with 21 to 29
  // active, 29 is and 21 is not.
  bool InView(int32_t i, int32_t first, int32_t last) const {
    const eng::RecyclingScroller* s = scroller.Get();
    const int32_t lastCell = s != nullptr ? s->NumberOfCells() - 1 : -1;
    return (first < i && i < last) || (i == 0 && first == 0) || (last == lastCell && i == last);
  }

  void MoveFloatingDuringRankChange(
      Data_ZVM_Leaderboard_Scroller_Rank_Change_Animation_State& state, float dt) {
    eng::RecyclingScroller* s = scroller.Get();
    eng::LayoutRect* rect = FloatingRect();
    CellViewType* row = floatingPlayerCellView.Get();
    if (!leaderboardData || s == nullptr || !s->HasValidLayout() || !floatingPlayerEntryEnabled ||
        rect == nullptr || row == nullptr || s->scrollDirection != Direction::Vertical) {
      return;
    }
    const int32_t n = state.newLeaderboardRankIndex;
    const int32_t p = state.prevLeaderboardRankIndex;
    const int32_t first = s->ActiveCellStartDataIndex();
    const int32_t last = s->ActiveCellEndDataIndex();
    if (InView(n, first, last)) {
      if (eng::RecyclingScrollerCell* cell = s->GetCellViewAtDataIndex(n)) {
        // The clock of the final move starts the first time the destination has a cell in view,
        // and is not restarted after that.
        if (!state.destinationVisible) {
          state.destinationVisible = true;
          state.elapsedTimeSinceDestinationBecameVisible = 0.0f;
        }
        const float v = state.elapsedTimeSinceDestinationBecameVisible;
        const float remaining = std::max(0.0f, state.scrollDuration - (state.totalElapsedTime - v));
        // The move lasts at least its own duration and longer if the scroll still has more time to
        // run, so the row does not arrive before the list has come to rest.
        const float t = std::clamp(
            v / std::max(RANK_CHANGE_MOVE_TO_DESTINATION_DURATION, remaining), 0.0f, 1.0f);
        const float y = rect->GetTransform()->Position().y;
        const float target = cell->GetTransform()->Position().y;
        // Each step goes from the current position, not from the start, so the row closes in
        // faster as t grows: from 100 away, t of 0.1 leaves 90 and then 0.2 leaves 72. At 1 the
        // target is written exactly, which the arrival check relies on.
        SetFloatingWorldY(t >= 1.0f ? target : y + (target - y) * t);
      }
    } else if (InView(p, first, last) && s->GetCellViewAtDataIndex(p) != nullptr) {
      // While the destination is out of view and the old place still in view, the floating row
      // stays on its old cell and scrolls with it.
      SetFloatingWorldY(s->GetCellViewAtDataIndex(p)->GetTransform()->Position().y);
    } else if (n >= last || n <= first) {
      const float target = EdgeTarget(n >= last);
      const float now = rect->AnchoredPosition().y;
      // With both places out of view, the row drifts to the edge nearest the destination at one
      // row height per second: 2 units for a row of 100 in 0.02 s. The last step lands on the edge
      // without overshooting.
      const float step = dt * rect->SizeDelta().y;
      const float moved =
          std::fabs(target - now) <= step ? target : now + (target > now ? step : -step);
      SetFloatingAnchoredAlong(true, moved);
    }
    // The row passed last: the first row whose centre lies below the floating row's centre.
    const eng::Rect floatingRect = KVX::RectTransformExtensions::GetWorldSpaceRect(*rect);
    const float centre = floatingRect.y + floatingRect.height / 2.0f;
    // Used when no active row lies below the floating row: the last row the loop looks at, or the
    // first active one when the loop has none.
    int32_t passed = first >= last ? first : last - 1;
    for (int32_t i = first; i < last; ++i) {
      auto* cell =
          dynamic_cast<Base_ZVM_Leaderboard_Scroller_Cell_View*>(s->GetCellViewAtDataIndex(i));
      if (cell == nullptr) continue;
      const eng::Rect r = cell->GetContentContainerWorldSpaceRect();
      // World y grows upwards, so a smaller centre is lower on the screen.
      if (r.y + r.height / 2.0f < centre) {
        passed = i;
        break;
      }
    }
    const auto notify = [this, p, n] {
      if (onCellPassedDuringRankChangeAnimation) {
        // The callback is copied before the call, so it may set another one without destroying the
        // function that is running.
        const auto action = onCellPassedDuringRankChangeAnimation;
        action(p, n);
      }
    };
    const eng::ObjPtr<Base_ZVM_Leaderboard_Scroller> self(this);
    if (p > n) {
      // Only a new smallest index counts, so hovering around the same row does not notify again.
      if (passed < lastCellIndexPassedDuringRankChangeAnimation) {
        lastCellIndexPassedDuringRankChangeAnimation = passed;
        notify();
        if (!self) return;
      }
      // The floating row takes the place of the row below it: above index 2 it shows rank 3. The
      // limit keeps it from showing a rank worse than the starting one.
      row->SetRankLabelValue(std::min(passed + 1, p + 1));
    } else {
      if (passed > lastCellIndexPassedDuringRankChangeAnimation) {
        lastCellIndexPassedDuringRankChangeAnimation = passed;
        notify();
        if (!self) return;
      }
      // When falling, the human's old place above no longer counts, so the rank is the index
      // itself: starting at index 2 and standing between rows 4 and 5, passed is 5 and four others
      // are above, which is rank 5. The limit keeps it from showing a rank better than the
      // starting one.
      row->SetRankLabelValue(std::max(passed, p + 1));
    }
  }
};

}  // namespace ZVM::Leagues
