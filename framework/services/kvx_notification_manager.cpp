/*
 * Carries local notifications from the manager's calls to one local-notification service, which
 * either drives the Android plug-in over the Java bridge or keeps its state in process memory. A
 * notification holds texts, icons, a fire date and a request code, and that code is the handle for
 * cancelling it. Channels have to be registered first for the Android cancel-everything call to
 * work, because it gathers request codes from the registered channels. The manager looks the
 * service up on each call and gives a do-nothing answer when there is none. Permission callbacks
 * run last in their call chain, since they may destroy the objects that invoked them.
 */
#include "framework/services/kvx_notification_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/application.h"
#include "engine/runtime/json.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/date_time_extensions.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX {

namespace kvx_notification_manager_detail {

// Replaces one occurrence and returns the text unchanged when the placeholder is absent. The text
// is taken by value, so the caller's string or constant is untouched and calls can be nested.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The views point at string literals, so they stay valid after the call. A number outside the
// enumeration falls past the switch and reads as NotRequested.
std::string_view PermissionName(KVXIMobileNotifications::PermissionStatus status) {
  using Status = KVXIMobileNotifications::PermissionStatus;
  switch (status) {
    case Status::NotRequested:
      return "NotRequested";
    case Status::Allowed:
      return "Allowed";
    case Status::Denied:
      return "Denied";
    case Status::DeniedDontAskAgain:
      return "DeniedDontAskAgain";
    case Status::RequestPending:
      return "RequestPending";
    case Status::NotificationsBlockedForApp:
      return "NotificationsBlockedForApp";
  }
  return "NotRequested";
}

}  // namespace kvx_notification_manager_detail

namespace detail_notify = kvx_notification_manager_detail;

// The large icon comes from the live manager through a virtual call, so a derived manager can
// supply its own. With no manager it stays empty, which lets a notification be built before the
// manager exists.
KVXNotification::KVXNotification()
    : iconName(KVXNotificationManager::DefaultSmallIconName), fireDate(KVXDateTime::Now()) {
  if (KVXNotificationManager* manager = KVXNotificationManager::instance().Get()) {
    largeIconName = manager->DefaultIconName();
  }
}

// Delegates first so that the defaults are in place, then sets the texts. The request code
// therefore stays -1, and the notification fires at the time of construction unless the caller
// changes it.
KVXNotification::KVXNotification(std::string argTitle, std::string argBody) : KVXNotification() {
  title = std::move(argTitle);
  body = std::move(argBody);
}

// Takes the values as given and never asks the manager, so an empty icon name stays empty here.
// largeIconAttachmentPath has no parameter and starts empty.
KVXNotification::KVXNotification(int32_t argRequestCode, int32_t argNotificationID,
                                 std::string argNotificationChannelID, std::string argTitle,
                                 std::string argBody, rt::DateTime argFireDate,
                                 std::string argIconName, std::string argLargeIconName,
                                 std::string argActionTitle, int32_t argBadgeCount,
                                 RepeatInterval argInterval,
                                 std::map<std::string, std::string> argUserInfo,
                                 std::string argSoundName)
    : requestCode(argRequestCode),
      notificationID(argNotificationID),
      notificationChannelID(std::move(argNotificationChannelID)),
      title(std::move(argTitle)),
      body(std::move(argBody)),
      actionTitle(std::move(argActionTitle)),
      iconName(std::move(argIconName)),
      largeIconName(std::move(argLargeIconName)),
      badgeCount(argBadgeCount),
      fireDate(argFireDate),
      interval(argInterval),
      userInfo(std::move(argUserInfo)),
      soundName(std::move(argSoundName)) {}

// The enumerators look like bit flags but are matched whole: Day combined with Hour, 16 + 32 = 48,
// matches no case and gives a zero span, the same as NoRepeat.
rt::TimeSpan KVXNotification::GetRepeatIntervalAsTimeSpan(RepeatInterval interval) {
  switch (interval) {
    case RepeatInterval::Day:
      return rt::TimeSpan::FromDays(1);
    case RepeatInterval::Hour:
      return rt::TimeSpan::FromHours(1);
    case RepeatInterval::Minute:
      return rt::TimeSpan::FromMinutes(1);
    case RepeatInterval::Second:
      return rt::TimeSpan::FromSeconds(1);
    case RepeatInterval::Week:
      return rt::TimeSpan::FromDays(7);
    case RepeatInterval::NoRepeat:
      break;
  }
  return rt::TimeSpan();
}

