#include "engine/tasks/lazy_sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "testing/frame_driver.h"

namespace lazy_sequence_test {

using eng::task::LazySequence;
using testing_support::FrameDriver;

// Each value is the frame step at the pull that produced it; the body counts its resumes.
LazySequence<float> FrameSteps(int count, int* bodyRuns) {
  for (int i = 0; i < count; ++i) {
    ++*bodyRuns;
    co_yield eng::Time::DeltaTime();
  }
}

TEST(LazySequenceTest, EachValueIsMadeAtItsPullAndReadsThatFramesStep) {
  FrameDriver driver;
  int bodyRuns = 0;
  LazySequence<float> steps = FrameSteps(3, &bodyRuns);
  EXPECT_EQ(bodyRuns, 0) << "nothing runs before the first pull";
  std::vector<float> seen;
  for (double dt : {0.01, 0.05, 0.02}) {
    driver.TickWith(dt);
    ASSERT_TRUE(steps.MoveNext());
    seen.push_back(steps.Current());
  }
  EXPECT_EQ(bodyRuns, 3);
  EXPECT_FALSE(steps.MoveNext());
  EXPECT_TRUE(steps.IsEnded());
  EXPECT_FALSE(steps.MoveNext()) << "pulling an ended sequence stays false";
  EXPECT_EQ(seen, (std::vector<float>{0.01f, 0.05f, 0.02f}));
}

eng::task::Task<void> PullOnePerFrame(LazySequence<float> values, std::vector<float>* seen) {
  for (float v : values) {
    seen->push_back(v);
    co_await eng::task::NextFrame();
  }
}

TEST(LazySequenceTest, AConsumerAwaitingFramesBetweenPullsSeesEachFramesStepAndTimeScale) {
  FrameDriver driver;
  int bodyRuns = 0;
  std::vector<float> seen;
  driver.TickWith(0.1);
  eng::task::Task<void> consumer = PullOnePerFrame(FrameSteps(4, &bodyRuns), &seen);
  driver.TickWith(0.2);
  eng::Time::SetTimeScale(0.0f);
  driver.TickWith(0.2);
  eng::Time::SetTimeScale(1.0f);
  driver.TickWith(0.05);
  driver.Tick(2);
  EXPECT_TRUE(consumer.IsCompleted());
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[0], 0.1f);
  EXPECT_FLOAT_EQ(seen[1], 0.2f);
  EXPECT_FLOAT_EQ(seen[2], 0.0f) << "a frozen frame has no step";
  EXPECT_FLOAT_EQ(seen[3], 0.05f);
}

LazySequence<int> FailsAtThird() {
  co_yield 1;
  co_yield 2;
  throw std::runtime_error("third");
}

TEST(LazySequenceTest, AFailureReachesThePullThatRaisedItAndEndsTheSequence) {
  LazySequence<int> values = FailsAtThird();
  ASSERT_TRUE(values.MoveNext());
  EXPECT_EQ(values.Current(), 1);
  ASSERT_TRUE(values.MoveNext());
  EXPECT_EQ(values.Current(), 2);
  EXPECT_THROW(values.MoveNext(), std::runtime_error);
  EXPECT_TRUE(values.IsEnded());
  EXPECT_FALSE(values.MoveNext()) << "raised once";
}

struct Probe {
  explicit Probe(int* destroyed) : destroyed(destroyed) {}
  Probe(const Probe&) = delete;
  ~Probe() { ++*destroyed; }
  int* destroyed;
};

LazySequence<int> Endless(int* destroyed, int* after) {
  Probe probe(destroyed);
  for (int i = 0;; ++i) {
    co_yield i;
    ++*after;
  }
}

TEST(LazySequenceTest, DroppingAnUnfinishedSequenceFreesItsBodyAndRunsNoMore) {
  int destroyed = 0;
  int after = 0;
  {
    LazySequence<int> values = Endless(&destroyed, &after);
    ASSERT_TRUE(values.MoveNext());
    LazySequence<int> moved = std::move(values);
    EXPECT_TRUE(values.IsEnded()) << "a moved-from sequence is empty";
    ASSERT_TRUE(moved.MoveNext());
    EXPECT_EQ(moved.Current(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(after, 1);
  { LazySequence<int> never = Endless(&destroyed, &after); }
  EXPECT_EQ(destroyed, 1) << "a body never started made no locals";
}

}  // namespace lazy_sequence_test
