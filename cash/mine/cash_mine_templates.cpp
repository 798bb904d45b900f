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
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash::Templates {

namespace cash_mine_templates {

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                       eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  return Node(parent, name, at, {500, 60})->AddComponent<eng::Label>();
}

eng::Button* Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  return object->AddComponent<eng::Button>();
}

eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  return root;
}

// The common gauge with its text and the prize it shares out.
void Gauge(eng::SceneObject* parent, Gauge_UI_Cash_Mine_Progress& gauge, eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, "Gauge_Cash_Mine", at, {800, 60});
  gauge.ProgressGaugeSlider = object->AddComponent<eng::Slider>();
  gauge.ProgressText = Text(object, "Text_Cash_Mine_Gauge", {0, 0});
  eng::SceneObject* prize = Node(object, "Prize_Cash_Mine", {0, 80}, {300, 60});
  auto* amount = prize->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = Node(prize, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  amount->Text = Text(prize, "Text", {40, 0});
  gauge.PrizeCurrencyAmount = amount;
}

}  // namespace cash_mine_templates

using namespace cash_mine_templates;

eng::SceneObject* EventPopup() {
  eng::SceneObject* root = Stretched(EventPopupName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Event>();
  Gauge(root, popup->ProgressGauge, {0, 600});
  popup->MiningPointText = Text(root, "Text_Cash_Mine_Points", {0, 400});
  popup->RemainTimeRoot = Node(root, "RemainTime", {0, 800}, {400, 60});
  popup->RemainTimeText = Text(popup->RemainTimeRoot.Get(), "Text_Cash_Mine_Time", {0, 0});
  // The pickaxe gauge: three steps along a 600-wide bar.
  eng::SceneObject* pickaxes = Node(root, "Pickaxe_Gauge", {0, 200}, {600, 40});
  popup->PickaxeGaugeRect = eng::LayoutRect::Of(pickaxes);
  popup->PickaxeGauge = pickaxes->AddComponent<eng::Slider>();
  popup->PickaxeGaugeText = Text(root, "Text_Cash_Mine_Pickaxes", {0, 120});
  for (int step = 1; step <= 3; ++step) {
    Step_UI_Pickaxe marker;
    marker.Step = step;
    marker.RequirePickaxeCount = step * 5;
    eng::SceneObject* object = Node(pickaxes, "Step" + std::to_string(step),
                                    {-300.0f + 200.0f * static_cast<float>(step), 0}, {40, 40});
    marker.Root = eng::LayoutRect::Of(object);
    marker.ProgressRoot = Node(object, "Progress", {0, 0}, {40, 40});
    marker.CompleteRoot = Node(object, "Complete", {0, 0}, {40, 40});
    popup->PickaxeStepList.push_back(marker);
  }
  popup->CurrentStepPickaxeIcon =
      Node(root, "Pickaxe_Icon", {-350, 120}, {80, 80})->AddComponent<eng::Image>();
  popup->MiningTooltipButtonTransform =
      eng::LayoutRect::Of(popup->CurrentStepPickaxeIcon->GetSceneObject());
  popup->MiningButtonRoot = Node(root, "MiningRoot", {0, -300}, {300, 100});
  popup->Reward_CollectButton = Button(popup->MiningButtonRoot.Get(), MiningButtonName, {0, 0});
  popup->GotoGameButtonRoot = Node(root, "GotoGameRoot", {0, -450}, {300, 100});
  const eng::ObjPtr<Popup_UI_Cash_Mine_Event> held(popup);
  Button(popup->GotoGameButtonRoot.Get(), GotoLeaderboardButtonName, {0, 0})
      ->OnClick()
      .AddListener([held] {
        if (held) held->OnClickGotoGame();
      });
  Button(root, EventCloseButtonName, {-450, 900})->OnClick().AddListener([held] {
    if (held) held->OnClickClose();
  });
  Button(root, "Button_Cash_Mine_Help", {450, 900})->OnClick().AddListener([held] {
    if (held) held->OnClickOpenHelpPopup();
  });
  return root;
}

eng::SceneObject* MiningResult() {
  eng::SceneObject* root = Stretched(MiningResultName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Mining_Result>();
  popup->ScoreText = Text(root, "Text_Cash_Mine_Score", {0, 0});
  popup->PerfectText = Text(root, "Perfect", {0, 120})->GetSceneObject();
  popup->GoodText = Text(root, "Good", {0, 120})->GetSceneObject();
  popup->MissText = Text(root, "Miss", {0, 120})->GetSceneObject();
  popup->PickaxeStep0 = Node(root, "Pickaxe0", {0, 300}, {200, 200});
  popup->PickaxeStep1 = Node(root, "Pickaxe1", {0, 300}, {200, 200});
  popup->PickaxeStep2 = Node(root, "Pickaxe2", {0, 300}, {200, 200});
  popup->PickaxeStep3 = Node(root, "Pickaxe3", {0, 300}, {200, 200});
  return root;
}

void RegisterRankRow() {
  eng::TemplateRegistry::Register(RankRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(RankRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 110});
    auto* row = cell->AddComponent<Component_UI_Cash_Mine_Rank>();
    row->BgImage = cell->AddComponent<eng::Image>();
    row->RankingText = Text(cell, "Text_Rank", {-380, 0});
    row->TieRoot = Node(cell, "Tie", {-420, 30}, {30, 30});
    row->PlayerBgFxRoot = Node(cell, "MeFx", {0, 0}, {900, 110});
    row->NameText = Text(cell, "Text_Name", {-150, 0});
    row->ScoreRoot = Node(cell, "ScoreRoot", {120, 0}, {200, 60});
    row->ScoreText = Text(row->ScoreRoot.Get(), "Text_Score", {0, 0});
    row->PrizeRoot = Node(cell, "PrizeRoot", {330, 0}, {240, 110});
    row->ContributionText = Text(row->PrizeRoot.Get(), "Text_Contribution", {0, 25});
    row->DividendedRewardText = Text(row->PrizeRoot.Get(), "Text_Dividend", {0, -25});
    return cell;
  });
}

