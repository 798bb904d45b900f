/*
 * Turns drags on a vertical list into refresh requests and pins the content while a request runs.
 * Layout derives the stop points from the viewport, content and indicator sizes; the drag handlers
 * compare the content's position with them and set the state flags, and LateUpdate reads those
 * flags to hold the content or let it scroll. State is written before a callback runs, because the
 * callback may end the request at once.
 */
#include "foundation/ui/pull_refresh_scroll_view_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace {

eng::Vector2 ScreenRatio(const eng::PointerEventData& data) {
  // A size of at least 1 keeps the division valid when the screen reports 0. Positions off the
  // screen are clamped: y = 1200 on a height of 1000 gives 1.
  const float width = static_cast<float>(std::max(eng::Screen::width(), 1));
  const float height = static_cast<float>(std::max(eng::Screen::height(), 1));
  return eng::Vector2(std::clamp(data.position.x / width, 0.0f, 1.0f),
                      std::clamp(data.position.y / height, 0.0f, 1.0f));
}

}  // namespace

bool PullRefreshScrollViewController::Approximately(float a, float b) {
  // The tolerance grows with the values: 0.5 and 0.5000004 differ by less than 5e-7 and count as
  // equal. The tiny floor serves zero, where the scaled tolerance is 0 and the strict compare
  // would call two zeros different.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::min() * 8.0f);
}

void PullRefreshScrollViewController::Run(const Action& action) {
  // A copy: the callback may replace itself or destroy the controller.
  if (!action) return;
  const Action copy = action;
  copy();
}

int32_t PullRefreshScrollViewController::BeginDragScrollCallback(Action action) {
  const int32_t id = _nextBeginDragId++;
  _beginDragScrollCallbacks[id] = std::move(action);
  return id;
}

eng::LayoutRect* PullRefreshScrollViewController::GetContentsRectTransform() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->ContentsRectTransform() : nullptr;
}

eng::LayoutRect* PullRefreshScrollViewController::GetScrollRectTransform() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->ScrollRectTransform() : nullptr;
}

const std::map<int32_t, eng::ObjPtr<InfinityCell>>* PullRefreshScrollViewController::GetDraws()
    const {
  InfinityScrollView* view = ScrollView();
  return view ? &view->DrawObject() : nullptr;
}

float PullRefreshScrollViewController::GetPaddingY() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->m_padding.y : 0.0f;
}

void PullRefreshScrollViewController::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

eng::Vector2 PullRefreshScrollViewController::ContentPosition() const {
  eng::LayoutRect* content = GetContentsRectTransform();
  return content ? content->AnchoredPosition() : eng::Vector2();
}

void PullRefreshScrollViewController::SetContentPosition(eng::Vector2 position) {
  if (eng::LayoutRect* content = GetContentsRectTransform()) content->SetAnchoredPosition(position);
}

float PullRefreshScrollViewController::ContentX() const {
  eng::LayoutRect* viewport = GetScrollRectTransform();
  eng::LayoutRect* content = GetContentsRectTransform();
  if (!viewport || !content) return 0.0f;
  return (viewport->Size().x - content->Size().x) * 0.5f;
}

// Measured from where the content stands now, so the result depends on when it runs: at y = 0 with
// an indicator 120 high the stop is y = -120, and a release below that refreshes.
void PullRefreshScrollViewController::ComputeRefreshStop() {
  const float indicator = _refreshIndicator ? _refreshIndicator->Size().y : 0.0f;
  _refreshStopPos = eng::Vector2(ContentX(), ContentPosition().y - indicator);
}

void PullRefreshScrollViewController::ComputeAppendPositions() {
  eng::LayoutRect* viewport = GetScrollRectTransform();
  eng::LayoutRect* content = GetContentsRectTransform();
  if (!viewport || !content) {
    _appendStopPos = _appendRequestPos = eng::Vector2();
    return;
  }
  const float contentHeight = content->Size().y;
  const float viewHeight = viewport->Size().y;
  const float indicator = _appendIndicator ? _appendIndicator->Size().y : 0.0f;
  // With a content height of 2000, a viewport of 800 and an indicator of 100, the stop is 2000 +
  // 110 - 800 = 1310; a request offset of 50 puts the request point at 1250.
  _appendStopPos = eng::Vector2(ContentX(), contentHeight + 1.1f * indicator - viewHeight);
  _appendRequestPos = eng::Vector2(ContentX(), contentHeight + _appendRequestOffset - viewHeight);
}

void PullRefreshScrollViewController::Layout() {
  ComputeRefreshStop();
  eng::LayoutRect* content = GetContentsRectTransform();
  eng::LayoutRect* viewport = GetScrollRectTransform();
  const float width = viewport ? viewport->Size().x : 0.0f;
  if (_refreshIndicator && content) {
    _refreshIndicator->GetSceneObject()->SetParent(content->GetSceneObject(), false);
    _refreshIndicator->SetAnchoredPosition(eng::Vector2());
    _refreshIndicator->SetSizeDelta(eng::Vector2(width, _refreshIndicator->Size().y));
  }
  ComputeAppendPositions();
  if (_appendIndicator && content) {
    _appendIndicator->SetSizeDelta(eng::Vector2(width, _appendIndicator->Size().y));
    _appendIndicator->GetSceneObject()->SetParent(content->GetSceneObject(), false);
    _appendIndicator->GetSceneObject()->SetActive(false);
  }
}

