// The notification-permission reward popup (its text, the reward amount, the button to the
// device's notification settings and the close button) and the piggy bank's collect popup
// (its picture and text, closing by itself after a moment) as the client ships them.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Cash::Templates {

inline constexpr const char* NotificationPermissionName = "Common_Notification_Permission_Popup";
inline constexpr const char* NotificationSettingsButtonName = "Button_Notification_Settings";
inline constexpr const char* PiggyBankCollectName = "UIRakebackAccumPopup";

eng::SceneObject* NotificationPermissionPopup();
eng::SceneObject* PiggyBankCollectPopup();

}  // namespace Corvel::Cash::Templates
