// The daily challenge: one challenge game per calendar day, a crown for each solved day (a
// jeweled one when the day's game was dealt on or before its day), a trophy per month by its
// crowns, a playable window from the first day of last month to today (or a few days ahead),
// the choice of the best day to play, the explanation of the two crowns, a cloud merge that
// only raises statuses, and the saved state. Today is the date part of the time provider given
// at Init (the server-time manager in the app); a day begins at local midnight.
//
// Abstract: the game that offers daily challenges deals, resumes and reports its games and
// names the reminder request codes and icon. Listeners of its events may destroy the manager;
// it touches nothing of itself after such a call-out. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/kvx_i_time_provider.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/config_zvm_daily_challenge_assets.h"
#include "meta/shell/fx/hooks_zvm_audio.h"

namespace ZVM::DailyChallenge {

// The sounds of the victory sequences.
class Hooks_ZVM_Daily_Challenge_Audio {
 public:
  Shell::Hook_ZVM_Audio_Ptr crownAppear;
  Shell::Hook_ZVM_Audio_Ptr crownDrop;
  Shell::Hook_ZVM_Audio_Ptr crownMoveOnMeter;
  Shell::Hook_ZVM_Audio_Ptr trophyEarned;
  Shell::Hook_ZVM_Audio_Ptr trophyEarnedOnMeter;
  Shell::Hook_ZVM_Audio_Ptr dcNumberIncrease;
};

class Manager_ZVM_Daily_Challenge : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Challenge> {
 public:
  static constexpr int32_t NUM_VIEWABLE_MONTHS = 2;
  static constexpr int32_t NUM_CROWNS_FOR_BRONZE_TROPHY = 10;
  static constexpr int32_t NUM_CROWNS_FOR_SILVER_TROPHY = 20;
  static constexpr const char* VIEWED_FIRST_TROPHY_KEY = "ZVM_DAILY_CHALLENGE_VIEWED_FIRST_TROPHY";
  static constexpr const char* VIEWED_MENU_KEY = "ZVM_DAILY_CHALLENGE_VIEWED_MENU";
  static constexpr const char* JEWELED_POPUP_KEY = "ZVM_DAILY_CHALLENGE_JEWELED_POPUP";
  static constexpr const char* LAST_PLAYED_KEY = "ZVM_DAILY_CHALLENGE_LAST_PLAYED";
  static constexpr const char* ARCHIVE_DATA_KEY = "ZVM_DAILY_CHALLENGE_ARCHIVE_DATA";
  static constexpr const char* NOTIFICATIONS_ENABLED_KEY = "ZVM_DAILY_CHALLENGE_NOTIFICATIONS_ENABLED";
  static constexpr const char* NOTIFICATION_HOUR_KEY = "ZVM_DAILY_CHALLENGE_NOTIFICATION_HOUR";
  static constexpr const char* NOTIFICATION_MINUTE_KEY = "ZVM_DAILY_CHALLENGE_NOTIFICATION_MIN";
  static constexpr const char* NOTIFICATION_SCHEDULED_DATE_KEY = "DailyChallengeNotificationScheduledDate";

  ~Manager_ZVM_Daily_Challenge() override;

  // --- the game's ---
  virtual std::vector<int32_t> GetNotificationRequestCodes() = 0;
  virtual std::string GetLargeNotificationIcon() = 0;
  // Starts (or resumes) the challenge game of that date.
  virtual void PlayDailyChallengeGame(const rt::DateTime& date) = 0;
  virtual void DealNextBestDailyChallengeGame() = 0;
  virtual bool IsDailyChallengeInProgress(const rt::DateTime& date) = 0;

  virtual std::string jeweledCrownMessageBoxIcon() const { return "Challenges_img_messagebox_daily"; }
  virtual std::string jeweledCrownReminderMessageBoxBodyText() const;
  virtual std::shared_ptr<Archives_ZVM_Daily_Challenge> CreateArchives();
  // The message box that explains plain and jeweled crowns.
  virtual void ShowNonJeweledPrompt();
  // Takes the cloud's archives day by day where they are further, and two flags.
  virtual void MergeNewDataFromCloud(KVX::KVXIStorageReader* newData, KVX::KVXIStorageReader* previousData);

  void DoFirstUpdate() override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  // --- life cycle ---
  // The provider of today (the server-time manager in the app); a provider that is an engine
  // object reads as none once destroyed, any other must outlive the manager.
  void Init(KVX::KVXITimeProvider* argTimeProvider);
  static bool IsInitialized();
  void OnUIShown();

  // --- reported by the game ---
  // Marks the day Viewed, records the deal time, then raises onDailyChallengeDealt.
  void HandleDailyChallengeGameDealt(const rt::DateTime& date);
  void MarkChallengeAsAttempted(const rt::DateTime& date);
  void MarkChallengeAsViewed(const rt::DateTime& date);
  // On time (jeweled) when the last deal was on or before the challenge's day, else late;
  // true when the day's status rose. False (logged) without a time provider.
  bool MarkChallengeAsCompleted(const rt::DateTime& date);
  bool HasChallengeBeenCompleted(const rt::DateTime& date);

