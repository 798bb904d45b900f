#include "framework/core/app/kvx_frame_rate_limiter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/platform/screen.h"

namespace {

using KVX::KVXFrameRateLimiter;
using KVX::KVXIntTuple;
using KVX::KVXTimeVals;

TEST(KVXFrameRateLimiter, StepsFollowTheDisplayRefreshRate) {
  struct Case {
    uint32_t numerator, denominator;
    int full, lowered;
  } cases[] = {
      {60000, 1001, 60, 30}, {165, 1, 55, 33}, {75, 1, 60, 30},  {72, 1, 72, 36},  {90, 1, 90, 30},
      {120, 1, 60, 30},      {144, 1, 72, 36}, {240, 1, 60, 30}, {145, 2, 72, 36}, {50, 1, 60, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator));
    eng::Screen::SetRefreshRate({c.numerator, c.denominator});
    KVXFrameRateLimiter limiter(nullptr);
    ASSERT_EQ(limiter.timeFramerateSteps().size(), 2u);
    EXPECT_EQ(limiter.timeFramerateSteps()[0].item2, c.full);
    EXPECT_EQ(limiter.timeFramerateSteps()[1].item2, c.lowered);
    EXPECT_EQ(eng::Time::TargetFrameRate(), c.full);
    limiter.DoUpdate(KVXTimeVals(0.1f, 0.1f));
    EXPECT_EQ(eng::Time::TargetFrameRate(), c.lowered);
  }
}

TEST(KVXFrameRateLimiter, ResetTimerIsCappedAndNeverShortens) {
  KVXFrameRateLimiter limiter(nullptr);
  limiter.ResetTimer(25.0f);
  EXPECT_FLOAT_EQ(limiter.timerCount, 10.0f);
  KVXFrameRateLimiter other(nullptr);
  other.ResetTimer(4.0f);
  other.ResetTimer(1.0f);
  EXPECT_FLOAT_EQ(other.timerCount, 4.0f);
}

TEST(KVXFrameRateLimiter, OneEntryListNeverLowersTheRate) {
  eng::Screen::SetRefreshRate({90, 1});
  const KVXFrameRateLimiter::StepList one{KVXIntTuple(0, 45)};
  KVXFrameRateLimiter limiter(&one);
  ASSERT_EQ(limiter.timeFramerateSteps().size(), 2u);
  EXPECT_EQ(limiter.timeFramerateSteps()[1].item2, 90);
  for (int i = 0; i < 5; ++i) limiter.DoUpdate(KVXTimeVals(1.0f, 1.0f));
  EXPECT_EQ(eng::Time::TargetFrameRate(), 90);
}

struct BlockerOwner {
  bool blocking = false;
  bool Test() { return blocking; }
};

