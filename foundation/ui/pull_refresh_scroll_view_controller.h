// The controller of a vertical recycling list that refreshes when pulled down past its top and
// (where the list pages) asks for more when pushed up past its end.
//
// A drag released with the content pulled below the refresh stop point holds the content there,
// scrolling off, and calls the refresh callback; the owner calls StopRefreshing when its request
// ends. The refresh-ready callback fires once per drag, as soon as the drag passes a point where
// a release would refresh (or append). Appending holds the content at the append stop point
// with the append indicator below the last row until StopAppending.
//
// Every callback may destroy the list or its owner: the controller touches nothing of its own
// after it has called one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/infinity_scroll_view.h"

class PullRefreshScrollViewController : public InfinityScrollViewController,
                                        public eng::IBeginDragHandler,
                                        public eng::IDragHandler,
                                        public eng::IEndDragHandler {
 public:
  using Action = std::function<void()>;

  // Set on the template; either may be missing.
  eng::ObjPtr<eng::LayoutRect> _refreshIndicator;
  eng::ObjPtr<eng::LayoutRect> _appendIndicator;

  void RefreshScrollCallback(Action action) { _refreshScrollCallback = std::move(action); }
  void AppendScrollCallback(Action action) { _appendScrollCallback = std::move(action); }
  void EndDragScrollCallback(Action action) { _endDragScrollCallback = std::move(action); }
  void RefreshReadyCallback(Action action) { _refreshReadyCallback = std::move(action); }
  // Drag-begun listeners, any number, called in the order added; removed by the id returned.
  int32_t BeginDragScrollCallback(Action action);
  void RemoveBeginDragScrollCallback(int32_t id) { _beginDragScrollCallbacks.erase(id); }

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

  void BeginRefreshing();
  void StopRefreshing();
  void StopAppending();
  // Stops the scroll view's movement and turns it off, or turns it on again.
  void ForceStopScrollMovement(bool stop);
  // With resetPosition the content goes to the top (raising the scroll position's event) and
  // the refresh stop point is computed again; then the content is centred across.
  virtual void MoveCenter(bool resetPosition);
  void MoveAfterAppend() { SetContentPosition(_lastAppendStopPos); }
  // Raises the scroll position's event with (0, 0); nothing without a scroll view.
  void ForceRefreshScrollRect();
  void Clear(bool destroy);

  // Parents the indicators to the content at the viewport's width (the append one hidden) and
  // computes the stop and request points: at start, and whenever the viewport may have changed.
  void Layout();

  virtual bool CanRefreshScrollPosition() const;
  // Lists that page answer whether the content stands past the append request point.
  virtual bool CanAppendScrollPosition() const { return false; }

  const std::map<int32_t, eng::ObjPtr<InfinityCell>>* GetDraws() const;
  float GetPaddingY() const;
  eng::LayoutRect* GetContentsRectTransform() const;
  eng::LayoutRect* GetScrollRectTransform() const;
  eng::Vector2 GetRefreshStopPos() const { return _refreshStopPos; }
  eng::Vector2 GetAppendStopPos() const { return _appendStopPos; }
  eng::Vector2 GetAppendRequestPos() const { return _appendRequestPos; }
  bool IsRefreshing() const { return _isRefreshing; }
  bool IsAppending() const { return _isAppending; }
  bool IsDragging() const { return _isDragging; }

  // Whether two screen ratios are the same within float precision.
  static bool Approximately(float a, float b);

 protected:
  void Start() override { Layout(); }
  // Holds the content at the refresh or append stop point while a request runs and no drag is
  // on, then calls OnLateUpdateFree when it held nothing.
  void LateUpdate() override;
  virtual void OnLateUpdateFree() {}
  // A drag released where it does not refresh: by default the end-drag callback.
  virtual void OnEndDragWithoutRefresh() { Run(_endDragScrollCallback); }
  // Just before a released drag is judged.
  virtual void OnDragReleasing() {}

  // The viewport's and content's geometry, zero where either is missing.
  eng::Vector2 ContentPosition() const;
  void SetContentPosition(eng::Vector2 position);
  float ContentX() const;
  void ComputeRefreshStop();
  // The append stop lets the append indicator show under the last row; the request point lies
  // _appendRequestOffset past the content's end.
  void ComputeAppendPositions();
  // Marks appending and holds the content at the append stop computed last; the indicator is
  // placed by the caller.
  void HoldForAppend();
  static void Run(const Action& action);

  Action _refreshScrollCallback, _appendScrollCallback, _endDragScrollCallback,
      _refreshReadyCallback;
  std::map<int32_t, Action> _beginDragScrollCallbacks;
  int32_t _nextBeginDragId = 1;
  bool _isRefreshing = false, _isAppending = false, _isDragging = false,
       _invokeRefreshReady = false;
  eng::Vector2 _refreshStopPos, _appendStopPos, _appendRequestPos, _lastAppendStopPos,
      _dragStartPosRatio;
  float _appendRequestOffset = 0.0f;
};
