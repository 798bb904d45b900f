// The framework's local notifications: notifications scheduled on the phone itself, grouped
// in channels the player can switch off, each with a request code by which it is cancelled.
// The manager forwards every request to a local-notification service: the one the
// composition root installs, else on Android the plug-in's (KVXAndroidNotificationService),
// else none (notifications are off and there is nothing to remove). It also removes the shown
// notifications at start-up and every scheduled and shown one when local data is deleted. A
// permission callback may destroy the manager.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/android_bridge.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

struct KVXNotification {
  enum class RepeatInterval : int32_t {
    NoRepeat = 0,
    Day = 16,
    Hour = 32,
    Minute = 64,
    Second = 128,
    Week = 256
  };
  static constexpr const char* TEXT_FORMAT =
      "Request Code: {0}, Notification ID: {1}, Notification Channel ID: {2}, Title: {3}, Body: "
      "{4}, Fire Date: "
      "{5}, Icon Name: {6}, Large Icon Name: {7}, Action Title: {8}, Badge Count: {9}, Interval: "
      "{10}, User Info: "
      "{11}";

  // Now, no channel or texts, the default icons, badge 1, no repeat, codes -1.
  KVXNotification();
  KVXNotification(std::string argTitle, std::string argBody);
  KVXNotification(int32_t argRequestCode, int32_t argNotificationID,
                  std::string argNotificationChannelID, std::string argTitle, std::string argBody,
                  rt::DateTime argFireDate, std::string argIconName, std::string argLargeIconName,
                  std::string argActionTitle, int32_t argBadgeCount, RepeatInterval argInterval,
                  std::map<std::string, std::string> argUserInfo,
                  std::string argSoundName = std::string());

  // One day, hour, minute or second, seven days; zero for NoRepeat and any other value.
  static rt::TimeSpan GetRepeatIntervalAsTimeSpan(RepeatInterval interval);
  static int64_t RepeatIntervalToMilliseconds(RepeatInterval interval);

  int32_t requestCode = -1;
  int32_t notificationID = -1;
  std::string notificationChannelID;
  std::string title;
  std::string body;
  std::string actionTitle;
  std::string iconName;
  std::string largeIconName;
  std::string largeIconAttachmentPath;
  int32_t badgeCount = 1;
  rt::DateTime fireDate;
  RepeatInterval interval = RepeatInterval::NoRepeat;
  // Sent to the plug-in as a JSON object.
  std::map<std::string, std::string> userInfo;
  std::string soundName;
};

class KVXINotificationChannel {
 public:
  virtual ~KVXINotificationChannel() = default;
  virtual std::string channelName() const = 0;
  virtual std::string channelID() const = 0;
  virtual std::string channelDescription() const = 0;
  virtual int32_t channelImportance() const = 0;
  // The request codes of every notification the channel may schedule.
  virtual std::vector<int32_t> channelRequestCodes() const = 0;
};

class KVXNotificationChannel : public KVXINotificationChannel {
 public:
  KVXNotificationChannel(std::string argChannelID, std::string argDisplayName,
                         std::string argDescription, int32_t argImportance,
                         std::vector<int32_t> argRequestCodes);
  KVXNotificationChannel(std::string argChannelID, std::string argDisplayName,
                         std::string argDescription, int32_t argImportance,
                         std::string argSoundName, std::vector<int32_t> argRequestCodes);
  std::string channelName() const override { return name_; }
  std::string channelID() const override { return id_; }
  std::string channelDescription() const override { return description_; }
  int32_t channelImportance() const override { return importance_; }
  std::vector<int32_t> channelRequestCodes() const override { return requestCodes_; }
  std::string channelSoundName;

 private:
  std::string id_;
  std::string name_;
  std::string description_;
  int32_t importance_;
  std::vector<int32_t> requestCodes_;
};

