/*
 * Builds the cash mine's rank row and leaderboard popup in code, creating scene objects and
 * storing them in the fields their components work with. RankRow is registered under the same name
 * that the list's object template carries, so registration has to come before the list spawns its
 * first row. The pinned banner takes a separate asset id, which is only stored here and is used
 * when the banner is given an entry. Several groups share one place on the screen, so their
 * visibility has to be switched by the popup at run time.
 */
#include "tournaments/leaderboard/cash_mine_leaderboard_templates.h"

#include <memory>
#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "cash/mine/cash_mine_templates.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash::Templates {

// The 900 x 110 cell is as large as the banner's root in Leaderboard, so one builder fits both the
// list and the pinned row. Every part has to be stored in its field here, since the component is
// created bare.
eng::SceneObject* RankRow() {
  using eng::UiBuilder;
  eng::SceneObject* cell = eng::SceneObject::Create(RankRowName);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 110});
  auto* row = cell->AddComponent<Component_UI_Cash_Mine_Rank>();
  row->BgImage = cell->AddComponent<eng::Image>();
  row->RankingText = UiBuilder::Text(cell, "Text_Rank", {-380, 0}, {500, 60});
  // The tie mark, the badge and the winner effect share the column at x -420; the tie mark sits 30
  // higher.
  row->TieRoot = UiBuilder::Node(cell, "Tie", {-420, 30}, {30, 30});
  row->PlayerBgFxRoot = UiBuilder::Node(cell, "MeFx", {0, 0}, {900, 110});
  row->RankingBadgeImage = UiBuilder::Child<eng::Image>(cell, "RankBadge", {-420, 0}, {80, 80});
  row->WinnerIconFx = UiBuilder::Node(cell, "WinnerFx", {-420, 0}, {100, 100});
  row->Avatar = UI::Templates::ProfileAvatar(cell, "Avatar", {-300, 0}, {80, 80});
  // The ribbon of a rank that shares the dividend.
  row->RankingPrizeRibbon = UiBuilder::Node(cell, "PrizeRibbon", {330, 0}, {240, 110});
  row->NameText = UiBuilder::Text(cell, "Text_Name", {-150, 0}, {500, 60});
  row->ScoreRoot = UiBuilder::Node(cell, "ScoreRoot", {120, 0}, {200, 60});
  // Parented to ScoreRoot, so switching that root takes the text with it. The two prize texts hang
  // under PrizeRoot in the same way, 25 above and 25 below its middle.
  row->ScoreText = UiBuilder::Text(row->ScoreRoot.Get(), "Text_Score", {0, 0}, {500, 60});
  row->PrizeRoot = UiBuilder::Node(cell, "PrizeRoot", {330, 0}, {240, 110});
  row->ContributionText =
      UiBuilder::Text(row->PrizeRoot.Get(), "Text_Contribution", {0, 25}, {500, 60});
  row->DividendedRewardText =
      UiBuilder::Text(row->PrizeRoot.Get(), "Text_Dividend", {0, -25}, {500, 60});
  return cell;
}

void RegisterRankRow() {
  // Only the function is stored, so no row is built until one is asked for by this name.
  eng::TemplateRegistry::Register(RankRowName, &RankRow);
}

