#include "engine/tasks/frame_waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/frame_scheduler.h"
#include "engine/tasks/tests/task_test_support.h"

namespace {

using eng::Engine;
using eng::FramePhase;
using eng::Time;
using eng::task::CancellationTokenSource;
using eng::task::DelayType;
using eng::task::Task;
using task_test_support::TicksWith;
using testing_support::FrameDriver;

struct FrameProbe {
  explicit FrameProbe(int* destroyed) : destroyed(destroyed) {}
  FrameProbe(const FrameProbe&) = delete;
  ~FrameProbe() { ++*destroyed; }
  int* destroyed;
};

Task<void> AwaitFrames(int frames, int* resumed_frame) {
  co_await eng::task::DelayFrame(frames);
  *resumed_frame = Time::FrameCount();
}

Task<void> AwaitNextFrames(int count, std::vector<int>* frames) {
  for (int i = 0; i < count; ++i) {
    co_await eng::task::NextFrame();
    frames->push_back(Time::FrameCount());
  }
}

Task<void> WalkPhases(std::vector<std::string>* trace) {
  co_await eng::task::Yield(FramePhase::LateUpdate);
  trace->push_back("LateUpdate " + std::to_string(Time::FrameCount()));
  co_await eng::task::Yield(FramePhase::EndOfFrame);
  trace->push_back("EndOfFrame " + std::to_string(Time::FrameCount()));
  co_await eng::task::Yield(FramePhase::EarlyUpdate);
  trace->push_back("EarlyUpdate " + std::to_string(Time::FrameCount()));
  co_await eng::task::Yield(FramePhase::EarlyUpdate);
  trace->push_back("EarlyUpdate " + std::to_string(Time::FrameCount()));
  co_await eng::task::WaitForEndOfFrame();
  trace->push_back("EndOfFrame " + std::to_string(Time::FrameCount()));
}

Task<std::string> DelayOutcome(Task<void> wait) {
  try {
    co_await wait;
  } catch (const rt::OperationCanceledException&) {
    co_return "canceled";
  }
  co_return "done";
}

Task<void> DelayWithProbe(double seconds, int* destroyed, bool* resumed) {
  FrameProbe probe(destroyed);
  co_await eng::task::Delay(seconds);
  *resumed = true;
}

TEST(FrameWaitsTest, TwoFramesStartedInTheFirstFrameEndInTheThird) {
  FrameDriver time;
  Task<void> task;
  int resumed_frame = -1;
  Engine::AddPhaseCallback(FramePhase::Update, [&] {
    if (Time::FrameCount() == 1) task = AwaitFrames(2, &resumed_frame);
  });
  time.TickWith(0.1);
  time.TickWith(0.1);
  EXPECT_FALSE(task.IsCompleted());
  time.TickWith(0.1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(resumed_frame, 3);
}

TEST(FrameWaitsTest, NextFrameNeverEndsInTheFrameItWasAskedIn) {
  FrameDriver time;
  std::vector<int> frames;
  Task<void> inside;
  std::vector<int> inside_frames;
  Engine::AddPhaseCallback(FramePhase::EarlyUpdate, [&] {
    // Asked before the TaskUpdate phase of frame 1: still the next frame.
    if (Time::FrameCount() == 1) inside = AwaitNextFrames(1, &inside_frames);
  });
  auto outside = AwaitNextFrames(2, &frames);
  TicksWith(time, 3, 0.1);
  EXPECT_EQ(frames, (std::vector<int>{1, 2}));
  EXPECT_EQ(inside_frames, std::vector<int>{2});
}

TEST(FrameWaitsTest, YieldResumesAtTheNextRunOfItsPhase) {
  FrameDriver time;
  std::vector<std::string> trace;
  auto task = WalkPhases(&trace);
  TicksWith(time, 3, 0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"LateUpdate 1", "EndOfFrame 1", "EarlyUpdate 2",
                                             "EarlyUpdate 3", "EndOfFrame 3"}));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(FrameWaitsTest, DelaysCountScaledUnscaledOrRealTime) {
  struct Case {
    const char* name;
    DelayType type;
    float time_scale;
    double real_dt;
    int ticks_to_end;
  };
  // A 1 s delay: scaled time at half speed needs 2 s of frames, the others 1 s.
  const Case cases[] = {
      {"scaled", DelayType::DeltaTime, 0.5f, 0.25, 8},
      {"unscaled", DelayType::UnscaledDeltaTime, 0.5f, 0.25, 4},
      {"realtime", DelayType::Realtime, 0.5f, 0.25, 4},
      {"scaled, normal speed", DelayType::DeltaTime, 1.0f, 0.125, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::StaticReset::ResetAll();
    FrameDriver time;
    Time::SetTimeScale(c.time_scale);
    auto delay = eng::task::Delay(1.0, c.type);
    TicksWith(time, c.ticks_to_end - 1, c.real_dt);
    EXPECT_FALSE(delay.IsCompleted());
    time.TickWith(c.real_dt);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
  }
}

TEST(FrameWaitsTest, DelayDoesNotCountTheFrameItStartedIn) {
  FrameDriver time;
  Task<void> delay;
  Engine::AddPhaseCallback(FramePhase::Update, [&] {
    if (Time::FrameCount() == 1) delay = eng::task::Delay(0.25, DelayType::UnscaledDeltaTime);
  });
  time.TickWith(0.25);
  EXPECT_FALSE(delay.IsCompleted());
  time.TickWith(0.25);
  EXPECT_TRUE(delay.IsCompleted());
}

TEST(FrameWaitsTest, MillisecondDelaysCountWholeMillisecondsOfFrameTime) {
  struct Case {
    const char* name;
    int milliseconds;
    DelayType type;
    float frame_seconds;
    int ticks_to_end;
  };
  // 0.03 s is stored as 0.0299999993 s: ten such frames are 300 ms, not a hair short of it.
  const Case cases[] = {
      {"float-short frames reach the round delay", 300, DelayType::DeltaTime, 0.03f, 10},
      {"one millisecond more needs another frame", 301, DelayType::DeltaTime, 0.03f, 11},
      {"tenths of a second", 1500, DelayType::UnscaledDeltaTime, 0.1f, 15},
      {"zero ends in the next frame", 0, DelayType::DeltaTime, 0.2f, 1},
      {"negative ends in the next frame", -5, DelayType::DeltaTime, 0.2f, 1},
      {"realtime", 300, DelayType::Realtime, 0.03f, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::StaticReset::ResetAll();
    FrameDriver time;
    auto delay = eng::task::DelayMs(c.milliseconds, c.type);
    TicksWith(time, c.ticks_to_end - 1, c.frame_seconds);
    EXPECT_FALSE(delay.IsCompleted());
    time.TickWith(c.frame_seconds);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
  }
}

TEST(FrameWaitsTest, MillisecondDelayFollowsTheTimeScaleAndItsToken) {
  FrameDriver time;
  Time::SetTimeScale(0);
  auto scaled = eng::task::DelayMs(300);
  CancellationTokenSource source;
  auto canceled =
      DelayOutcome(eng::task::DelayMs(10000, DelayType::UnscaledDeltaTime, source.Token()));
  TicksWith(time, 5, 0.1);
  EXPECT_FALSE(scaled.IsCompleted());
  source.Cancel();
  time.TickWith(0.1);
  EXPECT_EQ(canceled.GetResult(), "canceled");
  Time::SetTimeScale(1);
  TicksWith(time, 2, 0.1);
  EXPECT_FALSE(scaled.IsCompleted());
  time.TickWith(0.1);
  EXPECT_TRUE(scaled.IsCompletedSuccessfully());
}

TEST(FrameWaitsTest, ScaledDelayStandsStillAtTimeScaleZero) {
  FrameDriver time;
  Time::SetTimeScale(0);
  auto scaled = eng::task::Delay(0.5);
  auto unscaled = eng::task::Delay(0.5, DelayType::UnscaledDeltaTime);
  TicksWith(time, 10, 0.1);
  EXPECT_FALSE(scaled.IsCompleted());
  EXPECT_TRUE(unscaled.IsCompleted());
  Time::SetTimeScale(1);
  TicksWith(time, 5, 0.1);
  EXPECT_TRUE(scaled.IsCompleted());
}

TEST(FrameWaitsTest, WaitUntilPollsOncePerFrameStartingWithTheNext) {
  FrameDriver time;
  int calls = 0;
  bool ready = false;
  auto until = eng::task::WaitUntil([&] {
    ++calls;
    return ready;
  });
  int while_calls = 0;
  auto while_busy = eng::task::WaitWhile([&] {
    ++while_calls;
    return !ready;
  });
  EXPECT_EQ(calls, 0);
  TicksWith(time, 2, 0.1);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(until.IsCompleted());
  ready = true;
  time.TickWith(0.1);
  EXPECT_TRUE(until.IsCompleted());
  EXPECT_TRUE(while_busy.IsCompleted());
  TicksWith(time, 2, 0.1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(while_calls, 3);
}

TEST(FrameWaitsTest, ThrowingPredicateFaultsTheWait) {
  FrameDriver time;
  auto wait = eng::task::WaitUntil([]() -> bool { throw rt::FormatException("bad"); });
  time.TickWith(0.1);
  EXPECT_TRUE(wait.IsFaulted());
  EXPECT_THROW(wait.GetResult(), rt::FormatException);
}

TEST(FrameWaitsTest, CancelingATokenEndsEveryWaitOnItWithCancellation) {
  FrameDriver time;
  CancellationTokenSource source;
  auto token = source.Token();
  auto delay = DelayOutcome(eng::task::Delay(10.0, token));
  auto frames = DelayOutcome(eng::task::DelayFrame(100, FramePhase::TaskUpdate, token));
  auto until = DelayOutcome(eng::task::WaitUntil([] { return false; }, token));
  auto end_of_frame = DelayOutcome(eng::task::WaitForEndOfFrame(token));
  auto other = DelayOutcome(eng::task::Delay(10.0));
  time.TickWith(0.1);
  EXPECT_EQ(end_of_frame.GetResult(), "done");
  source.Cancel();
  time.TickWith(0.1);
  for (auto* task : {&delay, &frames, &until}) {
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->GetResult(), "canceled");
  }
  EXPECT_FALSE(other.IsCompleted());
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 1u);
}

TEST(FrameWaitsTest, AlreadyCanceledTokenEndsTheWaitAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  auto wait = eng::task::Delay(1.0, source.Token());
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 0u);
}

TEST(FrameWaitsTest, ResetDropsPendingWaitsAndTheirCoroutines) {
  FrameDriver time;
  int destroyed = 0;
  bool resumed = false;
  auto task = DelayWithProbe(100.0, &destroyed, &resumed);
  time.TickWith(0.1);
  EXPECT_EQ(destroyed, 0);
  rt::StaticReset::ResetAll();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 0u);

