/*
 * Checks countdown, countup, interval and frame timers by advancing their manager by hand with
 * fixed time steps. A timer's Start puts it in the registered manager's list of timers to add, and
 * the next step picks it up and advances it, so a manager must exist before a timer starts.
 * Callbacks mostly count into locals captured by reference, which the test compares after a known
 * number of steps. The later tests cover what can go wrong during a step: dead targets, throwing
 * callbacks, and callbacks that halt their timer or destroy the manager.
 */
#include "framework/core/kvx_timer_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/life_token.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTimerBase;
using KVX::KVXTimeVals;

class KVXTimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timers are never handed this manager: they find the registered one when they start, so
    // it has to be in place before a test body runs.
    manager_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  }
  // Gives both time values the same number, so a result does not depend on which of the two a
  // timer reads.
  void Step(float seconds) { manager_->DoUpdate(KVXTimeVals(seconds, seconds)); }
  // A fresh manager in place of the registered one.
  void Renew() {
    // The manager may already be gone here, since a callback in the last test destroys the object
    // that carries it.
    if (KVX::KVXTimerManager* old = KVX::KVXTimerManager::instance().Get()) {
      eng::DestroyImmediate(old->GetSceneObject());
    }
    SetUp();
  }

  testing_support::FrameDriver driver_;
  // Not owned: the component goes with its scene object. Once a callback has destroyed that
  // object, the pointer must not be used until Renew has set it again.
  KVX::KVXTimerManager* manager_ = nullptr;
};

// 0.125 is exact in binary, so eight steps add up to exactly 1.0 and the test needs no tolerance:
// seven steps give 0.875, which is still short of the interval.
TEST_F(KVXTimerManagerTest, IntervalOfOneSecondFiresOnTheEighthEighthOfASecond) {
  int fired = 0, firedAt = -1;
  auto timer = std::make_shared<KVX::KVXIntervalTimer>(1.0f, [&](KVXTimerBase*) { ++fired; });
  timer->Start();
  for (int advance = 1; advance <= 8; ++advance) {
    Step(0.125f);
    // Keeps the first firing only; without the check on firedAt, later steps would overwrite it
    // while fired stays at 1.
    if (fired == 1 && firedAt < 0) firedAt = advance;
  }
  EXPECT_EQ(firedAt, 8);
}

// A step longer than the interval is not cut to one call. Going from 0 to 0.125 passes 0.0625 and
// 0.125, which makes two calls, and the next one is due at 3 * 0.0625 = 0.1875.
TEST_F(KVXTimerManagerTest, ShortIntervalFiresTwiceInOneAdvance) {
  int fired = 0;
  auto timer = std::make_shared<KVX::KVXIntervalTimer>(0.0625f, [&](KVXTimerBase*) { ++fired; });
  timer->Start();
  Step(0.125f);
  EXPECT_EQ(fired, 2);
  EXPECT_FLOAT_EQ(timer->nextIntervalTime, 0.1875f);
}

TEST_F(KVXTimerManagerTest, IntervalOfZeroOrLessIsRefusedAndLogged) {
  for (float interval : {0.0f, -1.0f}) {
    SCOPED_TRACE(interval);
    int fired = 0;
    std::shared_ptr<KVX::KVXIntervalTimer> timer;
    {
      // The capture covers the constructor alone, so the single error is shown to come from
      // building the timer and not from running it.
      eng::LogCapture log;
      timer = std::make_shared<KVX::KVXIntervalTimer>(interval, [&](KVXTimerBase*) { ++fired; });
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    }
    // A positive target replaces the refused interval. With a target of zero the loop that fires
    // once per interval could never catch up with the elapsed time.
    EXPECT_GT(timer->targetTime(), 0.0f);
    timer->Start();
    Step(0.125f);  // ends, once per frame's worth of the step
    // At one sixtieth of a second per interval the step holds 0.125 * 60 = 7.5 of them, so
    // rounding may give seven or eight calls.
    EXPECT_GE(fired, 7);
    EXPECT_LE(fired, 8);
    // An interval timer goes on until it is stopped, and its callback refers to the loop's local
    // fired.
    timer->Stop();
  }
}

TEST_F(KVXTimerManagerTest, TwoFrameTimerCallsBackDuringTheSecondManagerUpdate) {
  int updatesAtCallback = -1, updates = 0;
  manager_->StartFrameTimer(2, [&](KVXTimerBase*) { updatesAtCallback = updates; });
  // The loop counter is itself the captured variable, so the callback records the number of the
  // update it runs in. The two updates after the second would overwrite the result if the timer
  // fired again.
  for (updates = 1; updates <= 4; ++updates) Step(0.01f);
  EXPECT_EQ(updatesAtCallback, 2);
}

