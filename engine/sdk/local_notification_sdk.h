// Stand-in for the phone's local-notification service: channels, notifications sent on a
// channel with or without an id, cancels of scheduled and displayed ones, the notification that
// opened the application, the received report, the post-notifications permission (granted,
// denied, or denied with "don't ask again") and the enabled checks. Nothing is shown: every call
// is recorded, and tests play the service's side (answer the permission, deliver a
// notification, open the app from one). rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"

namespace eng::sdk {

class LocalNotificationSdk {
 public:
  enum class Style { None = 0, BigPicture = 1, BigText = 2 };
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::optional<std::vector<int64_t>> vibrationPattern;
    int32_t lockScreenVisibility = 1;
  };
  // A notification record: -1 in number means no badge; no repeat interval repeats never.
  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    rt::DateTime fireTime;
    Style style = Style::None;
    int32_t number = -1;
    bool shouldAutoCancel = false;
    std::string intentData;
    std::optional<rt::TimeSpan> repeatInterval;
  };
  struct Sent {
    Notification notification;
    std::string channel;
    int32_t id = 0;
    bool explicitId = false;
  };
  enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };
  struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
  };

  static void RegisterChannel(const Channel& channel);
  static const std::vector<Channel>& Channels();

  // Sends on the channel and answers the id used (the service's own, counting from 1).
  static int32_t SendNotification(const Notification& notification, const std::string& channel);
  static void SendNotificationWithExplicitID(const Notification& notification,
                                             const std::string& channel, int32_t id);
  static void CancelScheduledNotification(int32_t id);
  static void CancelDisplayedNotification(int32_t id);
  static void CancelAllScheduledNotifications();
  static void CancelAllDisplayedNotifications();
  // Everything sent, and what is still scheduled, oldest first.
  static const std::vector<Sent>& SentNotifications();
  static std::vector<Sent> Scheduled();
  static const std::vector<std::string>& Calls();

  // The notification that opened the application; none unless set.
  static std::optional<Sent> GetLastNotificationIntent();
  static void SetLastNotificationIntent(std::optional<Sent> sent);

  // The received report: one handler, replaced by the next; Deliver tells it.
  static void SetReceivedHandler(std::function<void(const Sent&)> handler);
  static bool HasReceivedHandler();
  static void DeliverReceived(const Sent& sent);

  static bool HasUserAuthorizedPermission(const std::string& permission);
  static void SetPermissionGranted(const std::string& permission, bool granted);
  // Answered at once with the automatic answer (Granted unless set, as on a device that asks
  // nobody); with none set, held until AnswerPermission.
  static void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);
  static void SetAutomaticPermissionAnswer(std::optional<PermissionAnswer> answer);
  static int PermissionRequests();
  // Answers the held request; false when none is held.
  static bool AnswerPermission(PermissionAnswer answer);

  // As the device's settings have it (the device profile's notificationsEnabled) until set.
  static bool AreNotificationsEnabled();
  static void SetNotificationsEnabled(bool enabled);
};

}  // namespace eng::sdk