// Zero means no repetition. Day gives 24 * 60 * 60 * 1000 = 86400000 and Week seven times that,
// 604800000.
int64_t KVXNotification::RepeatIntervalToMilliseconds(RepeatInterval interval) {
  return static_cast<int64_t>(GetRepeatIntervalAsTimeSpan(interval).TotalMilliseconds());
}

// Passes an empty sound name, which makes the Android service register the channel without a sound
// URI.
KVXNotificationChannel::KVXNotificationChannel(std::string argChannelID, std::string argDisplayName,
                                               std::string argDescription, int32_t argImportance,
                                               std::vector<int32_t> argRequestCodes)
    : KVXNotificationChannel(std::move(argChannelID), std::move(argDisplayName),
                             std::move(argDescription), argImportance, std::string(),
                             std::move(argRequestCodes)) {}

KVXNotificationChannel::KVXNotificationChannel(std::string argChannelID, std::string argDisplayName,
                                               std::string argDescription, int32_t argImportance,
                                               std::string argSoundName,
                                               std::vector<int32_t> argRequestCodes)
    : channelSoundName(std::move(argSoundName)),
      id_(std::move(argChannelID)),
      name_(std::move(argDisplayName)),
      description_(std::move(argDescription)),
      importance_(argImportance),
      requestCodes_(std::move(argRequestCodes)) {}

KVXAndroidNotificationService::KVXAndroidNotificationService(
    std::shared_ptr<KVXIMobileNotifications> mobileNotifications)
    : mobileNotifications_(std::move(mobileNotifications)) {
  // A bridge failure is logged and not passed on, so construction still succeeds. The plug-in
  // object then keeps its default empty state, which the scheduling, cancelling, clearing and
  // channel methods test before calling it.
  try {
    nativeNotificationService = eng::AndroidJavaClass(NATIVE_MANAGER_CLASS_NAME)
                                    .CallStatic<eng::AndroidJavaObject>("instance");
  } catch (const std::exception& error) {
    KVXLogger::LogError(std::string("Failed to get the Android Notification Manager!\n") +
                        error.what());
  }
}

// Without a mobile-notifications object the status is NotRequested, so notifications then count as
// neither enabled nor denied.
KVXIMobileNotifications::PermissionStatus KVXAndroidNotificationService::Permission() {
  return mobileNotifications_ ? mobileNotifications_->permissionToPost()
                              : KVXIMobileNotifications::PermissionStatus::NotRequested;
}

bool KVXAndroidNotificationService::localNotificationsEnabled() {
  return Permission() == KVXIMobileNotifications::PermissionStatus::Allowed;
}

// Not the opposite of enabled: NotRequested and RequestPending make both answers false, so a
// caller can tell a refusal from a question still open.
bool KVXAndroidNotificationService::localNotificationsDenied() {
  using Status = KVXIMobileNotifications::PermissionStatus;
  const Status status = Permission();
  return status == Status::Denied || status == Status::DeniedDontAskAgain ||
         status == Status::NotificationsBlockedForApp;
}

std::string KVXAndroidNotificationService::notificationStatus() {
  return std::string(detail_notify::PermissionName(Permission()));
}

bool KVXAndroidNotificationService::AreChannelNotificationsEnabled(
    const std::string& argChannelID) {
  // Permission is checked before the channel, so an unknown channel ID is logged as an error only
  // while notifications are allowed.
  if (!localNotificationsEnabled()) return false;
  const std::optional<bool> enabled =
      mobileNotifications_ ? mobileNotifications_->ChannelEnabled(argChannelID) : std::nullopt;
  if (!enabled) {
    KVXLogger::LogError("Failed to find Android notification channel with ID " + argChannelID);
    return false;
  }
  return *enabled;
}

