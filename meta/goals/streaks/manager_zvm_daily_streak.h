// The daily win streak: the local calendar days on which the player won a game, the current
// streak counted back from today, the highest streak ever counted, the player's streak freezes
// (spent by themselves on missed days so the streak survives, and handed out at scheduled
// streak counts), the week questions of the streak calendar, whether the streak hub opens by
// itself at start-up, and the restore of a streak from an app-launch link.
//
// Days are local calendar days read through KVXDateTime (no server time, no UTC); a day key is
// year * 10000 + month * 100 + day, and a new day begins at local midnight.
//
// Abstract: a game that offers the streak derives its own manager and answers the game-state
// questions. Nothing is touched of the manager after a call-out that may destroy it. Main
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/goals/streaks/data_zvm_daily_streak_notification.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

namespace eng {
class Label;
class ParticleSystem;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace eng

namespace KVX {
class KVXButton;
struct KVXNotification;
}  // namespace KVX

namespace ZVM::UI {
class Controller_ZVM_Daily_Streak_Prompt;
}

namespace ZVM::Goals {

// Where the streak hub was opened from: by itself at start-up, or from the play menu's tracker.
enum class DailyStreakHubEntryPoint : int32_t { Opening = 0, PlayMenu = 1 };

// The player's streak freezes: how many are held, the schedule that hands them out, the cap.
class Inventory_ZVM_Streak_Freeze : public KVX::KVXISaveable {
 public:
  static constexpr const char* FREEZES_AVAILABLE_KEY = "FreezesAvailable";

