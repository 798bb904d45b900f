/*
 * Builds the prize popup's tree: a fixed title, an empty message label, three amount widgets in a
 * row and the claim button, which calls the popup's OnClaim. The message and the amounts are
 * stored in the popup's fields so that it can fill them later.
 */
#include "ui/kit/popups/common_prize_template.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/popup_ui_common_prize.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* CommonPrize() {
  using Popup = ::UI::Popup::Popup_UI_Common_Prize;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CommonPrizeName);
  auto* popup = root->AddComponent<Popup>();
  FixedText(root, "Text_Title", {0, 420}, {700, 100}, "A gift for you");
  popup->msg = UiBuilder::Text(root, "Text_Message", {0, 260}, {760, 200});
  // Pointers to the three separate fields let one loop fill them in order.
  eng::ObjPtr<UIKit::Amount_UI_Currency>* prizes[] = {&popup->prize1, &popup->prize2,
                                                      &popup->prize3};
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1, 2 the x positions are -280, 0 and 280; at 260 wide, neighbours stay 20 apart.
    eng::SceneObject* object =
        UiBuilder::Node(root, "Prize" + std::to_string(i + 1), {(i - 1) * 280.0f, 60}, {260, 90});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-90, 0}, {70, 70});
    amount->Text = UiBuilder::Text(object, "Text", {30, 0}, {180, 90});
    *prizes[i] = amount;
  }
  CaptionedButton(root, "Button_Prize_Claim", {0, -200}, {500, 110}, "Claim", popup,
                  &Popup::OnClaim);
  return root;
}

}  // namespace Corvel::UI::Templates
