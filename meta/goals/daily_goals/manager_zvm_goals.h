// The daily goals. Every day at local midnight (the device clock, KVXDateTime::Now) the
// manager puts the day's goals away and deals a fresh set, one per slot: slot 0 easy, 1
// medium, 2 hard, and, with premiumGoalEnabled, a premium slot 3 of any difficulty. It
// evaluates the goals on the game events the game hands it, grants each finished goal's XP
// through the progression manager (queuing the delta the goals screen animates), plus a bonus
// once the three regular goals are done; it lets the player skip a goal (dealt easier after
// repeated skips), keeps the previous day's goals until the goals screen has shown them,
// schedules reminder notifications, raises the new-goals and progress toasts, and saves it all.
//
// Abstract: the game that uses goals supplies the six operations marked "the game's".
// Listeners of its events may destroy the manager: it stops at once after such a call-out.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/runtime/date_time.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/kvx_timer.h"
#include "meta/goals/daily_goals/library_zvm_goal.h"
#include "meta/goals/daily_goals/prompt_zvm_daily_goals_notification.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/goals/zvm_goal.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace ZVM::Shell {
class Description_ZVM_Deal;
}

namespace ZVM::Goals {

// The goals feature's sounds.
class Hooks_ZVM_Goal_Audio {
 public:
  Shell::Hook_ZVM_Audio_Ptr progressToast;
  Shell::Hook_ZVM_Audio_Ptr goalFlip;
  Shell::Hook_ZVM_Audio_Ptr premiumGoalFlip;
  // One per slot.
  std::vector<Shell::Hook_ZVM_Audio_Ptr> goalAwarded;
  Shell::Hook_ZVM_Audio_Ptr goalBonus;
  Shell::Hook_ZVM_Audio_Ptr newGoalsNotify;
  Shell::Hook_ZVM_Audio_Ptr newGoalsFlyUp;
};

class Manager_ZVM_Goals : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Goals> {
 public:
  using GoalDifficulty = ZVMGoal::GoalDifficulty;
  using GoalState = ZVMGoal::GoalState;
  using GetUiCheckmark = std::function<eng::Transform*()>;
  using DealDescription = std::shared_ptr<Shell::Description_ZVM_Deal>;

  static constexpr int32_t MAX_NUM_GOAL_SLOTS = 4;
  static constexpr int32_t NON_PREMIUM_GOAL_SLOTS = 3;
  static constexpr int32_t PREMIUM_GOAL_INDEX = 3;
  static constexpr int32_t MAX_NUM_RECORDED_GOALS_SKIPPED = 3;
  static constexpr int32_t DAILY_GOAL_REFRESH_HOUR = 0;
  static constexpr const char* NOTIFICATION_FLAG = "isNewGoalsReminder";
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "GoalsNotificationChannelID";
  static constexpr const char* NOTIFICATION_PROMPT_KEY_PREFIX =
      "Prompt_ZVM_Daily_Goals_Notification";
  static constexpr int32_t NOTIFICATION_DAYS[5] = {1, 2, 3, 7, 30};
  static constexpr const char* NOTIFICATION_DAY_BODY_KEYS[5] = {
      "ZVM_GOAL_NOTIFICATION_D1_BODY", "ZVM_GOAL_NOTIFICATION_D2_BODY",
      "ZVM_GOAL_NOTIFICATION_D3_BODY", "ZVM_GOAL_NOTIFICATION_D7_BODY",
      "ZVM_GOAL_NOTIFICATION_D30_BODY"};
  static constexpr float NEW_GOALS_TOAST_DELAY_FRESH_INSTALL = 1.5f;
  static constexpr float NEW_GOALS_TOAST_DELAY = 0.1f;
  static constexpr float TOAST_SHOW_TIME = 4.0f;

  Manager_ZVM_Goals();
  ~Manager_ZVM_Goals() override;

  // The game's.
  virtual std::vector<int32_t> GetNotificationRequestCodes() = 0;
  virtual bool IsCurrentGameValidForDealDescription(const DealDescription& argDescription) = 0;
  virtual void DealGameForDealDescription(const DealDescription& argDescription) = 0;
  virtual bool IsGameInProgress() = 0;
  virtual void SetGoalsButtonBadged(bool argBadged) = 0;
  virtual int32_t GetNumberOfGamesWon() = 0;

