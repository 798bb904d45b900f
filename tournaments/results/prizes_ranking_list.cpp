/*
 * Shows a tour's ranking as a scrolling list and pins a copy of the player's own row while that
 * row lies further down. The controller boxes each entry for the scroll view; a row unboxes it in
 * SetData and draws it through Init, which also draws the pinned copy. The banner listens to the
 * list's scroll changes, looks for the player's row among the drawn cells and remembers its place
 * for when it is no longer drawn. SetMyRankingBanner has to run before SetScrollRectHeight, which
 * reads the controller stored there.
 */
#include "tournaments/results/prizes_ranking_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UI::Results {

namespace prizes_ranking {

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The relative term is always smaller than a nonzero value itself, so only the tiny absolute bound
// can decide: 0 passes, 0.001 does not.
bool ApproximatelyZero(float value) {
  return std::fabs(value) <
         std::max(1e-6f * std::fabs(value), std::numeric_limits<float>::min() * 8.0f);
}

// Takes the first reward of the type and does not add up later ones; zero stands for none.
rt::Decimal FirstOf(const std::vector<Shared::ItemTypeValue>& rewards, Shared::REWARD_TYPE type) {
  for (const Shared::ItemTypeValue& reward : rewards) {
    if (reward.type == type) return reward.value;
  }
  return rt::Decimal::Zero;
}

}  // namespace prizes_ranking

// --- List controller ---

void Controller_UI_Prizes_Ranking_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  // The first prefab serves all rows. Nothing is cleared here, so a second call hands the whole
  // list over again.
  for (const TourRankRef& entry : _dataList)
    view->AddChild(view->m_Prefabs[0], eng::Rect(), {rt::Box(entry)});
}

void Controller_UI_Prizes_Ranking_Infinity_Scroll_View::OnValueChangeAction(
    const rt::Delegate<void(eng::Vector2)>& action) {
  InfinityScrollView* view = ScrollView();
  if (view && view->Scroll()) view->Scroll()->OnValueChanged().AddListener(action);
}

void Controller_UI_Prizes_Ranking_Infinity_Scroll_View::RemoveValueChangeAction(
    const rt::Delegate<void(eng::Vector2)>& action) {
  InfinityScrollView* view = ScrollView();
  if (view && view->Scroll()) view->Scroll()->OnValueChanged().RemoveListener(action);
}

void Controller_UI_Prizes_Ranking_Infinity_Scroll_View::EndScrollAction(
    std::function<void()> action) {
  // There is one callback slot, so a new action replaces the last, unlike the listeners above.
  if (InfinityScrollView* view = ScrollView()) view->m_EndScrollCallback = std::move(action);
}

void Controller_UI_Prizes_Ranking_Infinity_Scroll_View::MoveCenter(bool resetPosition) {
  InfinityScrollView* view = ScrollView();
  if (!view || !view->Scroll()) return;
  // The content goes to zero and the scroll rect is refreshed before the stop point is computed
  // from that state. Without a reset the stop point computed earlier is used again.
  if (resetPosition) {
    SetContentPosition(eng::Vector2());
    ForceRefreshScrollRect();
    ComputeRefreshStop();
  }
  const float indicator = _refreshIndicator ? _refreshIndicator->Size().y : 0.0f;
  // With a stop point at y = 10 and an indicator 60 high, the content is placed at y = 70.
  SetContentPosition(eng::Vector2(_refreshStopPos.x, _refreshStopPos.y + indicator));
}

// --- Row ---

void Component_UI_Prizes_Ranking_Rank::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  InfinityCell::SetData(datas);
  // A box holding another type gives null here, and the row keeps what it showed before.
  if (auto info = datas[0].TryGetShared<Lobby::Info_Corvel_Tour_Rank>()) Init(info);
}

void Component_UI_Prizes_Ranking_Rank::Init(const TourRankRef& info) {
  if (!info) return;
  SetBg(info->IsMe);
  SetRankingBadge(info->rank, false);
  // Turned on after SetRankingBadge, so the number shows whatever state that call left it in.
  if (RankingText) RankingText->GetSceneObject()->SetActive(true);
  SetWinnerFx(info->IsMe && info->rank == 1);
  SetAvatar(info);
  SetName(info->nickname.Value());
  SetScore(info->zq_point, info->EntryFeeType);
  SetPrize(Lobby::Manager_Corvel_Tour::Instance().GetRewardInfo(info->rank));
}

void Component_UI_Prizes_Ranking_Rank::SetBg(bool isMe) {
  SetIsMe(isMe);
  if (BgImage) BgImage->SetColor(isMe ? MyRankingBgColor : NormalRankingBgColor);
  prizes_ranking::SetActive(PlayerBgFxRoot, isMe);
}

