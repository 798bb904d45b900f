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
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "foundation/ui/pull_refresh_scroll_view_controller.h"
#include "tournaments/leaderboard/info_ui_leaderboard_result.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"

namespace Corvel::UI {

using LeaderboardEntries = std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>>;

class Controller_UI_Leaderboard_Infinity_Scroll_View : public PullRefreshScrollViewController {
 public:
  using ListenerRef = Results::Component_UI_Leaderboard_Ranking::ListenerRef;

  // The last page of the room the list holds; Set starts it at 1, the owner advances it once
  // a further page has arrived.
  int32_t currentPage = 1;

  // Keeps the owner's entry list (read at every fill) and the rows' listener.
  void Set(std::shared_ptr<const LeaderboardEntries> dataList, ListenerRef listener,
           int32_t pageRows);
  void SetPageRow(int32_t pageRows) { _PageRows = pageRows; }
  void SetAppendState(bool canAppend) { _canAppend = canAppend; }

  void AddChild() override;
  void BeginAppending();
  bool CanAppendScrollPosition() const override;

  bool CanAppend() const { return _canAppend; }
  int32_t PageRows() const { return _PageRows; }
  std::size_t EntryCount() const { return _dataList ? _dataList->size() : 0; }

 protected:
  // A list scrolled to its end while it holds at least a page asks for the next page.
  void OnLateUpdateFree() override;
  void OnDragReleasing() override { ComputeAppendPositions(); }

 private:
  std::shared_ptr<const LeaderboardEntries> _dataList;
  ListenerRef _listener;
  bool _canAppend = true;
  int32_t _PageRows = 50;
};

}  // namespace Corvel::UI
