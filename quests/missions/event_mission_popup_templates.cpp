#include "quests/missions/event_mission_popup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

namespace event_mission_popup_templates_detail {

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {240, 80});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(object, "Icon", {-90, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

void Close(Popup_UI_Repeat_Event_League_Play_Mission& popup) {
  popup.OnBackButton();
}

}  // namespace event_mission_popup_templates_detail

eng::SceneObject* EventMissionPopup() {
  namespace detail = event_mission_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, EventMissionPopupName);
  auto* popup = root->AddComponent<Popup_UI_Repeat_Event_League_Play_Mission>();
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 560}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup->GrandPrize = detail::Amount("GrandPrize", root, {0, 400});
  popup->GiftCollectedText = UiBuilder::Text(root, "GiftsCollected", {0, 300}, {600, 60});
  eng::SceneObject* gauge = UiBuilder::Node(root, "Gauge", {0, 160}, {600, 50});
  popup->ProgressGaugeSlider = gauge->AddComponent<eng::Slider>();
  popup->ProgressGaugeSlider->SetInteractable(false);
  popup->ProgressGaugeFx = UiBuilder::Node(gauge, "GaugeFx", {0, 0}, {600, 50});
  popup->ProgressText = UiBuilder::Text(gauge, "Progress", {0, 0}, {600, 60});
  popup->CurrentStepPrize = detail::Amount("StepPrize", root, {0, 40});
  eng::SceneObject* collect = UiBuilder::Node(root, "Button_Event_Collect", {0, -200}, {420, 110});
  collect->AddComponent<eng::Image>();
  // The popup binds its collect press when it opens.
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  popup->CollectButtonText = UiBuilder::Text(collect, "Text", {0, 0}, {600, 60});
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Event_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Repeat_Event_League_Play_Mission> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Repeat_Event_League_Play_Mission* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