  void Configure(int32_t argStreakFrequency, int32_t argStreakOffset, int32_t argUnlockStreak,
                 int32_t argFreezeCapacity);
  // The cap; forces freezesAvailable into 0 ... cap.
  int32_t GetMaximumFreezes();
  bool ShouldAwardStreakFreeze(int32_t argStreak);
  // The next scheduled streak after the current one; -1 without a schedule.
  int32_t GetNextAwardStreak(int32_t argCurrentStreak) const;
  // "{0}/{1}": held and cap.
  std::string GetFreezesAvailableDescription();
  // The same with the freeze spent yesterday counted back.
  std::string GetFreezesAvailableExcludeYesterdayDescription();
  bool CanAwardFreeze();
  bool AwardFreeze();
  bool AwardFreezes(int32_t argAmount);
  bool UseFreeze();
  // Today lies at least one whole day after the date, and a freeze is held.
  bool IsFreezeAvailable(const rt::DateTime& dateTime) const;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  int32_t freezesAvailable = 0;
  int32_t streakFrequency = 0;
  int32_t streakOffset = 0;
  int32_t streakRequiredToUnlock = 0;
  int32_t maxFreezes = 0;
};

// The registered manager fills the game shell's streak port while it lives.
class Manager_ZVM_Daily_Streak : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Streak>,
                                 public Shell::Port_ZVM_Shell_Daily_Streak {
 public:
  enum class RewardType : int32_t { None = 0, Freeze = 1 };
  using DailyStreakHubEntryPoint = Goals::DailyStreakHubEntryPoint;
  struct Point_Deal_Entry {
    static constexpr const char* DailyStreakFirstPrompt = "DailyStreakFirstPrompt";
  };

  static constexpr int32_t ACTIVITY_DATES_SIZE_LIMIT = 7305;
  static constexpr int32_t ACTIVITY_DATES_DAYS_TO_REMOVE_ON_LIMIT = 730;
  static constexpr const char* ACTIVITY_DATES_KEY = "dailyWinStreakWeekData";
  static constexpr const char* FREEZE_DATES_KEY = "dailyWinStreakFreezeWeekData";
  static constexpr const char* LAST_WIN_DATE_KEY = "lastWinDate";
  static constexpr const char* LAST_SEEN_WIN_ANIMATIONS_KEY = "lastSeenWinAnimationsDate";
  static constexpr const char* HIGHEST_WIN_STREAK_KEY = "highestWinStreak";
  static constexpr const char* LAST_DAY_HUB_STARTUP_KEY = "lastDayAttemptedShowStreakHubStartup";
  static constexpr const char* NEW_FEATURE_POPUP_KEY = "SeenDailyStreakNewFeaturePopup";
  static constexpr const char* SEEN_FREEZE_PROMPT_KEY = "seenFreezePrompt";
  static constexpr const char* SHOW_TRACKER_BADGE_KEY = "showUiTrackerBadge";
  static constexpr const char* FREEZE_INVENTORY_PREFIX = "StreakFreeze";
  // The build's settings file (in the package's content folder) and its field holding the
  // streak restore salt: 11 lowercase hexadecimal characters.
  static constexpr const char* RESTORE_SETTINGS_FILE = "BuildSecrets.json";
  static constexpr const char* RESTORE_SALT_FIELD = "dailyStreakRestoreMd5Salt";
  static constexpr std::size_t RESTORE_SALT_LENGTH = 11;

  ~Manager_ZVM_Daily_Streak() override;

  // False without an instance, else the instance's IsFeatureEnabled.
  static bool IsFeatureAvailable() {
    Manager_ZVM_Daily_Streak* streak = instance().Get();
    return streak != nullptr && streak->IsFeatureEnabled();
  }

  // --- the game shell's port ---
  bool IsStreakFeatureAvailable() override { return IsFeatureEnabled(); }
  // The tracker's Tracker_ZVM_Daily_Streak_UI, filled as the results screen shows it.
  void ConfigureResultsTracker(eng::SceneObject* tracker) override;
  // The same tracker in the progression bar, earned states handled.
  void ConfigureBarTracker(eng::SceneObject* tracker) override;
  bool ShouldShowTrackerBadge() override { return showUiTrackerBadge && !pendingFreezeAward; }

  // --- the game's ---
  virtual bool CanReceiveStreakFreezeRewards() { return true; }
  virtual bool IsFeatureEnabled() { return enabled_; }
  virtual bool IsGameInProgress() = 0;
  virtual bool HasGameBeenWon() = 0;
  virtual bool IsDoingWinningSequence() = 0;
  virtual bool IsGameBeingReplayed() = 0;
  virtual void SetLastKnownEntryPoint(const std::string& argLastKnownEntryPoint) = 0;
  virtual bool ShouldShowGiftBoxForStreak(int32_t argStreak);
  virtual std::vector<int32_t> GetNotificationRequestCodes() = 0;
  virtual std::shared_ptr<KVX::KVXNotification> ScheduleIconBadgingNotification(
      const rt::DateTime& time) = 0;
  virtual bool ShouldAvoidLoggingStreakForCurrentDeal() { return false; }
  // Cancels every streak request code, then schedules the week ahead.
  virtual void RefreshNotifications();
  // The generic prompt's picture below the prompt's picture folder; each game names its own
  // (the default is logged).
  virtual std::string GetGenericNotificationTexture();
  static constexpr const char* DEFAULT_GENERIC_NOTIFICATION_TEXTURE =
      "MessageBox_Images/Vevu_img_messagebox_happy";

  // --- life cycle ---
  void DoFirstUpdate() override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  void HandleLayoutChanged(KVX::KVXLayout argCurrentLayout);

  // --- days ---
  static int32_t ConvertDateToInt(const rt::DateTime& date);
  static rt::DateTime ConvertIntToDate(int32_t compactDate);
  bool IsActivityLogged(const rt::DateTime& date) const;
  bool IsDateFrozen(const rt::DateTime& date) const;
  bool IsActivityLoggedOrFrozen(const rt::DateTime& date) const {
    return IsActivityLogged(date) || IsDateFrozen(date);
  }

  // --- wins and streak ---
  // Records a win on that day; a new day counts the streak and may award its freeze.
  void LogDailyWinStreak(const rt::DateTime& date, bool awardRewards, bool refreshNotifications);
  void SetLastStreakDay();
  int32_t GetCurrentStreak();
  RewardType GetRewardForStreak(int32_t argStreak, float& amount);
  void AwardRewardsForStreak(int32_t argStreak, bool argMarkPending);
  int32_t GetNextBonusFreezeStreak(int32_t argCurrentStreak) const;
  bool IsBonusFreezeDay(int32_t argStreak) const;

  // --- freezes ---
  // Covers the missed days after the last win, oldest first and up to yesterday, one freeze a day.
  bool TryUseAvailableStreakFreezes();
  bool IsAvailableFreezeDate(const rt::DateTime& dateTime) const;
  int32_t GetDaysSinceLastStreakOrFreeze() const;
  // The held count; 0 without an inventory.
  int32_t freezesAvailable() const {
    return streakFreezeInventory ? streakFreezeInventory->freezesAvailable : 0;
  }

  bool HasSeenDailyStreakAnimationsToday() const;
  void SetLastSeenWinAnimationsDay();

  // --- week (Sunday 0 ... Saturday 6) ---
  rt::DateTime GetDateOfCurrentWeekDay(int32_t dayIndex) const;
  rt::DateTime GetDateOfPreviousWeekDay(int32_t dayIndex) const {
    return GetDateOfCurrentWeekDay(dayIndex).AddDays(-7);
  }
  int32_t GetLastStreakDayIndex() const;
  bool IsAlmostPerfectWeek() const;
  bool IsPerfectWeek();

  // --- start-up hub ---
  virtual bool ShouldShowStreakHubStartup();
  bool WasStreakFreezeUsedYesterday();
  bool HasSeenStreakHubStartupToday() const;

  void HideUITrackerBadge();
  bool ActivityDatesReachedLimit() const {
    return static_cast<int32_t>(activityDates.size()) >= ACTIVITY_DATES_SIZE_LIMIT;
  }
  void ClearOldDataForActivityDates(int32_t argDatesToRemove);

  // --- restore ---
  void SetStreakManually(int32_t argNewStreak, int32_t argOldStreak);
  void SetStreakDatesToYesterday();
  // Checks the MD5 digest of the value followed by the salt; never lowers the streak.
  void AttemptRestoreStreakFromUrl(const std::string& argRestoreStreak,
                                   const std::string& argRestoreHash) override;
  // The salt, from the build's settings; none until set, and then every restore fails.
  static const std::optional<std::string>& restoreMd5Salt();
  static void SetRestoreMd5Salt(std::optional<std::string> salt);
  // Reads RESTORE_SALT_FIELD; a missing file (warning), field or malformed value (errors)
  // leaves the salt unset. The value is never logged.
  static bool LoadRestoreSaltFromBuildSettings(const std::string& settingsFile);

  // --- notifications ---
  using NotificationTextureType = DailyStreak::DailyStreakNotificationTextureType;
  using MessageKey = DailyStreak::Object_ZVM_Daily_Streak_Notification::MessageReplacementKey;
  static constexpr const char* NOTIFICATION_CHANNEL_ID_DAILY_STREAK =
      "ComeBackNotificationChannelID";
  static constexpr int32_t DEFAULT_NOTIFICATION_HOUR = 19;
  static constexpr int32_t DEFAULT_NOTIFICATION_MINUTE = 0;
  static constexpr const char* NOTIFICATION_SMALL_ICON = "Default_ic_stat_onesignal";
  static constexpr const char* NEXT_GENERIC_INDEX_KEY = "nextGenericDailyStreakNotificationIndex";
  static constexpr const char* LAST_GENERIC_DATE_KEY = "lastGenericDailyStreakNotificationDate";
  static constexpr const char* SEEN_GENERIC_PROMPT_KEY = "seenGenericDailyStreakNotification";
  static constexpr const char* LAST_POPUP_STREAK_KEY = "lastPopupStreakShown";
  static constexpr const char* SEEN_STREAK_POPUPS_KEY = "seenStreakNotificationPopUps";

  bool ShouldShowDailyStreakNotifications();
  std::vector<std::shared_ptr<KVX::KVXNotification>> GetLocalNotificationsToSchedule();
  // Today at 19:00 local time plus that many days.
  rt::DateTime GetNotificationTimeForDay(int32_t day) const;
  std::vector<std::string> GetDataForMessageReplacementKeys(
      const std::vector<MessageKey>& argMessageReplacementKeys, int32_t freezesUsed);
  std::shared_ptr<KVX::KVXNotification> CreateNotification(
      int32_t argRequestCode, const rt::DateTime& fireTime, const std::string& title,
      const std::string& body, const std::string& largeIconPath,
      const std::map<std::string, std::string>& userInfo);
  void IncreaseGenericDailyStreakNotificationIndex(
      const DailyStreak::Data_ZVM_Daily_Streak_Notification& data);
  // The badge picture file with the number for the notification's large icon (one file per
  // badge type in the persistent data folder's "Attachments", reused while the number stays);
  // "" without one.
  virtual std::string PrepareNotificationBadgeImageWithNumber(int32_t streak,
                                                              NotificationTextureType type,
                                                              int32_t notificationIndex);

  // --- badge pictures ---
  static constexpr const char* NOTIFICATIONS_RESOURCE_PATH = "DailyStreak/Resources/Notifications";
  static constexpr const char* COLLECTED_PATH = "Collected";
  static constexpr const char* UNCOLLECTED_PATH = "Uncollected";
  static constexpr const char* NUMBER_RESOURCE_PATH = "Numbers/img_notification_number_";
  static constexpr int32_t MAX_BADGE_SIZE = 256;
  static constexpr const char* LAST_GOLD_TEXTURE_KEY = "lastSavedGoldTextureInfo";
  static constexpr const char* LAST_SILVER_TEXTURE_KEY = "lastSavedSilverTextureInfo";
  static std::string TextureTypeName(NotificationTextureType type);
  std::string GetNotificationPath(NotificationTextureType type) const;
  virtual std::string GetBadgePath(NotificationTextureType type);
  std::string GetNumberPath() const;
  // A copy of the base with the number's digits pasted in; none (logged) for a number below 0
  // or no base.
  std::shared_ptr<eng::Texture2D> AddNumberToTexture(
      const std::shared_ptr<eng::Texture2D>& baseTexture, int32_t number,
      NotificationTextureType type);
  static std::vector<int32_t> CalculateXOffsets(int32_t number, NotificationTextureType type);
  static float CalculateScale(int32_t number, NotificationTextureType type);
  static int32_t CalculateYOffset(int32_t number, NotificationTextureType type);
  // Opaque digit pixels (alpha above one half) replace the target's at the scaled position.
  static eng::Texture2D& ApplyNumberPixelsToBadgeTexture(eng::Texture2D& targetTexture,
                                                         const eng::Texture2D& numberTexture,
                                                         int32_t startX, int32_t startY,
                                                         float scale);
  std::string lastSavedGoldTextureInfo;
  std::string lastSavedSilverTextureInfo;
  std::shared_ptr<DailyStreak::Data_ZVM_Daily_Streak_Notification> notificationData() const {
    return _notificationData;
  }

  // --- the prompt that asks to allow notifications ---
  bool AttemptToShowDailyStreakNotification();
  bool PassesStreakNotificationRules(int32_t currentStreak) const;
  bool PassesGenericStreakNotificationRules();
  std::shared_ptr<DailyStreak::Data_ZVM_Streak_Pop_Up_Config> GetStreakPopUpConfigDataBasedOnStreak(
      int32_t argStreak) const;
  virtual void ShowDailyStreakNotificationPopup();
  virtual void ShowGenericDailyStreakNotificationPopup();
  void OnNotificationPopupEnabledPressed(int32_t currentStreak, bool isGeneric,
                                         UI::Controller_ZVM_Daily_Streak_Prompt* prompt);
  void OnNotificationPopupClosedPressed(int32_t currentStreak, bool isGeneric,
                                        UI::Controller_ZVM_Daily_Streak_Prompt* prompt);
  virtual void FireStreakPopUpShownEvent(int32_t, bool) {}
  virtual void FireStreakPopUpClickedEvent(int32_t, bool, const std::string&) {}

  std::shared_ptr<DailyStreak::Data_ZVM_Daily_Streak_Notification> _notificationData;
  std::vector<std::shared_ptr<DailyStreak::Data_ZVM_Streak_Pop_Up_Config>> dailyStreakPopupConfig;
  int32_t nextGenericDailyStreakNotificationIndex = 0;
  rt::DateTime lastGenericNextDayScheduled;
  bool seenGenericDailyStreakNotification = false;
  int32_t lastPopupStreakShown = -1;
  std::vector<int32_t> seenStreakPopUps;

  // --- pictures ---
  virtual std::shared_ptr<eng::Texture2D> GetNewFeatureBadgeTexture();
  virtual std::shared_ptr<eng::Texture2D> GetFrozenBadgeTexture();

  // The generator of the manager's random picks; tests seed it.
  std::mt19937& random() { return random_; }

  // Saved state.
  std::set<int32_t> activityDates;
  std::set<int32_t> freezeDates;
  rt::DateTime lastWinDate;
  rt::DateTime lastSeenWinAnimationsDate;
  int32_t highestWinStreak = 0;
  rt::DateTime lastDayAttemptedShowStreakHubStartup;
  bool shouldShowDailyStreakNewFeaturePopup = true;
  bool seenFreezePrompt = false;
  bool showUiTrackerBadge = false;
  // Not saved.
  bool pendingFreezeAward = false;
  rt::DateTime lastCheckForFreezeUse = rt::DateTime::MinValue();
  float checkForUsingFreezeTimer = 0.0f;
  float checkForUsingFreezeInterval = 2.0f;
  // The no-ads prompt's flag, and where the player last entered a game from (kept for the shell).
  bool seenNoAdsPrompt = false;
  std::string lastKnownEntryPoint;

  // Settings.
  bool defaultDailyStreakEnabled = true;
  int32_t defaultStreakRewardFrequency = 7;
  int32_t defaultStreakFreezeOffset = 7;
  int32_t defaultStreakFreezeUnlock = 3;
  int32_t defaultStreakFreezeCapacity = 1;
  int32_t defaultBonusFreezeOffset = 14;
  std::shared_ptr<Inventory_ZVM_Streak_Freeze> streakFreezeInventory =
      std::make_shared<Inventory_ZVM_Streak_Freeze>();
  std::shared_ptr<eng::Texture2D> newFeatureBadgeTexture;
  std::shared_ptr<eng::Texture2D> frozenBadgeTexture;

  // The streak's earned no-ads time.
  struct SubscriptionInventory {
    rt::TimeSpan timeRemaining;
    rt::TimeSpan GetTimeRemaining() const { return timeRemaining; }
  };
  SubscriptionInventory streakSubscriptionInventory;

 protected:
  Manager_ZVM_Daily_Streak() = default;
  // The registered manager installs itself as the shell's streak port, and takes itself
  // back when it is destroyed.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static std::set<int32_t> ParseDays(const std::string& text);
  static std::string JoinDays(const std::set<int32_t>& days);

  // Until the first update copies the setting, its default.
  bool enabled_ = true;
  bool subscribedToLayouts_ = false;
  std::mt19937 random_{std::random_device{}()};
};

// The streak counter in the progression bar and on the results screen: the earned or not-yet
// earned look with the streak number, a button that opens the streak hub from the play menu, a
// holder for the shell's badge and award particles.
class Tracker_ZVM_Daily_Streak_UI : public eng::Cloneable<Tracker_ZVM_Daily_Streak_UI> {
 public:
  Tracker_ZVM_Daily_Streak_UI() = default;
  // A copy has its own click handler at its first configuration.
  Tracker_ZVM_Daily_Streak_UI(const Tracker_ZVM_Daily_Streak_UI& other);

