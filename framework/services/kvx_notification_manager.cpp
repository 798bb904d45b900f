#include "framework/services/kvx_notification_manager.h"

namespace KVX {

void KVXNotificationManager::ClearAllLocalNotifications() {
  if (!localNotificationService) return;
  localNotificationService->CancelAllScheduledNotifications();
  localNotificationService->RemoveAllDisplayedNotifications();
}

void KVXNotificationManager::DoFirstUpdate() {
  if (auto service = localNotificationService) service->RemoveAllDisplayedNotifications();
}

bool KVXNotificationManager::localNotificationsEnabled() const {
  return localNotificationService && localNotificationService->localNotificationsEnabled();
}

bool KVXNotificationManager::localNotificationsDenied() const {
  return localNotificationService && localNotificationService->localNotificationsDenied();
}

void KVXNotificationManager::RegisterForLocalNotifications(std::function<void(bool)> onRequestProcessed) {
  // Held for the call: the callback may destroy this manager and with it the service's owner.
  std::shared_ptr<KVXILocalNotificationService> service = localNotificationService;
  if (!service) {
    if (onRequestProcessed) onRequestProcessed(false);
    return;
  }
  service->RegisterForLocalNotifications(std::move(onRequestProcessed));
}

void InstallNotificationManagerPort() {
  KVXFrameworkManagerSlots::FillNotification(
      [] { return static_cast<KVXNotificationManagerPort*>(KVXNotificationManager::instance().Get()); });
}

}  // namespace KVX