TEST_F(KVXTimerManagerTest, StartTwiceRegistersOnceAndStoppedTimerIsNeverAdvanced) {
  int fired = 0;
  auto countdown = std::make_shared<KVX::KVXCountdownTimer>(0.0f, [&](KVXTimerBase*) { ++fired; });
  countdown->Start();
  countdown->Start();
  // Read before any step, while a started timer still waits in the list of additions; a second
  // entry would let the timer be advanced twice in one step.
  EXPECT_EQ(manager_->timersToAdd().size(), 1u);
  Step(0.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(countdown->time(), 0.0f);

  auto stopped = std::make_shared<KVX::KVXCountdownTimer>(0.0f, [&](KVXTimerBase*) { ++fired; });
  stopped->Start();
  // Stopped between Start and the first step, so the timer is still waiting to be picked up. With
  // a start time of 0 it would otherwise fire at once.
  stopped->Stop();
  Step(0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(KVXTimerManagerTest, PausedCountdownKeepsItsTimeAndARearmedTimerRunsAgain) {
  int fired = 0;
  auto countdown = std::make_shared<KVX::KVXCountdownTimer>(1.0f, [&](KVXTimerBase*) { ++fired; });
  countdown->Start();
  Step(0.25f);
  countdown->Pause();
  Step(0.25f);
  // Only the first step counted: 1.0 - 0.25 = 0.75. The step taken while paused left the time
  // alone.
  EXPECT_FLOAT_EQ(countdown->time(), 0.75f);
  countdown->Resume();
  // Three steps of 0.25 use up the remaining 0.75, so the callback runs in the last of them.
  for (int i = 0; i < 3; ++i) Step(0.25f);
  EXPECT_EQ(fired, 1);
  countdown->Start();  // Stop is final for Start
  EXPECT_EQ(countdown->currentState(), KVXTimerBase::States::Stop);
  // Running a finished timer again takes three calls in this order: the state back to NotStarted,
  // a new time, then Start. Start alone leaves the state at Stop, as checked above.
  countdown->SetTimerState(KVXTimerBase::States::NotStarted);
  countdown->SetTime(0.25f);
  countdown->Start();
  Step(0.25f);
  EXPECT_EQ(fired, 2);
}

// A timer re-armed while it waits to leave the manager (seen stopped by one step, dropped by the
// next) joins again rather than being dropped after it has been made to run.
TEST_F(KVXTimerManagerTest, ATimerRearmedWhileItWaitsToLeaveStillFires) {
  struct Case {
    const char* name;
    bool stoppedByHand;  // else it fired
    int stepsBeforeRearm;
    KVXTimerBase::States rearmedAs;  // the state set before Start
  };
  using States = KVXTimerBase::States;
  const Case cases[] = {{"fired, re-armed one step later", false, 1, States::NotStarted},
                        {"fired, re-armed two steps later", false, 2, States::NotStarted},
                        {"stopped, re-armed one step later", true, 1, States::NotStarted},
                        {"stopped, resumed one step later", true, 1, States::Paused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fired = 0;
    auto countdown =
        std::make_shared<KVX::KVXCountdownTimer>(0.25f, [&](KVXTimerBase*) { ++fired; });
    countdown->Start();
    // Leaves 0.15 of the 0.25, so the timer is running in the manager but has not fired.
    Step(0.1f);  // picked up and running
    if (c.stoppedByHand) {
      countdown->Stop();
    } else {
      Step(0.25f);
      ASSERT_EQ(fired, 1);
    }
    // One or two steps place the re-arming at different points of the timer's way out of the
    // manager.
    for (int i = 0; i < c.stepsBeforeRearm; ++i) Step(0.1f);
    // The count is 1 where the timer fired and 0 where it was stopped by hand, so the check below
    // compares against this value.
    const int before = fired;
    countdown->SetTimerState(c.rearmedAs);
    countdown->SetTime(0.25f);
    countdown->Start();
    // The new 0.25 runs out in the third step of 0.1; the fourth shows that it fires only once.
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_EQ(fired, before + 1);
    EXPECT_EQ(countdown->currentState(), KVXTimerBase::States::Stop);
    for (int i = 0; i < 3; ++i) Step(0.1f);  // let it leave before the next case
  }
}

// The infinite target switches off completion but not counting: ten steps of one second still
// bring the time to 10.
TEST_F(KVXTimerManagerTest, CountupWithoutTargetNeverFires) {
  int fired = 0;
  auto countup = std::make_shared<KVX::KVXCountupTimer>(
      KVX::KVXCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f, [&](KVXTimerBase*) { ++fired; });
  countup->Start();
  for (int i = 0; i < 10; ++i) Step(1.0f);
  EXPECT_EQ(fired, 0);
  EXPECT_FLOAT_EQ(countup->time(), 10.0f);
}

// A negative start is treated as zero: with -2.5 the callback already sees a time of 0, not a
// negative one, and the value stays there after the step.
TEST_F(KVXTimerManagerTest, CountdownFromZeroOrLessFiresOnItsFirstAdvanceAtZero) {
  for (float start : {0.0f, -2.5f}) {
    SCOPED_TRACE(start);
    int fired = 0;
    float timeAtCallback = -1.0f;
    auto timer = std::make_shared<KVX::KVXCountdownTimer>(start, [&](KVXTimerBase* t) {
      ++fired;
      timeAtCallback = t->time();
    });
    timer->Start();
    Step(0.125f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(timeAtCallback, 0.0f);
    EXPECT_FLOAT_EQ(timer->time(), 0.0f);
  }
}

// A count of 0 behaves like 1. The second step shows that the timer does not fire again once it is
// done.
TEST_F(KVXTimerManagerTest, FrameCountOfZeroOrOneFiresOnTheFirstAdvance) {
  for (int frames : {0, 1}) {
    SCOPED_TRACE(frames);
    int fired = 0;
    auto timer = std::make_shared<KVX::KVXFrameTimer>(frames, [&](KVXTimerBase*) { ++fired; });
    timer->Start();
    Step(0.125f);
    EXPECT_EQ(fired, 1);
    Step(0.125f);
    EXPECT_EQ(fired, 1);
  }
}

TEST_F(KVXTimerManagerTest, StopAndCallCompleteWithoutACallbackOnlyStops) {
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(5.0f, nullptr);
  timer->Start();
  Step(0.125f);
  EXPECT_NO_THROW(timer->StopAndCallCompleteDelegate());
  EXPECT_EQ(timer->currentState(), KVXTimerBase::States::Stop);
  // The time is taken after the stop, so an unchanged value after one more step proves that the
  // manager no longer advances the timer.
  const float time = timer->time();
  Step(0.125f);
  EXPECT_FLOAT_EQ(timer->time(), time);
}

// A target whose lifetime belongs to the engine: it dies with its scene object, and the callback
// is bound without a separate liveness test.
class TimerTarget : public eng::Behaviour {
 public:
  int fired = 0;
  void OnTimer(KVXTimerBase*) { ++fired; }
};

struct PlainTarget {
  int fired = 0;
  // Lets a plain object be bound by raw pointer: the test obtained from this token travels with
  // the callback and tells whether the object still lives.
  rt::LifeToken life;
  void OnTimer(KVXTimerBase*) { ++fired; }
};

// Each case makes a callback bound to a target and then destroys the target.
struct DeadTarget {
  const char* name;
  // Returns the callback with its target already dead, either destroyed explicitly or released as
  // the function's local pointer goes out of scope.
  std::function<KVXTimerBase::OnTimerCompleteCallback()> make;
};

TEST_F(KVXTimerManagerTest, ATimerWhoseTargetIsDestroyedIsCancelledAndTheOthersStillFire) {
  const DeadTarget cases[] = {
      {"destroyed engine object",
       [] {
         auto* target = eng::SceneObject::Create("Target")->AddComponent<TimerTarget>();
         KVXTimerBase::OnTimerCompleteCallback callback = rt::Bind(target, &TimerTarget::OnTimer);
         eng::DestroyImmediate(target->GetSceneObject());
         return callback;
       }},
      {"expired shared owner",
       [] {
         auto target = std::make_shared<PlainTarget>();
         return KVXTimerBase::OnTimerCompleteCallback::Bind(target, &PlainTarget::OnTimer);
       }},
      {"plain object bound with its liveness",
       [] {
         auto target = std::make_unique<PlainTarget>();
         return KVXTimerBase::OnTimerCompleteCallback(
             rt::Bind(target.get(), &PlainTarget::OnTimer, target->life.AliveTest()));
       }},
  };
  for (const DeadTarget& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    int healthyFired = 0;
    // Firing would call into freed memory or throw out of the manager's step.
    auto dead = std::make_shared<KVX::KVXIntervalTimer>(0.05f, c.make());
    auto healthy =
        std::make_shared<KVX::KVXCountdownTimer>(0.1f, [&](KVXTimerBase*) { ++healthyFired; });
    dead->Start();
    healthy->Start();
    // The first step of 0.1 already passes the dead timer's interval of 0.05. The further steps
    // give both timers time to leave the manager, and would repeat the warning if the dead one
    // were not cancelled.
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_EQ(healthyFired, 1);
    EXPECT_EQ(dead->currentState(), KVXTimerBase::States::Stop);
    EXPECT_TRUE(manager_->managedTimers().empty());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  }
}

TEST_F(KVXTimerManagerTest, AFailingCallbackIsLoggedAndTheLaterTimersStillRun) {
  eng::LogCapture log;
  int failing = 0, later = 0;
  auto thrower = std::make_shared<KVX::KVXIntervalTimer>(0.1f, [&](KVXTimerBase*) {
    ++failing;
    throw rt::InvalidOperationException("callback failed");
  });
  auto healthy = std::make_shared<KVX::KVXIntervalTimer>(0.1f, [&](KVXTimerBase*) { ++later; });
  // Started first so that it is advanced first: its exception must not keep the timer behind it
  // from running in the same step.
  thrower->Start();
  healthy->Start();
  EXPECT_NO_THROW(Step(0.1f));
  EXPECT_NO_THROW(Step(0.1f));
  // Two calls in two steps show that a throw does not cancel an interval timer.
  EXPECT_EQ(failing, 2);
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "callback failed"));
}

TEST_F(KVXTimerManagerTest, AnIntervalTimerStoppedOrPausedInItsOwnCallbackStopsAtOnce) {
  struct Case {
    const char* name;
    void (KVXTimerBase::*halt)();
    KVXTimerBase::States after;
  };
  const Case cases[] = {
      {"stopped", &KVXTimerBase::Stop, KVXTimerBase::States::Stop},
      {"paused", &KVXTimerBase::Pause, KVXTimerBase::States::Paused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fired = 0;
    // One frame's interval: the capped 0.2 s step holds twelve of them.
    auto timer = std::make_shared<KVX::KVXIntervalTimer>(1.0f / 60.0f, [&](KVXTimerBase* t) {
      ++fired;
      (t->*c.halt)();
    });
    timer->Start();
    Step(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->currentState(), c.after);
    // A second step makes sure the halt lasts, and that the intervals left over from the first
    // step are not made up for.
    Step(0.2f);
    EXPECT_EQ(fired, 1);
  }
}

// What a callback may destroy: the object carrying the timer manager, or the owner that held
// its own timer.
TEST_F(KVXTimerManagerTest, ACallbackMayDestroyTheManagersOwnerOrItsOwnTimer) {
  struct Owner {
    std::shared_ptr<KVXTimerBase> timer;
  };
  struct Case {
    const char* name;
    bool interval;
    bool destroyManager;
    int expectedLater;
  };
  const Case cases[] = {
      // The manager's step ends with the manager: the timers after it are not advanced.
      {"countdown destroys the manager", false, true, 0},
      {"interval destroys the manager", true, true, 0},
      // A released timer finishes its step; the manager goes on.
      {"countdown releases its owner", false, false, 1},
      {"interval releases its owner", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have destroyed the manager, which leaves manager_ dangling.
    Renew();
    int fired = 0, later = 0;
    auto owner = std::make_unique<Owner>();
    KVXTimerBase::OnTimerCompleteCallback callback([&](KVXTimerBase*) {
      ++fired;
      if (c.destroyManager) {
        eng::DestroyImmediate(manager_->GetSceneObject());
      } else {
        // Drops the test's own hold on the timer while that timer is still inside its callback.
        owner.reset();
      }
    });
    if (c.interval) {
      // With 0.15 a step of 0.2 holds one firing, the next being due at 0.3, so both kinds of
      // timer are expected to fire once.
      owner->timer = std::make_shared<KVX::KVXIntervalTimer>(0.15f, callback);
    } else {
      owner->timer = std::make_shared<KVX::KVXCountdownTimer>(0.1f, callback);
    }
    owner->timer->Start();
    // Started after the owner's timer, so whether it still fires tells if the step went on past
    // the callback.
    manager_->StartCountdownTimer(0.1f, [&](KVXTimerBase*) { ++later; });
    Step(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(later, c.expectedLater);
    owner.reset();
  }
}

}  // namespace
