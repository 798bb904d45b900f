/*
 * Wires the prompt's one button to a close that opens the notification settings afterwards; the
 * back key closes without opening them.
 */
#include "ui/kit/popups/popup_ui_common_push.h"

#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "services/manager_local_notification.h"

namespace Corvel::UI::Popup {

void Popup_UI_Common_Push::OnEnter() {
  UICorvelPopup::OnEnter();
  if (eng::Button* button = NotificationSettingButton.Get()) {
    const eng::ObjPtr<Popup_UI_Common_Push> self(this);
    Util::Extension::SetOnClickListener(button, [self] {
      if (self) self->OpenNotificationSetting();
    });
  }
}

bool Popup_UI_Common_Push::OnBackButton() {
  UICorvelPopup::OnBackButton();
  Remove();
  return true;
}

void Popup_UI_Common_Push::OpenNotificationSetting() {
  // The callback captures nothing of the popup, so it does not depend on the popup still existing
  // when it runs.
  Remove([] { Plugins::Manager_Local_Notification::Instance().GotoNotificationSetting(); });
}

}  // namespace Corvel::UI::Popup
