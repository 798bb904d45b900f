/*
 * Builds the promotion code popup as an unparented object tree and returns its root. The popup
 * component goes onto the root first, because the input, the guest text and the submit button are
 * stored in its fields as they are created. Texts get localization keys instead of fixed strings,
 * and no press handler is attached to the submit button here.
 */
#include "ui/kit/popups/popup_ui_promo_template.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/popups/popup_ui_promo.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI::Templates {

namespace popup_ui_promo_template {

eng::Label* LocalizedText(eng::SceneObject* parent, const char* name, eng::Vector2 at,
                          eng::Vector2 size, const char* key) {
  eng::Label* label = eng::UiBuilder::Text(parent, name, at, size);
  UIText(label).SetLocalizeKey(key);
  return label;
}

}  // namespace popup_ui_promo_template

using namespace popup_ui_promo_template;

eng::SceneObject* PromoPopup() {
  using ::UI::Popup::Popup_UI_Promo;
  eng::SceneObject* root = eng::UiBuilder::Panel(nullptr, PromoPopupName);
  auto* popup = root->AddComponent<Popup_UI_Promo>();
  LocalizedText(root, "Text_Title", {0, 400}, {700, 100}, "gifts_promocode_popup_title");
  auto* input =
      eng::UiBuilder::InputField<eng::InputField>(root, PromoInputName, {0, 200}, {600, 110});
  // These assignments connect the tree to the popup's code; a control that is created but not
  // stored here stays unknown to the component.
  popup->_inputField.SetComponent(input);
  popup->_guestText = LocalizedText(root, PromoGuestTextName, {0, 40}, {700, 160},
                                    "gifts_promocode_popup_guest_text");
  // The popup makes its submit its button's only press as it enters.
  eng::Button* submit = eng::UiBuilder::Button(root, PromoSubmitButtonName, {0, -150}, {400, 110});
  // Parented to the button, so the caption is placed relative to it.
  LocalizedText(submit->GetSceneObject(), "Text", {0, 0}, {400, 110},
                "gifts_promocode_popup_button");
  popup->_BtnSubmit = submit;
  CloseButton(root, popup);
  return root;
}

}  // namespace Corvel::UI::Templates
