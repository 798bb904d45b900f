// The deposit button's extra-information template as the tests of its users build it: a
// rectangle with the extra part and its cashback value text, listed under "g-extra" as the
// out-game template path's "Info_UI_Deposit_Button_Extra".
#pragma once

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "lobby/info_ui_deposit_button_extra.h"

namespace deposit_extra_template {

inline constexpr const char* kGuid = "g-extra";
inline constexpr const char* kName = "Info_UI_Deposit_Button_Extra";
inline constexpr const char* kPaths = R"({"Info_UI_Deposit_Button_Extra": "g-extra"})";

inline eng::SceneObject* Build() {
  eng::SceneObject* root = eng::SceneObject::Create("Extra");
  auto* extra = root->AddComponent<Corvel::UI::Info_UI_Deposit_Button_Extra>();
  extra->Root = root->AddComponent<eng::LayoutRect>();
  extra->CashbackValueText = eng::SceneObject::Create("Value", root)->AddComponent<eng::Label>();
  return root;
}

}  // namespace deposit_extra_template
