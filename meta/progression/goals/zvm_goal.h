// A daily goal: a small task measured by its stats (all must be satisfied). A goal is authored
// as a template and handed to the player as a runtime copy (Library_ZVM_Goal), which carries
// the progress and is the only one that loads and saves. The goal combines its stats: it
// evaluates them on game events, turns itself Achieved when all are satisfied, and builds its
// text and progress figures from them. States move New → InProgress → Achieved → Awarded →
// AwardedAndSeen; only InProgress goals are evaluated.
//
// The class is abstract (Clone): a concrete goal derives from ZVMGoalOf<Derived>.
// onGoalStateChanged listeners may destroy the goal's owner; the goal is held across the call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/containers/kvx_weighted_list.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/services/localization/loc_string.h"
#include "meta/progression/goals/base_zvm_goal_stat.h"

namespace ZVM::Goals {

class ZVMGoal : public KVX::KVXIWeightedItem,
                public KVX::KVXISaveable,
                public std::enable_shared_from_this<ZVMGoal> {
 public:
  enum class GoalState : int32_t {
    New = 0,
    InProgress = 1,
    Achieved = 2,
    Awarded = 3,
    AwardedAndSeen = 4
  };
  enum class GoalDifficulty : int32_t { Easy = 0, Medium = 1, Hard = 2, Any = 10 };

  static constexpr const char* GOAL_STATUS = "Status";
  static constexpr const char* STAT_SERIALIZE_PREFIX = "STAT{0}.";
  static constexpr const char* NUM_GAMES_STARTED_WHILE_IN_PROGRESS_KEY =
      "NumGamesStartedWhileInProg";
  static constexpr const char* GOAL_EASED = "GoalEased";
  static constexpr const char* IS_PREMIUM_GOAL = "IsPremiumGoal";

  ~ZVMGoal() override;
  // A copy with the same authored values, stats shared with this one (the library replaces them).
  virtual std::shared_ptr<ZVMGoal> Clone() const = 0;

  virtual std::string ToString() const;
  int32_t weight() const override { return _weight; }
  void SetWeight(int32_t value) { _weight = value; }
  virtual bool IsGoalValidForSettings() const { return true; }
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  virtual void ResetGoalStats();

  GoalState currentGoalState() const { return _curGoalState; }
  // A new value is stored and raises onGoalStateChanged; the same value does nothing.
  void SetCurrentGoalState(GoalState value);

  // Absent trigger: re-evaluation without a game event.
  void Evaluate(const Trigger_ZVM_Goal* trigger);
  void ProcessGameDealt();
  bool AreAnyStatsFailed() const;
  int32_t GetProgressCurValue(bool alwaysReturnCurValue) const;
  int32_t GetProgressMaxValue() const;
  bool HasActiveProgress() const;
  std::string GetGoalDisplayDescription(bool getDescriptionForAnalytics) const;
  std::string GetDisplayFormatForExporting() const;
  void GetInspectorStringParameters(std::vector<std::string>& argList) const;
  void DetermineDynamicStatContent();
  bool HasImage() const;
  std::shared_ptr<eng::Texture2D> GetImage() const;
  void CleanUpImageData();
  std::shared_ptr<Shell::Description_ZVM_Deal> GetRequiredDealDescription() const;
  bool MarkGoalAsPremium();
  template <class T>
  std::shared_ptr<T> GetGoalStatOfType() const {
    for (const auto& stat : stats) {
      if (auto typed = std::dynamic_pointer_cast<T>(stat)) return typed;
    }
    return nullptr;
  }
  // Some stat has _isProgressive set.
  bool isProgressive() const;

  int32_t goalID() const { return _goalID; }
  GoalDifficulty difficulty() const { return _difficulty; }
  int32_t gamesUntilAvailable() const { return _gamesUntilAvailable; }
  int32_t xpAwarded() const { return _xpAwarded; }
  void SetXpAwarded(int32_t value) { _xpAwarded = value; }
  int32_t premiumXpBonus() const { return _premiumXpBonus; }
  void SetPremiumXpBonus(int32_t value) { _premiumXpBonus = value; }
  bool showProgressBar() const { return _showProgressBar; }
  bool canBePremiumGoal() const { return _canBePremiumGoal; }
  bool RuntimeInstance() const { return _runtimeInstance; }
  void SetRuntimeInstance(bool value) { _runtimeInstance = value; }
  const KVX::Localization::LocString& locDisplayFormatString() const { return displayFormatString; }

  // The asset name; a runtime copy carries its template's.
  std::string name;
  bool isEased = false;
  int32_t numGamesStartedWhileInProgress = 1;
  // Absent entries are skipped by every walk.
  std::vector<std::shared_ptr<Base_ZVM_Goal_Stat>> stats;
  int32_t _goalID = 0;
  KVX::Localization::LocString displayFormatString;
  GoalDifficulty _difficulty = GoalDifficulty::Easy;
  int32_t _gamesUntilAvailable = 0;
  int32_t _minExpRequired = 0;
  int32_t _maxExpRequired = 0;
  int32_t _weight = 100;
  int32_t _xpAwarded = 0;
  int32_t _premiumXpBonus = 0;
  bool _onlyEvaluateOnGameOver = false;
  bool _onlyEvaluatePostMovePerformed = false;
  bool _showProgressBar = false;
  bool _canBePremiumGoal = false;
  bool isPremiumGoal = false;
  KVX::KVXEvent<ZVMGoal*> onGoalStateChanged;

 protected:
  ZVMGoal() = default;
  ZVMGoal(const ZVMGoal& other);

 private:
  bool _runtimeInstance = false;
  GoalState _curGoalState = GoalState::New;
};

template <class Derived>
class ZVMGoalOf : public ZVMGoal {
 public:
  std::shared_ptr<ZVMGoal> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

const char* GoalStateName(ZVMGoal::GoalState state);
const char* GoalDifficultyName(ZVMGoal::GoalDifficulty difficulty);

// Three goal references; saving and loading keep nothing.
class ZVMGoalSet : public KVX::KVXISaveable {
 public:
  void TransitionToNewSet(const ZVMGoalSet& other) {
    slot1 = other.slot1;
    slot2 = other.slot2;
    slot3 = other.slot3;
  }
  void ResetToEmpty() {
    slot1.reset();
    slot2.reset();
    slot3.reset();
  }
  bool HasValues() const { return slot1 && slot2 && slot3; }
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

  std::shared_ptr<ZVMGoal> slot1;
  std::shared_ptr<ZVMGoal> slot2;
  std::shared_ptr<ZVMGoal> slot3;
};

}  // namespace ZVM::Goals
