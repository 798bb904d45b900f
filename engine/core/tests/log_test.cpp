#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// Text from outside (a link's code, a server's answer) cannot forge a line of its own or flood
// the log: what every sink, the console included, is given is one line of bounded length.
TEST(LogTest, EveryMessageIsWrittenAsOneLineOfBoundedLength) {
  struct Case {
    std::string written;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"code x\n[error] forged", "code x\\n[error] forged"},
      {"a\r\nb", "a\\r\\nb"},
      {"tab\there", "tab\\there"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7f"},
      {"next\xc2\x85line", "next\\u0085line"},
      {"sep\xe2\x80\xa8par\xe2\x80\xa9", "sep\\u2028par\\u2029"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) {
    eng::LogCapture capture;
    eng::Log::Error(c.written);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, c.logged);
  }

  eng::LogCapture capture;
  const std::string code(100000, 'x');
  eng::Log::Info("link code " + code);
  const std::string& line = capture.Entries().at(0).message;
  const std::string marker =
      " [... " + std::to_string(10 + code.size() - eng::Log::kMaxLineBytes) + " more bytes cut]";
  EXPECT_EQ(line.size(), eng::Log::kMaxLineBytes + marker.size());
  EXPECT_EQ(line.substr(0, 10), "link code ");
  EXPECT_EQ(line.substr(eng::Log::kMaxLineBytes), marker);

  // A cut never splits a character: the euro sign at the limit goes whole to the cut part.
  capture.Clear();
  eng::Log::Info(std::string(eng::Log::kMaxLineBytes - 1, 'a') + "\xe2\x82\xac tail");
  EXPECT_EQ(capture.Entries().at(0).message,
            std::string(eng::Log::kMaxLineBytes - 1, 'a') + " [... 8 more bytes cut]");
}
