// A game's daily challenge manager that plays nothing: five reminder codes, a large icon name,
// no game in progress. For tests of the screens and views that only need a manager to read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace daily_challenge_test {

class IdleDailyChallengeGame : public ZVM::DailyChallenge::Manager_ZVM_Daily_Challenge {
 public:
  std::vector<int32_t> GetNotificationRequestCodes() override { return {1, 2, 3, 4, 5}; }
  std::string GetLargeNotificationIcon() override { return "icon"; }
  void PlayDailyChallengeGame(const rt::DateTime&) override {}
  void DealNextBestDailyChallengeGame() override {}
  bool IsDailyChallengeInProgress(const rt::DateTime&) override { return false; }
};

}  // namespace daily_challenge_test