void Component_UI_Prizes_Ranking_Rank::SetAvatar(const TourRankRef& info) {
  if (!Avatar || !info) return;
  Avatar->SetListener({});
  Avatar->Set(std::static_pointer_cast<Shared::tb_corvel_tour>(info));
}

void Component_UI_Prizes_Ranking_Rank::SetName(const std::string& name) {
  if (NameText) NameText->SetText(name);
}

void Component_UI_Prizes_Ranking_Rank::SetScore(const rt::Decimal& score,
                                                Shared::ENTRY_FEE_TYPE entryFeeType) {
  // The test looks at the full value before any truncation, so 0.5 points in a gem tour still
  // show, as 0. For zero or less the early return leaves the text and icons unset, which relies on
  // their being under ScoreRoot.
  const bool shown = score > rt::Decimal::Zero;
  prizes_ranking::SetActive(ScoreRoot, shown);
  if (!shown) return;
  const bool gem = entryFeeType == Shared::ENTRY_FEE_TYPE::GEM;
  if (ScoreText)
    ScoreText->SetText(gem ? std::to_string(rt::Decimal::ToInt32(rt::Decimal::Truncate(score)))
                           : score.ToString());
  prizes_ranking::SetActive(ScoreGemIcon, gem);
  prizes_ranking::SetActive(ScoreCashIcon, !gem);
}

// Null and empty rewards are treated alike. This overload hides the base's SetPrize, hence the
// qualified calls. As an example, GEM 50, REAL_CASH 2 and CASH 3 become 50 gems and 5 cash.
void Component_UI_Prizes_Ranking_Rank::SetPrize(
    const std::vector<Shared::ItemTypeValue>* rewardInfos) {
  const bool any = rewardInfos && !rewardInfos->empty();
  SetRankingPrizeRibbon(any);
  if (!any) {
    Component_UI_Base_Result::SetPrize(0, rt::Decimal::Zero);
    return;
  }
  const rt::Decimal gems = prizes_ranking::FirstOf(*rewardInfos, Shared::REWARD_TYPE::GEM);
  const rt::Decimal cash = prizes_ranking::FirstOf(*rewardInfos, Shared::REWARD_TYPE::REAL_CASH) +
                           prizes_ranking::FirstOf(*rewardInfos, Shared::REWARD_TYPE::CASH);
  Component_UI_Base_Result::SetPrize(rt::Decimal::ToInt32(rt::Decimal::Truncate(gems)), cash);
}

// --- My-ranking banner ---

rt::Delegate<void(eng::Vector2)> Banner_UI_Prizes_Ranking_My_Ranking::Listener() {
  // A new delegate is made on each call, so removing a listener depends on delegates with the same
  // object and method comparing equal.
  return rt::Delegate<void(eng::Vector2)>::Bind(
      this, &Banner_UI_Prizes_Ranking_My_Ranking::UpdateMyRankingBannerVisible);
}

void Banner_UI_Prizes_Ranking_My_Ranking::Clear() {
  if (RankingBannerRoot) {
    // The children are gathered first, because destroying them at once would shift the indexes of
    // the loop that reads them.
    std::vector<eng::SceneObject*> children;
    eng::Transform* root = RankingBannerRoot->GetSceneObject()->GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i)
      children.push_back(root->GetChild(i)->GetSceneObject());
    for (eng::SceneObject* child : children) eng::DestroyImmediate(child);
  }
  _rankComp = nullptr;
  // Zero also means that the player's row has not been seen yet; CalculateMyRankingBannerVisible
  // tests for it.
  _cellAnchorPosY = 0.0f;
  _cellHeight = 0.0f;
  SetMyRankingBannerVisible(false);
}

bool Banner_UI_Prizes_Ranking_My_Ranking::Visible() const {
  return RankingBannerRoot && RankingBannerRoot->GetSceneObject()->ActiveSelf();
}

