#include "framework/services/kvx_notification_manager.h"

namespace KVX {

void KVXNotificationManager::ClearAllLocalNotifications() {
  if (!localNotificationService) return;
  localNotificationService->CancelAllScheduledNotifications();
  localNotificationService->RemoveAllDisplayedNotifications();
}

void InstallNotificationManagerPort() {
  KVXFrameworkManagerSlots::FillNotification(
      [] { return static_cast<KVXNotificationManagerPort*>(KVXNotificationManager::instance().Get()); });
}

}  // namespace KVX
