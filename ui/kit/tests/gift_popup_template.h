// The gift popup the tests build (the kit's own or a popup derived from it): the gem and cash
// presentations, two amounts and the gift picture, under a root of the given name.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"

namespace gift_popup_template {

template <class Popup = Corvel::UI::Popup_UI_Common_Daily_Reward>
eng::SceneObject* BuildGift(const char* name) {
  namespace S = Corvel::Shared;
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Popup>();
  for (S::REWARD_TYPE type : {S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH}) {
    Corvel::UI::Popup_UI_Common_Daily_Reward::Setting setting;
    setting.Type = type;
    setting.ActiveObjects.emplace_back(eng::SceneObject::Create(rt::ToString(type), root));
    popup->Settings.push_back(setting);
  }
  for (const char* slot : {"Amount1", "Amount2"}) {
    popup->CurrencyAmounts.emplace_back(
        eng::SceneObject::Create(slot, root)->AddComponent<Corvel::UIKit::Amount_UI_Currency>());
  }
  popup->GiftImage = eng::SceneObject::Create("Gift", root)->AddComponent<eng::Image>();
  return root;
}

}  // namespace gift_popup_template
