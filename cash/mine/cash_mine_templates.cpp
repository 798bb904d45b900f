/*
 * Builds the mine's popups in code as trees of nodes. Each builder makes a root without a parent,
 * adds the popup component to it, then creates the children and stores handles to them in the
 * component's fields, which is how the popup later finds its widgets. The gauge part is built the
 * same way, but under a parent and into a gauge the caller passes in. Clicks wired here lead back
 * to the popup's own methods.
 */
#include "cash/mine/cash_mine_templates.h"

#include <string>

#include "cash/mine/popup_ui_cash_mine.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash::Templates {

using eng::UiBuilder;

namespace Parts {

// Fills the caller's gauge with handles to the new widgets, replacing what it held. The prize
// hangs under the gauge's node, so it moves with the given position, 80 above it.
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

}  // namespace Parts

eng::SceneObject* EventPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, EventPopupName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Event>();
  Parts::Gauge(root, popup->ProgressGauge, {0, 600});
  popup->MiningPointText = UiBuilder::Text(root, "Text_Cash_Mine_Points", {0, 400}, {500, 60});
  // The root has to exist before its text, which is built under it.
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTime", {0, 800}, {400, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "Text_Cash_Mine_Time", {0, 0}, {500, 60});
  // The pickaxe gauge: three steps along a 600-wide bar.
  eng::SceneObject* pickaxes = UiBuilder::Node(root, "Pickaxe_Gauge", {0, 200}, {600, 40});
  popup->PickaxeGaugeRect = eng::LayoutRect::Of(pickaxes);
  popup->PickaxeGauge = pickaxes->AddComponent<eng::Slider>();
  popup->PickaxeGaugeText = UiBuilder::Text(root, "Text_Cash_Mine_Pickaxes", {0, 120}, {500, 60});
  // The bar runs from -300 to 300 around its centre, so the steps stand at -100, 100 and 300, the
  // last on its right end, and require 5, 10 and 15 pickaxes.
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
    // The list takes a copy, so a field set on the marker after this would not reach the popup.
    popup->PickaxeStepList.push_back(marker);
  }
  popup->CurrentStepPickaxeIcon =
      UiBuilder::Node(root, "Pickaxe_Icon", {-350, 120}, {80, 80})->AddComponent<eng::Image>();
  // The pickaxes' help button beside their count; its tooltip stands on it.
  eng::Button* tooltip = UiBuilder::Button(root, MiningTooltipButtonName, {350, 120}, {80, 80});
  popup->MiningTooltipButtonTransform = eng::LayoutRect::Of(tooltip->GetSceneObject());
  // The listeners capture this handle by value instead of the raw pointer: a click that comes
  // after the popup is destroyed finds it null and does nothing.
  const eng::ObjPtr<Popup_UI_Cash_Mine_Event> held(popup);
  tooltip->OnClick().AddListener([held] {
    if (held) held->OnClickMiningToolTip();
  });
  popup->MiningButtonRoot = UiBuilder::Node(root, "MiningRoot", {0, -300}, {300, 100});
  popup->Reward_CollectButton =
      UiBuilder::Button(popup->MiningButtonRoot.Get(), MiningButtonName, {0, 0}, {300, 100});
  // The button lies inside a root of its own size, so switching the root off hides the button with
  // it.
  popup->GotoGameButtonRoot = UiBuilder::Node(root, "GotoGameRoot", {0, -450}, {300, 100});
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
  // The three words share one spot and would overlap if shown together. The popup keeps their
  // objects, not their labels, which is what switching them on and off needs.
  popup->PerfectText = UiBuilder::Text(root, "Perfect", {0, 120}, {500, 60})->GetSceneObject();
  popup->GoodText = UiBuilder::Text(root, "Good", {0, 120}, {500, 60})->GetSceneObject();
  popup->MissText = UiBuilder::Text(root, "Miss", {0, 120}, {500, 60})->GetSceneObject();
  // The pickaxe pictures rest at their place's anchor, where each shake leaves them.
  eng::SceneObject* pickaxes = UiBuilder::Node(root, "Pickaxes", {0, 300}, {200, 200});
  // These four also lie on top of each other, each with its own node so that one can be shown
  // without the rest.
  popup->PickaxeStep0 = UiBuilder::Node(pickaxes, "Pickaxe0", {0, 0}, {200, 200});
  popup->PickaxeStep1 = UiBuilder::Node(pickaxes, "Pickaxe1", {0, 0}, {200, 200});
  popup->PickaxeStep2 = UiBuilder::Node(pickaxes, "Pickaxe2", {0, 0}, {200, 200});
  popup->PickaxeStep3 = UiBuilder::Node(pickaxes, "Pickaxe3", {0, 0}, {200, 200});
  // They shake at each hit of the mining, harder as it goes.
  for (eng::SceneObject* pickaxe : {popup->PickaxeStep0.Get(), popup->PickaxeStep1.Get(),
                                    popup->PickaxeStep2.Get(), popup->PickaxeStep3.Get()})
    popup->ShakeTargets.emplace_back(eng::LayoutRect::Of(pickaxe));
  popup->ShakeInfoList = {{1, 0.3f, 30, "", ""}, {2, 0.4f, 50, "", ""}, {3, 0.5f, 80, "", ""}};
  return root;
}

}  // namespace Corvel::Cash::Templates
