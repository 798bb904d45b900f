/*
 * Checks KVXGenericTweener, which hands eased progress to a caller's function or, in its delay
 * form, simply completes after a time. Each test starts a tweener and advances the manager by
 * fixed steps, then compares the recorded samples or the callback counts. The sample lists are
 * compared in full, so they fix the number of calls as well as their values: an undelayed tween
 * samples once in Start, again at time 0 on its first update, and once more when it completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using KVX::Animations::KVXGenericTweener;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

class KVXGenericTweenerTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // One manager update, with the same length for both time values.
  void Step(float seconds) { manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

TEST_F(KVXGenericTweenerTest, DelayFormCompletesWhenItsDelayOfScaledTimeHasPassed) {
  struct Case {
    float delay, speed, step;
    int updatesAfterFirst;
  };
  // The first update counts as time 0. At speed 1 five more updates of 0.1 s reach 0.5; at speed 2
  // each counts as 0.2, so the third passes it at 0.6. A delay of zero or less completes on the
  // first update.
  for (const Case& c : {Case{0.5f, 1, 0.1f, 5}, Case{0.5f, 2, 0.1f, 3}, Case{0, 1, 0.1f, 0},
                        Case{-1, 1, 0.1f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.delay << " x" << c.speed);
    int completed = 0;
    auto timer = std::make_shared<KVXGenericTweener>(c.delay, [&] { ++completed; });
    // The waiting time is held as the delay and the duration stays 0, so code that wants the
    // length of such a timer has to read the delay.
    EXPECT_EQ(timer->duration(), 0.0f);
    EXPECT_TRUE(timer->blockFrameRateLimiter);
    timer->SetSpeedMultiplier(c.speed);
    timer->Start();
    Step(c.step);  // the first update
    for (int i = 0; i < c.updatesAfterFirst; ++i) {
      // Checked before each step, so a timer that completes one update early fails as well as one
      // that is late.
      EXPECT_EQ(completed, 0) << "update " << i;
      Step(c.step);
    }
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(KVXGenericTweenerTest, ActionFormHandsTheEasedProgress) {
  std::vector<float> seen;
  auto tween = std::make_shared<KVXGenericTweener>([&](float t) { seen.push_back(t); }, 1.0f, 0.0f,
                                                   Easing::QuadIn);
  EXPECT_EQ(tween->runtimeLimit(), KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->Start();
  Step(0.25f);
  for (int i = 0; i < 4; ++i) Step(0.25f);
  Step(0.25f);
  // The first 0 comes from Start and the second from the first update. The next four are 0.25,
  // 0.5, 0.75 and 1 squared, and the last 1 is the closing sample of the completing update.
  const std::vector<float> expected = {0.0f, 0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f, 1.0f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
  EXPECT_TRUE(tween->tweenCompleted());
}

TEST_F(KVXGenericTweenerTest, AThrowingActionIsLoggedAndTheTweenerCarriesOn) {
  eng::LogCapture log;
  int completed = 0;
  auto tween =
      std::make_shared<KVXGenericTweener>([](float) { throw std::runtime_error("bad action"); },
                                          0.2f, 0.0f, Easing::Linear, [&] { ++completed; });
  tween->Start();
  for (int i = 0; i < 4; ++i) Step(0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_GE(log.Count(eng::LogLevel::Error), 1u);
  // This message belongs to an exception that leaves the tweener's update. Its absence shows that
  // the action's exception was caught and logged before it got that far, so the timing carried on
  // to the completion.
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Exception during tween's DoUpdate function"));
}

TEST_F(KVXGenericTweenerTest, WithoutAFunctionItRunsItsTimingAndCallbacks) {
  int began = 0, completed = 0, cleaned = 0;
  auto tween = std::make_shared<KVXGenericTweener>();
  // An empty function is accepted: sampling is skipped, but delay, duration and callbacks work as
  // usual.
  tween->Init(
      KVXGenericTweener::PerformTweenFunction(), 0.2f, 0, Easing::Linear, [&] { ++completed; },
      Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->AddOnTweenBegan([&] { ++began; });
  tween->AddOnTweenCleanup([&](KVXTweenerBase*) { ++cleaned; });
  tween->Start();
  for (int i = 0; i < 5; ++i) Step(0.1f);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cleaned, 1);
  // Init with a new function reuses the tweener.
  float last = -1;
  // By now the tweener has been cleaned up, and Init makes it usable again. This time the function
  // takes two arguments, the form that also receives a flag beside the progress.
  tween->Init([&](float t, bool) { last = t; }, 0.1f, 0, Easing::Linear, nullptr, Style::Once,
              nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->Start();
  for (int i = 0; i < 3; ++i) Step(0.1f);
  EXPECT_EQ(last, 1.0f);
  EXPECT_EQ(began, 2);  // began callbacks stay registered across Init
}

// A tweener configured only through the interface every tweener exposes.
TEST_F(KVXGenericTweenerTest, ATweenerIsConfiguredThroughItsCommonInterface) {
  std::vector<float> seen;
  auto tween = std::make_shared<KVXGenericTweener>([&](float t) { seen.push_back(t); }, 1.0f);
  KVX::KVXITweener& common = *tween;
  common.SetDuration(0.5f);
  common.SetDelay(0.25f);
  common.SetEasing(Easing::QuadIn);
  common.SetStyle(Style::PingPongOnce);
  int completed = 0;
  common.SetOnTweenCompleted([&] { ++completed; });
  tween->Start();
  // Eight updates give six samples, since nothing is recorded until the delay has passed or after
  // the end. Each 0.25 s is half of the 0.5 s duration, so one pass takes two steps.
  for (int i = 0; i < 8; ++i) Step(0.25f);
  // Delayed one step, t² up to 1 over 0.5 s, back down, ended at its start.
  const std::vector<float> expected = {0.0f, 0.25f, 1.0f, 0.25f, 0.0f, 0.0f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(common.duration(), 0.5f);
  EXPECT_EQ(common.style(), Style::PingPongOnce);
}

}  // namespace
