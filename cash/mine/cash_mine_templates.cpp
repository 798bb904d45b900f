#include "cash/mine/cash_mine_templates.h"

#include <memory>
#include <string>

#include "cash/mine/popup_ui_cash_mine.h"
#include "cash/mine/popup_ui_cash_mine_leaderboard.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash::Templates {

namespace cash_mine_templates {

using eng::UiBuilder;

// The common gauge with its text and the prize it shares out.
void Gauge(eng::SceneObject* parent, Gauge_UI_Cash_Mine_Progress& gauge, eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, "Gauge_Cash_Mine", at, {800, 60});
  gauge.ProgressGaugeSlider = object->AddComponent<eng::Slider>();
  gauge.ProgressText = UiBuilder::Text(object, "Text_Cash_Mine_Gauge", {0, 0}, {500, 60});
  eng::SceneObject* prize = UiBuilder::Node(object, "Prize_Cash_Mine", {0, 80}, {300, 60});
  auto* amount = prize->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(prize, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  amount->Text = UiBuilder::Text(prize, "Text", {40, 0}, {500, 60});
  gauge.PrizeCurrencyAmount = amount;
}

}  // namespace cash_mine_templates

using namespace cash_mine_templates;

eng::SceneObject* EventPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, EventPopupName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Event>();
  Gauge(root, popup->ProgressGauge, {0, 600});
  popup->MiningPointText = UiBuilder::Text(root, "Text_Cash_Mine_Points", {0, 400}, {500, 60});
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTime", {0, 800}, {400, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "Text_Cash_Mine_Time", {0, 0}, {500, 60});
  // The pickaxe gauge: three steps along a 600-wide bar.
  eng::SceneObject* pickaxes = UiBuilder::Node(root, "Pickaxe_Gauge", {0, 200}, {600, 40});
  popup->PickaxeGaugeRect = eng::LayoutRect::Of(pickaxes);
  popup->PickaxeGauge = pickaxes->AddComponent<eng::Slider>();
  popup->PickaxeGaugeText = UiBuilder::Text(root, "Text_Cash_Mine_Pickaxes", {0, 120}, {500, 60});
  for (int step = 1; step <= 3; ++step) {
    Step_UI_Pickaxe marker;
    marker.Step = step;
    marker.RequirePickaxeCount = step * 5;
    eng::SceneObject* object =
        UiBuilder::Node(pickaxes, "Step" + std::to_string(step),
                        {-300.0f + 200.0f * static_cast<float>(step), 0}, {40, 40});
    marker.Root = eng::LayoutRect::Of(object);
    marker.ProgressRoot = UiBuilder::Node(object, "Progress", {0, 0}, {40, 40});
    marker.CompleteRoot = UiBuilder::Node(object, "Complete", {0, 0}, {40, 40});
    popup->PickaxeStepList.push_back(marker);
  }
  popup->CurrentStepPickaxeIcon =
      UiBuilder::Node(root, "Pickaxe_Icon", {-350, 120}, {80, 80})->AddComponent<eng::Image>();
  popup->MiningTooltipButtonTransform =
      eng::LayoutRect::Of(popup->CurrentStepPickaxeIcon->GetSceneObject());
  popup->MiningButtonRoot = UiBuilder::Node(root, "MiningRoot", {0, -300}, {300, 100});
  popup->Reward_CollectButton =
      UiBuilder::Button(popup->MiningButtonRoot.Get(), MiningButtonName, {0, 0}, {300, 100});
  popup->GotoGameButtonRoot = UiBuilder::Node(root, "GotoGameRoot", {0, -450}, {300, 100});
  const eng::ObjPtr<Popup_UI_Cash_Mine_Event> held(popup);
  UiBuilder::Button(popup->GotoGameButtonRoot.Get(), GotoLeaderboardButtonName, {0, 0}, {300, 100})
      ->OnClick()
      .AddListener([held] {
        if (held) held->OnClickGotoGame();
      });
  UiBuilder::Button(root, EventCloseButtonName, {-450, 900}, {300, 100})
      ->OnClick()
      .AddListener([held] {
        if (held) held->OnClickClose();
      });
  UiBuilder::Button(root, "Button_Cash_Mine_Help", {450, 900}, {300, 100})
      ->OnClick()
      .AddListener([held] {
        if (held) held->OnClickOpenHelpPopup();
      });
  return root;
}

