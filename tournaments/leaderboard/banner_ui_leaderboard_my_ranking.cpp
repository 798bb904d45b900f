/*
 * Decides whether the pinned copy of the player's row shows by comparing the list's scroll offset
 * with the place of that row in the content. SetMyRankingBanner changes lists in a fixed order: it
 * undoes its work on the old one, builds the row, then subscribes to the new scroll view. Scroll
 * events then run UpdateMyRankingBannerVisible, which picks the state and leaves activation and
 * the list's bottom edge to SetMyRankingBannerVisible. The row's place is remembered between
 * events, since the list may have no cell for it while it is out of view.
 */
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/resources/resources_loader.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/results/component_ui_base_result.h"

namespace Corvel::UI::Popup {

namespace my_ranking_banner {

bool IsZero(float value) {
  // The bound is about 9.4e-38, so in practice this asks whether a measure is still at its initial
  // zero.
  return std::fabs(value) < std::numeric_limits<float>::min() * 8.0f;
}

}  // namespace my_ranking_banner

eng::LayoutRect* Banner_UI_Leaderboard_My_Ranking::OwnRect() {
  if (!_rectTransform) _rectTransform = GetSceneObject()->GetComponent<eng::LayoutRect>();
  return _rectTransform.Get();
}

// _scrollViewController must still be the list that was subscribed to when this runs. The delegate
// is dropped even if that list or its scroll view is gone.
void Banner_UI_Leaderboard_My_Ranking::StopFollowing() {
  if (!_listener) return;
  if (_scrollViewController) {
    InfinityScrollView* view = _scrollViewController->ScrollView();
    if (eng::ScrollView* scroll = view ? view->Scroll() : nullptr)
      scroll->OnValueChanged().RemoveListener(_listener);
  }
  _listener = {};
}

void Banner_UI_Leaderboard_My_Ranking::SetMyRankingBanner(
    Controller_UI_Leaderboard_Infinity_Scroll_View* controller, const rt::Box& entry) {
  // Both calls need the old controller, so they come before it is replaced: Clear gives the old
  // list its bottom edge back, and StopFollowing finds the scroll view to unsubscribe from.
  Clear();
  StopFollowing();
  _scrollViewController = controller;
  // Zero means the own row has not been seen in this list, which UpdateMyRankingBannerVisible
  // treats as lying below.
  _cellAnchorPosY = 0.0f;
  _cellHeight = 0.0f;
  _scrollContentRectTransform = controller ? controller->GetContentsRectTransform() : nullptr;
  if (RankingBannerRoot && ResourcesLoader::IsValidInstance()) {
    eng::SceneObject* row = nullptr;
    try {
      row = ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(
          LeaderRankingComponentPrefab, RankingBannerRoot->GetSceneObject());
    } catch (const std::exception& error) {
      eng::Log::Error(std::string("[Banner_UI_Leaderboard_My_Ranking] no banner row: ") +
                      error.what());
    }
    if (row) {
      _rankComp = row->GetComponent<Results::Component_UI_Base_Result>();
      if (auto* rect = row->GetComponent<eng::LayoutRect>()) {
        _bottomPaddingHeight = rect->Size().y;
        const eng::Vector2 root = RankingBannerRoot->Size();
        // Half the root's width across and half its height down: a 900 x 110 root gives (450,
        // -55).
        rect->SetAnchoredPosition(eng::Vector2(root.x * 0.5f, -root.y * 0.5f));
      }
      if (_rankComp) _rankComp->SetRankingInfo(entry);
    }
  }
  SetMyRankingBannerVisible(true, false);
  if (!_scrollViewController) return;
  // Measured only while still zero, and after the banner was shown, so the list is already
  // shortened by then.
  if (my_ranking_banner::IsZero(_scrollRectHeight)) SetScrollRectHeight();
  InfinityScrollView* view = _scrollViewController->ScrollView();
  if (eng::ScrollView* scroll = view ? view->Scroll() : nullptr) {
    _listener = rt::Bind(this, &Banner_UI_Leaderboard_My_Ranking::UpdateMyRankingBannerVisible);
    scroll->OnValueChanged().AddListener(_listener);
  }
}

void Banner_UI_Leaderboard_My_Ranking::Clear() {
  if (RankingBannerRoot) {
    std::vector<eng::SceneObject*> children;
    for (eng::SceneObject* child : RankingBannerRoot->GetSceneObject()->Children())
      children.push_back(child);
    // The children were copied first so that destroying one cannot disturb the walk over them.
    for (eng::SceneObject* child : children) eng::Destroy(child);
  }
  _rankComp = nullptr;
  SetMyRankingBannerVisible(false, false);
}

void Banner_UI_Leaderboard_My_Ranking::SetScrollRectHeight() {
  if (!_scrollViewController) return;
  // The visible height of the list: a row whose top lies below offset + this height is out of view.
  if (eng::LayoutRect* viewport = _scrollViewController->GetScrollRectTransform())
    _scrollRectHeight = viewport->Size().y;
}

void Banner_UI_Leaderboard_My_Ranking::UpdateMyRankingBannerVisible(eng::Vector2 /*position*/) {
  if (!_scrollViewController || !_scrollContentRectTransform) return;
  const float offset = _scrollContentRectTransform->AnchoredPosition().y;
  const float spacing = _scrollViewController->GetPaddingY();
  eng::LayoutRect* ownRow = nullptr;
  if (const auto* draws = _scrollViewController->GetDraws()) {
    for (const auto& [index, cell] : *draws) {
      auto* result = cell
                         ? cell->GetSceneObject()->GetComponent<Results::Component_UI_Base_Result>()
                         : nullptr;
      if (result && result->IsMe()) {
        ownRow = cell->GetSceneObject()->GetComponent<eng::LayoutRect>();
        break;
      }
    }
  }
  if (ownRow) {
    _cellAnchorPosY = -ownRow->AnchoredPosition().y;
    _cellHeight = ownRow->Size().y;
    // With a row at 1100, height 110, spacing 10, list height 1000 and banner row 110, the row has
    // left at the top from offset 1220 on. It counts as below while offset + 1000 <= 1100 - 120 +
    // 110, that is up to offset 90. Between the two the real row is in view and the banner hides.
    if (offset >= _cellAnchorPosY + _cellHeight + spacing) {
      SetMyRankingBannerVisible(false, true);
    } else if (offset + _scrollRectHeight <=
               _cellAnchorPosY - (_cellHeight + spacing) + _bottomPaddingHeight) {
      SetMyRankingBannerVisible(true, false);
    } else {
      SetMyRankingBannerVisible(false, false);
    }
    return;
  }
  // No cell is drawn for the own row, so its last known place decides. In the example above,
  // offset 0 shows the banner and offset 3000 hides it.
  if (my_ranking_banner::IsZero(_cellAnchorPosY) ||
      offset < _cellAnchorPosY + _cellHeight + spacing) {
    SetMyRankingBannerVisible(true, false);
  } else {
    SetMyRankingBannerVisible(false, true);
  }
}

void Banner_UI_Leaderboard_My_Ranking::SetMyRankingBannerVisible(bool visible, bool top) {
  eng::SceneObject* object = GetSceneObject();
  if (object->ActiveSelf() != visible) object->SetActive(visible);
  eng::LayoutRect* list =
      _scrollViewController ? _scrollViewController->GetScrollRectTransform() : nullptr;
  if (!list) return;
  eng::LayoutRect* own = OwnRect();
  // The list's own edges are kept at the first change; the banner only raises the bottom one.
  if (_listRect.Get() != list) {
    _listRect = list;
    _listBottom = list->OffsetMin().y;
  }
  // Worked out from the stored edge and not from the current one, so repeated calls do not add up:
  // a stored 40 with a 110 high banner gives 150 while shown and 40 again once hidden.
  const float bottom = visible && !top && own ? own->Size().y : 0.0f;
  list->SetOffsetMin(eng::Vector2(list->OffsetMin().x, _listBottom + bottom));
}

// The scroll view can outlive the banner, so its listener must be removed before this object goes.
void Banner_UI_Leaderboard_My_Ranking::OnDestroy() {
  StopFollowing();
}

}  // namespace Corvel::UI::Popup
