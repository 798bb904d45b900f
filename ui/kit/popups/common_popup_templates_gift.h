// The gift popup's builder, shared by the kit's daily reward and the popups derived from it.
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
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

}  // namespace Corvel::UI::Templates