void KVXAndroidNotificationService::ScheduleLocalNotification(
    const KVXNotification& argNotificationToQueue) {
  if (!nativeNotificationService) return;
  const KVXNotification& n = argNotificationToQueue;
  std::string userInfo;
  // Without entries the plug-in gets an empty string, not an empty JSON object.
  if (!n.userInfo.empty()) {
    rt::Json json = rt::Json::NewObject();
    for (const auto& [key, value] : n.userInfo) json.Set(key, value);
    userInfo = json.ToString();
  }
  // The date is converted to universal time before it is counted from the epoch, so a local fire
  // date keeps its instant whatever the phone's time zone.
  const int64_t fireTime = DateTimeExtensions::MillisecondsSinceEpoch(n.fireDate.ToUniversalTime());
  // The bridge arguments are positional, so their order and integer widths must keep matching the
  // plug-in's method. The badge count, action title and sound name are not sent; a sound reaches
  // the plug-in through the channel's registration.
  nativeNotificationService.Call<void>(
      "scheduleNotification", fireTime, KVXNotification::RepeatIntervalToMilliseconds(n.interval),
      n.requestCode, n.notificationID, n.notificationChannelID, n.title, n.body, n.body, n.iconName,
      n.largeIconName, userInfo);
}

void KVXAndroidNotificationService::CancelLocalNotifications(
    const std::vector<int32_t>& argRequestCodes) {
  if (!nativeNotificationService) return;
  for (int32_t code : argRequestCodes)
    nativeNotificationService.Call<void>("cancelNotification", code);
}

// Reaches only request codes that a registered channel lists. A notification with the default code
// -1 stays scheduled unless some channel lists -1. The loop runs over a copy, which keeps the
// channels alive and the iteration valid even if openChannels changes meanwhile.
void KVXAndroidNotificationService::CancelAllLocalNotifications() {
  const std::vector<std::shared_ptr<KVXINotificationChannel>> channels = openChannels;
  for (const auto& channel : channels) CancelLocalNotifications(channel->channelRequestCodes());
}

void KVXAndroidNotificationService::ClearAllLocalNotifications() {
  if (!nativeNotificationService) return;
  nativeNotificationService.Call<void>("clearAllNotifications");
}

void KVXAndroidNotificationService::RegisterNotificationChannel(
    const std::shared_ptr<KVXINotificationChannel>& argChannel) {
  if (!argChannel) return;
  int32_t level = 0;
  try {
    // If the level can't be read it counts as 0 and registration is skipped. Notification channels
    // exist from API level 26, so 25 returns here and 26 goes on.
    level = KVXUtil::GetAndroidSDKVersionInt();
  } catch (const std::exception&) {
    level = 0;
  }
  if (level < 26) return;
  // Compares object identity, not channel IDs: two separate objects with the same ID are both
  // recorded and both sent to the plug-in.
  for (const auto& open : openChannels) {
    if (open == argChannel) return;
  }
  // Recorded before the plug-in is checked, so the channel's request codes are known to
  // CancelAllLocalNotifications from here on.
  openChannels.push_back(argChannel);
  std::optional<std::string> soundUri;
  // The sound name is not part of the channel interface, so only a KVXNotificationChannel or a
  // class derived from it can have one. Other channels are created without a sound URI.
  if (const auto* channel = dynamic_cast<const KVXNotificationChannel*>(argChannel.get());
      channel != nullptr && !channel->channelSoundName.empty()) {
    KVXAppManager* app = KVXAppManager::instance().Get();
    const std::string storeId = app != nullptr ? app->GetAppStoreID() : std::string();
    soundUri =
        detail_notify::ReplaceFirst(detail_notify::ReplaceFirst(SOUND_URI_FORMAT, "{0}", storeId),
                                    "{1}", channel->channelSoundName);
  }
  if (!nativeNotificationService) return;
  // The plug-in method is called with five arguments or with four, so a channel without a sound
  // sends no URI at all instead of an empty one.
  if (soundUri) {
    nativeNotificationService.Call<void>(
        "createNotificationChannel", argChannel->channelID(), argChannel->channelName(),
        argChannel->channelDescription(), argChannel->channelImportance(), *soundUri);
  } else {
    nativeNotificationService.Call<void>(
        "createNotificationChannel", argChannel->channelID(), argChannel->channelName(),
        argChannel->channelDescription(), argChannel->channelImportance());
  }
}

