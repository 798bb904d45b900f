/*
 * Fills the room leaderboard's list from a shared entry list and asks for the next page when it is
 * scrolled to its end. Set only stores the data and resets the paging state; AddChild then makes
 * the rows and has the append position worked out. From then on OnLateUpdateFree compares the
 * content's position with that threshold, and BeginAppending shows the indicator and holds the
 * list before the owner's callback runs.
 */
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace Corvel::UI {

void Controller_UI_Leaderboard_Infinity_Scroll_View::Set(
    std::shared_ptr<const LeaderboardEntries> dataList, ListenerRef listener, int32_t pageRows) {
  currentPage = 1;
  _dataList = std::move(dataList);
  _listener = std::move(listener);
  _canAppend = true;
  _PageRows = pageRows;
}

// Starts at entry 0 on each call and removes nothing itself. Each row receives its entry first and
// the listener second, with an empty box standing for no listener.
void Controller_UI_Leaderboard_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty() || !_dataList) return;
  const rt::Box listener = _listener ? rt::Box(_listener) : rt::Box();
  const std::size_t count = _dataList->size();
  // Every row is measured once its data is applied.
  for (std::size_t i = 0; i < count; ++i)
    view->AddChild(view->m_Prefabs[0], eng::Rect(), {rt::Box((*_dataList)[i]), listener});
  ComputeAppendPositions();
}

bool Controller_UI_Leaderboard_Infinity_Scroll_View::CanAppendScrollPosition() const {
  return GetContentsRectTransform() != nullptr && ContentPosition().y >= _appendRequestPos.y;
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::OnLateUpdateFree() {
  if (!GetContentsRectTransform()) return;
  // With 50 rows a page, 49 entries mean the last page was short and nothing is asked for, while
  // 50 or more ask. The clamp matters because a negative page size cast to size_t would become
  // huge and block every request.
  if (_canAppend && !_isAppending && ContentPosition().y >= _appendRequestPos.y &&
      EntryCount() >= static_cast<std::size_t>(std::max(_PageRows, 0))) {
    // The list is held before the callback, which may destroy this object, so nothing may follow
    // Run.
    BeginAppending();
    Run(_appendScrollCallback);
  }
}

void Controller_UI_Leaderboard_Infinity_Scroll_View::BeginAppending() {
  eng::LayoutRect* content = GetContentsRectTransform();
  if (_appendIndicator && content) {
    eng::SceneObject* indicator = _appendIndicator->GetSceneObject();
    // Inside the content and last among its children, the indicator scrolls along with the rows.
    indicator->SetParent(content->GetSceneObject(), false);
    indicator->SetAsLastSibling();
    // Pivot and anchors go first because the offsets and position below are measured from them.
    // The zero x offsets stretch the indicator to the content's full width and keep its height.
    _appendIndicator->SetPivot(eng::Vector2(0.5f, 0.0f));
    _appendIndicator->SetAnchorMin(eng::Vector2(0.0f, 0.0f));
    _appendIndicator->SetAnchorMax(eng::Vector2(1.0f, 0.0f));
    _appendIndicator->SetOffsetMin(eng::Vector2(0.0f, _appendIndicator->OffsetMin().y));
    _appendIndicator->SetOffsetMax(eng::Vector2(0.0f, _appendIndicator->OffsetMax().y));
    // The pivot is the bottom edge, so a 60 high indicator at -60 has its top touching the
    // content's bottom edge.
    _appendIndicator->SetAnchoredPosition(eng::Vector2(0.0f, -_appendIndicator->Size().y));
    indicator->SetActive(true);
  }
  // Runs without an indicator too: the list must be held whether or not there is one to show.
  ComputeAppendPositions();
  HoldForAppend();
}

}  // namespace Corvel::UI
