// The deposit button's extra-information template as the client ships it, listed under "g-extra"
// as the out-game template path's "Info_UI_Deposit_Button_Extra" in the tests of its users.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/lobby_popup_templates.h"

namespace deposit_extra_template {

inline constexpr const char* kGuid = "g-extra";
inline constexpr const char* kName = "Info_UI_Deposit_Button_Extra";
inline constexpr const char* kPaths = R"({"Info_UI_Deposit_Button_Extra": "g-extra"})";

inline eng::SceneObject* Build() {
  return Corvel::UI::Templates::DepositExtra();
}

}  // namespace deposit_extra_template
