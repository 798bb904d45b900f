#include "cash/notification/common_notification_permission_popup.h"

#include "engine/platform/stored_settings.h"

namespace Corvel::Cash {

bool Common_Notification_Permission_Popup::IsClaimed() {
  return eng::StoredSettings::Shared().GetInt(kClaimKey, -1) > 0;
}

void Common_Notification_Permission_Popup::SetClaimed() {
  auto& stored = eng::StoredSettings::Shared();
  stored.SetInt(kClaimKey, 1);
  stored.Save();
}

void Common_Notification_Permission_Popup::DeleteClaimData() {
  auto& stored = eng::StoredSettings::Shared();
  stored.DeleteKey(kClaimKey);
  stored.Save();
}

}  // namespace Corvel::Cash