eng::SceneObject* Leaderboard(const std::string& bannerRowGuid) {
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LeaderboardName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Leaderboard>();
  popup->EventIdText = UiBuilder::Text(root, "Text_Cash_Mine_Event_Id", {0, 900}, {500, 60});
  popup->ProgressingRoot = UiBuilder::Node(root, "ProgressingRoot", {0, 650}, {900, 300});
  Parts::Gauge(popup->ProgressingRoot.Get(), popup->ProgressGauge, {0, 50});
  popup->MiningPointText =
      UiBuilder::Text(popup->ProgressingRoot.Get(), "Text_Cash_Mine_Points", {0, -80}, {500, 60});
  // Covers exactly the place of ProgressingRoot, 900 x 300 at y 650, so the two would overlap if
  // both were active. ExistsReward and NotExistsReward fill this root in the same way.
  popup->ResultRoot = UiBuilder::Node(root, "ResultRoot", {0, 650}, {900, 300});
  popup->ExistsRewardRoot =
      UiBuilder::Node(popup->ResultRoot.Get(), "ExistsReward", {0, 0}, {900, 300});
  popup->NotExistsRewardRoot =
      UiBuilder::Node(popup->ResultRoot.Get(), "NotExistsReward", {0, 0}, {900, 300});
  popup->ResultPrizePoolText =
      UiBuilder::Text(popup->ResultRoot.Get(), "Text_Cash_Mine_Pool", {0, 100}, {500, 60});
  popup->MyContributionRateText =
      UiBuilder::Text(popup->ResultRoot.Get(), "Text_Cash_Mine_Contribution", {0, 20}, {500, 60});
  eng::SceneObject* dividend =
      UiBuilder::Node(popup->ResultRoot.Get(), "Dividend_Cash_Mine", {0, -60}, {300, 60});
  // The currency component is used without a template of its own, so its icon and text are made
  // and wired by hand before the popup gets it.
  auto* amount = dividend->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(dividend, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  amount->Text = UiBuilder::Text(dividend, "Text", {40, 0}, {500, 60});
  popup->MyDividendReward = amount;
  // The members, from the top of a 900 x 1000 view.
  eng::SceneObject* scroll = UiBuilder::Node(root, "Scroll_Cash_Mine_Rank", {0, -150}, {900, 1000});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  // The template pairs an asset path, here Assets/UI/Component_UI_Cash_Mine_Rank.prefab, with the
  // name RegisterRankRow uses.
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RankRowName + ".prefab", RankRowName)};
  auto* list = scroll->AddComponent<Controller_UI_Cash_Mine_Infinity_Scroll_View>();
  list->_refreshIndicator =
      eng::LayoutRect::Of(UiBuilder::Node(root, "Indicator_Cash_Mine_Rank", {0, 380}, {900, 60}));
  popup->ScrollViewController = list;
  // The player's own row, pinned under the list while it lies below the rows shown.
  eng::SceneObject* pinned = UiBuilder::Node(root, "MyRankingBanner", {0, -700}, {900, 110});
  auto* banner = pinned->AddComponent<UI::Popup::Banner_UI_Leaderboard_My_Ranking>();
  // The row is instantiated under this root, and the banner centres it from this size. Clear
  // destroys all the root's children, so nothing lasting may be placed in it.
  banner->RankingBannerRoot =
      UiBuilder::Child<eng::LayoutRect>(pinned, "BannerRoot", {0, 0}, {900, 110});
  banner->LeaderRankingComponentPrefab = bannerRowGuid;
  popup->MyRankingBanner = banner;
  // The click handlers hold this checked pointer instead of the raw one, so a click after the
  // popup is gone does nothing.
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> held(popup);
  eng::Button* mining = UiBuilder::Button(root, LeaderboardMiningButtonName, {0, -800}, {300, 100});
  mining->OnClick().AddListener([held] {
    if (held) held->OnClickMining();
  });
  popup->MiningButton = mining->GetSceneObject();
  // Mining, collect and close share one place and size, so only one of them should be active at a
  // time. No click handler is attached to collect here, unlike the other two.
  popup->Reward_CollectButton = UiBuilder::Button(root, CollectButtonName, {0, -800}, {300, 100});
  eng::Button* close = UiBuilder::Button(root, LeaderboardCloseButtonName, {0, -800}, {300, 100});
  close->OnClick().AddListener([held] {
    if (held) held->OnClickClose();
  });
  popup->CloseButton = close->GetSceneObject();
  popup->InfoPopupButton =
      UiBuilder::Button(root, "Button_Cash_Mine_Board_Help", {450, 900}, {300, 100});
  return root;
}

}  // namespace Corvel::Cash::Templates
