// The recycling list of a room leaderboard: one ranking row per entry of the popup's entry
// list, a pull past the top that asks for a refresh, a scroll to the bottom that asks for the
// next page while the list holds at least a page of entries, the two indicators, and the list
// held still while a request runs. The popup ends refreshing and appending itself when its
// request completes, with or without data.
//
// Callbacks may destroy the list's owner: the controller touches nothing of its own after it
// has called one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/leaderboard/info_ui_leaderboard_result.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"

namespace Corvel::UI {

using LeaderboardEntries = std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>>;

class Controller_UI_Leaderboard_Infinity_Scroll_View : public InfinityScrollViewController,
                                                       public eng::IBeginDragHandler,
                                                       public eng::IDragHandler,
                                                       public eng::IEndDragHandler {
 public:
  using Action = std::function<void()>;
  using ListenerRef = Results::Component_UI_Leaderboard_Ranking::ListenerRef;

  // Set on the template.
  eng::ObjPtr<eng::LayoutRect> _refreshIndicator;
  eng::ObjPtr<eng::LayoutRect> _appendIndicator;

  // The last page of the room the list holds; Set starts it at 1, the owner advances it once
  // a further page has arrived.
  int32_t currentPage = 1;

  // Keeps the owner's entry list (read at every fill) and the rows' listener.
  void Set(std::shared_ptr<const LeaderboardEntries> dataList, ListenerRef listener, int32_t pageRows);
  void SetPageRow(int32_t pageRows) { _PageRows = pageRows; }
  void SetAppendState(bool canAppend) { _canAppend = canAppend; }
  void Clear(bool destroy);

  void RefreshScrollCallback(Action action) { _refreshScrollCallback = std::move(action); }
  void AppendScrollCallback(Action action) { _appendScrollCallback = std::move(action); }
  void EndDragScrollCallback(Action action) { _endDragScrollCallback = std::move(action); }
  void RefreshReadyCallback(Action action) { _refreshReadyCallback = std::move(action); }
  // Drag-begun listeners, any number; removed by the id returned.
  int32_t BeginDragScrollCallback(Action action);
  void RemoveBeginDragScrollCallback(int32_t id) { _beginDragScrollCallbacks.erase(id); }

  void AddChild() override;
  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;

  void BeginRefreshing();
  void StopRefreshing();
  void BeginAppending();
  void StopAppending();
  void ForceStopScrollMovement(bool stop);
  void MoveCenter(bool resetPosition);
  void MoveAfterAppend();
  // Tells the scroll-position listeners the position zero.
  void ForceRefreshScrollRect();

  const std::map<int32_t, eng::ObjPtr<InfinityCell>>* GetDraws() const;
  float GetPaddingY() const;
  eng::LayoutRect* GetContentsRectTransform() const;
  eng::LayoutRect* GetScrollRectTransform() const;

  eng::Vector2 GetRefreshStopPos() const { return _stopPos; }
  eng::Vector2 GetAppendStopPos() const { return _appendStopPos; }
  eng::Vector2 GetAppendRequestPos() const { return _appendRequestPos; }
  bool IsRefreshing() const { return _isRefreshing; }
  bool IsAppending() const { return _isAppending; }
  bool CanAppend() const { return _canAppend; }
  int32_t PageRows() const { return _PageRows; }
  std::size_t EntryCount() const { return _dataList ? _dataList->size() : 0; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  eng::Vector2 ContentPosition() const;
  void SetContentPosition(eng::Vector2 position);
  float ContentX() const;
  void ComputeStopPos();
  void ComputeAppendPositions();
  void Run(Action action);

  std::shared_ptr<const LeaderboardEntries> _dataList;
  ListenerRef _listener;
  Action _refreshScrollCallback, _appendScrollCallback, _endDragScrollCallback, _refreshReadyCallback;
  std::map<int32_t, Action> _beginDragScrollCallbacks;
  int32_t _nextBeginDragId = 1;
  bool _isRefreshing = false, _isDragging = false, _isAppending = false;
  eng::Vector2 _stopPos, _appendStopPos, _appendRequestPos, _lastAppendStopPos, _dragStartPosRatio;
  bool _invokeRefreshReady = false;
  bool _canAppend = true;
  int32_t _PageRows = 50;
};

}  // namespace Corvel::UI