  // Life cycle.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  virtual bool AreGoalsAvailable() const { return true; }
  virtual std::shared_ptr<Prompt_ZVM_Daily_Goals_Notification>
  CreateDailyGoalsNotificationPromptObject() {
    return std::make_shared<Prompt_ZVM_Daily_Goals_Notification>();
  }
  // Only "HasEverShownGoalsTutorial" is taken, and only when set.
  virtual void MergeNewDataFromCloud(KVX::KVXIStorageReader* newDataFromCloud,
                                     KVX::KVXIStorageReader* prevDataFromCloud);
  virtual void EvaluateGoals(const Trigger_ZVM_Goal* argTrigger);
  virtual void GameWon() { isCurrDealFromGoals = false; }
  virtual void UpdateGoalsButtonBadgeIfNeeded();
  virtual void OnNewGoalsToastDismissed() {}
  virtual std::string GetGoalProgressToastTextForIndex(int32_t argSlot) const {
    (void)argSlot;
    return goalsProgressToastText;
  }

  // Queries.
  static bool IsGoalsEnabled();
  int32_t numGoalSlots() const {
    return premiumGoalEnabled ? MAX_NUM_GOAL_SLOTS : NON_PREMIUM_GOAL_SLOTS;
  }
  ZVMGoalPtr GetActiveGoalAtIndex(int32_t argIndex) const;
  ZVMGoalPtr GetOldGoalAtIndex(int32_t argIndex) const;
  bool hasOldGoals() const;
  bool IsAnyCurrentGoalAwarded() const;
  bool IsAnyOldGoalAwarded() const;
  bool IsAnyGoalAwarded() const { return IsAnyCurrentGoalAwarded() || IsAnyOldGoalAwarded(); }
  int32_t numTotalGoalsSkipped() const {
    return numEasyGoalsSkipped + numMediumGoalsSkipped + numHardGoalsSkipped +
           numPremiumGoalsSkipped;
  }
  int32_t numTotalGoalsWon() const { return numEasyGoalsWon + numMediumGoalsWon + numHardGoalsWon; }
  bool IsGoalsDealInProgress() const { return isCurrDealFromGoals; }
  bool IsCurrentGameValidForGoal(const ZVMGoalPtr& argGoal);
  bool IsSpecificDealRequiredForGoal(const ZVMGoalPtr& argGoal) const;
  rt::DateTime GetNextRefreshDate() const;
  rt::DateTime nextGoalRefreshTime() const { return _nextGoalRefreshTime; }
  int32_t bonusExperience() const { return _bonusExperience; }
  const std::shared_ptr<Library_ZVM_Goal>& goalLibrary() const { return _goalLibrary; }
  // The library and a starter controller over its starter lists.
  void SetGoalLibrary(std::shared_ptr<Library_ZVM_Goal> argLibrary);
  const std::shared_ptr<Hooks_ZVM_Goal_Audio>& audioHooks() const { return _audioHooks; }
  static GoalDifficulty GetDefaultDifficultyForSlot(int32_t argSlot);
  uint32_t GetPlayerExperience() const;
  std::vector<int32_t> GetExcludedGoalsList() const;

  // Commands.
  void ProcessCompletedGoals();
  void GameDealt();
  void GameLost(bool argSameDealReplayed) {
    (void)argSameDealReplayed;
    isCurrDealFromGoals = false;
  }
  void DealGameForGoal(const ZVMGoalPtr& argGoal);
  void SkipGoalAtIndex(int32_t argSlot);
  void RefreshGoalsIfNeeded(bool argForce);
  void ClearOldGoals();
  void ResetGoalSkipTracking();
  void MarkAllAwardedGoalsAsShown();
  void OnGoalsTutorialWasShown() { hasEverShownGoalsTutorial = true; }
  void OnAppResume();

  // Reminders, settings and toasts.
  void ScheduleLocalNotificationsIfNeeded();
  void RefreshNotifications();
  void VerifyNotificationsEligibility();
  void SetGoalNotificationsEnabled(bool argEnabled);
  void DoSetGoalNotificationsEnabled(bool argEnabled);
  void EnableDailyGoalNotifications(std::function<void(bool)> argCallback,
                                    bool argOnlyEnableIfPermissionGranted);
  void ShowOpenOSNotificationPagePrompt(std::function<void()> argCallback);
  void SetGoalAnimationsEnabled(bool argEnabled);
  void PreventNewGoalsToast();
  void EnableNewGoalsToast();
  bool ShouldShowGoalsProgressToast(const ZVMGoal& argGoal) const {
    return !argGoal._onlyEvaluateOnGameOver && goalAnimationsEnabled;
  }
  void SetGoalsProgressToastText(std::string argText) {
    goalsProgressToastText = std::move(argText);
  }

