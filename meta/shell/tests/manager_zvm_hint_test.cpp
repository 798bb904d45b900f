/*
 * Drives a hint manager subclass through whole runs, with a log of strings as the record the tests
 * compare. PerformHints starts a run, the overridden PerformSingleHint passes control on to the
 * next index, and the end of the run clears the hints and schedules the automatic one. Time moves
 * when a test calls Advance on the timer manager or DoUpdate on the hints themselves. The tests
 * cover the order of a run, refused requests, a postponed cancel and a manager destroyed from its
 * own callbacks.
 */
#include "meta/shell/hints/manager_zvm_hint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"

namespace manager_zvm_hint_test {

using ZVM::Shell::Manager_ZVM_Hint;
using ZVM::Shell::ZVMHintMoveList;

// A game's hints that show every move of the list in turn and record what happens.
class ChainedHints final : public Manager_ZVM_Hint {
 public:
  void DoFirstUpdate() override {}
  bool CanShowHints() override { return canShow; }
  ZVMHintMoveList GetUsefulMovesList() override {
    ZVMHintMoveList moves;
    for (int i = 0; i < numMoves; ++i) moves.push_back(std::make_shared<ZVM::Shell::ZVMHintMove>());
    return moves;
  }
  // Chains the run: after index it asks DoSingleHint for index + 1, and once that passes the end
  // of the list the run finishes, as the closing "clear" in the tests shows. The watch is taken
  // before onHint because the callback may destroy this object, after which no member may be
  // touched.
  void PerformSingleHint(const ZVMHintMoveList& moves, int32_t index) override {
    log.push_back("hint " + std::to_string(index));
    const auto alive = life().Watch();
    if (onHint) onHint();
    if (alive.expired()) return;
    DoSingleHint(moves, index + 1);
  }
  void ClearHints() override {
    log.push_back("clear");
    hintsShowing = false;
    autoHintsShowing = false;
    CleanupAutoHintTimer();
  }
  bool AreAutoHintsEnabled() override { return true; }
  bool CanShowAutoHints() override { return true; }
  float GetAutoHintDelay() override { return 3.0f; }
  void PerformAutoHint(const ZVMHintMoveList& moves) override {
    log.push_back("auto " + std::to_string(moves.size()));
    if (onHint) onHint();
  }

  bool canShow = true;
  int numMoves = 2;
  std::vector<std::string> log;
  std::function<void()> onHint;
};

class ManagerZVMHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  }
  // Steps the timers half a second at a time, so seconds should be a multiple of 0.5: 2.5 gives
  // five updates. The small tolerance keeps float error in t from adding a step.
  void Advance(float seconds) {
    for (float t = 0.0f; t + 1e-4f < seconds; t += 0.5f)
      timers_->DoUpdate(KVX::KVXTimeVals(0.5f, 0.5f));
  }
  testing_support::FrameDriver driver_;
  KVX::KVXTimerManager* timers_ = nullptr;
};

TEST_F(ManagerZVMHintTest, ARequestedRunShowsEveryMoveThenSchedulesTheAutomaticHint) {
  ChainedHints hints;
  ASSERT_NE(hints.PerformHints(), nullptr);
  EXPECT_EQ(hints.log, (std::vector<std::string>{"clear", "hint 0", "hint 1", "clear"}));
  EXPECT_EQ(hints.numTimesHintsRequested(), 1);
  ASSERT_TRUE(hints.autoHintTimer) << "the run's end schedules the automatic hint";
  // The delay is 3.0 s, so five half-second steps leave the hint waiting and the sixth fires it.
  Advance(2.5f);
  EXPECT_EQ(hints.log.back(), "clear");
  Advance(0.5f);
  EXPECT_EQ(hints.log.back(), "auto 2");
  EXPECT_EQ(hints.autoHintTimer, nullptr);
}

TEST_F(ManagerZVMHintTest, ASecondRequestDuringARunIsRefusedAndAnEmptyListFinishesAtOnce) {
  ChainedHints hints;
  hints.onHint = [&] { EXPECT_EQ(hints.PerformHints(), nullptr); };
  hints.PerformHints();
  EXPECT_EQ(hints.numTimesHintsRequested(), 1);
  hints.onHint = nullptr;

  ChainedHints empty;
  empty.numMoves = 0;
  empty.PerformHints();
  EXPECT_EQ(empty.log, (std::vector<std::string>{"clear", "clear"}));
  EXPECT_TRUE(empty.autoHintTimer);
  Advance(2.5f);
  EXPECT_EQ(empty.log.back(), "clear");
  Advance(0.5f);
  EXPECT_EQ(empty.log.back(), "auto 0") << "after GetAutoHintDelay";
  ChainedHints refused;
  refused.canShow = false;
  EXPECT_EQ(refused.PerformHints(), nullptr);
  EXPECT_EQ(refused.numTimesHintsRequested(), 0);
}

TEST_F(ManagerZVMHintTest, AScheduledCancelRunsOnTheSecondUpdateUnlessARequestCameFirst) {
  ChainedHints hints;
  hints.hintsShowing = true;
  hints.ScheduleCancelHints();
  // The cancel is held over one update, so the log stays empty here and "clear" comes with the
  // next.
  hints.DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_TRUE(hints.log.empty());
  hints.DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(hints.log, (std::vector<std::string>{"clear"}));

  ChainedHints again;
  again.ScheduleCancelHints();
  again.numMoves = 1;
  again.onHint = [&] { again.hintsShowing = true; };
  again.PerformHints();
  again.log.clear();
  for (int i = 0; i < 3; ++i) again.DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_TRUE(again.log.empty()) << "the request cleared the pending cancel";
}

TEST_F(ManagerZVMHintTest, TheManagerMayBeDestroyedByItsListenersAndHints) {
  // With both flags false the manager is destroyed from inside a hint step of a requested run.
  struct Case {
    const char* name;
    bool byRequestListener;
    bool byAutoHint;
  };
  for (const Case& c : {Case{"request listener", true, false}, Case{"hint step", false, false},
                        Case{"automatic hint", false, true}}) {
    SCOPED_TRACE(c.name);
    auto hints = std::make_unique<ChainedHints>();
    auto destroy = [&] { hints.reset(); };
    if (c.byRequestListener) {
      hints->onHintRequested += rt::Delegate<void()>(destroy);
      hints->PerformHints();
    } else if (c.byAutoHint) {
      hints->onHint = destroy;
      hints->ScheduleAutoHints();
      Advance(3.5f);
    } else {
      hints->onHint = destroy;
      hints->PerformHints();
    }
    EXPECT_EQ(hints, nullptr);
    // Gives timers that the destroyed manager may have left behind a chance to fire.
    Advance(5.0f);
  }
}

}  // namespace manager_zvm_hint_test
