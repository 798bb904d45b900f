// The idle reward: the time the player has been away, which the reward grows with, and the
// testers' switch that replaces the reward with a value of their own.
#pragma once

#include "foundation/core/singleton.h"

namespace Corvel {

class IdleRewardsManager : public ::Util::Runtime::Singleton<IdleRewardsManager> {
 public:
  // Seconds of idle time gathered so far.
  float CurrentTimeAccumulated() const { return _timeAccumulated; }
  void DebugSetCurrentTimeAccumulated(float seconds) { _timeAccumulated = seconds < 0 ? 0 : seconds; }
  // With the switch on, the reward shown and granted is the debug value.
  void DebugAddRewardValue(bool use, float value) {
    _debugAddValue = use;
    _debugValue = value;
  }
  bool IsDebugAddValue() const { return _debugAddValue; }
  float DebugValue() const { return _debugValue; }

 private:
  friend class ::Util::Runtime::Singleton<IdleRewardsManager>;
  IdleRewardsManager() = default;

  float _timeAccumulated = 0;
  bool _debugAddValue = false;
  float _debugValue = 0;
};

}  // namespace Corvel
