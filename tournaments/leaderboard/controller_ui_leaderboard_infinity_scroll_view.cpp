#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"

namespace Corvel::UI {

namespace leaderboard_scroll {

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace leaderboard_scroll

void Controller_UI_Leaderboard_Infinity_Scroll_View::Set(std::shared_ptr<const LeaderboardEntries> dataList,
                                                         ListenerRef listener, int32_t pageRows) {
  currentPage = 1;
  _dataList = std::move(dataList);
  _listener = std::move(listener);
  _canAppend = true;
  _PageRows = pageRows;
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

int32_t Controller_UI_Leaderboard_Infinity_Scroll_View::BeginDragScrollCallback(Action action) {
  const int32_t id = _nextBeginDragId++;
  _beginDragScrollCallbacks[id] = std::move(action);
  return id;
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty() || !_dataList) return;
  const rt::Box listener = _listener ? rt::Box(_listener) : rt::Box();
  const std::size_t count = _dataList->size();
  // Every row is measured once its data is applied.
  for (std::size_t i = 0; i < count; ++i) view->AddChild(view->m_Prefabs[0], eng::Rect(), {rt::Box((*_dataList)[i]), listener});
  ComputeAppendPositions();
}

eng::Vector2 Controller_UI_Leaderboard_Infinity_Scroll_View::ContentPosition() const {
  eng::LayoutRect* content = GetContentsRectTransform();
  return content ? content->AnchoredPosition() : eng::Vector2();
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::SetContentPosition(eng::Vector2 position) {
  if (eng::LayoutRect* content = GetContentsRectTransform()) content->SetAnchoredPosition(position);
}

float Controller_UI_Leaderboard_Infinity_Scroll_View::ContentX() const {
  eng::LayoutRect* viewport = GetScrollRectTransform();
  eng::LayoutRect* content = GetContentsRectTransform();
  if (!viewport || !content) return 0.0f;
  return (viewport->Size().x - content->Size().x) * 0.5f;
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::ComputeStopPos() {
  const float indicator = _refreshIndicator ? _refreshIndicator->Size().y : 0.0f;
  _stopPos = eng::Vector2(ContentX(), ContentPosition().y - indicator);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::ComputeAppendPositions() {
  eng::LayoutRect* viewport = GetScrollRectTransform();
  eng::LayoutRect* content = GetContentsRectTransform();
  if (!viewport || !content) {
    _appendStopPos = _appendRequestPos = eng::Vector2();
    return;
  }
  const float contentHeight = content->Size().y;
  const float viewHeight = viewport->Size().y;
  const float indicator = _appendIndicator ? _appendIndicator->Size().y : 0.0f;
  _appendStopPos = eng::Vector2(ContentX(), contentHeight + 1.1f * indicator - viewHeight);
  _appendRequestPos = eng::Vector2(ContentX(), contentHeight - viewHeight);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::Start() {
  ComputeStopPos();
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

void Controller_UI_Leaderboard_Infinity_Scroll_View::Run(Action action) {
  // A copy: the callback may replace itself or destroy this controller.
  if (action) action();
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::LateUpdate() {
  if (!_isDragging) {
    if (_isRefreshing) {
      SetContentPosition(_stopPos);
      return;
    }
    if (_isAppending) {
      SetContentPosition(_appendStopPos);
      return;
    }
  }
  if (!GetContentsRectTransform()) return;
  if (_canAppend && !_isAppending && ContentPosition().y >= _appendRequestPos.y &&
      EntryCount() >= static_cast<std::size_t>(std::max(_PageRows, 0))) {
    BeginAppending();
    Run(_appendScrollCallback);
  }
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::OnBeginDrag(eng::PointerEventData& data) {
  _isDragging = true;
  _invokeRefreshReady = false;
  const float width = static_cast<float>(std::max(eng::Screen::width(), 1));
  const float height = static_cast<float>(std::max(eng::Screen::height(), 1));
  _dragStartPosRatio = eng::Vector2(std::clamp(data.position.x / width, 0.0f, 1.0f),
                                    std::clamp(data.position.y / height, 0.0f, 1.0f));
  // A listener may remove others or destroy the list: call a snapshot, while the list lives.
  std::vector<Action> listeners;
  for (const auto& [id, action] : _beginDragScrollCallbacks) listeners.push_back(action);
  eng::ObjPtr<Controller_UI_Leaderboard_Infinity_Scroll_View> self(this);
  for (const Action& action : listeners) {
    if (!self) return;
    Run(action);
  }
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::OnDrag(eng::PointerEventData& data) {
  if (_invokeRefreshReady || !GetContentsRectTransform()) return;
  const float height = static_cast<float>(std::max(eng::Screen::height(), 1));
  const float current = std::clamp(data.position.y / height, 0.0f, 1.0f);
  if (leaderboard_scroll::Approximately(current, _dragStartPosRatio.y)) return;
  const bool topToBottom = current < _dragStartPosRatio.y;
  const float y = ContentPosition().y;
  if ((topToBottom && y < _stopPos.y) || (!topToBottom && y >= _appendRequestPos.y)) {
    _invokeRefreshReady = true;
    Run(_refreshReadyCallback);
  }
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::OnEndDrag(eng::PointerEventData& /*data*/) {
  _isDragging = false;
  ComputeAppendPositions();
  if (GetContentsRectTransform() && ContentPosition().y < _stopPos.y) {
    _isRefreshing = true;
    ForceStopScrollMovement(true);
    Run(_refreshScrollCallback);
    return;
  }
  Run(_endDragScrollCallback);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::ForceStopScrollMovement(bool stop) {
  InfinityScrollView* view = ScrollView();
  eng::ScrollView* scroll = view ? view->Scroll() : nullptr;
  if (!scroll) return;
  if (stop) scroll->StopMovement();
  scroll->SetEnabled(!stop);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::BeginRefreshing() {
  _isRefreshing = true;
  ForceStopScrollMovement(true);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::StopRefreshing() {
  _isRefreshing = false;
  ForceStopScrollMovement(false);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::BeginAppending() {
  _isAppending = true;
  eng::LayoutRect* content = GetContentsRectTransform();
  if (_appendIndicator && content) {
    eng::SceneObject* indicator = _appendIndicator->GetSceneObject();
    indicator->SetParent(content->GetSceneObject(), false);
    indicator->SetAsLastSibling();
    _appendIndicator->SetPivot(eng::Vector2(0.5f, 0.0f));
    _appendIndicator->SetAnchorMin(eng::Vector2(0.0f, 0.0f));
    _appendIndicator->SetAnchorMax(eng::Vector2(1.0f, 0.0f));
    _appendIndicator->SetOffsetMin(eng::Vector2(0.0f, _appendIndicator->OffsetMin().y));
    _appendIndicator->SetOffsetMax(eng::Vector2(0.0f, _appendIndicator->OffsetMax().y));
    _appendIndicator->SetAnchoredPosition(eng::Vector2(0.0f, -_appendIndicator->Size().y));
    indicator->SetActive(true);
  }
  ComputeAppendPositions();
  _lastAppendStopPos = _appendStopPos;
  ForceStopScrollMovement(true);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::StopAppending() {
  _isAppending = false;
  if (_appendIndicator) _appendIndicator->GetSceneObject()->SetActive(false);
  ForceStopScrollMovement(false);
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::MoveCenter(bool resetPosition) {
  InfinityScrollView* view = ScrollView();
  if (!view) return;
  if (resetPosition) {
    SetContentPosition(eng::Vector2());
    if (eng::ScrollView* scroll = view->Scroll()) scroll->OnValueChanged().Invoke(eng::Vector2());
    ComputeStopPos();
  }
  SetContentPosition(eng::Vector2(_stopPos.x, ContentPosition().y));
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::MoveAfterAppend() { SetContentPosition(_lastAppendStopPos); }

void Controller_UI_Leaderboard_Infinity_Scroll_View::ForceRefreshScrollRect() {
  InfinityScrollView* view = ScrollView();
  if (eng::ScrollView* scroll = view ? view->Scroll() : nullptr) scroll->OnValueChanged().Invoke(eng::Vector2());
}

const std::map<int32_t, eng::ObjPtr<InfinityCell>>* Controller_UI_Leaderboard_Infinity_Scroll_View::GetDraws() const {
  InfinityScrollView* view = ScrollView();
  return view ? &view->DrawObject() : nullptr;
}

float Controller_UI_Leaderboard_Infinity_Scroll_View::GetPaddingY() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->m_padding.y : 0.0f;
}

eng::LayoutRect* Controller_UI_Leaderboard_Infinity_Scroll_View::GetContentsRectTransform() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->ContentsRectTransform() : nullptr;
}

eng::LayoutRect* Controller_UI_Leaderboard_Infinity_Scroll_View::GetScrollRectTransform() const {
  InfinityScrollView* view = ScrollView();
  return view ? view->ScrollRectTransform() : nullptr;
}

}  // namespace Corvel::UI
