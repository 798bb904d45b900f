#include "cash/mine/cash_mine_templates.h"

#include <string>

#include "cash/mine/popup_ui_cash_mine.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash::Templates {

namespace Parts {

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

}  // namespace Parts

eng::SceneObject* EventPopup() {
  eng::SceneObject* root = Parts::Stretched(EventPopupName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Event>();
  Parts::Gauge(root, popup->ProgressGauge, {0, 600});
  popup->MiningPointText = Parts::Text(root, "Text_Cash_Mine_Points", {0, 400});
  popup->RemainTimeRoot = Parts::Node(root, "RemainTime", {0, 800}, {400, 60});
  popup->RemainTimeText = Parts::Text(popup->RemainTimeRoot.Get(), "Text_Cash_Mine_Time", {0, 0});
  // The pickaxe gauge: three steps along a 600-wide bar.
  eng::SceneObject* pickaxes = Parts::Node(root, "Pickaxe_Gauge", {0, 200}, {600, 40});
  popup->PickaxeGaugeRect = eng::LayoutRect::Of(pickaxes);
  popup->PickaxeGauge = pickaxes->AddComponent<eng::Slider>();
  popup->PickaxeGaugeText = Parts::Text(root, "Text_Cash_Mine_Pickaxes", {0, 120});
  for (int step = 1; step <= 3; ++step) {
    Step_UI_Pickaxe marker;
    marker.Step = step;
    marker.RequirePickaxeCount = step * 5;
    eng::SceneObject* object =
        Parts::Node(pickaxes, "Step" + std::to_string(step),
                    {-300.0f + 200.0f * static_cast<float>(step), 0}, {40, 40});
    marker.Root = eng::LayoutRect::Of(object);
    marker.ProgressRoot = Parts::Node(object, "Progress", {0, 0}, {40, 40});
    marker.CompleteRoot = Parts::Node(object, "Complete", {0, 0}, {40, 40});
    popup->PickaxeStepList.push_back(marker);
  }
  popup->CurrentStepPickaxeIcon =
      Parts::Node(root, "Pickaxe_Icon", {-350, 120}, {80, 80})->AddComponent<eng::Image>();
  popup->MiningTooltipButtonTransform =
      eng::LayoutRect::Of(popup->CurrentStepPickaxeIcon->GetSceneObject());
  popup->MiningButtonRoot = Parts::Node(root, "MiningRoot", {0, -300}, {300, 100});
  popup->Reward_CollectButton =
      Parts::Button(popup->MiningButtonRoot.Get(), MiningButtonName, {0, 0});
  popup->GotoGameButtonRoot = Parts::Node(root, "GotoGameRoot", {0, -450}, {300, 100});
  const eng::ObjPtr<Popup_UI_Cash_Mine_Event> held(popup);
  Parts::Button(popup->GotoGameButtonRoot.Get(), GotoLeaderboardButtonName, {0, 0})
      ->OnClick()
      .AddListener([held] {
        if (held) held->OnClickGotoGame();
      });
  Parts::Button(root, EventCloseButtonName, {-450, 900})->OnClick().AddListener([held] {
    if (held) held->OnClickClose();
  });
  Parts::Button(root, "Button_Cash_Mine_Help", {450, 900})->OnClick().AddListener([held] {
    if (held) held->OnClickOpenHelpPopup();
  });
  return root;
}

eng::SceneObject* MiningResult() {
  eng::SceneObject* root = Parts::Stretched(MiningResultName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Mining_Result>();
  popup->ScoreText = Parts::Text(root, "Text_Cash_Mine_Score", {0, 0});
  popup->PerfectText = Parts::Text(root, "Perfect", {0, 120})->GetSceneObject();
  popup->GoodText = Parts::Text(root, "Good", {0, 120})->GetSceneObject();
  popup->MissText = Parts::Text(root, "Miss", {0, 120})->GetSceneObject();
  popup->PickaxeStep0 = Parts::Node(root, "Pickaxe0", {0, 300}, {200, 200});
  popup->PickaxeStep1 = Parts::Node(root, "Pickaxe1", {0, 300}, {200, 200});
  popup->PickaxeStep2 = Parts::Node(root, "Pickaxe2", {0, 300}, {200, 200});
  popup->PickaxeStep3 = Parts::Node(root, "Pickaxe3", {0, 300}, {200, 200});
  return root;
}

}  // namespace Corvel::Cash::Templates