// An installed service takes precedence on every platform, because the platform is checked only
// while the member is empty. The member is mutable so that const queries can create the service
// too. Callers get a shared pointer of their own, which keeps the service alive during their call.
std::shared_ptr<KVXILocalNotificationService> KVXNotificationManager::Service() const {
  if (!localNotificationService && eng::Application::platform() == eng::RuntimePlatform::Android) {
    localNotificationService = std::make_shared<KVXAndroidNotificationService>();
  }
  return localNotificationService;
}

void KVXNotificationManager::ClearAllLocalNotifications() {
  const auto service = Service();
  if (!service) return;
  // Scheduled notifications are cancelled before the shown ones are removed; in the opposite
  // order, one firing between the two steps would stay on display.
  service->CancelAllScheduledNotifications();
  service->RemoveAllDisplayedNotifications();
}

// Pending notifications are left scheduled; only those already shown go.
void KVXNotificationManager::DoFirstUpdate() {
  if (auto service = Service()) service->RemoveAllDisplayedNotifications();
}

bool KVXNotificationManager::localNotificationsEnabled() const {
  const auto service = Service();
  return service && service->localNotificationsEnabled();
}

bool KVXNotificationManager::localNotificationsDenied() const {
  const auto service = Service();
  return service && service->localNotificationsDenied();
}

int32_t KVXNotificationManager::receivedLocalNotificationCount() const {
  const auto service = Service();
  return service ? service->receivedLocalNotificationCount() : 0;
}

int32_t KVXNotificationManager::scheduledLocalNotificationCount() const {
  const auto service = Service();
  return service ? service->scheduledLocalNotificationCount() : 0;
}

bool KVXNotificationManager::AreChannelNotificationsEnabled(const std::string& argChannelID) const {
  const auto service = Service();
  return service && service->AreChannelNotificationsEnabled(argChannelID);
}

// The text without a service equals the interface's default answer, so callers can't tell a
// missing service from one that doesn't report a status.
std::string KVXNotificationManager::notificationStatus() const {
  const auto service = Service();
  return service ? service->notificationStatus() : std::string("Not implemented");
}

void KVXNotificationManager::ScheduleLocalNotification(
    const std::shared_ptr<KVXNotification>& argNotificationToQueue) {
  if (!argNotificationToQueue) return;
  if (const auto service = Service()) service->ScheduleLocalNotification(*argNotificationToQueue);
}

void KVXNotificationManager::CancelLocalNotifications(const std::vector<int32_t>& argRequestCodes) {
  if (const auto service = Service()) service->CancelLocalNotifications(argRequestCodes);
}

void KVXNotificationManager::RegisterNotificationChannel(
    const std::shared_ptr<KVXINotificationChannel>& argChannel) {
  if (const auto service = Service()) service->RegisterNotificationChannel(argChannel);
}

// Takes the ordinary scheduling path with request code -1, so on the scripted service repeated
// calls add entries instead of replacing one.
void KVXNotificationManager::ScheduleDebugNotification() {
  ScheduleLocalNotification(std::make_shared<KVXNotification>("Test", "This is a test"));
}

// Asks the registered instance first, so its override of DefaultIconName decides even when this is
// called on another object. Its own virtual answer is used only when no instance is registered.
std::string KVXNotificationManager::GetDefaultNotificationIconName() const {
  KVXNotificationManager* manager = instance().Get();
  return manager != nullptr ? manager->DefaultIconName() : DefaultIconName();
}

void KVXNotificationManager::RegisterForLocalNotifications(
    std::function<void(bool)> onRequestProcessed) {
  // Held for the call: the callback may destroy this manager and with it the service's owner.
  std::shared_ptr<KVXILocalNotificationService> service = Service();
  if (!service) {
    // Calling an empty std::function throws, so a caller may pass none and still get a quiet
    // return.
    if (onRequestProcessed) onRequestProcessed(false);
    return;
  }
  // Has to stay the last statement: this manager may be gone when the call returns, so no member
  // may be used after it.
  service->RegisterForLocalNotifications(std::move(onRequestProcessed));
}

