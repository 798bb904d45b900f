#include "engine/tasks/cancellation_token_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/tests/task_test_support.h"

namespace {

using eng::task::CancellationToken;
using eng::task::CancellationTokenSource;
using task_test_support::TicksWith;
using testing_support::FrameDriver;

TEST(CancellationTokenSourceTest, CancelRunsCallbacksNewestFirstOnce) {
  CancellationTokenSource source;
  auto token = source.Token();
  std::vector<std::string> trace;
  token.Register([&] { trace.push_back("first"); });
  auto removed = token.Register([&] { trace.push_back("removed"); });
  token.Register([&] { trace.push_back("third"); });
  removed.Dispose();
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

  source.Cancel();
  source.Cancel();
  EXPECT_EQ(trace, (std::vector<std::string>{"third", "first"}));
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), rt::OperationCanceledException);

  // Registering on a canceled token runs the callback at once.
  token.Register([&] { trace.push_back("late"); });
  EXPECT_EQ(trace.back(), "late");
}

TEST(CancellationTokenSourceTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  eng::LogCapture log;
  CancellationTokenSource source;
  bool other_ran = false;
  source.Token().Register([&] { other_ran = true; });
  source.Token().Register([] { throw rt::InvalidOperationException("callback failed"); });
  source.Cancel();
  EXPECT_TRUE(other_ran);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "callback failed"));
}

TEST(CancellationTokenSourceTest, NoneTokenNeverCancels) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  bool ran = false;
  auto registration = none.Register([&] { ran = true; });
  registration.Dispose();
  EXPECT_FALSE(none.IsCancellationRequested());
  EXPECT_FALSE(ran);
  EXPECT_TRUE(none == CancellationToken());
}

TEST(CancellationTokenSourceTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
  CancellationTokenSource a;
  CancellationTokenSource b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  auto child_of_linked = CancellationTokenSource::CreateLinkedTokenSource({linked.Token()});

  auto independent = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  independent.Cancel();
  EXPECT_FALSE(a.IsCancellationRequested());

  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_TRUE(child_of_linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  auto from_canceled = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
  EXPECT_TRUE(from_canceled.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, DisposedLinkedSourceNoLongerFollows) {
  CancellationTokenSource parent;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
  auto token = linked.Token();
  linked.Dispose();
  parent.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());
  linked.Cancel();  // no effect after Dispose
  EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, CancelAfterCountsRealTime) {
  FrameDriver time;
  CancellationTokenSource source;
  source.CancelAfter(1.0);
  TicksWith(time, 3, 0.25);
  EXPECT_FALSE(source.IsCancellationRequested());
  time.TickWith(0.25);
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, LaterCancelAfterReplacesTheEarlierOne) {
  FrameDriver time;
  CancellationTokenSource moved_out;
  moved_out.CancelAfter(0.5);
  moved_out.CancelAfter(2.0);
  CancellationTokenSource stopped;
  stopped.CancelAfter(0.5);
  stopped.CancelAfter(-1);
  CancellationTokenSource disposed;
  disposed.CancelAfter(0.5);
  disposed.Dispose();
  TicksWith(time, 4, 0.25);
  EXPECT_FALSE(moved_out.IsCancellationRequested());
  EXPECT_FALSE(stopped.IsCancellationRequested());
  EXPECT_FALSE(disposed.IsCancellationRequested());
  TicksWith(time, 4, 0.25);
  EXPECT_TRUE(moved_out.IsCancellationRequested());

  CancellationTokenSource now;
  now.CancelAfter(0);
  EXPECT_TRUE(now.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, TokensOutliveTheirSource) {
  CancellationToken token;
  {
    CancellationTokenSource source;
    token = source.Token();
    source.Cancel();
  }
  EXPECT_TRUE(token.IsCancellationRequested());
}

// An owner that registers a callback on its raw self and disposes the registration when
// it goes, as owners do; its callback writes into its memory.
class Listener {
 public:
  Listener(const CancellationToken& token, std::vector<std::string>* trace, std::string name)
      : trace_(trace), name_(std::move(name)) {
    registration_ = token.Register([this] { Heard(); });
  }
  ~Listener() { registration_.Dispose(); }
  std::function<void()> on_heard;

 private:
  void Heard() {
    trace_->push_back(name_);
    if (on_heard) on_heard();
  }
  std::vector<std::string>* trace_;
  std::string name_;
  eng::task::CancellationTokenRegistration registration_;
};

// A callback destroys the owner of another registration, or the source itself, during
// Cancel. Run under the asan preset.
struct CancelCase {
  const char* name;
  std::function<void(std::unique_ptr<CancellationTokenSource>& source,
                     std::unique_ptr<Listener>& older, std::unique_ptr<Listener>& newer)>
      arrange;
  std::vector<std::string> expected;
};

class CancelOwnerTest : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelOwnerTest, ACallbackMayDestroyOtherOwnersAndTheSource) {
  auto source = std::make_unique<CancellationTokenSource>();
  std::vector<std::string> trace;
  auto token = source->Token();
  auto older = std::make_unique<Listener>(token, &trace, "older");
  auto newer = std::make_unique<Listener>(token, &trace, "newer");
  GetParam().arrange(source, older, newer);
  CancellationTokenSource* raw = source.get();
  // Through a copy, as CancelAfter's timer and linked sources do: the original may go.
  CancellationTokenSource copy = *raw;
  copy.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelOwnerTest,
    ::testing::Values(CancelCase{"NewerDestroysTheOlder",
                                 [](auto&, auto& older, auto& newer) {
                                   newer->on_heard = [&older] { older.reset(); };
                                 },
                                 {"newer"}},
                      CancelCase{"NewerDestroysItself",
                                 [](auto&, auto&, auto& newer) {
                                   newer->on_heard = [&newer] { newer.reset(); };
                                 },
                                 {"newer", "older"}},
                      CancelCase{"NewerDropsTheSource",
                                 [](auto& source, auto&, auto& newer) {
                                   newer->on_heard = [&source] { source.reset(); };
                                 },
                                 {"newer", "older"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
