/*
 * Builds the guide popup as a panel without a parent, with a title, a guide text and a close
 * button under it.
 */
#include "account/profile/editors/ceremony_guide_template.h"

#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Account::Templates {

using eng::UiBuilder;
using UI::Templates::FixedText;

eng::SceneObject* CeremonyGuidePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CeremonyGuidePopupName);
  // The popup component is added ahead of the children because the close button is handed this
  // pointer to act on.
  auto* popup = root->AddComponent<Popup_UI_Ceremony_Guide>();
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "Winning ceremony");
  FixedText(root, "Text_Guide", {0, 100}, {760, 400},
            "Your ceremony shows to the players you beat: pick a message and an emoji for it. "
            "Special ceremonies unlock as you play.");
  UI::Templates::RemovingCloseButton(root, popup, {320, 480});
  return root;
}

}  // namespace Corvel::Account::Templates
