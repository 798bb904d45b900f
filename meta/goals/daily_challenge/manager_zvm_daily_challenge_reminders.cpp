// The daily challenge manager's reminders (five local notifications counted from the last day
// the player opened the calendar or changed the setting) and its crown restore through a
// launch link.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/json.h"
#include "framework/core/base/kvx_build_settings_salt.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace ZVM::DailyChallenge {

namespace daily_challenge_reminders_detail {

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Taken from the array itself, so the length check in ScheduleLocalNotificationsIfNeeded follows
// any change to the list of days.
constexpr std::size_t kNumOffsets = std::size(Manager_ZVM_Daily_Challenge::NOTIFICATION_DAYS);

// What a launch link brought, kept until the manager can act on it. The salt shares the struct but
// not the lifetime: RunPendingCrownRestore empties code and hash and leaves the salt in place.
struct PendingRestore {
  std::string code;
  std::string hash;
  std::optional<std::string> salt;
};

// A function-local static is built on first use, so the static restore functions can store a link
// or a salt before a manager exists.
PendingRestore& Pending() {
  static PendingRestore pending;
  return pending;
}

// A date of the packed fields, or none when they make no calendar date.
std::optional<rt::DateTime> PackedDate(int64_t year, int64_t month, int64_t day) {
  // These ranges are tested before DaysInMonth, which needs a real month. The values come from raw
  // bit fields, so a month can arrive as anything from 0 to 255.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (day > rt::DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month)))
    return std::nullopt;
  return rt::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}

}  // namespace daily_challenge_reminders_detail

namespace dcr = daily_challenge_reminders_detail;

// ---- reminders ----

void Manager_ZVM_Daily_Challenge::SetUpNotificationChannel() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) return;
  notifications->RegisterNotificationChannel(std::make_shared<KVX::KVXNotificationChannel>(
      NOTIFICATION_CHANNEL_ID, dcr::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"),
      dcr::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_BODY"), 2, GetNotificationRequestCodes()));
  // Runs at setup so that a permission withdrawn in the system settings since the last run also
  // clears the saved setting here.
  VerifyNotificationsEligibility();
}

// With askSystemForPermission the answer comes through the notification manager; without it the
// handler runs at once as if allowed. The callback receives the answer in either case, even when
// reminders were already on or the manager is gone.
void Manager_ZVM_Daily_Challenge::EnableNotifications(std::function<void(bool)> callback,
                                                      const std::string& analyticSource,
                                                      bool askSystemForPermission) {
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> self(this);
  auto handler = [self, callback = std::move(callback), analyticSource](bool allowed) {
    // The answer may arrive after the manager was destroyed, hence the test of self. When the
    // setting is already on, neither the event nor a refresh is repeated.
    if (self && !self->notificationsEnabled && allowed) {
      self->notificationsEnabled = true;
      if (!analyticSource.empty()) self->onEnabledLocalNotifications.Trigger(analyticSource);
      // Listeners of the event above run arbitrary code, so self is tested again before it is
      // used.
      if (self) self->RefreshNotifications();
    }
    if (callback) callback(allowed);
  };
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (askSystemForPermission && notifications != nullptr) {
    notifications->RegisterForLocalNotifications(std::move(handler));
  } else if (askSystemForPermission) {
    // With no notification manager to ask, the request counts as refused and the setting stays as
    // it was.
    handler(false);
  } else {
    handler(true);
  }
}

void Manager_ZVM_Daily_Challenge::DisableNotifications() {
  if (!notificationsEnabled) return;
  notificationsEnabled = false;
  RefreshNotifications();
}

// Cancels the reminders under all request codes, then schedules afresh from today. With the
// setting off the second step does nothing, so the same call serves to clear the reminders;
// callers must therefore change notificationsEnabled first.
void Manager_ZVM_Daily_Challenge::RefreshNotifications() {
  if (KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get()) {
    notifications->CancelLocalNotifications(GetNotificationRequestCodes());
  }
  ScheduleLocalNotificationsIfNeeded();
}

// Brings the setting in line with the system: if reminders are on here but the system no longer
// allows them, it switches them off, cancels what was scheduled and tells listeners. It never
// switches them on.
void Manager_ZVM_Daily_Challenge::VerifyNotificationsEligibility() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (!notificationsEnabled || notifications == nullptr ||
      notifications->localNotificationsEnabled())
    return;
  notificationsEnabled = false;
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> self(this);
  RefreshNotifications();
  // The event comes last, so listeners already see the setting off and the reminders cancelled.
  if (self) onNotificationsDisabledExternally.Trigger();
}

