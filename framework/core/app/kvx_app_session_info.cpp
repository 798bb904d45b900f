/*
 * Keeps the install and version history in static fields and moves it to and from a key-value
 * store. LoadMyData sorts a start into one of three cases: no stored install time means a fresh
 * install, a differing stored version means a new version, and otherwise the start may count as
 * another day played. SaveMyData writes this run's boot time and version as the "last" values,
 * which the next start reads back as its predecessor's. Until a save has happened, the next load
 * reaches its verdict from the older stored data.
 */
#include "framework/core/app/kvx_app_session_info.h"

#include <memory>
#include <string>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/util/kvx_util_device.h"

namespace KVX {

bool KVXAppSessionInfo::isFreshInstall = false;
rt::DateTime KVXAppSessionInfo::freshInstallDateTime;
rt::DateTime KVXAppSessionInfo::currVersionInstallDateTime;
rt::DateTime KVXAppSessionInfo::gameLastRanDateTime;
rt::DateTime KVXAppSessionInfo::gameBootDateTime;
rt::NStr KVXAppSessionInfo::oldestAppVersionRan;
rt::NStr KVXAppSessionInfo::lastAppVersionRan;
int32_t KVXAppSessionInfo::realDaysPlayedSinceLastUpdate = 0;
rt::DateTime KVXAppSessionInfo::lastRealDayPlayed;
bool KVXAppSessionInfo::isExistingUser = false;

namespace kvx_app_session_info_detail {

std::unique_ptr<KVXAppSessionInfo>& Slot() {
  static std::unique_ptr<KVXAppSessionInfo> slot;
  // Registered once, on the first call. The reset drops the instance along with the data, so the
  // next instance() call constructs a new one and records the boot time afresh.
  static const bool registered = rt::StaticReset::Register([] {
    slot.reset();
    KVXAppSessionInfo::isFreshInstall = false;
    KVXAppSessionInfo::freshInstallDateTime = rt::DateTime();
    KVXAppSessionInfo::currVersionInstallDateTime = rt::DateTime();
    KVXAppSessionInfo::gameLastRanDateTime = rt::DateTime();
    KVXAppSessionInfo::gameBootDateTime = rt::DateTime();
    KVXAppSessionInfo::oldestAppVersionRan = rt::NStr();
    KVXAppSessionInfo::lastAppVersionRan = rt::NStr();
    KVXAppSessionInfo::realDaysPlayedSinceLastUpdate = 0;
    KVXAppSessionInfo::lastRealDayPlayed = rt::DateTime();
    KVXAppSessionInfo::isExistingUser = false;
  });
  (void)registered;
  return slot;
}

rt::NStr Key(std::string_view key) {
  return rt::NStr(std::string(key));
}

}  // namespace kvx_app_session_info_detail

KVXAppSessionInfo::KVXAppSessionInfo() {
  gameBootDateTime = KVXDateTime::Now();
}

KVXAppSessionInfo& KVXAppSessionInfo::instance() {
  auto& slot = kvx_app_session_info_detail::Slot();
  if (!slot) slot.reset(new KVXAppSessionInfo());
  return *slot;
}

void KVXAppSessionInfo::SaveMyData(KVXIStorageWriter* argWriter) {
  using kvx_app_session_info_detail::Key;
  argWriter->SetDateTime(Key(FRESH_INSTALL_TIME_KEY), freshInstallDateTime);
  argWriter->SetDateTime(Key(CURR_VERSION_INSTALL_TIME_KEY), currVersionInstallDateTime);
  // Stores the boot time of this run, not gameLastRanDateTime, which still describes the run
  // before.
  argWriter->SetDateTime(Key(GAME_LAST_RAN_TIME_KEY), gameBootDateTime);
  // Writes the running version rather than lastAppVersionRan; the next load compares against it,
  // so the same version is not reported as new again.
  argWriter->SetString(Key(LAST_APP_VERSION_RAN_KEY), rt::NStr(KVXUtil::versionFull()));
  argWriter->SetString(Key(OLDEST_APP_VERSION_RAN_KEY), oldestAppVersionRan);
  argWriter->SetInt(Key(REAL_DAYS_PLAYED_SINCE_LAST_UPDATE_KEY), realDaysPlayedSinceLastUpdate);
  argWriter->SetDateTime(Key(LAST_REAL_DAY_PLAYED_KEY), lastRealDayPlayed);
  argWriter->SetBool(Key(IS_EXISTING_USER_KEY), isExistingUser);
}

void KVXAppSessionInfo::LoadMyData(KVXIStorageReader* argReader,
                                   const Callback& argFreshInstallCallback,
                                   const Callback& argNewVersionCallback) {
  using kvx_app_session_info_detail::Key;
  // The install time doubles as the marker of an existing save. Without it the other keys are not
  // read, and the statics that FreshInstallDetected leaves alone keep their current values.
  if (!argReader->HasKey(Key(FRESH_INSTALL_TIME_KEY))) {
    FreshInstallDetected(argFreshInstallCallback);
    return;
  }
  const std::string& running = KVXUtil::versionFull();
  freshInstallDateTime =
      argReader->GetDateTime(Key(FRESH_INSTALL_TIME_KEY), rt::DateTime::MinValue());
  currVersionInstallDateTime =
      argReader->GetDateTime(Key(CURR_VERSION_INSTALL_TIME_KEY), rt::DateTime::MinValue());
  gameLastRanDateTime = argReader->GetDateTime(Key(GAME_LAST_RAN_TIME_KEY), gameBootDateTime);
  lastAppVersionRan = argReader->GetString(Key(LAST_APP_VERSION_RAN_KEY), rt::NStr());
  // Needs lastAppVersionRan to be loaded already, as it is the first fallback. With no oldest
  // version stored, a last version of 1.2 and a running 1.4, the oldest becomes 1.2; with neither
  // stored it becomes 1.4.
  oldestAppVersionRan =
      argReader->GetString(Key(OLDEST_APP_VERSION_RAN_KEY),
                           lastAppVersionRan.IsNull() ? rt::NStr(running) : lastAppVersionRan);
  realDaysPlayedSinceLastUpdate = argReader->GetInt(Key(REAL_DAYS_PLAYED_SINCE_LAST_UPDATE_KEY), 0);
  lastRealDayPlayed =
      argReader->GetDateTime(Key(LAST_REAL_DAY_PLAYED_KEY), rt::DateTime::MinValue());
  isExistingUser = argReader->GetBool(Key(IS_EXISTING_USER_KEY), false);
  // Any difference counts, a return to a lower version included, and so does a missing version.
  // The early return keeps the day count at the 1 that NewVersionDetected sets.
  if (lastAppVersionRan.IsNull() || lastAppVersionRan.Value() != running) {
    NewVersionDetected(argNewVersionCallback);
    return;
  }
  const rt::DateTime today = KVXDateTime::Today();
  // Adds one per later calendar day with a start, however long the gap: a count of 1 from Monday
  // stays 1 on a second Monday start and becomes 2 on Thursday. If the clock is set back, nothing
  // is added until the date passes the stored day.
  if (today > lastRealDayPlayed) {
    realDaysPlayedSinceLastUpdate += 1;
    lastRealDayPlayed = today;
  }
}

void KVXAppSessionInfo::FreshInstallDetected(const Callback& callback) {
  isFreshInstall = true;
  freshInstallDateTime = KVXDateTime::Now();
  gameLastRanDateTime = KVXDateTime::Now();
  currVersionInstallDateTime = freshInstallDateTime;
  oldestAppVersionRan = rt::NStr(KVXUtil::versionFull());
  // Runs last so that the callback sees the completed install data. An empty callback is skipped.
  if (callback) callback();
}

// Leaves lastAppVersionRan at the previously stored version, so the callback can still tell which
// version the user came from.
void KVXAppSessionInfo::NewVersionDetected(const Callback& callback) {
  isExistingUser = true;
  currVersionInstallDateTime = KVXDateTime::Now();
  realDaysPlayedSinceLastUpdate = 1;
  lastRealDayPlayed = KVXDateTime::Today();
  if (callback) callback();
}

}  // namespace KVX
