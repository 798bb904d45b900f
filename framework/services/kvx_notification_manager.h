// The framework's local notifications, as far as the app manager needs them: removing every
// scheduled and shown local notification of the application through the local-notification
// service the composition root installs (none: nothing to remove).
#pragma once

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
};

class KVXNotificationManager : public KVXSingletonManagerBehaviour<KVXNotificationManager>,
                               public KVXNotificationManagerPort {
 public:
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  void ClearAllLocalNotifications() override;

  std::shared_ptr<KVXILocalNotificationService> localNotificationService;
};

// Fills the core's notification slot with the live KVXNotificationManager.
void InstallNotificationManagerPort();

}  // namespace KVX