// Works the answer out from the stored base day and the offsets instead of asking the notification
// manager. With a base of 10 March, an offset of 3 would match any time on 13 March. The time of
// day is cut off first because the base day is a midnight value.
bool Manager_ZVM_Daily_Challenge::IsNotificationScheduledForDate(const rt::DateTime& date) const {
  if (!notificationsEnabled) return false;
  const rt::DateTime day = date.Date();
  return std::any_of(
      std::begin(NOTIFICATION_DAYS), std::end(NOTIFICATION_DAYS),
      [&](int32_t offset) { return notificationsScheduledDate.AddDays(offset) == day; });
}

// Used both to schedule the reminders and to decide whether the in-game reminder is still in time,
// so the two agree on the hour.
rt::DateTime Manager_ZVM_Daily_Challenge::GetNotificationTimeForDate(
    const rt::DateTime& date) const {
  return rt::DateTime(date.Year(), date.Month(), date.Day(), notificationHour, notificationMinute,
                      0);
}

// Each notification fires once and does not repeat; further reminders depend on a later refresh.
// The flag entry travels with the notification as its data.
void Manager_ZVM_Daily_Challenge::ScheduleNotification(const rt::DateTime& time,
                                                       int32_t requestCode) {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) return;
  notifications->ScheduleLocalNotification(std::make_shared<KVX::KVXNotification>(
      requestCode, -1, NOTIFICATION_CHANNEL_ID, dcr::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_TITLE"),
      dcr::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_BODY"), time, "Default_ic_stat_onesignal",
      GetLargeNotificationIcon(), dcr::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_ACTION"), 1,
      KVX::KVXNotification::RepeatInterval::NoRepeat,
      std::map<std::string, std::string>{{NOTIFICATION_FLAG, "true"}}));
}

void Manager_ZVM_Daily_Challenge::ScheduleLocalNotificationsIfNeeded() {
  if (!notificationsEnabled) return;
  const rt::DateTime today = KVX::KVXDateTime::Today();
  // Today at the reminder hour; adding whole days below keeps that hour for each reminder.
  const rt::DateTime base = GetNotificationTimeForDate(today);
  const std::vector<int32_t> codes = GetNotificationRequestCodes();
  // Codes and offsets are paired by index, so a differing count would read past the end of the
  // codes. In that case nothing is scheduled and the stored base day stays unchanged.
  if (codes.size() != dcr::kNumOffsets) return;
  // Each reminder takes the code at its own position, the codes a refresh cancels.
  for (std::size_t i = 0; i < dcr::kNumOffsets; ++i)
    ScheduleNotification(base.AddDays(NOTIFICATION_DAYS[i]), codes[i]);
  // The base day to which IsNotificationScheduledForDate adds the offsets. It must be the same day
  // the reminders above were counted from.
  notificationsScheduledDate = today;
}

// ---- crown restore ----

const std::string& Manager_ZVM_Daily_Challenge::crownRestoreCode() {
  return dcr::Pending().code;
}
const std::string& Manager_ZVM_Daily_Challenge::crownRestoreHash() {
  return dcr::Pending().hash;
}
const std::optional<std::string>& Manager_ZVM_Daily_Challenge::crownRestoreSalt() {
  return dcr::Pending().salt;
}
// Passing no salt makes AttemptCrownRestore refuse every code.
void Manager_ZVM_Daily_Challenge::SetCrownRestoreSalt(std::optional<std::string> salt) {
  dcr::Pending().salt = std::move(salt);
}

bool Manager_ZVM_Daily_Challenge::LoadCrownRestoreSaltFromBuildSettings(
    const std::string& settingsFile) {
  // The result replaces the earlier salt even when nothing was read, so a failed load leaves no
  // salt rather than the old one.
  dcr::Pending().salt = KVX::ReadRestoreSaltFromBuildSettings(
      settingsFile, RESTORE_SALT_FIELD, RESTORE_SALT_LENGTH, "crown restore links");
  return dcr::Pending().salt.has_value();
}

// Needs both parameters, otherwise the link is ignored. With the manager initialized the restore
// runs at once; before that the pair is parked for RunPendingCrownRestore, and a later link
// replaces an earlier one.
void Manager_ZVM_Daily_Challenge::AttemptRestoreFromUrl(const std::string& appLaunchUrl) {
  const rt::NStr code = KVX::KVXUtil::GetUrlParamByName(RESTORE_CODE_PARAM, appLaunchUrl);
  const rt::NStr hash = KVX::KVXUtil::GetUrlParamByName(RESTORE_HASH_PARAM, appLaunchUrl);
  if (code.IsNullOrEmpty() || hash.IsNullOrEmpty()) return;
  if (IsInitialized()) {
    instance()->AttemptCrownRestore(code.Value(), hash.Value());
    return;
  }
  dcr::Pending().code = code.Value();
  dcr::Pending().hash = hash.Value();
}

