// The pending-notification file, all integers little-endian, strings as a 7-bit length and
// UTF-8 bytes (none written as ""), bools one byte:
//   version (1 byte, 1) | count (int32) | count records
// record:
//   has id (bool) | id (int32, only with has id) | title | body | subtitle | group |
//   data (only from version 1) | has badge (bool) | badge (int32, only with has badge) |
//   start time (int64 ticks, local) | notification time (int64 ticks) | repeat (bool)
#include "services/notifications/notification_platform.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/binary_io.h"
#include "engine/runtime/exception.h"
#include "services/notifications/extensions_android_notification_center.h"

namespace CorvelNotification {

using NotificationService = eng::sdk::LocalNotificationSdk;

Notification_Android_Game::Notification_Android_Game() {
  // Set only for notifications made here; one wrapped around a delivered record keeps the style
  // that record came with.
  record_.style = NotificationService::Style::BigText;
}

// Wraps a record the service handed back. Start and notification time stay unset, so
// DeliveryTime() is none and Scheduled() false, whatever fire time the record holds.
Notification_Android_Game::Notification_Android_Game(Record record, int32_t id, std::string channel)
    : DeliveredChannel(std::move(channel)), record_(std::move(record)), id_(id) {}

std::optional<int32_t> Notification_Android_Game::BadgeNumber() const {
  // The record has no empty badge: SetBadgeNumber stores none as -1, and this turns it back. A
  // badge of exactly -1 therefore reads as none.
  if (record_.number == -1) return std::nullopt;
  return record_.number;
}

std::optional<rt::DateTime> Notification_Android_Game::DeliveryTime() const {
  if (!notificationTime_) return std::nullopt;
  return startTime_ + *notificationTime_;
}

void Notification_Android_Game::SetNotificationTime(std::optional<rt::TimeSpan> time) {
  if (!time) return;
  notificationTime_ = time;
  // DeliveryTime() already sees the time stored on the line above: a start of 10:00 and a time of
  // 30 minutes give a fire time of 10:30. The result is fixed here; a later SetStartTime moves
  // DeliveryTime() but not the record's fire time, so set the start first.
  record_.fireTime = DeliveryTime().value_or(rt::DateTime::Now() + *time);
}

void Notification_Android_Game::SetRepeat(bool repeat) {
  if (!repeat) {
    record_.repeatInterval.reset();
    return;
  }
  // Copies the current notification time, so call this after SetNotificationTime; changing the
  // time later leaves the old interval in place.
  if (notificationTime_) record_.repeatInterval = notificationTime_;
}

Notification_Pending::Notification_Pending(std::shared_ptr<IGameNotification> notification)
    : Notification(std::move(notification)) {
  // Tests the member, because the parameter has already been moved from. Encode relies on this
  // check when it dereferences the notification.
  if (!Notification) throw rt::ArgumentNullException("notification");
}

// The order and width of the writes must match the reads in Deserialize exactly, since no field
// carries a tag. An empty list gives five bytes: 1 for the version, then a four-byte zero count.
// Reschedule, the auto-cancel flag and the icons are not written, so they do not survive a
// restart.
std::string Serializer_Default::Encode(const std::vector<Notification_Pending>& notifications) {
  rt::BinaryWriter writer;
  writer.WriteByte(Version);
  writer.WriteInt32(static_cast<int32_t>(notifications.size()));
  for (const Notification_Pending& pending : notifications) {
    const IGameNotification& n = *pending.Notification;
    writer.WriteBool(n.Id().has_value());
    if (n.Id()) writer.WriteInt32(*n.Id());
    writer.WriteString(n.Title());
    writer.WriteString(n.Body());
    writer.WriteString(n.Subtitle());
    writer.WriteString(n.Group());
    writer.WriteString(n.Data());
    writer.WriteBool(n.BadgeNumber().has_value());
    if (n.BadgeNumber()) writer.WriteInt32(*n.BadgeNumber());
    writer.WriteInt64(n.StartTime().Ticks());
    // No notification time is written as zero ticks, so it comes back as a zero time span rather
    // than as none.
    writer.WriteInt64(n.NotificationTime().value_or(rt::TimeSpan()).Ticks());
    writer.WriteBool(n.Repeat());
  }
  return writer.Bytes();
}

void Serializer_Default::Serialize(const std::vector<Notification_Pending>& notifications) const {
  try {
    // Encode runs inside the try as well, so a failure while building the bytes is logged like a
    // failed write, and the file is not touched.
    eng::WriteFileAtomically(filename_, Encode(notifications));
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("[Notification] Saving the pending notifications failed: ") +
                    failure.what());
  }
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> Serializer_Default::Deserialize(
    IGameNotificationsPlatform& platform) const {
  std::error_code error;
  // The error_code overload does not throw; a path that cannot be examined counts as missing and
  // gives none without a log line.
  if (!std::filesystem::exists(filename_, error)) return std::nullopt;
  try {
    std::ifstream file(filename_, std::ios::binary);
    if (!file) throw rt::IOException("cannot open " + filename_);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    rt::BinaryReader reader(bytes);
    const uint8_t version = reader.ReadByte();
    const int32_t count = reader.ReadInt32();
    // A zero count is valid and gives an empty list, which callers can tell apart from the none of
    // a missing or unreadable file.
    if (count < 0) throw rt::FormatException("negative count");
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    for (int32_t i = 0; i < count; ++i) {
      std::shared_ptr<IGameNotification> n = platform.CreateNotification();
      if (!n) throw rt::InvalidOperationException("no notification");
      if (reader.ReadBool()) n->SetId(reader.ReadInt32());
      n->SetTitle(reader.ReadString());
      n->SetBody(reader.ReadString());
      n->SetSubtitle(reader.ReadString());
      // For an Android notification the group is its channel, so this replaces the default channel
      // CreateNotification gave it, even with an empty string.
      n->SetGroup(reader.ReadString());
      // Version 0 records have no data string; reading one there would take the badge flag's byte
      // as a length and shift every later field.
      if (version > 0) n->SetData(reader.ReadString());
      if (reader.ReadBool()) n->SetBadgeNumber(reader.ReadInt32());
      const int64_t start = reader.ReadInt64();
      // Checked before the ticks become a DateTime, so a damaged value ends the read as a logged
      // format error.
      if (start < rt::DateTime::MinTicks || start > rt::DateTime::MaxTicks)
        throw rt::FormatException("bad start time");
      // These three calls depend on their order: the notification time computes the fire time from
      // the start, and the repeat copies the notification time. A start of 10:00, a time of 2
      // hours and repeat give a fire time of 12:00 and an interval of 2 hours.
      n->SetStartTime(rt::DateTime(start, rt::DateTimeKind::Local));
      n->SetNotificationTime(rt::TimeSpan(reader.ReadInt64()));
      n->SetRepeat(reader.ReadBool());
      notifications.push_back(std::move(n));
    }
    return notifications;
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("[Notification] Reading the pending notifications failed: ") +
                    failure.what());
    // Records read before the failure are dropped with the list; the caller gets all of them or
    // none.
    return std::nullopt;
  }
}

