/*
 * Builds the object tree of the prize popup in code and ties its parts to the popup's fields. The
 * popup component is added first, so that the message, the three displays and the claim press can
 * be linked to it as they are made.
 */
#include "ui/kit/popups/popup_ui_common_prize_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/popup_ui_common_prize.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* CommonPrizePopup() {
  using ::UI::Popup::Popup_UI_Common_Prize;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CommonPrizePopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Prize>();
  popup->msg = UiBuilder::Text(root, "Text_Prize_Message", {0, 300}, {700, 200});
  eng::ObjPtr<UIKit::Amount_UI_Currency>* prizes[] = {&popup->prize1, &popup->prize2,
                                                      &popup->prize3};
  // The slots lie at x = -300, 0 and 300; being 260 wide, they leave gaps of 40.
  for (int i = 0; i < 3; ++i) {
    // The slot is what a missing reward hides.
    eng::SceneObject* slot = UiBuilder::Node(root, "Prize_" + std::to_string(i + 1),
                                             {-300.0f + 300.0f * i, 0}, {260, 120});
    // The display needs a node of its own below the slot, because SetPrize switches the display's
    // parent. Placed directly under the root, a missing reward would hide the whole popup.
    eng::SceneObject* amount = UiBuilder::Node(slot, "Amount", {0, 0}, {260, 120});
    auto* display = amount->AddComponent<UIKit::Amount_UI_Currency>();
    display->Icon = UiBuilder::Node(amount, "Icon", {-90, 0}, {60, 60})->AddComponent<eng::Image>();
    display->Text = UiBuilder::Text(amount, "Text", {40, 0}, {180, 60});
    *prizes[i] = display;
  }
  // The button keeps a handle, not the raw pointer, so a press after the popup's end does nothing.
  const eng::ObjPtr<Popup_UI_Common_Prize> held(popup);
  UiBuilder::Button(root, CommonPrizeClaimButtonName, {0, -300}, {300, 100}, [held] {
    if (Popup_UI_Common_Prize* live = held.Get()) live->OnClaim();
  });
  return root;
}

}  // namespace Corvel::UI::Templates