  // State.
  bool isCurrDealFromGoals = false;
  bool wasDealStartedFromGoals = false;
  int32_t _bonusExperience = 300;
  std::shared_ptr<Controller_ZVM_Starter_Goals> starterGoals;
  rt::DateTime _nextGoalRefreshTime;
  std::vector<ZVMGoalPtr> currentGoals = std::vector<ZVMGoalPtr>(MAX_NUM_GOAL_SLOTS);
  bool premiumGoalEnabled = false;
  std::vector<ZVMGoalPtr> oldGoals = std::vector<ZVMGoalPtr>(MAX_NUM_GOAL_SLOTS);
  std::vector<int32_t> skippedGoals = std::vector<int32_t>(MAX_NUM_RECORDED_GOALS_SKIPPED, 0);
  bool goalAnimationsEnabled = true;
  bool goalNotificationsEnabled = false;
  std::shared_ptr<Prompt_ZVM_Daily_Goals_Notification> notificationPrompt;
  int32_t notificationHour = 20;
  KVX::KVXEvent<bool> animationsToggled;
  bool hasEverSkippedGoal = false;
  bool hasEverShownGoalsTutorial = false;
  int32_t numEasyGoalsSkipped = 0;
  int32_t numMediumGoalsSkipped = 0;
  int32_t numHardGoalsSkipped = 0;
  int32_t numPremiumGoalsSkipped = 0;
  GetUiCheckmark uiCheckmarkCallback;
  int32_t numEasyGoalsWon = 0;
  int32_t numMediumGoalsWon = 0;
  int32_t numHardGoalsWon = 0;
  int32_t numPremiumGoalsWon = 0;
  int32_t totalXPEarnedFromGoals = 0;
  int32_t numTimesBonusEarned = 0;
  float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
  float approxSecondsToRefreshTime = std::numeric_limits<float>::max();
  std::string goalsProgressToastText;
  bool isNewGoalsToastQueued = false;
  std::shared_ptr<Hooks_ZVM_Goal_Audio> _audioHooks;
  // Oldest first; the goals screen consumes them from the front as it animates awards.
  std::list<Progression::Delta_ZVM_Progression> goalsProgressionDeltas;

  KVX::KVXEvent<> onNewGoalsReady;
  KVX::KVXEvent<> onOldGoalsCleared;
  KVX::KVXEvent<ZVMGoal*> onGoalWasAchieved;
  KVX::KVXEvent<> onBonusCompleted;
  KVX::KVXEvent<ZVMGoal*> onGoalAssigned;
  KVX::KVXEvent<ZVMGoal*> onGoalReplaced;
  KVX::KVXEvent<GoalDifficulty> onGoalEased;
  KVX::KVXEvent<int32_t> onGoalsReset;
  KVX::KVXEvent<ZVMGoal*> onGameStartedFromGoal;
  KVX::KVXEvent<> onToastTapped;

 protected:
  void OnCreate() override;

 private:
  ZVMGoalPtr RollGoalForIndex(int32_t argSlot);
  GoalDifficulty EaseDifficultyIfAppropriate(GoalDifficulty argDifficulty);
  void HandleGoalWasSkipped(int32_t argSlot);
  void ListenTo(const ZVMGoalPtr& goal);
  void OnGoalStateChanged(ZVMGoal* goal);
  void UpdateGoalCompletedStatistics(const ZVMGoal& goal);
  void AwardGoal(const ZVMGoalPtr& goal, int32_t xp);
  void DismissGoalToasts();
  void OnNewGoalsReadyForToast();
  void ShowNewGoalsToast(KVX::KVXTimerBase* timer);
  void OnGoalAchievedForToast(ZVMGoal* goal);
  void ContinueEnablingNotifications(const std::function<void(bool)>& callback, bool answer);
  bool IsAlive() const;

  std::shared_ptr<Library_ZVM_Goal> _goalLibrary;
  std::shared_ptr<KVX::KVXCountdownTimer> newGoalsToastTimer_;
  // Cleared when the manager goes, so that a late permission answer finds nothing to do.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZVM::Goals
