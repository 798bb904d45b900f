#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/runtime/exception.h"

namespace {

TEST(LogTest, CaptureSeesLevelsAndText) {
  eng::LogCapture capture;
  eng::Log::Info("hello");
  eng::Log::Warning("careful");
  eng::Log::Error("broken");
  EXPECT_EQ(capture.Entries().size(), 3u);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "care"));
  EXPECT_FALSE(capture.Contains(eng::LogLevel::Info, "care"));
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 1u);
}

TEST(LogTest, CatchAndLogSwallowsAndReportsTheKind) {
  eng::LogCapture capture;
  EXPECT_NO_THROW(eng::CatchAndLog([] { throw rt::InvalidOperationException("no instance"); }));
  EXPECT_NO_THROW(eng::CatchAndLog([] { throw std::runtime_error("plain"); }));
  EXPECT_NO_THROW(eng::CatchAndLog([] { throw 7; }));
  EXPECT_EQ(capture.Count(eng::LogLevel::Exception), 2u) << "one report per exception";
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Unknown exception"))
      << "what is not an exception is reported too";
  EXPECT_TRUE(
      capture.Contains(eng::LogLevel::Exception, "System.InvalidOperationException: no instance"));
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Exception, "plain"));
}

TEST(LogTest, CaptureStopsWhenDestroyed) {
  eng::LogCapture outer;
  { eng::LogCapture inner; }
  eng::Log::Info("after");
  EXPECT_EQ(outer.Entries().size(), 1u);
}

// A sink that destroys a capture (or removes a sink) registered after it, while a message
// is written: the removed one is not called. Run under the asan preset.
TEST(LogTest, ASinkRemovedByAnEarlierSinkIsNotCalled) {
  std::unique_ptr<eng::LogCapture> capture;
  int removed_calls = 0;
  int removed_id = 0;
  int first = eng::Log::AddSink([&](const eng::LogEntry&) {
    capture.reset();
    eng::Log::RemoveSink(removed_id);
  });
  removed_id = eng::Log::AddSink([&](const eng::LogEntry&) { ++removed_calls; });
  // Its sink comes after the first, and would write into the freed capture.
  capture = std::make_unique<eng::LogCapture>();
  eng::Log::Info("one");
  EXPECT_EQ(capture, nullptr);
  EXPECT_EQ(removed_calls, 0);
  eng::Log::RemoveSink(first);
}

}  // namespace