  // The scheduler hooks the reset engine again.
  FrameDriver again;
  auto next = eng::task::NextFrame();
  again.TickWith(0.1);
  EXPECT_TRUE(next.IsCompleted());
}

TEST(FrameWaitsTest, WaitsOfAWorldThatWasResetAreDroppedAtNextUse) {
  FrameDriver time;
  int destroyed = 0;
  bool resumed = false;
  auto old_world = DelayWithProbe(0.05, &destroyed, &resumed);
  Engine::ResetWorld();
  auto next = eng::task::NextFrame();
  EXPECT_EQ(destroyed, 1);
  time.Tick();
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(next.IsCompleted());
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 0u);
}

// A posted call runs once, at the next run of its phase; one posted while the phase runs
// waits for the next frame; a throw is logged; a reset drops what is still waiting.
TEST(FrameSchedulerPostTest, RunsOnceAtTheNextRunOfItsPhase) {
  FrameDriver driver;
  eng::LogCapture log;
  std::vector<std::string> trace;
  auto note = [&trace](std::string what) {
    trace.push_back(what + "@" + std::to_string(Time::FrameCount()) + ":" +
                    eng::FramePhaseName(Engine::CurrentPhase()));
  };
  eng::task::FrameScheduler::Post(FramePhase::LateUpdate, [&] {
    note("late");
    eng::task::FrameScheduler::Post(FramePhase::LateUpdate, [&] { note("again"); });
    throw rt::FormatException("posted call broke");
  });
  driver.Tick(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"late@1:LateUpdate", "again@2:LateUpdate"}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "posted call broke"));
  bool ran = false;
  eng::task::FrameScheduler::Post(FramePhase::Update, [&ran] { ran = true; });
  rt::StaticReset::ResetAll();
  FrameDriver fresh;
  fresh.Tick(2);
  EXPECT_FALSE(ran);
}

}  // namespace
