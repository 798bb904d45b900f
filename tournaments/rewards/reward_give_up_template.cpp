/*
 * Builds the give-up question's tree in code and wires it to its popup component. The amount
 * object is handed to the popup, which fills it on entering and shows no sum without it. Both
 * buttons act on that same component, one through the give-up handler and the other through the
 * back button's path.
 */
#include "tournaments/rewards/reward_give_up_template.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/rewards/reward_bonus_popups.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* RewardGiveUpPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RewardGiveUpPopupName);
  auto* popup = root->AddComponent<Popup_UI_Reward_Give_Up>();
  FixedText(root, "Text_Title", {0, 380}, {700, 100}, "Give up the reward?");
  FixedText(root, "Text_Desc", {0, 250}, {760, 120}, "You will not get this reward later.");
  eng::SceneObject* object = UiBuilder::Node(root, "Amount", {0, 100}, {400, 100});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-150, 0}, {80, 80});
  amount->Text = UiBuilder::Text(object, "Text", {40, 0}, {300, 100});
  popup->_uiCurrency = amount;
  CaptionedButton(root, "Button_Give_Up", {-160, -150}, {280, 110}, "Give up", popup,
                  &Popup_UI_Reward_Give_Up::OnClicked_GiveUp);
  // Keeping sets no result of its own: it leaves by the back button's path, so the false from
  // InitResult stands.
  CaptionedButton(root, "Button_Keep_Reward", {160, -150}, {280, 110}, "Keep", popup,
                  [](Popup_UI_Reward_Give_Up& live) { live.OnBackButton(); });
  return root;
}

}  // namespace Corvel::UI::Templates
