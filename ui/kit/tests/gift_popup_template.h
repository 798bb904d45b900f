// The gift popup the tests build (the kit's own or a popup derived from it): the shipped gift
// template under a root of the given name.
#pragma once

#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"

namespace gift_popup_template {

template <class Popup = Corvel::UI::Popup_UI_Common_Daily_Reward>
eng::SceneObject* BuildGift(const char* name) {
  return Corvel::UI::Templates::GiftPopup<Popup>(name);
}

}  // namespace gift_popup_template
