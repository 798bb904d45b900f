// The push-notification prompt: its button closes the prompt and, once the prompt has exited,
// opens the device's notification settings of the application. The back key closes it too.
#pragma once

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
}  // namespace eng

namespace Corvel::UI::Popup {

class Popup_UI_Common_Push : public UIKit::UICorvelPopup {
 public:
  // Set on the template.
  eng::ObjPtr<eng::Button> NotificationSettingButton;

  // The popup base's entry; the button's only click action becomes OpenNotificationSetting
  // (its click sound and haptic stay).
  void OnEnter() override;
  // Closes the popup (with the negative sound).
  bool OnBackButton() override;
  // Closes the popup; the notification settings open when it has exited.
  void OpenNotificationSetting();
};

}  // namespace Corvel::UI::Popup
