#include "engine/tasks/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tasks/frame_scheduler.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/tests/task_test_support.h"

namespace {

using eng::SceneObject;
using eng::task::Routine;
using eng::task::Task;
using eng::task::TaskCompletionSource;
using task_test_support::TicksWith;
using testing_support::FrameDriver;

class Owner : public eng::Behaviour {};

// What the routines did; kept outside the owner, whose memory goes with it.
struct Trace {
  int steps = 0;
  int predicate_calls = 0;
  int frames_destroyed = 0;
};

struct FrameProbe {
  explicit FrameProbe(Trace* trace) : trace(trace) {}
  FrameProbe(const FrameProbe&) = delete;
  ~FrameProbe() { ++trace->frames_destroyed; }
  Trace* trace;
};

Task<void> StepEachFrame(Trace* trace, int frames) {
  FrameProbe probe(trace);
  for (int i = 0; i < frames; ++i) {
    co_await eng::task::NextFrame();
    ++trace->steps;
  }
}

Task<void> ChildDelays(Trace* trace) {
  FrameProbe probe(trace);
  co_await eng::task::Delay(0.25);
  ++trace->steps;
  co_await eng::task::Delay(10.0);
  ++trace->steps;
}

Task<void> ParentOfChild(Trace* trace) {
  FrameProbe probe(trace);
  co_await ChildDelays(trace);
  ++trace->steps;
}

Task<void> WaitForever(Trace* trace) {
  FrameProbe probe(trace);
  co_await eng::task::WaitUntil([trace] {
    ++trace->predicate_calls;
    return false;
  });
}

Task<void> AwaitGate(Trace* trace, Task<void> gate) {
  FrameProbe probe(trace);
  co_await gate;
  ++trace->steps;
}

Task<void> ReleaseThenWait(Trace* trace, TaskCompletionSource<void> release) {
  co_await eng::task::NextFrame();
  release.SetResult();  // resumes an outside coroutine from inside this routine
  co_await eng::task::NextFrame();
  ++trace->steps;
}

Task<void> OutsideWaiter(Task<void> released, int* outside_steps) {
  co_await released;
  co_await eng::task::Delay(0.25);
  ++*outside_steps;
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : object(SceneObject::Create("Owner")), owner(object->AddComponent<Owner>()) {}

  template <class F>
  Routine Start(F start) {
    return eng::task::StartRoutine(owner, start);
  }
  Routine StartSteps(int frames) {
    Trace* t = &trace;
    return Start([t, frames] { return StepEachFrame(t, frames); });
  }

  FrameDriver time;
  Trace trace;
  SceneObject* object;
  Owner* owner;
};

TEST_F(RoutineTest, RunsWhileItsOwnerLivesAndDisablingDoesNotStopIt) {
  auto routine = StartSteps(3);
  EXPECT_TRUE(routine.IsRunning());
  owner->SetEnabled(false);
  TicksWith(time, 3, 0.1);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(routine.AsTask().IsCompletedSuccessfully());
  EXPECT_EQ(trace.frames_destroyed, 1);
}

TEST_F(RoutineTest, OwnerDestroyedMidwayNeverResumes) {
  auto routine = StartSteps(10);
  TicksWith(time, 2, 0.1);
  ASSERT_EQ(trace.steps, 2);
  eng::Destroy(object);  // at the end of the next frame, which still runs the routine
  time.TickWith(0.1);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_FALSE(routine.IsRunning());
  TicksWith(time, 3, 0.1);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_EQ(trace.frames_destroyed, 1);
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 0u);
  EXPECT_TRUE(routine.AsTask().IsCanceled());
}

