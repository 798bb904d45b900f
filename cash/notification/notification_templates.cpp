/*
 * Builds two popups as object trees in code and hands the root to the caller. Both functions start
 * from a panel without a parent, named by a constant from the header, add the component that runs
 * the popup, then hang texts, buttons or pictures under the root. Button taps reach the component
 * through callbacks, and the fixed texts are given as localization keys.
 */
#include "cash/notification/notification_templates.h"

#include "cash/notification/collect_ui_piggy_bank_popup.h"
#include "cash/notification/common_notification_permission_popup.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_text.h"

namespace Corvel::Cash::Templates {

using eng::UiBuilder;

eng::SceneObject* NotificationPermissionPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, NotificationPermissionName);
  auto* popup = root->AddComponent<Common_Notification_Permission_Popup>();
  // The button callbacks may run after the popup is destroyed, so they capture this ObjPtr and
  // test it first; the raw pointer would dangle.
  const eng::ObjPtr<Common_Notification_Permission_Popup> held(popup);
  UI::UIText(UiBuilder::Text(root, "Text_Notification_Title", {0, 600}, {800, 80}))
      .SetLocalizeKey("notification_permission_popup_title");
  UI::UIText(UiBuilder::Text(root, "Text_Notification_Desc", {0, 400}, {800, 160}))
      .SetLocalizeKey("notification_permission_popup_text");
  // Gets no localization key: the component receives this label through cashNumText.
  popup->cashNumText = UiBuilder::Text(root, "Text_Notification_Cash", {0, 200}, {400, 80});
  eng::Button* settings =
      UiBuilder::Button(root, NotificationSettingsButtonName, {0, -200}, {300, 100}, [held] {
        if (held) held->GoToSetNotificationPermission();
      });
  UI::UIText(UiBuilder::Text(settings->GetSceneObject(), "Label", {0, 0}, {300, 80}))
      .SetLocalizeKey("notification_permission_popup_button");
  UiBuilder::Button(root, "Button_Notification_Close", {420, 600}, {100, 100}, [held] {
    if (held) held->Remove();
  });
  return root;
}

eng::SceneObject* PiggyBankCollectPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PiggyBankCollectName);
  // Long enough to read: the collect sound plays as it opens.
  root->AddComponent<Collect_UI_Special_Product_Popup_Piggy_Bank>()->DelaySec = 1.5f;
  UiBuilder::Node(root, "Image_Piggy_Bank", {0, 200}, {400, 400})->AddComponent<eng::Image>();
  UI::UIText(UiBuilder::Text(root, "Text_Piggy_Bank_Collect", {0, -100}, {800, 80}))
      .SetLocalizeKey("piggy_bank_collect_popup_text");
  return root;
}

}  // namespace Corvel::Cash::Templates