bool PullRefreshScrollViewController::CanRefreshScrollPosition() const {
  return GetContentsRectTransform() != nullptr && ContentPosition().y < _refreshStopPos.y;
}

void PullRefreshScrollViewController::OnBeginDrag(eng::PointerEventData& data) {
  _isDragging = true;
  _invokeRefreshReady = false;
  _dragStartPosRatio = ScreenRatio(data);
  // A listener may remove others or destroy the list: call a snapshot, while the list lives.
  std::vector<Action> listeners;
  listeners.reserve(_beginDragScrollCallbacks.size());
  for (const auto& [id, action] : _beginDragScrollCallbacks) listeners.push_back(action);
  // Tells the loop whether the controller still exists after each listener. A listener removed by
  // an earlier one is still called in this pass, since the snapshot holds it.
  const eng::ObjPtr<PullRefreshScrollViewController> self(this);
  for (const Action& action : listeners) {
    if (!self) return;
    Run(action);
  }
}

void PullRefreshScrollViewController::OnDrag(eng::PointerEventData& data) {
  if (_invokeRefreshReady || !GetContentsRectTransform()) return;
  const float current = ScreenRatio(data).y;
  if (Approximately(current, _dragStartPosRatio.y)) return;
  // Screen y grows upward, so a smaller ratio means the pointer went down. The direction is judged
  // against the drag's start, not the last event: 0.4 after a start at 0.6 is down even if the
  // pointer is rising again.
  const bool down = current < _dragStartPosRatio.y;
  if ((down && CanRefreshScrollPosition()) || (!down && CanAppendScrollPosition())) {
    _invokeRefreshReady = true;
    Run(_refreshReadyCallback);
  }
}

void PullRefreshScrollViewController::OnEndDrag(eng::PointerEventData& /*data*/) {
  _isDragging = false;
  OnDragReleasing();
  if (CanRefreshScrollPosition()) {
    // The hold is in place before the callback runs, so a callback that calls StopRefreshing at
    // once really ends it; set afterwards, the flag would stay on.
    _isRefreshing = true;
    ForceStopScrollMovement(true);
    Run(_refreshScrollCallback);
    return;
  }
  OnEndDragWithoutRefresh();
}

void PullRefreshScrollViewController::LateUpdate() {
  // A running request does not pin the content during a drag; the hold resumes on release. When
  // both flags are set, the refresh stop wins.
  if (!_isDragging) {
    if (_isRefreshing) {
      SetContentPosition(_refreshStopPos);
      return;
    }
    if (_isAppending) {
      SetContentPosition(_appendStopPos);
      return;
    }
  }
  OnLateUpdateFree();
}

void PullRefreshScrollViewController::ForceStopScrollMovement(bool stop) {
  InfinityScrollView* view = ScrollView();
  eng::ScrollView* scroll = view ? view->Scroll() : nullptr;
  if (!scroll) return;
  if (stop) scroll->StopMovement();
  scroll->SetEnabled(!stop);
}

void PullRefreshScrollViewController::BeginRefreshing() {
  _isRefreshing = true;
  ForceStopScrollMovement(true);
}

void PullRefreshScrollViewController::StopRefreshing() {
  _isRefreshing = false;
  ForceStopScrollMovement(false);
}

void PullRefreshScrollViewController::HoldForAppend() {
  _isAppending = true;
  // Kept apart because the stop moves when it is computed again for longer content: if it goes
  // from 1310 to 2310, MoveAfterAppend still returns to 1310.
  _lastAppendStopPos = _appendStopPos;
  ForceStopScrollMovement(true);
}

void PullRefreshScrollViewController::StopAppending() {
  _isAppending = false;
  if (_appendIndicator) _appendIndicator->GetSceneObject()->SetActive(false);
  ForceStopScrollMovement(false);
}

void PullRefreshScrollViewController::MoveCenter(bool resetPosition) {
  if (resetPosition) {
    // The stop point is taken from the content's y, so the content goes to the top and the event's
    // listeners run before it is computed.
    SetContentPosition(eng::Vector2());
    ForceRefreshScrollRect();
    ComputeRefreshStop();
  }
  SetContentPosition(eng::Vector2(_refreshStopPos.x, ContentPosition().y));
}

void PullRefreshScrollViewController::ForceRefreshScrollRect() {
  InfinityScrollView* view = ScrollView();
  if (eng::ScrollView* scroll = view ? view->Scroll() : nullptr)
    scroll->OnValueChanged().Invoke(eng::Vector2());
}