Platform_Android_Notifications::Platform_Android_Notifications() {
  // The handler captures this, so it must not outlive the platform; the destructor removes it.
  NotificationService::SetReceivedHandler([this](const NotificationService::Sent& sent) {
    // Held across the call: the handler may destroy the platform.
    const auto handler = NotificationReceived;
    // Empty until the owner assigns NotificationReceived after construction; anything received
    // before then is dropped.
    if (!handler) return;
    handler(std::make_shared<Notification_Android_Game>(sent.notification, sent.id, sent.channel));
  });
  // The application's Java extension exists only on the device.
  if (eng::Application::platform() == eng::RuntimePlatform::Android) {
    // The result can be ignored: if the extension was not made, IsNotificationEnabled asks the
    // notification service instead.
    LocalNotification::Android::Extensions_Android_Notification_Center::Initialize();
  }
}

Platform_Android_Notifications::~Platform_Android_Notifications() {
  NotificationService::SetReceivedHandler(nullptr);
}

std::shared_ptr<IGameNotification> Platform_Android_Notifications::CreateNotification() {
  auto notification = std::make_shared<Notification_Android_Game>();
  // Copied at creation, so a later change of DefaultChannelId affects only notifications made
  // after it.
  notification->DeliveredChannel = DefaultChannelId;
  return notification;
}

void Platform_Android_Notifications::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
  if (!notification) throw rt::ArgumentNullException("gameNotification");
  // The record and channel needed below exist only on the Android type, not on the interface.
  auto* android = dynamic_cast<Notification_Android_Game*>(notification.get());
  if (!android) {
    throw rt::InvalidOperationException(
        "Notification provided to ScheduleNotification isn't an Notification_Android_Game.");
  }
  // A notification with an id is sent under it. Otherwise the id the service returns is stored, so
  // the caller can cancel by it, and scheduling the same object again reuses that id.
  if (android->Id()) {
    NotificationService::SendNotificationWithExplicitID(android->PlatformRecord(),
                                                        android->DeliveredChannel, *android->Id());
  } else {
    android->SetId(NotificationService::SendNotification(android->PlatformRecord(),
                                                         android->DeliveredChannel));
  }
  // Reached only when the send did not throw, so a failed one is not marked as scheduled.
  android->OnScheduled();
}

void Platform_Android_Notifications::CancelNotification(int32_t id) {
  // Acts on a notification still waiting to be shown; one already on display is removed by
  // DismissNotification.
  NotificationService::CancelScheduledNotification(id);
}
void Platform_Android_Notifications::DismissNotification(int32_t id) {
  NotificationService::CancelDisplayedNotification(id);
}
void Platform_Android_Notifications::CancelAllScheduledNotifications() {
  NotificationService::CancelAllScheduledNotifications();
}
void Platform_Android_Notifications::DismissAllDisplayedNotifications() {
  NotificationService::CancelAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> Platform_Android_Notifications::GetLastNotification() {
  const auto intent = NotificationService::GetLastNotificationIntent();
  if (!intent) return nullptr;
  return std::make_shared<Notification_Android_Game>(intent->notification, intent->id,
                                                     intent->channel);
}

bool Platform_Android_Notifications::IsNotificationEnabled() {
  using LocalNotification::Android::Extensions_Android_Notification_Center;
  if (Extensions_Android_Notification_Center::IsInitialized()) {
    return Extensions_Android_Notification_Center::AreNotificationsEnabled();
  }
  return NotificationService::AreNotificationsEnabled();
}

}  // namespace CorvelNotification
