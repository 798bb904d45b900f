// The layer between the local-notification manager and the phone's notification service
// (engine/sdk/local_notification_sdk.h): notification channels, the platform-neutral
// notification and platform, the pending-notification record and the file in which pending
// notifications survive a restart, and the Android implementation. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "engine/sdk/local_notification_sdk.h"

namespace CorvelNotification {

// The values are the Android importance levels.
enum class NotificationStyle : int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
// The values are the Android lock-screen visibilities.
enum class PrivacyMode : int32_t { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
  GameNotificationChannel(std::string id, std::string name, std::string description)
      : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
  // Every value given; the pattern's 64-bit durations become 32-bit ones element by element,
  // each held to the 32-bit range rather than wrapped (none stays none).
  GameNotificationChannel(std::string id, std::string name, std::string description,
                          NotificationStyle style, bool showsBadge, bool showLights, bool vibrates,
                          bool highPriority, PrivacyMode privacy,
                          const std::optional<std::vector<int64_t>>& vibrationPattern)
      : Id(std::move(id)),
        Name(std::move(name)),
        Description(std::move(description)),
        ShowsBadge(showsBadge),
        ShowLights(showLights),
        Vibrates(vibrates),
        HighPriority(highPriority),
        Style(style),
        Privacy(privacy) {
    if (!vibrationPattern) return;
    VibrationPattern.emplace();
    VibrationPattern->reserve(vibrationPattern->size());
    for (const int64_t duration : *vibrationPattern) {
      VibrationPattern->push_back(static_cast<int32_t>(std::clamp<int64_t>(
          duration, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    }
  }
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  std::optional<std::vector<int32_t>> VibrationPattern;
};

class IGameNotification;

// What a platform keeps of a notification beyond its record: title, body, category and type,
// and the text it carries the notification as.
class INotificationData {
 public:
  virtual ~INotificationData() = default;
  virtual std::string Title() const = 0;
  virtual void SetTitle(std::string title) = 0;
  virtual std::string Body() const = 0;
  virtual void SetBody(std::string body) = 0;
  virtual std::string Category() const = 0;
  virtual void SetCategory(std::string category) = 0;
  virtual std::string Type() const = 0;
  virtual void SetType(std::string type) = 0;
  virtual std::string Serialize(const IGameNotification& gameNotification) = 0;
  virtual void Deserialize(const std::string& data) = 0;
};

// The Android notification's data: plain fields; it carries nothing (Serialize gives "",
// Deserialize reads nothing), so an Android notification's Data stays as its record has it.
class Data_Android_Notification final : public INotificationData {
 public:
  std::string Title() const override { return title_; }
  void SetTitle(std::string title) override { title_ = std::move(title); }
  std::string Body() const override { return body_; }
  void SetBody(std::string body) override { body_ = std::move(body); }
  std::string Category() const override { return category_; }
  void SetCategory(std::string category) override { category_ = std::move(category); }
  std::string Type() const override { return type_; }
  void SetType(std::string type) override { type_ = std::move(type); }
  std::string Serialize(const IGameNotification&) override { return {}; }
  void Deserialize(const std::string&) override {}

 private:
  std::string title_, body_, category_, type_;
};

class IGameNotification {
 public:
  virtual ~IGameNotification() = default;
  virtual std::optional<int32_t> Id() const = 0;
  virtual void SetId(std::optional<int32_t> id) = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(std::string title) = 0;
  virtual std::string Body() const = 0;
  virtual void SetBody(std::string body) = 0;
  virtual std::string Subtitle() const = 0;
  virtual void SetSubtitle(std::string subtitle) = 0;
  virtual std::string Data() const = 0;
  virtual void SetData(std::string data) = 0;
  virtual std::string Group() const = 0;
  virtual void SetGroup(std::string group) = 0;
  virtual std::optional<int32_t> BadgeNumber() const = 0;
  virtual void SetBadgeNumber(std::optional<int32_t> badge) = 0;
  virtual bool ShouldAutoCancel() const = 0;
  virtual void SetShouldAutoCancel(bool value) = 0;
  virtual rt::DateTime StartTime() const = 0;
  virtual void SetStartTime(rt::DateTime time) = 0;
  virtual std::optional<rt::DateTime> DeliveryTime() const = 0;
  virtual std::optional<rt::TimeSpan> NotificationTime() const = 0;
  virtual void SetNotificationTime(std::optional<rt::TimeSpan> time) = 0;
  virtual bool Repeat() const = 0;
  virtual void SetRepeat(bool repeat) = 0;
  virtual bool Scheduled() const = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SetSmallIcon(std::string icon) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void SetLargeIcon(std::string icon) = 0;
  virtual std::shared_ptr<INotificationData> NotificationData() const = 0;
};

// The Android notification: one platform record and its own id, start, notification time,
// channel and scheduled flag. The subtitle is not kept.
class Notification_Android_Game final : public IGameNotification {
 public:
  using Record = eng::sdk::LocalNotificationSdk::Notification;
  Notification_Android_Game();
  Notification_Android_Game(Record record, int32_t id, std::string channel);

  std::optional<int32_t> Id() const override { return id_; }
  void SetId(std::optional<int32_t> id) override { id_ = id; }
  std::string Title() const override { return record_.title; }
  void SetTitle(std::string title) override { record_.title = std::move(title); }
  std::string Body() const override { return record_.text; }
  void SetBody(std::string body) override { record_.text = std::move(body); }
  std::string Subtitle() const override { return {}; }
  void SetSubtitle(std::string) override {}
  std::string Data() const override { return record_.intentData; }
  void SetData(std::string data) override { record_.intentData = std::move(data); }
  std::string Group() const override { return DeliveredChannel; }
  void SetGroup(std::string group) override { DeliveredChannel = std::move(group); }
  std::optional<int32_t> BadgeNumber() const override;
  void SetBadgeNumber(std::optional<int32_t> badge) override {
    record_.number = badge.value_or(-1);
  }
  bool ShouldAutoCancel() const override { return record_.shouldAutoCancel; }
  void SetShouldAutoCancel(bool value) override { record_.shouldAutoCancel = value; }
  rt::DateTime StartTime() const override { return startTime_; }
  void SetStartTime(rt::DateTime time) override { startTime_ = time; }
  std::optional<rt::DateTime> DeliveryTime() const override;
  std::optional<rt::TimeSpan> NotificationTime() const override { return notificationTime_; }
  // A value also sets the record's fire time to the delivery time; none changes nothing.
  void SetNotificationTime(std::optional<rt::TimeSpan> time) override;
  bool Repeat() const override { return record_.repeatInterval.has_value(); }
  // True repeats at the notification time (nothing without one); false stops repeating.
  void SetRepeat(bool repeat) override;
  bool Scheduled() const override { return scheduled_; }
  void OnScheduled() { scheduled_ = true; }
  std::string SmallIcon() const override { return record_.smallIcon; }
  void SetSmallIcon(std::string icon) override { record_.smallIcon = std::move(icon); }
  std::string LargeIcon() const override { return record_.largeIcon; }
  void SetLargeIcon(std::string icon) override { record_.largeIcon = std::move(icon); }

  // Made with the notification.
  std::shared_ptr<INotificationData> NotificationData() const override { return data_; }

  const Record& PlatformRecord() const { return record_; }
  std::string DeliveredChannel;

 private:
  std::shared_ptr<INotificationData> data_ = std::make_shared<Data_Android_Notification>();
  Record record_;
  std::optional<int32_t> id_;
  rt::DateTime startTime_;
  std::optional<rt::TimeSpan> notificationTime_;
  bool scheduled_ = false;
};

class IGameNotificationsPlatform {
 public:
  virtual ~IGameNotificationsPlatform() = default;
  virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
  virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
  virtual void CancelNotification(int32_t id) = 0;
  virtual void DismissNotification(int32_t id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
  virtual void OnForeground() {}
  virtual void OnBackground() {}
  virtual bool IsNotificationEnabled() = 0;
};

struct Notification_Pending {
  // rt::ArgumentNullException "notification" for none.
  explicit Notification_Pending(std::shared_ptr<IGameNotification> notification);
  bool Reschedule = false;
  std::shared_ptr<IGameNotification> Notification;
};

// Where the pending notifications survive a restart: saved at each pause, read back (as fresh
// notifications of the platform) at start and at each return to the foreground. Neither call
// throws; a store that cannot be read answers none.
class INotification_PendingsSerializer {
 public:
  virtual ~INotification_PendingsSerializer() = default;
  virtual void Serialize(const std::vector<Notification_Pending>& notifications) const = 0;
  virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
      IGameNotificationsPlatform& platform) const = 0;
};

// The pending-notification file: version 1, the count and the records (see the format note in
// the source). A save replaces the file whole, so a failed one leaves the old file as it was.
class Serializer_Default final : public INotification_PendingsSerializer {
 public:
  static constexpr uint8_t Version = 1;
  explicit Serializer_Default(std::string filename) : filename_(std::move(filename)) {}
  // Failures are written to the error log.
  void Serialize(const std::vector<Notification_Pending>& notifications) const override;
  // None when the file is missing or cannot be read whole (logged).
  std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
      IGameNotificationsPlatform& platform) const override;
  const std::string& Filename() const { return filename_; }
  // The bytes of a save; the file holds exactly these.
  static std::string Encode(const std::vector<Notification_Pending>& notifications);

 private:
  std::string filename_;
};

class Platform_Android_Notifications final : public IGameNotificationsPlatform {
 public:
  Platform_Android_Notifications();
  ~Platform_Android_Notifications() override;

  std::shared_ptr<IGameNotification> CreateNotification() override;
  // rt::ArgumentNullException "gameNotification" for none; rt::InvalidOperationException for a
  // notification of another platform.
  void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override;
  void CancelNotification(int32_t id) override;
  void DismissNotification(int32_t id) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  std::shared_ptr<IGameNotification> GetLastNotification() override;
  // The application's Java extension when it was made (on the device, at construction);
  // otherwise the notification service's answer.
  bool IsNotificationEnabled() override;

  std::string DefaultChannelId;
  // Told of each notification received while the application runs; may destroy the platform.
  std::function<void(const std::shared_ptr<IGameNotification>&)> NotificationReceived;
};

}  // namespace CorvelNotification
