// The framework's local notifications, as far as the app manager needs them: whether they are
// allowed, the request for permission, removing the shown ones at start-up, and removing every
// scheduled and shown local notification of the application, all through the local-notification
// service the composition root installs (none: notifications are off and there is nothing to
// remove). A permission callback may destroy the manager.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

class KVXILocalNotificationService {
 public:
  virtual ~KVXILocalNotificationService() = default;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void RemoveAllDisplayedNotifications() = 0;
  virtual bool localNotificationsEnabled() { return false; }
  virtual bool localNotificationsDenied() { return false; }
  // Asks nothing of the player unless the service does: the callback gets whether
  // notifications are allowed.
  virtual void RegisterForLocalNotifications(std::function<void(bool notificationsEnabled)> onRequestProcessed) {
    if (onRequestProcessed) onRequestProcessed(localNotificationsEnabled());
  }
};

class KVXNotificationManager : public KVXSingletonManagerBehaviour<KVXNotificationManager>,
                               public KVXNotificationManagerPort {
 public:
  void DoUpdate(KVXTimeVals) override {}
  // Removes the notifications already shown, whenever the app starts.
  void DoFirstUpdate() override;
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  void ClearAllLocalNotifications() override;

  bool localNotificationsEnabled() const;
  bool localNotificationsDenied() const;
  // Without a service the callback hears false at once.
  void RegisterForLocalNotifications(std::function<void(bool notificationsEnabled)> onRequestProcessed);

  std::shared_ptr<KVXILocalNotificationService> localNotificationService;
};

// Fills the core's notification slot with the live KVXNotificationManager.
void InstallNotificationManagerPort();

}  // namespace KVX
