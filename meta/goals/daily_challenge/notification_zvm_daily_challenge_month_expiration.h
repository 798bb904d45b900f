// The warning near a month's end that last month's challenges will soon stop being playable,
// with a shortcut into the best open day of the oldest playable month. Shown at most once a
// run and ten days apart, only to players with five or more crowns this month whose last month
// is not gold. Owned by the daily challenge manager, saved under its prefix.
#pragma once

#include <cstdint>

#include "engine/runtime/date_time.h"
#include "framework/core/kvx_interfaces.h"

namespace ZVM::DailyChallenge {

class Manager_ZVM_Daily_Challenge;

class Notification_ZVM_Daily_Challenge_Month_Expiration : public KVX::KVXISaveable {
 public:
  static constexpr int32_t MINIMUM_COMPLETED_CHALLENGES_FOR_WARNING = 5;
  static constexpr const char* LAST_DAY_SHOWN_KEY =
      "DAILY_CHALLENGE_EXPIRATION_NOTIFICATION_LAST_SHOWN";

  explicit Notification_ZVM_Daily_Challenge_Month_Expiration(Manager_ZVM_Daily_Challenge* owner)
      : owner_(owner) {}
  // For the device's today.
  bool AttemptToShow();
  bool AttemptToShow(const rt::DateTime& date);
  bool ShouldShow(const rt::DateTime& date) const;
  void Show();
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  bool hasShown = false;
  rt::DateTime lastDayShown;

 private:
  Manager_ZVM_Daily_Challenge* owner_;
};

}  // namespace ZVM::DailyChallenge
