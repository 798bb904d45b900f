#include "quests/missions/event_mission_popup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

namespace event_mission_popup_templates_detail {

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(const std::string& name, eng::SceneObject* parent, eng::Vector2 at) {
  return Sized(name, parent, at, {600, 60})->AddComponent<eng::Label>();
}

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* object = Sized(name, parent, at, {240, 80});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = Sized("Icon", object, {-90, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

void Close(Popup_UI_Repeat_Event_League_Play_Mission& popup) {
  popup.OnBackButton();
}

}  // namespace event_mission_popup_templates_detail

eng::SceneObject* EventMissionPopup() {
  namespace detail = event_mission_popup_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(EventMissionPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Repeat_Event_League_Play_Mission>();
  popup->RemainTimeRoot = detail::Sized("RemainTimeRoot", root, {0, 560}, {600, 60});
  popup->RemainTimeText = detail::Text("RemainTime", popup->RemainTimeRoot.Get(), {0, 0});
  popup->GrandPrize = detail::Amount("GrandPrize", root, {0, 400});
  popup->GiftCollectedText = detail::Text("GiftsCollected", root, {0, 300});
  eng::SceneObject* gauge = detail::Sized("Gauge", root, {0, 160}, {600, 50});
  popup->ProgressGaugeSlider = gauge->AddComponent<eng::Slider>();
  popup->ProgressGaugeSlider->SetInteractable(false);
  popup->ProgressGaugeFx = detail::Sized("GaugeFx", gauge, {0, 0}, {600, 50});
  popup->ProgressText = detail::Text("Progress", gauge, {0, 0});
  popup->CurrentStepPrize = detail::Amount("StepPrize", root, {0, 40});
  eng::SceneObject* collect = detail::Sized("Button_Event_Collect", root, {0, -200}, {420, 110});
  collect->AddComponent<eng::Image>();
  // The popup binds its collect press when it opens.
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  popup->CollectButtonText = detail::Text("Text", collect, {0, 0});
  eng::SceneObject* close = detail::Sized("Button_Event_Close", root, {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Repeat_Event_League_Play_Mission> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Repeat_Event_League_Play_Mission* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
