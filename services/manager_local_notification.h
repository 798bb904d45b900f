// The local notifications of the device: the permission request, and the pending list that
// scheduling, cancelling and lookups keep. Until the platform's notification service answers,
// a scheduled notification is held in the pending list only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"

namespace Corvel::Plugins {

struct Local_Notification {
  int32_t Id = -1;
  std::string Title;
  std::string Body;
  double DelaySeconds = 0.0;
  bool Repeat = false;
};

class Manager_Local_Notification : public ::Util::Runtime::Singleton<Manager_Local_Notification> {
 public:
  void Initialize() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }

  // A frame-stepped routine asking for permission to show notifications; ends the next frame.
  eng::task::Task<void> NotificationAuthorizationRequest();
  int AuthorizationRequests() const { return _authorizationRequests; }

  // Opens the device's notification settings page of the application (Android only; on
  // other platforms nothing happens). A failure of the platform is logged, never raised.
  // Needs no Initialize.
  void GotoNotificationSetting();

  // These raise rt::InvalidOperationException "Must call Initialize() first." before Initialize.
  bool ContainNotification(int32_t id) const;
  void CancelNotification(int32_t id);
  void CancelAllNotifications();
  // Drops a pending notification of the same id first; the scheduled id (a new one without
  // an id), -1 when nothing could be scheduled (an empty title and body).
  int32_t SendNotification(std::optional<int32_t> id, std::string title, std::string body,
                           std::optional<double> delaySeconds, bool repeat);
  const std::vector<Local_Notification>& Pending() const { return _pending; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Local_Notification>;
  Manager_Local_Notification() = default;
  void RequireInitialized() const;

  bool _initialized = false;
  int _authorizationRequests = 0;
  int32_t _nextId = 1;
  std::vector<Local_Notification> _pending;
};

}  // namespace Corvel::Plugins