  // Shows the streak; during the winning sequence, before the end-of-game streak screen ran,
  // yesterday's streak with the not-earned look. Without shouldHandleEarnedStates the earned
  // look always shows.
  virtual void ConfigureUITracker(bool shouldHandleEarnedStates);
  // Opens the streak hub while the shell's play menu is active.
  void OnUITrackerButtonClicked();
  void PlayAwardParticles();
  void StopAwardParticles();

  eng::ObjPtr<eng::SceneObject> dailyStreakEarned;
  eng::ObjPtr<eng::SceneObject> dailyStreakNotEarned;
  eng::ObjPtr<eng::Label> dailyStreakNumEarned;
  eng::ObjPtr<eng::Label> dailyStreakNumNotEarned;
  eng::ObjPtr<KVX::KVXButton> dailyStreakBtn;
  eng::ObjPtr<eng::ParticleSystem> awardParticles;
  eng::ObjPtr<eng::Transform> badgeContainer;
  // The last configuration asked for.
  bool configured = false;
  bool handlesEarnedStates = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool clickWired_ = false;
};

}  // namespace ZVM::Goals

namespace ZVM::DailyStreak {
using Goals::Inventory_ZVM_Streak_Freeze;
using Goals::Manager_ZVM_Daily_Streak;
}  // namespace ZVM::DailyStreak