// The local-notification service contract; every operation but the two removals has the
// do-nothing answer of a platform without notifications.
class KVXILocalNotificationService {
 public:
  virtual ~KVXILocalNotificationService() = default;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void RemoveAllDisplayedNotifications() = 0;
  virtual int32_t receivedLocalNotificationCount() { return 0; }
  virtual int32_t scheduledLocalNotificationCount() { return 0; }
  virtual bool localNotificationsEnabled() { return false; }
  virtual bool AreChannelNotificationsEnabled(const std::string&) {
    return localNotificationsEnabled();
  }
  virtual bool localNotificationsDenied() { return false; }
  virtual std::string notificationStatus() { return "Not implemented"; }
  virtual void ScheduleLocalNotification(const KVXNotification&) {}
  virtual void CancelLocalNotifications(const std::vector<int32_t>&) {}
  virtual void RegisterNotificationChannel(const std::shared_ptr<KVXINotificationChannel>&) {}
  // Asks nothing of the player unless the service does: the callback gets whether
  // notifications are allowed.
  virtual void RegisterForLocalNotifications(
      std::function<void(bool notificationsEnabled)> onRequestProcessed) {
    if (onRequestProcessed) onRequestProcessed(localNotificationsEnabled());
  }
  // Opens the phone's notification settings page of the app; nothing where there is none.
  virtual void OpenNotificationSettings() {}
};

// The phone's notification settings as the mobile-notifications package reports them.
class KVXIMobileNotifications {
 public:
  enum class PermissionStatus : int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
  };
  virtual ~KVXIMobileNotifications() = default;
  virtual PermissionStatus permissionToPost() = 0;
  // Whether the channel is switched on; nullopt when there is no channel with that ID.
  virtual std::optional<bool> ChannelEnabled(const std::string& channelID) = 0;
};

// The app's Android notification plug-in (class KVXNotificationServices), reached through the
// bridge; the permission state comes from the mobile-notifications package. Without the
// plug-in (logged once) scheduling, cancelling and clearing do nothing.
class KVXAndroidNotificationService : public KVXILocalNotificationService {
 public:
  static constexpr const char* NATIVE_MANAGER_CLASS_NAME =
      "com.corvel.kvx.plugin.KVXNotificationServices";
  static constexpr const char* SOUND_URI_FORMAT = "android.resource://{0}/raw/{1}";

  explicit KVXAndroidNotificationService(
      std::shared_ptr<KVXIMobileNotifications> mobileNotifications = nullptr);

  void CancelAllScheduledNotifications() override { CancelAllLocalNotifications(); }
  void RemoveAllDisplayedNotifications() override { ClearAllLocalNotifications(); }
  bool localNotificationsEnabled() override;
  bool AreChannelNotificationsEnabled(const std::string& argChannelID) override;
  bool localNotificationsDenied() override;
  std::string notificationStatus() override;
  void ScheduleLocalNotification(const KVXNotification& argNotificationToQueue) override;
  void CancelLocalNotifications(const std::vector<int32_t>& argRequestCodes) override;
  // Cancels the request codes of the channels registered in this run.
  void CancelAllLocalNotifications();
  void ClearAllLocalNotifications();
  // Below API level 26, or for a channel registered already, nothing.
  void RegisterNotificationChannel(
      const std::shared_ptr<KVXINotificationChannel>& argChannel) override;

  eng::AndroidJavaObject nativeNotificationService;
  std::vector<std::shared_ptr<KVXINotificationChannel>> openChannels;

 private:
  KVXIMobileNotifications::PermissionStatus Permission();
  std::shared_ptr<KVXIMobileNotifications> mobileNotifications_;
};