void Manager_ZVM_Daily_Challenge::RunPendingCrownRestore() {
  dcr::PendingRestore& pending = dcr::Pending();
  if (pending.code.empty() || pending.hash.empty()) return;
  // The pair is taken out before the attempt, so a link is tried once, whether or not it succeeds.
  const std::string code = std::exchange(pending.code, std::string());
  const std::string hash = std::exchange(pending.hash, std::string());
  AttemptCrownRestore(code, hash);
}

// Checks the hash, parses the code, decodes two dates and checks their order, in that sequence. A
// failure at any step is logged and returns before the archives are touched.
void Manager_ZVM_Daily_Challenge::AttemptCrownRestore(const std::string& code,
                                                      const std::string& hash) {
  const std::optional<std::string>& salt = crownRestoreSalt();
  // The hash covers the code's text followed by the salt, so the code is checked exactly as it
  // came, before any parsing. The comparison is also case-sensitive.
  if (!salt || KVX::KVXUtil::CalcMD5(code + *salt) != hash) {
    KVX::KVXLogger::LogErrorFormat(
        "Crown restore hash code does not match. Restore code = {0}, restore hash = {1}.", code,
        hash);
    return;
  }
  int64_t packed = 0;
  // from_chars reports a number too large for 64 bits through error, and end shows where it
  // stopped, so "12x" is refused although it starts with digits.
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), packed);
  if (code.empty() || error != std::errc() || end != code.data() + code.size()) {
    KVX::KVXLogger::LogErrorFormat(
        "The crown restore code could not be parsed as type `long` and therefore is invalid. Code: "
        "{0}",
        code);
    return;
  }
  // From the top, the code holds the start as a 16-bit year, 8-bit month and 8-bit day, then the
  // finish in the same form. For example 0x07E8030107E8031F gives 0x07E8 = 2024, 3, 1 and 2024, 3,
  // 0x1F = 31, so 1 to 31 March 2024. In the link the number is written in decimal.
  const std::optional<rt::DateTime> start =
      dcr::PackedDate(RightShiftAndMaskBits(packed, 48, 16), RightShiftAndMaskBits(packed, 40, 8),
                      RightShiftAndMaskBits(packed, 32, 8));
  const std::optional<rt::DateTime> finish =
      dcr::PackedDate(RightShiftAndMaskBits(packed, 16, 16), RightShiftAndMaskBits(packed, 8, 8),
                      RightShiftAndMaskBits(packed, 0, 8));
  if (!start || !finish) {
    KVX::KVXLogger::LogErrorFormat(
        "The crown restore code does not hold two calendar dates. Code: {0}", code);
    return;
  }
  // Equal dates pass and restore a single day.
  if (*start > *finish) {
    KVX::KVXLogger::LogErrorFormat(
        "Attempted to restore crowns for an invalid date range ({0} - {1}).", start->ToString(),
        finish->ToString());
    return;
  }
  RestoreCrownsBetweenDates(archives(), *start, *finish);
}

// Marks each day from start to end, both included, whatever its status was before. startDate is
// taken by value because it may be moved forward.
void Manager_ZVM_Daily_Challenge::RestoreCrownsBetweenDates(Archives_ZVM_Daily_Challenge& archives,
                                                            rt::DateTime startDate,
                                                            const rt::DateTime& endDate) {
  // If the end also lies before the minimum date, the loop below does not run and nothing is
  // restored.
  if (startDate < crownRestoreMinDate()) startDate = crownRestoreMinDate();
  for (rt::DateTime day = startDate.Date(); day <= endDate; day = day.AddDays(1)) {
    archives.SetStatusForDay(day, ZVMDailyChallengeDayStatus::CompletedOnTime);
  }
}

int64_t Manager_ZVM_Daily_Challenge::RightShiftAndMaskBits(int64_t value, int32_t rightShift,
                                                           int32_t numBits) {
  // Shifting as unsigned fills the top with zeros, so a negative value does not spread its sign
  // bit into the field. For example, 0x031F with a shift of 8 and 8 bits gives 3.
  const uint64_t shifted = static_cast<uint64_t>(value) >> rightShift;
  // Shifting a 64-bit value by 64 is undefined in C++, so the full-width mask is a case of its
  // own.
  const uint64_t mask = numBits >= 64 ? ~uint64_t{0} : ((uint64_t{1} << numBits) - 1);
  return static_cast<int64_t>(shifted & mask);
}

}  // namespace ZVM::DailyChallenge