eng::SceneObject* Leaderboard() {
  eng::SceneObject* root = Stretched(LeaderboardName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Leaderboard>();
  popup->EventIdText = Text(root, "Text_Cash_Mine_Event_Id", {0, 900});
  popup->ProgressingRoot = Node(root, "ProgressingRoot", {0, 650}, {900, 300});
  Gauge(popup->ProgressingRoot.Get(), popup->ProgressGauge, {0, 50});
  popup->MiningPointText = Text(popup->ProgressingRoot.Get(), "Text_Cash_Mine_Points", {0, -80});
  popup->ResultRoot = Node(root, "ResultRoot", {0, 650}, {900, 300});
  popup->ExistsRewardRoot = Node(popup->ResultRoot.Get(), "ExistsReward", {0, 0}, {900, 300});
  popup->NotExistsRewardRoot = Node(popup->ResultRoot.Get(), "NotExistsReward", {0, 0}, {900, 300});
  popup->ResultPrizePoolText = Text(popup->ResultRoot.Get(), "Text_Cash_Mine_Pool", {0, 100});
  popup->MyContributionRateText =
      Text(popup->ResultRoot.Get(), "Text_Cash_Mine_Contribution", {0, 20});
  eng::SceneObject* dividend =
      Node(popup->ResultRoot.Get(), "Dividend_Cash_Mine", {0, -60}, {300, 60});
  auto* amount = dividend->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = Node(dividend, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  amount->Text = Text(dividend, "Text", {40, 0});
  popup->MyDividendReward = amount;
  // The members, from the top of a 900 x 1000 view.
  eng::SceneObject* scroll = Node(root, "Scroll_Cash_Mine_Rank", {0, -150}, {900, 1000});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RankRowName + ".prefab", RankRowName)};
  auto* list = scroll->AddComponent<Controller_UI_Cash_Mine_Infinity_Scroll_View>();
  list->_refreshIndicator =
      eng::LayoutRect::Of(Node(root, "Indicator_Cash_Mine_Rank", {0, 380}, {900, 60}));
  popup->ScrollViewController = list;
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> held(popup);
  eng::Button* mining = Button(root, LeaderboardMiningButtonName, {0, -800});
  mining->OnClick().AddListener([held] {
    if (held) held->OnClickMining();
  });
  popup->MiningButton = mining->GetSceneObject();
  popup->Reward_CollectButton = Button(root, CollectButtonName, {0, -800});
  eng::Button* close = Button(root, LeaderboardCloseButtonName, {0, -800});
  close->OnClick().AddListener([held] {
    if (held) held->OnClickClose();
  });
  popup->CloseButton = close->GetSceneObject();
  popup->InfoPopupButton = Button(root, "Button_Cash_Mine_Board_Help", {450, 900});
  return root;
}

}  // namespace Corvel::Cash::Templates
