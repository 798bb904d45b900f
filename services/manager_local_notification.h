// The one owner of the device's local notifications. Initialize registers the three channels
// ("game_channel0", "news_channel2", "reminder_channel1") with the notification service,
// reads the notifications saved at the last pause and reschedules those sent with reschedule
// that are still ahead. While the application runs, every requested notification waits in the
// pending list; a notification time below 200 ms (or none) becomes 1.2 s, and a second request
// with an id already pending gets a generated one (a 32-bit FNV-1a hash of the local time as
// "yyMMddHHmmssffffff", top bit cleared). At a pause the pending ones due at least 200 ms ahead
// go to the service, numbered 1, 2, 3... by delivery time as their badges when none has a badge
// of its own, and those marked reschedule are saved ("notifications.bin" in the persistent
// data folder, replaced whole). Coming back clears what the service holds and reschedules what
// was saved for it. Initialize ends by reporting the notification that opened the application
// (the reminder rules' PushCheck).
//
// Before Initialize the operations that need the service raise rt::InvalidOperationException
// "Must call Initialize() first."; ContainNotification and IsNotificationEnabled (false) are
// safe. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/life_token.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "services/notifications/notification_platform.h"

namespace Corvel::Plugins {

// A pending notification as callers read it.
struct Local_Notification {
  int32_t Id = -1;
  std::string Title;
  std::string Body;
  double DelaySeconds = 0.0;
  bool Repeat = false;
};

class Manager_Local_Notification : public ::Util::Runtime::Singleton<Manager_Local_Notification> {
 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";
  static constexpr const char* DefaultFilename = "notifications.bin";
  static constexpr const char* PERMISSION_NOTIFICATION = "android.permission.POST_NOTIFICATIONS";
  static constexpr double MinimumNotificationTimeSeconds = 0.2;

  enum class ePermissionStatus : int32_t {
    ShouldAsk = 0,
    Granted = 1,
    Denied = 2,
    DontAskAgain = 3,
    Asking = 4
  };
  // Flags: Queue 1, ClearOnForegrounding 2, RescheduleAfterClearing 4.
  enum OperatingMode : int32_t {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7
  };

  // The three channels; rt::InvalidOperationException "NotificationsManager already
  // initialized." the second time.
  void Initialize();
  void Initialize(const std::vector<CorvelNotification::GameNotificationChannel>& channels);
  bool IsInitialized() const { return _initialized; }

  // A frame-stepped routine: granted at once when the permission is held; otherwise asks and
  // ends once answered (Granted, Denied or DontAskAgain). The manager may be dropped meanwhile.
  eng::task::Task<void> NotificationAuthorizationRequest();
  int AuthorizationRequests() const { return _authorizationRequests; }
  ePermissionStatus PermissionStatus() const { return permission_->status; }
  // The platform's answers to the permission request, each with the permission's name; a
  // pending NotificationAuthorizationRequest ends at the next frame.
  void OnPermissionGranted(const std::string&) { permission_->status = ePermissionStatus::Granted; }
  void OnPermissionDenied(const std::string&) { permission_->status = ePermissionStatus::Denied; }
  void OnPermissionDeniedAndDontAskAgain(const std::string&) {
    permission_->status = ePermissionStatus::DontAskAgain;
  }

  // Opens the device's notification settings page of the application (Android only; on
  // other platforms nothing happens). A failure of the platform is logged, never raised.
  // Needs no Initialize.
  void GotoNotificationSetting();
  // Whether the device runs Android at API level apiLevel or above; false on other platforms.
  // A failure of the Java bridge is raised to the caller.
  static bool IsAndroidVersionAbove(int32_t apiLevel);
  // False before Initialize.
  bool IsNotificationEnabled();

  // Safe before Initialize.
  bool ContainNotification(int32_t id) const;
  // Cancels it on the service and drops the first pending one of that id.
  void CancelNotification(int32_t id);
  void CancelAllNotifications();
  void DismissNotification(int32_t id);
  void DismissAllNotifications();
  std::shared_ptr<CorvelNotification::IGameNotification> GetLastNotification();
  // The scheduled id; -1 when no notification could be made.
  int32_t SendNotification(std::optional<int32_t> id, std::string title, std::string body,
                           std::optional<double> delaySeconds, bool repeat);
  int32_t SendNotification(std::optional<int32_t> id, std::string title, std::string body,
                           std::optional<double> delaySeconds, bool repeat,
                           std::optional<int32_t> badgeNumber, bool shouldAutoCancel,
                           bool reschedule, std::string channelId = {}, std::string smallIcon = {},
                           std::string largeIcon = {});
  // The pending list, oldest first; valid until the next call.
  const std::vector<Local_Notification>& Pending() const;

  // A pending notification delivered while the application runs in the foreground (it leaves
  // the pending list), and one whose time passed before a pause (dropped by the per-frame sweep).
  // Each is raised with the entry already off the list; a handler may send, cancel or drop the
  // manager itself.
  rt::Event<const CorvelNotification::Notification_Pending&> LocalNotificationDelivered;
  rt::Event<const CorvelNotification::Notification_Pending&> LocalNotificationExpired;
  // Asks the notification-reward views to read their claim state again.
  rt::Event<> RefreshClaimState;
  void RefreshClaimStateEvent();

  // The per-frame sweep (hooked on the frame loop by Initialize): with the queue on, a pending
  // entry whose delivery time has passed is dropped, logged and raised as expired.
  void Update();

  // The application-event hub's pause (after every other listener) and resume.
  void ApplicationPause(bool isPause);
  void ApplicationFocus(bool) {}
  void ApplicationQuit() {}
  int32_t Order = 2147483647;

  OperatingMode mode = QueueClearAndReschedule;
  bool autoBadging = true;

  // Where the pending notifications survive a restart; set before Initialize to keep them
  // elsewhere. Without one, Initialize keeps them in "notifications.bin" of the data folder.
  void SetSerializer(std::shared_ptr<CorvelNotification::INotification_PendingsSerializer> store) {
    serializer_ = std::move(store);
  }
  const std::shared_ptr<CorvelNotification::INotification_PendingsSerializer>& Serializer() const {
    return serializer_;
  }

  ~Manager_Local_Notification();

 private:
  friend class ::Util::Runtime::Singleton<Manager_Local_Notification>;
  Manager_Local_Notification();
  void RequireInitialized() const;
  CorvelNotification::Notification_Pending* ScheduleNotification(
      const std::shared_ptr<CorvelNotification::IGameNotification>& notification);
  void OnForegrounding();
  void OnBackgrounding();
  void OnNotificationReceived(
      const std::shared_ptr<CorvelNotification::IGameNotification>& delivered);

  struct Permission {
    ePermissionStatus status = ePermissionStatus::ShouldAsk;
  };

  bool _initialized = false;
  bool _inForeground = true;
  int _frameHook = 0;
  int _authorizationRequests = 0;
  std::unique_ptr<CorvelNotification::Platform_Android_Notifications> platform_;
  std::shared_ptr<CorvelNotification::INotification_PendingsSerializer> serializer_;
  std::vector<CorvelNotification::Notification_Pending> pendings_;
  std::shared_ptr<Permission> permission_ = std::make_shared<Permission>();
  mutable std::vector<Local_Notification> view_;
  rt::LifeToken life_;
};

}  // namespace Corvel::Plugins