TEST(KVXFrameRateLimiter, BlockersAreHeldOnceAndKeepTheFullRate) {
  KVXFrameRateLimiter limiter(nullptr);
  BlockerOwner owner;
  limiter.AddFrameRateLimiterBlocker(rt::Bind(&owner, &BlockerOwner::Test));
  limiter.AddFrameRateLimiterBlocker(rt::Bind(&owner, &BlockerOwner::Test));
  EXPECT_EQ(limiter.blockerCount(), 1);
  owner.blocking = true;
  limiter.DoUpdate(KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(limiter.IsBlocked());
  int stepDowns = 0;
  limiter.OnFrameRateLimiterStepDown += rt::Delegate<void()>([&] { ++stepDowns; });
  owner.blocking = false;
  limiter.DoUpdate(KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(eng::Time::TargetFrameRate(), 30);
  EXPECT_EQ(stepDowns, 1);
  limiter.RemoveFrameRateLimiterBlocker(rt::Bind(&owner, &BlockerOwner::Test));
  EXPECT_EQ(limiter.blockerCount(), 0);
}

TEST(KVXFrameRateLimiter, SetFrameRateRaisesStartedOrStoppedOnAChange) {
  int started = 0, stopped = 0;
  KVXFrameRateLimiter::OnFrameRateLimiterStarted() += rt::Delegate<void()>([&] { ++started; });
  KVXFrameRateLimiter::OnFrameRateLimiterStopped() += rt::Delegate<void()>([&] { ++stopped; });
  KVXFrameRateLimiter::SetFrameRate(60);
  EXPECT_EQ(stopped, 1);
  KVXFrameRateLimiter::SetFrameRate(30);
  EXPECT_EQ(started, 1);
  KVXFrameRateLimiter::SetFrameRate(30);
  EXPECT_EQ(started + stopped, 2);
}

TEST(KVXFrameRateLimiter, FurtherStepsApplyAsTimePassesAndATouchRestoresTheFullRate) {
  const KVXFrameRateLimiter::StepList steps{KVXIntTuple(0, 60), KVXIntTuple(0, 30),
                                            KVXIntTuple(5, 20), KVXIntTuple(10, 10)};
  KVXFrameRateLimiter limiter(&steps);
  limiter.DoUpdate(KVXTimeVals(0.0f, 0.0f));  // the timer has run out: first lowered rate
  EXPECT_EQ(eng::Time::TargetFrameRate(), 30);
  for (int i = 0; i < 20; ++i) limiter.DoUpdate(KVXTimeVals(0.25f, 0.25f));
  EXPECT_EQ(eng::Time::TargetFrameRate(), 20);
  for (int i = 0; i < 20; ++i) limiter.DoUpdate(KVXTimeVals(0.25f, 0.25f));
  EXPECT_EQ(eng::Time::TargetFrameRate(), 10);
  limiter.ResetTimer(1.0f);
  EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
}

TEST(KVXFrameRateTracker, AveragesOverTheFirstWindowOfASecond) {
  KVX::KVXFrameRateTracker tracker;
  for (float step : {0.3f, 0.3f, 0.3f}) tracker.DoUpdate(KVXTimeVals(step, step));
  EXPECT_EQ(tracker.fps(), 0.0f);
  tracker.DoUpdate(KVXTimeVals(0.2f, 0.2f));
  EXPECT_NEAR(tracker.fps(), 4.0f / 1.1f, 1e-4f);
}

TEST(KVXFrameRateLimiter, AListenerOrBlockerMayDestroyTheLimiter) {
  enum class Where { UpdateStart, Blocker, RateLowered, StepDown };
  struct Case {
    const char* name;
    Where where;
    int expectedRate;  // the target frame rate after the step
    int expectedStepDowns;
  };
  // The timer has run out: the step lowers the rate from 60 to 30 and reports the step down.
  const Case cases[] = {
      {"update-start listener", Where::UpdateStart, 60, 0},
      {"blocker", Where::Blocker, 60, 0},
      // The rate is set by the engine after the listeners have heard of it.
      {"rate-lowered listener", Where::RateLowered, 30, 0},
      {"step-down listener", Where::StepDown, 30, 1},
  };
  eng::Screen::SetRefreshRate({60, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto limiter = std::make_unique<KVXFrameRateLimiter>(nullptr);
    ASSERT_EQ(eng::Time::TargetFrameRate(), 60);
    int stepDowns = 0;
    const auto at = [&](Where where) {
      if (c.where == where) limiter.reset();
    };
    limiter->OnFrameRateLimiterUpdateStart +=
        rt::Delegate<void(KVXTimeVals)>([&](KVXTimeVals) { at(Where::UpdateStart); });
    limiter->AddFrameRateLimiterBlocker(KVXFrameRateLimiter::Blocker([&] {
      at(Where::Blocker);
      return false;
    }));
    const rt::Delegate<void()> lowered([&] { at(Where::RateLowered); });
    KVXFrameRateLimiter::OnFrameRateLimiterStarted() += lowered;
    limiter->OnFrameRateLimiterStepDown += rt::Delegate<void()>([&] {
      ++stepDowns;
      at(Where::StepDown);
    });
    limiter->DoUpdate(KVXTimeVals(0.1f, 0.1f));
    KVXFrameRateLimiter::OnFrameRateLimiterStarted() -= lowered;
    EXPECT_EQ(limiter, nullptr);
    EXPECT_EQ(eng::Time::TargetFrameRate(), c.expectedRate);
    EXPECT_EQ(stepDowns, c.expectedStepDowns);
    KVXFrameRateLimiter::SetFrameRate(60);
  }
}

}  // namespace