// A service kept in the process itself: the headless client's, and the one tests install. It
// keeps the channels registered (one per ID, the latest registration standing), the pending
// notifications (a new one with a request code in use replaces the old one), answers the
// permission request with the scripted answer (which also becomes the system's state), and
// counts the openings of the settings page.
class KVXScriptedNotificationService : public KVXILocalNotificationService {
 public:
  void CancelAllScheduledNotifications() override { scheduled.clear(); }
  void RemoveAllDisplayedNotifications() override { ++displayedRemovals; }
  int32_t scheduledLocalNotificationCount() override {
    return static_cast<int32_t>(scheduled.size());
  }
  bool localNotificationsEnabled() override { return systemEnabled; }
  bool AreChannelNotificationsEnabled(const std::string& argChannelID) override;
  bool localNotificationsDenied() override { return denied; }
  std::string notificationStatus() override {
    return systemEnabled ? "Allowed" : (denied ? "Denied" : "NotRequested");
  }
  void ScheduleLocalNotification(const KVXNotification& argNotification) override;
  void CancelLocalNotifications(const std::vector<int32_t>& argRequestCodes) override;
  void RegisterNotificationChannel(
      const std::shared_ptr<KVXINotificationChannel>& argChannel) override;
  // Answers with permissionAnswer at once, or, with answerLater, when Answer() is called.
  void RegisterForLocalNotifications(
      std::function<void(bool notificationsEnabled)> onRequestProcessed) override;
  void OpenNotificationSettings() override { ++settingsPageOpenings; }

  // Gives the held permission request its scripted answer; false when none waits.
  bool Answer();
  // The channel registered with that ID, else none.
  std::shared_ptr<KVXINotificationChannel> Channel(const std::string& argChannelID) const;
  // The pending notifications with that request code (at most one).
  std::vector<KVXNotification> ScheduledWithCode(int32_t argRequestCode) const;

  bool permissionAnswer = true;
  bool answerLater = false;
  bool systemEnabled = false;
  bool denied = false;
  // Channels the player switched off in the system.
  std::vector<std::string> disabledChannels;
  std::vector<std::shared_ptr<KVXINotificationChannel>> channels;
  // Pending, in the order they were scheduled.
  std::vector<KVXNotification> scheduled;
  int32_t permissionRequests = 0;
  int32_t settingsPageOpenings = 0;
  int32_t displayedRemovals = 0;

 private:
  std::vector<std::function<void(bool)>> waiting_;
};

class KVXNotificationManager : public KVXSingletonManagerBehaviour<KVXNotificationManager>,
                               public KVXNotificationManagerPort {
 public:
  static constexpr const char* DefaultSmallIconName = "Default_ic_stat_onesignal";

  void DoUpdate(KVXTimeVals) override {}
  // Removes the notifications already shown, whenever the app starts.
  void DoFirstUpdate() override;
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  void ClearAllLocalNotifications() override;

  bool localNotificationsEnabled() const;
  bool localNotificationsDenied() const;
  // Without a service the callback hears false at once.
  void RegisterForLocalNotifications(
      std::function<void(bool notificationsEnabled)> onRequestProcessed);

  int32_t receivedLocalNotificationCount() const;
  int32_t scheduledLocalNotificationCount() const;
  bool AreChannelNotificationsEnabled(const std::string& argChannelID) const;
  std::string notificationStatus() const;
  // An absent notification is ignored.
  void ScheduleLocalNotification(const std::shared_ptr<KVXNotification>& argNotificationToQueue);
  void CancelLocalNotifications(const std::vector<int32_t>& argRequestCodes);
  void RegisterNotificationChannel(const std::shared_ptr<KVXINotificationChannel>& argChannel);
  // The phone's notification settings page of the app (nothing without a service).
  void OpenNotificationSettingsPage();
  // "Test" / "This is a test", now, no channel.
  void ScheduleDebugNotification();

  virtual std::string DefaultIconName() const { return std::string(); }
  virtual std::string GetDefaultNotificationIconName() const;
  virtual std::string GetDefaultSmallNotificationIconName() const { return DefaultSmallIconName; }

  // The service in use; on Android, when none was installed, the plug-in's, made on first use.
  std::shared_ptr<KVXILocalNotificationService> Service() const;

  mutable std::shared_ptr<KVXILocalNotificationService> localNotificationService;
};

// Fills the core's notification slot with the live KVXNotificationManager.
void InstallNotificationManagerPort();

}  // namespace KVX
