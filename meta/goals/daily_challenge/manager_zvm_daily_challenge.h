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

#include <cstddef>
#include <cstdint>
#include <functional>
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
#include "meta/goals/daily_challenge/notification_zvm_daily_challenge_month_expiration.h"
#include "meta/goals/daily_challenge/prompts_zvm_daily_challenge.h"
#include "meta/progression/audio/hooks_zvm_audio.h"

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

class Manager_ZVM_Daily_Challenge
    : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Challenge> {
 public:
  static constexpr int32_t NUM_VIEWABLE_MONTHS = 2;
  static constexpr int32_t NUM_CROWNS_FOR_BRONZE_TROPHY = 10;
  static constexpr int32_t NUM_CROWNS_FOR_SILVER_TROPHY = 20;
  static constexpr const char* VIEWED_FIRST_TROPHY_KEY = "ZVM_DAILY_CHALLENGE_VIEWED_FIRST_TROPHY";
  static constexpr const char* VIEWED_MENU_KEY = "ZVM_DAILY_CHALLENGE_VIEWED_MENU";
  static constexpr const char* JEWELED_POPUP_KEY = "ZVM_DAILY_CHALLENGE_JEWELED_POPUP";
  static constexpr const char* LAST_PLAYED_KEY = "ZVM_DAILY_CHALLENGE_LAST_PLAYED";
  static constexpr const char* ARCHIVE_DATA_KEY = "ZVM_DAILY_CHALLENGE_ARCHIVE_DATA";
  static constexpr const char* NOTIFICATIONS_ENABLED_KEY =
      "ZVM_DAILY_CHALLENGE_NOTIFICATIONS_ENABLED";
  static constexpr const char* NOTIFICATION_HOUR_KEY = "ZVM_DAILY_CHALLENGE_NOTIFICATION_HOUR";
  static constexpr const char* NOTIFICATION_MINUTE_KEY = "ZVM_DAILY_CHALLENGE_NOTIFICATION_MIN";
  static constexpr const char* NOTIFICATION_SCHEDULED_DATE_KEY =
      "DailyChallengeNotificationScheduledDate";
  static constexpr int32_t DEFAULT_NOTIFICATION_HOUR = 20;
  static constexpr int32_t DEFAULT_NOTIFICATION_MIN = 0;
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "DailyNotificationChannelID";
  static constexpr const char* NOTIFICATION_FLAG = "isDailyChallengeReminder";
  // Days after the scheduling day of the five reminders.
  static constexpr int32_t NOTIFICATION_DAYS[] = {1, 2, 3, 7, 30};
  static constexpr const char* RESTORE_CODE_PARAM = "dccr";
  static constexpr const char* RESTORE_HASH_PARAM = "dccrh";
  // The build's settings file (in the package's content folder) and its field holding the
  // crown restore salt: 20 lowercase hexadecimal characters.
  static constexpr const char* RESTORE_SETTINGS_FILE = "BuildSecrets.json";
  static constexpr const char* RESTORE_SALT_FIELD = "dailyChallengeCrownRestoreMd5Salt";
  static constexpr std::size_t RESTORE_SALT_LENGTH = 20;
  static constexpr const char* EXPIRE_POPUP_PREFIX = "ZVM_DAILY_CHALLENGE_EXPIRE_POPUP";
  static constexpr const char* INGAME_POPUP_PREFIX = "ZVM_DAILY_CHALLENGE_INGAME_POPUP";
  static constexpr const char* NOTIFICATION_POPUP_PREFIX = "ZVM_DAILY_CHALLENGE_NOTIFICATION_POPUP";
  static constexpr const char* INTRO_POPUP_PREFIX = "ZVM_DAILY_CHALLENGE_INTRO_POPUP";

  ~Manager_ZVM_Daily_Challenge() override;

  // --- the game's ---
  virtual std::vector<int32_t> GetNotificationRequestCodes() = 0;
  virtual std::string GetLargeNotificationIcon() = 0;
  // Starts (or resumes) the challenge game of that date.
  virtual void PlayDailyChallengeGame(const rt::DateTime& date) = 0;
  virtual void DealNextBestDailyChallengeGame() = 0;
  virtual bool IsDailyChallengeInProgress(const rt::DateTime& date) = 0;

  virtual std::string jeweledCrownMessageBoxIcon() const {
    return "Challenges_img_messagebox_daily";
  }
  virtual std::string jeweledCrownReminderMessageBoxBodyText() const;
  virtual std::shared_ptr<Archives_ZVM_Daily_Challenge> CreateArchives();
  // The message box that explains plain and jeweled crowns.
  virtual void ShowNonJeweledPrompt();
  // Takes the cloud's archives day by day where they are further, and two flags.
  virtual void MergeNewDataFromCloud(KVX::KVXIStorageReader* newData,
                                     KVX::KVXIStorageReader* previousData);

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
  rt::DateTime GetFurthestPlayableDateInThePast() const {
    return GetFurthestPlayableDateInThePast(Today());
  }
  rt::DateTime GetFurthestPlayableDateInTheFuture(const rt::DateTime& currentDate) const;
  rt::DateTime GetFurthestPlayableDateInTheFuture() const {
    return GetFurthestPlayableDateInTheFuture(Today());
  }
  bool IsDateAvailableForPlay(const rt::DateTime& date) const;
  bool IsDateInPlayableFutureRange(const rt::DateTime& date) const;
  bool IsDateExtendedFutureDay(const rt::DateTime& date) const;
  bool DoesSupportExtendedFutureDays() const { return supportsExtendedFutureDays; }
  bool CanViewMonth(const rt::DateTime& date) const;
  rt::DateTime GetNextBestAvailableDailyChallengeDate(const rt::DateTime& fromDate);
  std::vector<rt::DateTime> GetOrderedUncompletedDailyChallengesInRange(
      const rt::DateTime& fromDate);
  std::vector<rt::DateTime> GetOrderedUncompletedDailyChallengesInRange(
      const rt::DateTime& currentDate, const rt::DateTime& fromDate,
      const rt::DateTime& maxPastDate, const rt::DateTime& maxFutureDate, int32_t maxCount,
      const std::set<rt::DateTime>* skip);
  rt::DateTime GetBestAvailableDailyChallengeDateInMonth(const rt::DateTime& monthDate);

  // --- crowns and trophies ---
  static int32_t GetMaxNumCrownsInMonth(const rt::DateTime& month);
  int32_t GetNumCrownsEarnedInMonth(const rt::DateTime& month);
  ZVMDailyChallengeTrophyType GetTrophyTypeEarnedInMonth(const rt::DateTime& month);
  static int32_t GetNumCrownsNeededForTrophyType(ZVMDailyChallengeTrophyType type,
                                                 const rt::DateTime& month);
  int32_t GetNumTrophiesOfTypeEarned(ZVMDailyChallengeTrophyType type, bool orHigher);
  int32_t GetTotalNumberOfChallengesWithStatus(ZVMDailyChallengeDayStatus status, bool orHigher);

  // --- reminders ---
  // Asks the system when askSystemForPermission (else takes notifications as allowed); when
  // allowed and reminders were off, switches them on, raises onEnabledLocalNotifications
  // (for a non-empty source) and reschedules; then tells the callback whether allowed.
  void EnableNotifications(std::function<void(bool)> callback, const std::string& analyticSource,
                           bool askSystemForPermission);
  void DisableNotifications();
  // Cancels every reminder code, then schedules the five reminders counted from today.
  void RefreshNotifications();
  // Reminders on but the system no longer allowing notifications: switched off, cancelled,
  // and onNotificationsDisabledExternally raised.
  void VerifyNotificationsEligibility();
  void OnAppResume() { VerifyNotificationsEligibility(); }
  bool IsNotificationScheduledForDate(const rt::DateTime& date) const;
  rt::DateTime GetNotificationTimeForDate(const rt::DateTime& date) const;
  void ScheduleNotification(const rt::DateTime& time, int32_t requestCode);
  // With reminders on and five request codes: one reminder per offset at the reminder time,
  // each with the code of its position, and today recorded as the scheduling day.
  void ScheduleLocalNotificationsIfNeeded();

  // --- crown restore ---
  // Reads "dccr" and "dccrh"; applied at once once the manager has run its first update,
  // otherwise kept for it.
  static void AttemptRestoreFromUrl(const std::string& appLaunchUrl);
  // Crowns the signed range packed into the code (start year, month, day, end year, month,
  // day in 16, 8, 8, 16, 8, 8 bits from the top); logs and changes nothing when the hash does
  // not match, the code is no number, a packed field makes no date or the range is reversed.
  void AttemptCrownRestore(const std::string& code, const std::string& hash);
  // Raises every day of the range, from no earlier than crownRestoreMinDate, to CompletedOnTime.
  static void RestoreCrownsBetweenDates(Archives_ZVM_Daily_Challenge& archives,
                                        rt::DateTime startDate, const rt::DateTime& endDate);
  static int64_t RightShiftAndMaskBits(int64_t value, int32_t rightShift, int32_t numBits);
  static rt::DateTime crownRestoreMinDate() { return rt::DateTime(2014, 7, 1); }
  static const std::string& crownRestoreCode();
  static const std::string& crownRestoreHash();
  // The salt, from the build's settings; none until set, and then every restore fails.
  static const std::optional<std::string>& crownRestoreSalt();
  static void SetCrownRestoreSalt(std::optional<std::string> salt);
  // Reads RESTORE_SALT_FIELD; a missing file (warning), field or malformed value (errors)
  // leaves the salt unset. The value is never logged.
  static bool LoadCrownRestoreSaltFromBuildSettings(const std::string& settingsFile);

  // --- prompts ---
  // When the explanation is due and some day is a plain crown: shows it once, keeps the
  // reminder prompt away until the device's tomorrow, and returns true.
  bool DisplayNonJeweledPromptIfNeeded();
  // The month-end warning for the device's today.
  bool AttemptDisplayDailyChallengeMonthExpirationPopup() {
    return monthExpirationNotification.AttemptToShow();
  }
  void HandleIntroPromptAnalytic(Prompter_ZVM_Daily_Challenges_Intro::IntroAnalytic value);
  void HandleNotificationPromptAnalytic(
      Prompt_ZVM_Daily_Challenge_Notification::AnalyticType value);

  // "M/d/yy" in "en-us", else the culture's short date.
  static std::string FormatDailyChallengeDateRegionAware(const rt::DateTime& date);

  Archives_ZVM_Daily_Challenge& archives();
  // The same archives, for views that keep them.
  std::shared_ptr<Archives_ZVM_Daily_Challenge> sharedArchives();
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

  Notification_ZVM_Daily_Challenge_Month_Expiration monthExpirationNotification{this};
  Reminder_ZVM_Daily_Challenge_In_Game inGameReminder{this};
  Prompt_ZVM_Daily_Challenge_Notification notificationPrompt{this};
  Prompter_ZVM_Daily_Challenges_Intro introPrompt{this};

  KVX::KVXEvent<> onNotificationsDisabledExternally;
  KVX::KVXEvent<> onFTUEDaily;
  KVX::KVXEvent<> onCalendarUiShown;
  KVX::KVXEvent<rt::DateTime> onDailyChallengeDealt;
  KVX::KVXEvent<std::string> onEnabledLocalNotifications;
  KVX::KVXEvent<> onNotificationPrompt1;
  KVX::KVXEvent<> onNotificationPrompt2;
  KVX::KVXEvent<> onNotificationPrompt3;
  KVX::KVXEvent<> onNotificationPromptYes1;
  KVX::KVXEvent<> onNotificationPromptYes2;
  KVX::KVXEvent<> onNotificationPromptYes3;
  KVX::KVXEvent<> onIntroPromptShown;
  KVX::KVXEvent<> onIntroPromptDismiss;
  KVX::KVXEvent<> onIntroPromptPlay;

 protected:
  Manager_ZVM_Daily_Challenge();

 private:
  bool RaiseStatus(const rt::DateTime& date, ZVMDailyChallengeDayStatus status);
  void SetUpNotificationChannel();
  void RunPendingCrownRestore();

  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives_;
  KVX::KVXITimeProvider* timeProvider_ = nullptr;
  eng::ObjPtr<eng::Object> providerObject_;
  bool providerIsObject_ = false;
  bool subscribedToPrompts_ = false;
  bool hasBeenInitialized_ = false;
};

}  // namespace ZVM::DailyChallenge
