// The gift popup's builder, shared by the kit's daily reward and the popups derived from it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

template <class Popup>
eng::SceneObject* GiftPopup(const char* name) {
  namespace S = Corvel::Shared;
  eng::SceneObject* root = eng::UiBuilder::Panel(nullptr, name);
  auto* popup = root->AddComponent<Popup>();
  float y = 300;
  for (S::REWARD_TYPE type : {S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH}) {
    Popup_UI_Common_Daily_Reward::Setting setting;
    setting.Type = type;
    eng::SceneObject* shown = eng::UiBuilder::Node(root, rt::ToString(type), {0, y}, {600, 100});
    FixedText(shown, "Text", {0, 0}, {600, 100},
              type == S::REWARD_TYPE::GEM ? "You got gems!" : "You got cash!");
    setting.ActiveObjects.emplace_back(shown);
    popup->Settings.push_back(setting);
    y -= 120;
  }
  y = 0;
  for (const char* slot : {"Amount1", "Amount2"}) {
    eng::SceneObject* object = eng::UiBuilder::Node(root, slot, {0, y}, {400, 90});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = eng::UiBuilder::Child<eng::Image>(object, "Icon", {-150, 0}, {80, 80});
    amount->Text = eng::UiBuilder::Text(object, "Text", {40, 0}, {300, 90});
    popup->CurrencyAmounts.emplace_back(amount);
    y -= 100;
  }
  popup->GiftImage = eng::UiBuilder::Child<eng::Image>(root, "Gift", {0, -300}, {300, 300});
  return root;
}

// The gift's presentation on the popup's animator: the gift grows in, the box opens (the gift
// swells and settles back) and the gift shrinks away. Each state plays the clip of its own name,
// whose length the popup waits before the next, so the popup stays open for the three together.
// Its states are named apart from the window base's "Open" and "Close" clips, which the base
// would otherwise play around the popup's own sequence.
inline void GiftAnimator(eng::SceneObject* root, Popup_UI_Common_Daily_Reward* popup) {
  constexpr float kGrowSeconds = 0.4f;
  constexpr float kBoxSeconds = 2.0f;
  auto clip = [](const char* name, eng::AnimationCurve scale) {
    auto made = std::make_shared<eng::AnimationClip>(name);
    made->SetCurve("Gift", eng::AnimatedProperty::LocalScaleX, scale);
    made->SetCurve("Gift", eng::AnimatedProperty::LocalScaleY, scale);
    return made;
  };
  popup->PopupOpenAnimation = "Gift_Popup_Open";
  popup->BoxOpenAnimation = "Gift_Box_Open";
  popup->PopupCloseAnimation = "Gift_Popup_Close";
  auto controller = std::make_shared<eng::AnimatorController>(root->Name());
  controller->AddState(popup->PopupOpenAnimation,
                       clip("Gift_Popup_Open", eng::AnimationCurve::Linear(0, 0, kGrowSeconds, 1)));
  controller->AddState(
      popup->BoxOpenAnimation,
      clip("Gift_Box_Open",
           eng::AnimationCurve::LinearKeys({{0, 1}, {kBoxSeconds / 2, 1.2f}, {kBoxSeconds, 1}})));
  controller->AddState(
      popup->PopupCloseAnimation,
      clip("Gift_Popup_Close", eng::AnimationCurve::Linear(0, 1, kGrowSeconds, 0)));
  auto* animator = root->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  popup->Animator = animator;
}

}  // namespace Corvel::UI::Templates