  // --- days ---
  // Today by the provider (the device clock without one).
  rt::DateTime Today() const;
  rt::DateTime GetFurthestPlayableDateInThePast(const rt::DateTime& currentDate) const;
  rt::DateTime GetFurthestPlayableDateInThePast() const { return GetFurthestPlayableDateInThePast(Today()); }
  rt::DateTime GetFurthestPlayableDateInTheFuture(const rt::DateTime& currentDate) const;
  rt::DateTime GetFurthestPlayableDateInTheFuture() const { return GetFurthestPlayableDateInTheFuture(Today()); }
  bool IsDateAvailableForPlay(const rt::DateTime& date) const;
  bool IsDateInPlayableFutureRange(const rt::DateTime& date) const;
  bool IsDateExtendedFutureDay(const rt::DateTime& date) const;
  bool DoesSupportExtendedFutureDays() const { return supportsExtendedFutureDays; }
  bool CanViewMonth(const rt::DateTime& date) const;
  rt::DateTime GetNextBestAvailableDailyChallengeDate(const rt::DateTime& fromDate);
  std::vector<rt::DateTime> GetOrderedUncompletedDailyChallengesInRange(const rt::DateTime& fromDate);
  std::vector<rt::DateTime> GetOrderedUncompletedDailyChallengesInRange(const rt::DateTime& currentDate,
                                                                        const rt::DateTime& fromDate,
                                                                        const rt::DateTime& maxPastDate,
                                                                        const rt::DateTime& maxFutureDate,
                                                                        int32_t maxCount,
                                                                        const std::set<rt::DateTime>* skip);
  rt::DateTime GetBestAvailableDailyChallengeDateInMonth(const rt::DateTime& monthDate);

  // --- crowns and trophies ---
  static int32_t GetMaxNumCrownsInMonth(const rt::DateTime& month);
  int32_t GetNumCrownsEarnedInMonth(const rt::DateTime& month);
  ZVMDailyChallengeTrophyType GetTrophyTypeEarnedInMonth(const rt::DateTime& month);
  static int32_t GetNumCrownsNeededForTrophyType(ZVMDailyChallengeTrophyType type, const rt::DateTime& month);
  int32_t GetNumTrophiesOfTypeEarned(ZVMDailyChallengeTrophyType type, bool orHigher);
  int32_t GetTotalNumberOfChallengesWithStatus(ZVMDailyChallengeDayStatus status, bool orHigher);

  // --- prompts ---
  // When the explanation is due and some day is a plain crown: shows it once and returns true.
  bool DisplayNonJeweledPromptIfNeeded();

  // "M/d/yy" in "en-us", else the culture's short date.
  static std::string FormatDailyChallengeDateRegionAware(const rt::DateTime& date);

  Archives_ZVM_Daily_Challenge& archives();
  KVX::KVXITimeProvider* timeProvider() const;
  bool hasBeenInitialized() const { return hasBeenInitialized_; }

  // Settings.
  int32_t numMaxMonthsPlayableInPast = 1;
  bool supportsExtendedFutureDays = false;
  int32_t numExtendedFutureDays = 7;
  Hooks_ZVM_Daily_Challenge_Audio audioHooks;
  std::shared_ptr<UI::Config_ZVM_Daily_Challenge_Theme> themes;
  std::shared_ptr<UI::Config_ZVM_Trophy_Month> trophies;
  std::shared_ptr<UI::Config_ZVM_Daily_Challenge_Images> uiImages;

  // Saved state.
  bool hasViewedDailyChallengeMenu = false;
  bool hasViewedFirstTrophy = false;
  bool needsToSeeNonJeweledPrompt = true;
  rt::DateTime lastTimeDailyChallengePlayed;
  // Reminder state.
  bool notificationsEnabled = false;
  int32_t notificationHour = 20;
  int32_t notificationMinute = 0;
  rt::DateTime notificationsScheduledDate;
  // Not saved.
  rt::DateTime uiLastShown;
  // The reminder prompt stays away before this device date (set by the crown explanation).
  rt::DateTime reminderPromptNotBefore;

  KVX::KVXEvent<> onNotificationsDisabledExternally;
  KVX::KVXEvent<> onFTUEDaily;
  KVX::KVXEvent<> onCalendarUiShown;
  KVX::KVXEvent<rt::DateTime> onDailyChallengeDealt;
  KVX::KVXEvent<std::string> onEnabledLocalNotifications;

 protected:
  Manager_ZVM_Daily_Challenge();

 private:
  bool RaiseStatus(const rt::DateTime& date, ZVMDailyChallengeDayStatus status);

  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives_;
  KVX::KVXITimeProvider* timeProvider_ = nullptr;
  eng::ObjPtr<eng::Object> providerObject_;
  bool providerIsObject_ = false;
  bool hasBeenInitialized_ = false;
};

}  // namespace ZVM::DailyChallenge
