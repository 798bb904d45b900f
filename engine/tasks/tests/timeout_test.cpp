#include "engine/tasks/timeout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_scheduler.h"
#include "engine/tasks/tests/task_test_support.h"

namespace {

using eng::task::CancellationTokenSource;
using eng::task::Task;
using eng::task::TaskCompletionSource;
using task_test_support::TicksWith;
using testing_support::FrameDriver;

TEST(TimeoutTest, DelayEndingFirstRaisesTimeout) {
  FrameDriver time;
  TaskCompletionSource<int> never;
  auto bounded = eng::task::Timeout(never.Task(), 1.0);
  TicksWith(time, 3, 0.25);
  EXPECT_FALSE(bounded.IsCompleted());
  time.TickWith(0.25);
  ASSERT_TRUE(bounded.IsFaulted());
  try {
    bounded.GetResult();
    FAIL() << "no timeout";
  } catch (const rt::TimeoutException& failure) {
    EXPECT_EQ(failure.ToString(), "System.TimeoutException: The operation has timed out.");
  }
  // The task underneath runs on; its late result changes nothing.
  never.SetResult(3);
  EXPECT_TRUE(bounded.IsFaulted());
}

TEST(TimeoutTest, TaskEndingFirstGivesItsOutcomeAndRetiresTheDelay) {
  FrameDriver time;
  TaskCompletionSource<int> value;
  auto bounded = eng::task::Timeout(value.Task(), 1.0);
  time.TickWith(0.25);
  value.SetResult(8);
  EXPECT_EQ(bounded.GetResult(), 8);
  time.TickWith(0.25);
  EXPECT_EQ(eng::task::FrameScheduler::PendingCount(), 0u);

  TaskCompletionSource<void> failing;
  auto failed = eng::task::Timeout(failing.Task(), 1.0);
  failing.SetException(rt::FormatException("bad"));
  EXPECT_THROW(failed.GetResult(), rt::FormatException);
}

TEST(TimeoutTest, QuietFormTellsWhetherTheDelayWon) {
  FrameDriver time;
  TaskCompletionSource<void> never;
  auto timed_out = eng::task::TimeoutWithoutException(never.Task(), 0.5);
  TaskCompletionSource<void> quick;
  auto in_time = eng::task::TimeoutWithoutException(quick.Task(), 0.5);
  quick.SetResult();
  TicksWith(time, 2, 0.25);
  EXPECT_TRUE(timed_out.GetResult());
  EXPECT_FALSE(in_time.GetResult());
}

TEST(AttachExternalCancellationTest, CancelsAtOnceOrPassesTheOutcomeThrough) {
  CancellationTokenSource source;
  TaskCompletionSource<std::string> slow;
  auto attached = eng::task::AttachExternalCancellation(slow.Task(), source.Token());
  source.Cancel();
  EXPECT_TRUE(attached.IsCanceled());
  slow.SetResult("late");
  EXPECT_TRUE(attached.IsCanceled());

  CancellationTokenSource unused;
  TaskCompletionSource<std::string> fast;
  auto passed = eng::task::AttachExternalCancellation(fast.Task(), unused.Token());
  fast.SetResult("ok");
  unused.Cancel();
  EXPECT_EQ(passed.GetResult(), "ok");

  auto already =
      eng::task::AttachExternalCancellation(TaskCompletionSource<int>().Task(), source.Token());
  EXPECT_TRUE(already.IsCanceled());
}

Task<void> HandleAsync(Task<void> popup_closed, bool* completed) {
  co_await popup_closed;
  *completed = true;
}

// An event handler's shape: the work tied to the event's token, cancellation turned into a
// quiet end, nobody awaiting it.
void Handle(Task<void> popup_closed, CancellationTokenSource event_source, bool* completed) {
  eng::task::Forget(eng::task::SuppressCancellationThrow(eng::task::AttachExternalCancellation(
      HandleAsync(std::move(popup_closed), completed), event_source.Token())));
}

TEST(AttachExternalCancellationTest, CanceledHandlerEndsQuietlyAtOnce) {
  eng::LogCapture log;
  TaskCompletionSource<void> popup;
  CancellationTokenSource event_source;
  bool completed = false;
  Handle(popup.Task(), event_source, &completed);
  event_source.Cancel();
  popup.SetResult();  // the work itself was not canceled and still ends
  EXPECT_TRUE(completed);
  EXPECT_EQ(log.Entries().size(), 0u);

  TaskCompletionSource<void> failing_popup;
  CancellationTokenSource other_source;
  Handle(failing_popup.Task(), other_source, &completed);
  failing_popup.SetException(rt::InvalidOperationException("handler failed"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "handler failed"));
}

struct TokenOwner {
  CancellationTokenSource source;
};

Task<void> AwaitOwned(std::shared_ptr<TokenOwner> owner, Task<void> work, bool* resumed) {
  co_await eng::task::SuppressCancellationThrow(
      eng::task::AttachExternalCancellation(std::move(work), owner->source.Token()));
  *resumed = true;
}

TEST(AttachExternalCancellationTest, AbandonedTaskLetsGoOfTheTokenAndOfWhoeverAwaits) {
  // The attached task reads as canceled when the task underneath can never end, while the
  // token is still alive and was never canceled.
  CancellationTokenSource live;
  Task<int> attached;
  {
    TaskCompletionSource<int> dropped;
    attached = eng::task::AttachExternalCancellation(dropped.Task(), live.Token());
  }
  EXPECT_TRUE(attached.IsCanceled());
  live.Cancel();
  EXPECT_TRUE(attached.IsCanceled());

  // A coroutine that holds the owner of the token, waiting on work that is abandoned, is
  // freed with its owner instead of keeping both alive through the token.
  std::weak_ptr<TokenOwner> weak;
  bool resumed = false;
  {
    auto owner = std::make_shared<TokenOwner>();
    weak = owner;
    auto work = std::make_unique<TaskCompletionSource<void>>();
    eng::task::Forget(AwaitOwned(std::move(owner), work->Task(), &resumed));
    EXPECT_FALSE(weak.expired());
    work.reset();
  }
  EXPECT_TRUE(weak.expired());
  EXPECT_FALSE(resumed);
}

}  // namespace
