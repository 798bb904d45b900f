#include "engine/tasks/forget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/progress.h"
#include "engine/tasks/task_completion_source.h"

namespace {

using eng::LogCapture;
using eng::LogLevel;
using eng::task::Task;
using eng::task::TaskCompletionSource;

Task<void> FailAfter(Task<void> gate, std::string message) {
  co_await gate;
  throw rt::InvalidOperationException(message);
}

Task<int> ValueAfter(Task<void> gate, int value) {
  co_await gate;
  co_return value;
}

TEST(ForgetTest, LogsAFailureOnceWhenItHappens) {
  LogCapture log;
  TaskCompletionSource<void> gate;
  auto failing = FailAfter(gate.Task(), "boom");
  eng::task::Forget(failing);
  EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
  gate.SetResult();
  EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "System.InvalidOperationException: boom"));
}

TEST(ForgetTest, AlreadyFailedIsLoggedAtOnceCancellationAndSuccessNever) {
  LogCapture log;
  eng::task::Forget(Task<void>::FromException(rt::FormatException("early")));
  EXPECT_EQ(log.Count(LogLevel::Exception), 1u);

  TaskCompletionSource<void> canceled;
  eng::task::Forget(canceled.Task());
  canceled.SetCanceled();
  TaskCompletionSource<void> abandoned_gate;
  eng::task::Forget(FailAfter(abandoned_gate.Task(), "never"));
  eng::task::Forget(Task<int>::FromResult(1));
  eng::task::Forget(Task<void>());
  EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
}

TEST(SuppressCancellationThrowTest, CancellationEndsQuietlyOtherFailuresDoNot) {
  TaskCompletionSource<void> canceled;
  auto quiet = eng::task::SuppressCancellationThrow(canceled.Task());
  canceled.SetCanceled();
  EXPECT_TRUE(quiet.GetResult());

  EXPECT_FALSE(eng::task::SuppressCancellationThrow(Task<void>::CompletedTask()).GetResult());

  TaskCompletionSource<void> gate;
  auto value = eng::task::SuppressCancellationThrow(ValueAfter(gate.Task(), 7));
  gate.SetResult();
  EXPECT_FALSE(value.GetResult().is_canceled);
  EXPECT_EQ(value.GetResult().result, 7);

  auto canceled_value = eng::task::SuppressCancellationThrow(Task<int>::FromCanceled());
  EXPECT_TRUE(canceled_value.GetResult().is_canceled);

  auto failure = eng::task::SuppressCancellationThrow(
      Task<void>::FromException(rt::FormatException("still thrown")));
  EXPECT_THROW(failure.GetResult(), rt::FormatException);
}

TEST(ProgressTest, ReportsReachTheHandlerAndItsFailuresAreLogged) {
  LogCapture log;
  std::vector<float> seen;
  eng::task::Progress<float> progress([&](float value) {
    if (value > 1) throw rt::ArgumentOutOfRangeException("too far");
    seen.push_back(value);
  });
  eng::task::IProgress<float>& reporter = progress;
  reporter.Report(0.5f);
  reporter.Report(2.0f);
  reporter.Report(1.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "too far"));
}

}  // namespace