TEST_F(RoutineTest, DeactivatedOwnerDropsNestedCoroutinesForGood) {
  Trace* t = &trace;
  auto routine = Start([t] { return ParentOfChild(t); });
  TicksWith(time, 3, 0.1);  // the first delay ends
  ASSERT_EQ(trace.steps, 1);
  object->SetActive(false);
  time.TickWith(0.1);
  EXPECT_EQ(trace.frames_destroyed, 2);  // child and parent
  object->SetActive(true);
  TicksWith(time, 200, 0.1);
  EXPECT_EQ(trace.steps, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, DestroyedOwnersWaitPredicateIsNotCalledAgain) {
  Trace* t = &trace;
  auto routine = Start([t] { return WaitForever(t); });
  TicksWith(time, 2, 0.1);
  EXPECT_EQ(trace.predicate_calls, 2);
  eng::DestroyImmediate(object);
  TicksWith(time, 2, 0.1);
  EXPECT_EQ(trace.predicate_calls, 2);
  EXPECT_EQ(trace.frames_destroyed, 1);
}

TEST_F(RoutineTest, StopDropsTheRoutineAtOnceAndLeavesOthersRunning) {
  auto stopped = StartSteps(10);
  auto other = StartSteps(10);
  time.TickWith(0.1);
  eng::task::StopRoutine(stopped);
  EXPECT_EQ(trace.frames_destroyed, 1);
  EXPECT_FALSE(stopped.IsRunning());
  EXPECT_TRUE(other.IsRunning());
  TicksWith(time, 2, 0.1);
  EXPECT_EQ(trace.steps, 2 + 2);  // both in frame 1, then only the other

  eng::task::StopAllRoutines(owner);
  EXPECT_EQ(trace.frames_destroyed, 2);
  EXPECT_FALSE(other.IsRunning());
}

TEST_F(RoutineTest, WaitOnACompletionSourceIsDroppedWhenItWouldResume) {
  TaskCompletionSource<void> gate;
  Trace* t = &trace;
  auto gate_task = gate.Task();
  auto routine = Start([t, gate_task] { return AwaitGate(t, gate_task); });
  eng::task::StopRoutine(routine);
  EXPECT_EQ(trace.frames_destroyed, 0);  // still held by the source
  gate.SetResult();
  EXPECT_EQ(trace.steps, 0);
  EXPECT_EQ(trace.frames_destroyed, 1);
}

TEST_F(RoutineTest, CoroutinesItResumesStayTheirOwn) {
  TaskCompletionSource<void> release;
  int outside_steps = 0;
  auto outside = OutsideWaiter(release.Task(), &outside_steps);
  Trace* t = &trace;
  auto routine = Start([t, release] { return ReleaseThenWait(t, release); });
  time.TickWith(0.1);  // the routine releases the outside coroutine, which starts a delay
  ASSERT_TRUE(release.IsCompleted());
  eng::DestroyImmediate(object);
  TicksWith(time, 4, 0.1);
  EXPECT_EQ(trace.steps, 0);
  EXPECT_EQ(outside_steps, 1);
  EXPECT_TRUE(outside.IsCompletedSuccessfully());
}

TEST_F(RoutineTest, InactiveOwnerCannotStartOne) {
  eng::LogCapture log;
  object->SetActive(false);
  bool called = false;
  auto routine = Start([&called] {
    called = true;
    return Task<void>::CompletedTask();
  });
  EXPECT_FALSE(called);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is inactive"));
}

TEST_F(RoutineTest, FailureInsideARoutineIsLogged) {
  eng::LogCapture log;
  auto routine =
      Start([] { return Task<void>::FromException(rt::FormatException("routine broke")); });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "routine broke"));
}

TEST_F(RoutineTest, DestroyTokenIsCanceledOnceTheOwnerIsGone) {
  eng::ObjPtr<Owner> handle(owner);
  auto token = eng::task::GetCancellationTokenOnDestroy(owner);
  EXPECT_TRUE(token == eng::task::GetCancellationTokenOnDestroy(owner));
  auto delay = eng::task::Delay(100.0, token);
  time.TickWith(0.1);
  EXPECT_FALSE(token.IsCancellationRequested());
  eng::DestroyImmediate(owner);
  time.TickWith(0.1);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(delay.IsCanceled());
  EXPECT_TRUE(eng::task::GetCancellationTokenOnDestroy(handle.Get()).IsCancellationRequested());
}

TEST_F(RoutineTest, DestroyTokensDoNotOutliveTheirWorld) {
  auto old_token = eng::task::GetCancellationTokenOnDestroy(owner);
  eng::Engine::ResetWorld();
  auto* fresh = SceneObject::Create("Fresh")->AddComponent<Owner>();
  auto token = eng::task::GetCancellationTokenOnDestroy(fresh);
  EXPECT_FALSE(token == old_token);
  eng::DestroyImmediate(fresh);
  time.Tick();
  EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
