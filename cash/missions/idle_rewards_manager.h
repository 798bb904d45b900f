// The idle cash reward: time gathers while the application runs and while it is away (from the
// last save to the next start or resume), up to six hours, and turns into one hundredth per
// 43.2 seconds, at most 5.00. The player claims it by watching a rewarded ad; the server
// credits it (ClaimCustomGiftRewardV2), the reward is collected on screen and the idle-reward
// missions advance. Time and amount are kept in the stored settings.
//
// The gathered time, when it was last brought up to date and the testers' switch are shared by
// every panel (Instance()); the client loads them as it starts (LoadShared), so that the reminder
// rules know the reward is full with no panel on screen, and keeps them up to date and saved at
// each pause. The panel component shows the time, the amount and the full mark and runs the
// claim.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel {

// What every idle-reward panel shares: the gathered seconds, the time they were last brought
// up to date (once loaded) and the testers' switch.
class IdleRewardsShared {
 public:
  float CurrentTimeAccumulated() const { return _timeAccumulated; }
  void SetCurrentTimeAccumulated(float seconds) { _timeAccumulated = seconds < 0 ? 0 : seconds; }
  bool IsLoaded() const { return _loaded; }
  const rt::DateTime& LastUpdateTime() const { return _lastUpdateTime; }
  void SetLastUpdateTime(const rt::DateTime& time) {
    _lastUpdateTime = time;
    _loaded = true;
  }
  // A panel's claim runs: the shared time stands still.
  bool IsClaiming() const { return _claims > 0; }
  void BeginClaim() { ++_claims; }
  void EndClaim() {
    if (_claims > 0) --_claims;
  }
  void DebugSetCurrentTimeAccumulated(float seconds) { SetCurrentTimeAccumulated(seconds); }
  // With the switch on, the claim only shows the debug value.
  void DebugAddRewardValue(bool use, float value) {
    _debugAddValue = use;
    _debugValue = value;
  }
  bool IsDebugAddValue() const { return _debugAddValue; }
  float DebugValue() const { return _debugValue; }

 private:
  float _timeAccumulated = 0;
  rt::DateTime _lastUpdateTime;
  bool _loaded = false;
  int _claims = 0;
  bool _debugAddValue = false;
  float _debugValue = 0.01f;
};

class IdleRewardsManager : public eng::Cloneable<IdleRewardsManager> {
 public:
  static constexpr float MAX_REWARD_TIME = 21600.0f;
  static constexpr float MIN_REWARD_INTERVAL = 43.2f;
  static constexpr const char* TIME_KEY = "CurrentTimeAccumulated";
  static constexpr const char* AMOUNT_KEY = "CurrentRewardAmount";
  static constexpr const char* LAST_UPDATE_KEY = "LastUpdateTime";
  // The rewarded-ad placement of the idle reward.
  static constexpr int32_t kAdPlacement = 14;

  eng::ObjPtr<eng::Label> TimerText;
  eng::ObjPtr<eng::Label> rewardMaxText;
  eng::ObjPtr<eng::SceneObject> RedPoint;
  eng::ObjPtr<eng::SceneObject> TipsPanel;

  static IdleRewardsShared& Instance();
  // floor(seconds / 43.2) hundredths, 5 from six hours on.
  static rt::Decimal RewardFor(float seconds);
  // The reward is full.
  static bool HasShowRedPoint();
  // Loads the shared state from the store (once a run; later calls bring it up to date): the
  // gathered time, to which the time away since the last save is added, up to six hours.
  static void LoadShared();
  // Adds the time since the shared state was last brought up to date, up to six hours
  // (nothing before it is loaded, and nothing while a claim runs: its panel keeps it).
  static void CatchUpShared();
  // Brings the shared state up to date and writes it to the store.
  static void SaveShared();

  // The reward in the regional currency.
  rt::Decimal RewardMax() const;
  rt::Decimal CurrentRewardAmount() const { return currentRewardAmount; }
  bool IsWatchingAd() const { return isWatchingAd; }
  // The claim button.
  void OnClickedWatchAdIdleReward();
  void OnClickedTips();
  // The claim has ended, whatever its outcome.
  void EndClaim();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Accumulate(eng::ObjPtr<IdleRewardsManager> self);
  static eng::task::Task<void> Claim(eng::ObjPtr<IdleRewardsManager> self);
  static rt::DateTime Now();
  void AwayTime();
  void RewardDisplay();
  void ShowAmount();
  void Save();
  void Reset();

  rt::Decimal currentRewardAmount;
  rt::Decimal currentRewardAmountElectric = rt::Decimal::MinusOne;
  bool isWatchingAd = false;
  std::vector<Shared::ItemTypeValue> rewards;
  eng::task::Routine accumulation;
};

}  // namespace Corvel