void KVXNotificationManager::OpenNotificationSettingsPage() {
  if (const auto service = Service()) service->OpenNotificationSettings();
}

// The system switch outranks the per-channel list. A channel that was never registered counts as
// enabled, unlike on the Android service, which logs an unknown ID and answers false.
bool KVXScriptedNotificationService::AreChannelNotificationsEnabled(
    const std::string& argChannelID) {
  if (!systemEnabled) return false;
  for (const auto& off : disabledChannels) {
    if (off == argChannelID) return false;
  }
  return true;
}

void KVXScriptedNotificationService::ScheduleLocalNotification(
    const KVXNotification& argNotification) {
  // The old entry must go before the new one is added, or the cancel would erase both. Scheduling
  // code 7 twice leaves one entry, now at the end of the list. Negative codes count as unset:
  // scheduling -1 twice leaves two entries.
  if (argNotification.requestCode >= 0) CancelLocalNotifications({argNotification.requestCode});
  scheduled.push_back(argNotification);
}

// Erases each pending notification whose code is listed, negative codes included, so {-1} removes
// every notification without a code of its own. The rest keep their order, and unknown codes have
// no effect.
void KVXScriptedNotificationService::CancelLocalNotifications(
    const std::vector<int32_t>& argRequestCodes) {
  std::erase_if(scheduled, [&](const KVXNotification& n) {
    return std::find(argRequestCodes.begin(), argRequestCodes.end(), n.requestCode) !=
           argRequestCodes.end();
  });
}

// Matches by ID, so a different object with the same ID takes the old one's place and moves to the
// end of the list. The null check must come first because the comparison dereferences the new
// channel.
void KVXScriptedNotificationService::RegisterNotificationChannel(
    const std::shared_ptr<KVXINotificationChannel>& argChannel) {
  if (!argChannel) return;
  std::erase_if(channels, [&](const auto& c) { return c->channelID() == argChannel->channelID(); });
  channels.push_back(argChannel);
}

void KVXScriptedNotificationService::RegisterForLocalNotifications(
    std::function<void(bool)> onRequestProcessed) {
  ++permissionRequests;
  // An empty callback is queued as well, so that answering it still updates the permission state.
  // Nothing here may touch a member after Answer, whose callback can destroy this service.
  waiting_.push_back(std::move(onRequestProcessed));
  if (!answerLater) Answer();
}

// Answers one request per call, the oldest first, and returns true even when that request had no
// callback.
bool KVXScriptedNotificationService::Answer() {
  if (waiting_.empty()) return false;
  // The request leaves the queue before its callback runs, so a callback that asks for permission
  // again adds a new entry without disturbing this one.
  std::function<void(bool)> callback = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  // The state is set before the callback, which can therefore query it at once. With
  // permissionAnswer false, systemEnabled becomes false, denied true and the status text "Denied".
  systemEnabled = permissionAnswer;
  denied = !permissionAnswer;
  // The callback may drop the last owner of this service: nothing is touched after it.
  const bool answer = permissionAnswer;
  if (callback) callback(answer);
  return true;
}

std::shared_ptr<KVXINotificationChannel> KVXScriptedNotificationService::Channel(
    const std::string& argChannelID) const {
  for (const auto& c : channels) {
    if (c->channelID() == argChannelID) return c;
  }
  return nullptr;
}

// Returns copies in scheduling order, so changing them does not alter what is pending.
std::vector<KVXNotification> KVXScriptedNotificationService::ScheduledWithCode(
    int32_t argRequestCode) const {
  std::vector<KVXNotification> out;
  for (const auto& n : scheduled) {
    if (n.requestCode == argRequestCode) out.push_back(n);
  }
  return out;
}

void InstallNotificationManagerPort() {
  // The lambda looks the instance up each time it runs and holds no pointer, so a replaced manager
  // is picked up. The cast gives the lambda its port return type, moves the pointer to that base
  // class and keeps null as null.
  KVXFrameworkManagerSlots::FillNotification([] {
    return static_cast<KVXNotificationManagerPort*>(KVXNotificationManager::instance().Get());
  });
}

}  // namespace KVX