void Banner_UI_Prizes_Ranking_My_Ranking::SetMyRankingBanner(
    Controller_UI_Prizes_Ranking_Infinity_Scroll_View* scrollViewController,
    const TourRankRef& info, int32_t bannerVisibleRank) {
  Clear();
  _scrollViewController = scrollViewController;
  _scrollContentRectTransform =
      scrollViewController ? scrollViewController->GetContentsRectTransform() : nullptr;
  // Done before the early return below, so a player who gets no banner is not left listening, and
  // a repeated call does not listen twice.
  if (scrollViewController) scrollViewController->RemoveValueChangeAction(Listener());
  // With a bannerVisibleRank of 5, ranks 1 to 4 get no banner and rank 5 does. A rank of 0 or less
  // is outside the excluded range and gets one too.
  if (!info || (info->rank >= 1 && info->rank < bannerVisibleRank) || !RankingBannerRoot) return;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  _rankComp = loader ? loader->Instantiate<Component_UI_Prizes_Ranking_Rank>(
                           RankingComponentPrefab, RankingBannerRoot->GetSceneObject())
                     : nullptr;
  if (!_rankComp) return;
  _cellHeight = _rankComp->GetRectTransformHeight();
  _bottomPaddingHeight =
      _cellHeight + (scrollViewController ? scrollViewController->GetPaddingY() : 0.0f);
  if (eng::LayoutRect* rect = _rankComp->RectTrans()) {
    const eng::Vector2 root = RankingBannerRoot->Size();
    // Half the width and minus half the height: a root of 900 by 100 gives (450, -50), its centre
    // as measured from the top left corner.
    rect->SetAnchoredPosition(eng::Vector2(root.x * 0.5f, -root.y * 0.5f));
  }
  _rankComp->Init(info);
  SetMyRankingBannerVisible(true);
  if (scrollViewController) scrollViewController->OnValueChangeAction(Listener());
}

void Banner_UI_Prizes_Ranking_My_Ranking::SetScrollRectHeight() {
  eng::LayoutRect* view =
      _scrollViewController ? _scrollViewController->GetScrollRectTransform() : nullptr;
  _scrollRectHeight = view ? view->Size().y : 0.0f;
}

// The position passed in is ignored, since the content's own offset is read instead. Cells that
// are inactive are skipped even if they still carry the player's mark, and the root is switched
// only when the answer changes.
void Banner_UI_Prizes_Ranking_My_Ranking::UpdateMyRankingBannerVisible(
    eng::Vector2 /*scrollPosition*/) {
  if (!_scrollViewController) return;
  const Component_UI_Prizes_Ranking_Rank* own = nullptr;
  if (const auto* draws = _scrollViewController->GetDraws()) {
    for (const auto& [index, cell] : *draws) {
      auto* row = cell ? dynamic_cast<Component_UI_Prizes_Ranking_Rank*>(cell.Get()) : nullptr;
      if (row && row->IsMe() && row->GetSceneObject()->ActiveInHierarchy()) {
        own = row;
        break;
      }
    }
  }
  const bool visible = CalculateMyRankingBannerVisible(own);
  if (visible != Visible()) SetMyRankingBannerVisible(visible);
}

bool Banner_UI_Prizes_Ranking_My_Ranking::CalculateMyRankingBannerVisible(
    const Component_UI_Prizes_Ranking_Rank* ownRow) {
  const float offset =
      _scrollContentRectTransform ? _scrollContentRectTransform->AnchoredPosition().y : 0.0f;
  if (ownRow) {
    eng::LayoutRect* rect = const_cast<Component_UI_Prizes_Ranking_Rank*>(ownRow)->RectTrans();
    // Rows lie at negative y, so the sign is turned to compare with the scroll offset. The value
    // stays stored for calls in which the row is not drawn.
    _cellAnchorPosY = rect ? -rect->AnchoredPosition().y : 0.0f;
    // For a row at 1500, a view 1000 high and a bottom padding of 110, the banner shows up to
    // offset 610 (1610 <= 1610) and hides beyond it.
    return offset + _scrollRectHeight <= _bottomPaddingHeight + _cellAnchorPosY;
  }
  // The row has not been drawn since Clear, so it is taken to be further down.
  if (prizes_ranking::ApproximatelyZero(_cellAnchorPosY)) return true;
  const float padding = _scrollViewController ? _scrollViewController->GetPaddingY() : 0.0f;
  // The row was seen but is not drawn now, so the offset tells on which side it lies. With a row
  // at 1500, 100 high and padding 10, offset 400 is below 1610 and shows the banner; offset 1700
  // has passed the row and hides it.
  return offset < _cellAnchorPosY + _cellHeight + padding;
}

void Banner_UI_Prizes_Ranking_My_Ranking::SetMyRankingBannerVisible(bool visible) {
  if (RankingBannerRoot) RankingBannerRoot->GetSceneObject()->SetActive(visible);
}

void Banner_UI_Prizes_Ranking_My_Ranking::OnDestroy() {
  // Otherwise the list's scroll event would keep a delegate bound to a destroyed banner.
  if (_scrollViewController) _scrollViewController->RemoveValueChangeAction(Listener());
}

}  // namespace Corvel::UI::Results