eng::SceneObject* MiningResult() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, MiningResultName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Mining_Result>();
  popup->ScoreText = UiBuilder::Text(root, "Text_Cash_Mine_Score", {0, 0}, {500, 60});
  popup->PerfectText = UiBuilder::Text(root, "Perfect", {0, 120}, {500, 60})->GetSceneObject();
  popup->GoodText = UiBuilder::Text(root, "Good", {0, 120}, {500, 60})->GetSceneObject();
  popup->MissText = UiBuilder::Text(root, "Miss", {0, 120}, {500, 60})->GetSceneObject();
  popup->PickaxeStep0 = UiBuilder::Node(root, "Pickaxe0", {0, 300}, {200, 200});
  popup->PickaxeStep1 = UiBuilder::Node(root, "Pickaxe1", {0, 300}, {200, 200});
  popup->PickaxeStep2 = UiBuilder::Node(root, "Pickaxe2", {0, 300}, {200, 200});
  popup->PickaxeStep3 = UiBuilder::Node(root, "Pickaxe3", {0, 300}, {200, 200});
  return root;
}

void RegisterRankRow() {
  eng::TemplateRegistry::Register(RankRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(RankRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 110});
    auto* row = cell->AddComponent<Component_UI_Cash_Mine_Rank>();
    row->BgImage = cell->AddComponent<eng::Image>();
    row->RankingText = UiBuilder::Text(cell, "Text_Rank", {-380, 0}, {500, 60});
    row->TieRoot = UiBuilder::Node(cell, "Tie", {-420, 30}, {30, 30});
    row->PlayerBgFxRoot = UiBuilder::Node(cell, "MeFx", {0, 0}, {900, 110});
    row->NameText = UiBuilder::Text(cell, "Text_Name", {-150, 0}, {500, 60});
    row->ScoreRoot = UiBuilder::Node(cell, "ScoreRoot", {120, 0}, {200, 60});
    row->ScoreText = UiBuilder::Text(row->ScoreRoot.Get(), "Text_Score", {0, 0}, {500, 60});
    row->PrizeRoot = UiBuilder::Node(cell, "PrizeRoot", {330, 0}, {240, 110});
    row->ContributionText =
        UiBuilder::Text(row->PrizeRoot.Get(), "Text_Contribution", {0, 25}, {500, 60});
    row->DividendedRewardText =
        UiBuilder::Text(row->PrizeRoot.Get(), "Text_Dividend", {0, -25}, {500, 60});
    return cell;
  });
}

eng::SceneObject* Leaderboard() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LeaderboardName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Leaderboard>();
  popup->EventIdText = UiBuilder::Text(root, "Text_Cash_Mine_Event_Id", {0, 900}, {500, 60});
  popup->ProgressingRoot = UiBuilder::Node(root, "ProgressingRoot", {0, 650}, {900, 300});
  Gauge(popup->ProgressingRoot.Get(), popup->ProgressGauge, {0, 50});
  popup->MiningPointText =
      UiBuilder::Text(popup->ProgressingRoot.Get(), "Text_Cash_Mine_Points", {0, -80}, {500, 60});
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
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RankRowName + ".prefab", RankRowName)};
  auto* list = scroll->AddComponent<Controller_UI_Cash_Mine_Infinity_Scroll_View>();
  list->_refreshIndicator =
      eng::LayoutRect::Of(UiBuilder::Node(root, "Indicator_Cash_Mine_Rank", {0, 380}, {900, 60}));
  popup->ScrollViewController = list;
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> held(popup);
  eng::Button* mining = UiBuilder::Button(root, LeaderboardMiningButtonName, {0, -800}, {300, 100});
  mining->OnClick().AddListener([held] {
    if (held) held->OnClickMining();
  });
  popup->MiningButton = mining->GetSceneObject();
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
