// A streak manager for tests: the game's questions answered with a game that is not being
// played, was never won and records the entry point it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/kvx_notification_manager.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

namespace streak_test_support {

class Inert_ZVM_Daily_Streak : public ZVM::Goals::Manager_ZVM_Daily_Streak {
 public:
  bool IsGameInProgress() override { return false; }
  bool HasGameBeenWon() override { return false; }
  bool IsDoingWinningSequence() override { return false; }
  bool IsGameBeingReplayed() override { return false; }
  void SetLastKnownEntryPoint(const std::string& argLastKnownEntryPoint) override {
    lastKnownEntryPoint = argLastKnownEntryPoint;
  }
  std::vector<int32_t> GetNotificationRequestCodes() override { return {}; }
  std::shared_ptr<KVX::KVXNotification> ScheduleIconBadgingNotification(
      const rt::DateTime&) override {
    return nullptr;
  }
};

}  // namespace streak_test_support
