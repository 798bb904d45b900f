#include "engine/tasks/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/task_completion_source.h"

namespace {

using eng::task::Task;
using eng::task::TaskCompletionSource;
using eng::task::TaskStatus;

// Counts its destructions, to see a coroutine frame go away.
struct FrameProbe {
  explicit FrameProbe(int* destroyed) : destroyed(destroyed) {}
  FrameProbe(const FrameProbe&) = delete;
  ~FrameProbe() { ++*destroyed; }
  int* destroyed;
};

Task<int> AwaitValue(Task<int> inner, std::vector<std::string>* trace, std::string name) {
  trace->push_back(name + " start");
  int value = co_await inner;
  trace->push_back(name + " got " + std::to_string(value));
  co_return value + 1;
}

Task<void> Throws(Task<void> gate, std::string message) {
  co_await gate;
  throw rt::InvalidOperationException(message);
}

Task<int> Middle(Task<void> gate, std::string message) {
  co_await Throws(gate, message);
  co_return 1;  // never reached
}

Task<std::string> Outer(Task<void> gate) {
  try {
    co_await Middle(gate, "deep failure");
  } catch (const rt::InvalidOperationException& failure) {
    co_return "caught: " + failure.Message();
  }
  co_return "no failure";
}

Task<void> WaitWithProbe(Task<void> gate, int* destroyed, bool* resumed) {
  FrameProbe probe(destroyed);
  co_await gate;
  *resumed = true;
}

Task<int> Synchronous(int value) {
  co_return value * 2;
}

TEST(TaskTest, RunsEagerlyUntilItsFirstSuspension) {
  std::vector<std::string> trace;
  TaskCompletionSource<int> source;
  auto task = AwaitValue(source.Task(), &trace, "a");
  EXPECT_EQ(trace, std::vector<std::string>{"a start"});
  EXPECT_EQ(task.Status(), TaskStatus::Pending);

  auto done = Synchronous(21);
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_EQ(done.GetResult(), 42);
}

TEST(TaskTest, CompletionSourceResumesEveryAwaiterInlineInOrder) {
  std::vector<std::string> trace;
  TaskCompletionSource<int> source;
  auto first = AwaitValue(source.Task(), &trace, "first");
  auto second = AwaitValue(source.Task(), &trace, "second");
  trace.push_back("before set");
  EXPECT_TRUE(source.TrySetResult(5));
  trace.push_back("after set");

  EXPECT_EQ(trace, (std::vector<std::string>{"first start", "second start", "before set",
                                             "first got 5", "second got 5", "after set"}));
  EXPECT_EQ(first.GetResult(), 6);
  EXPECT_EQ(second.GetResult(), 6);
  EXPECT_FALSE(source.TrySetResult(7));
  EXPECT_THROW(source.SetResult(7), rt::InvalidOperationException);
  // A late awaiter of the completed task continues at once.
  auto late = AwaitValue(source.Task(), &trace, "late");
  EXPECT_EQ(late.GetResult(), 6);
}

TEST(TaskTest, ExceptionsTravelThroughChainsOfAwaits) {
  TaskCompletionSource<void> gate;
  auto outer = Outer(gate.Task());
  auto direct = Middle(gate.Task(), "direct");
  EXPECT_FALSE(outer.IsCompleted());
  gate.SetResult();
  EXPECT_EQ(outer.GetResult(), "caught: deep failure");
  EXPECT_TRUE(direct.IsFaulted());
  EXPECT_THROW(direct.GetResult(), rt::InvalidOperationException);
}

TEST(TaskTest, CancellationLeavesTheTaskCanceledNotFaulted) {
  TaskCompletionSource<void> gate;
  auto chained = Middle(gate.Task(), "unused");
  gate.TrySetCanceled();
  EXPECT_TRUE(chained.IsCanceled());
  EXPECT_FALSE(chained.IsFaulted());
  EXPECT_THROW(chained.GetResult(), rt::OperationCanceledException);

  // A kind derived from the cancellation kind counts as cancellation too.
  struct TaskCanceled : rt::OperationCanceledException {
    using OperationCanceledException::OperationCanceledException;
  };
  auto derived = Task<int>::FromException(TaskCanceled("gone"));
  EXPECT_TRUE(derived.IsCanceled());
}

TEST(TaskTest, FactoriesAndDefaultTasks) {
  EXPECT_EQ(Task<int>::FromResult(3).GetResult(), 3);
  EXPECT_EQ(eng::task::FromResult(std::string("x")).GetResult(), "x");
  EXPECT_TRUE(Task<void>::CompletedTask().IsCompletedSuccessfully());
  EXPECT_TRUE(Task<void>::FromCanceled().IsCanceled());
  auto faulted = Task<void>::FromException(rt::FormatException("bad"));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.GetResult(), rt::FormatException);

  Task<int> empty;
  EXPECT_TRUE(empty.IsCompletedSuccessfully());
  EXPECT_EQ(empty.GetResult(), 0);
  // A source dropped without an outcome leaves its task canceled.
  Task<void> abandoned = TaskCompletionSource<void>().Task();
  EXPECT_TRUE(abandoned.IsCanceled());
}

TEST(TaskTest, PendingResultIsAnError) {
  TaskCompletionSource<int> source;
  auto task = source.Task();
  EXPECT_THROW(task.GetResult(), rt::InvalidOperationException);
}

TEST(TaskTest, DroppingTheLastSourceDestroysWaitingCoroutinesWithoutResuming) {
  int destroyed = 0;
  bool resumed = false;
  Task<void> waiting;
  {
    TaskCompletionSource<void> source;
    waiting = WaitWithProbe(source.Task(), &destroyed, &resumed);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(waiting.IsCanceled());
}

TEST(TaskTest, UnawaitedPendingTaskCanBeDroppedBeforeAndAfterItsSource) {
  int destroyed = 0;
  bool resumed = false;
  TaskCompletionSource<void> source;
  { auto dropped = WaitWithProbe(source.Task(), &destroyed, &resumed); }
  EXPECT_EQ(destroyed, 0);  // still running: dropping the handle does not stop it
  source.SetResult();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(destroyed, 1);
}

TEST(TaskTest, MoveOnlyResultsReachTheirAwaiter) {
  TaskCompletionSource<std::unique_ptr<int>> source;
  auto task = source.Task();
  source.SetResult(std::make_unique<int>(9));
  EXPECT_EQ(*task.GetResult(), 9);
}

}  // namespace
