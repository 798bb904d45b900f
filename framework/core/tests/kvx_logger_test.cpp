#include "framework/core/base/kvx_logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace {

class KVXLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVX::KVXLogger::onErrorLogged() += rt::Delegate<void(const std::string&)>(
        [this](const std::string& t) { errors.push_back(t); });
    KVX::KVXLogger::onWarningLogged() += rt::Delegate<void(const std::string&)>(
        [this](const std::string& t) { warnings.push_back(t); });
    KVX::KVXLogger::onExceptionLogged() +=
        rt::Delegate<void(const std::exception&)>([this](const std::exception& e) {
          const auto* wrapper = dynamic_cast<const KVX::KVXLogger::VQException*>(&e);
          ASSERT_NE(wrapper, nullptr);
          exceptions.push_back(std::make_shared<KVX::KVXLogger::VQException>(*wrapper));
        });
  }

  eng::LogCapture log;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::shared_ptr<KVX::KVXLogger::VQException>> exceptions;
};

TEST_F(KVXLoggerTest, ErrorsAreWrittenLiterallyAndPrefixedForListeners) {
  KVX::KVXLogger::LogError(R"({"a":1})");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, eng::LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message, R"({"a":1})");
  EXPECT_EQ(errors, (std::vector<std::string>{R"([VQError] {"a":1})"}));
}

TEST_F(KVXLoggerTest, FormattedErrorsFillTheirItems) {
  KVX::KVXLogger::LogErrorFormat("{0} failed {1} times", std::string("save"), 3);
  EXPECT_EQ(errors, (std::vector<std::string>{"[VQError] save failed 3 times"}));
  KVX::KVXLogger::FailFormat("x{0}", 1);
  EXPECT_EQ(errors.back(), "[VQError] x1");
}

TEST_F(KVXLoggerTest, WarningsReachListenersWithoutPrefix) {
  KVX::KVXLogger::LogWarning("careful");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "careful"));
  EXPECT_EQ(warnings, (std::vector<std::string>{"careful"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(KVXLoggerTest, SwitchedOffCallsDoNothing) {
  KVX::KVXLogger::LogFormat("{0}", 1);
  KVX::KVXLogger::LogWarningFormat("{0}", 1);
  KVX::KVXLogger::LogToDeviceOnly("device");
  std::vector<std::string> history = {"kept"};
  KVX::KVXLogger::FillListWithHistory(KVX::KVXLogger::LogType::All, history, 10);
  EXPECT_EQ(history, (std::vector<std::string>{"kept"}));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KVXLoggerTest, TheHistoryKeepsWhatTheLevelsWroteOldestFirstByType) {
  using LogType = KVX::KVXLogger::LogType;
  KVX::KVXLogger::Log("info");
  KVX::KVXLogger::LogWarning("careful");
  KVX::KVXLogger::LogErrorFormat("{0} failed", std::string("save"));
  struct Case {
    const char* name;
    LogType flags;
    int count;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"every type", LogType::All, 10, {"kept", "info", "careful", "save failed"}},
      {"only the newest two", LogType::All, 2, {"kept", "careful", "save failed"}},
      {"errors only", LogType::Error, 10, {"kept", "save failed"}},
      {"information and warnings",
       static_cast<LogType>(static_cast<int32_t>(LogType::Log) |
                            static_cast<int32_t>(LogType::Warning)),
       10,
       {"kept", "info", "careful"}},
      {"a count of zero", LogType::All, 0, {"kept"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> history = {"kept"};
    KVX::KVXLogger::FillListWithHistory(c.flags, history, c.count);
    EXPECT_EQ(history, c.expected);
  }
  KVX::KVXLogger::ClearLog();
  std::vector<std::string> cleared;
  KVX::KVXLogger::FillListWithHistory(LogType::All, cleared, 10);
  EXPECT_TRUE(cleared.empty());
}

TEST_F(KVXLoggerTest, TheHistoryTakesLinesFromSeveralThreadsAtOnce) {
  using LogType = KVX::KVXLogger::LogType;
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < 500; ++i)
        KVX::KVXLogger::AddToLogHistory(LogType::Log, "t" + std::to_string(t));
    });
  }
  size_t seen = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> history;
    KVX::KVXLogger::FillListWithHistory(LogType::All, history, KVX::KVXLogger::HISTORY_COUNT);
    seen = std::max(seen, history.size());
  }
  for (std::thread& writer : writers) writer.join();
  std::vector<std::string> history;
  KVX::KVXLogger::FillListWithHistory(LogType::All, history, 1000);
  EXPECT_EQ(history.size(), static_cast<size_t>(KVX::KVXLogger::HISTORY_COUNT));
  EXPECT_LE(seen, static_cast<size_t>(KVX::KVXLogger::HISTORY_COUNT));
}

TEST_F(KVXLoggerTest, TheHistoryHoldsOnlyTheLastHundredLines) {
  for (int i = 0; i < KVX::KVXLogger::HISTORY_COUNT + 5; ++i)
    KVX::KVXLogger::Log("line " + std::to_string(i));
  std::vector<std::string> history;
  KVX::KVXLogger::FillListWithHistory(KVX::KVXLogger::LogType::All, history, 1000);
  ASSERT_EQ(history.size(), static_cast<size_t>(KVX::KVXLogger::HISTORY_COUNT));
  EXPECT_EQ(history.front(), "line 5");
  EXPECT_EQ(history.back(), "line 104");
}

TEST_F(KVXLoggerTest, ExceptionWithoutInnerWritesNoBreadcrumbAndWrapsOnce) {
  const rt::InvalidOperationException failure("bad state");
  KVX::KVXLogger::LogExceptionWithDetails("Saver", "while saving", failure, true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "[VQError] [VQException] Saver : while saving:\n"
            "System.InvalidOperationException : bad state\n");
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0]->Message(),
            "System.InvalidOperationException : bad state : Saver : while saving");
  EXPECT_EQ(exceptions[0]->InnerException(), nullptr);
  EXPECT_EQ(exceptions[0]->originalException().TypeName(), "System.InvalidOperationException");
}

TEST_F(KVXLoggerTest, AChainOfThreeWritesTwoBreadcrumbsOuterFirst) {
  const rt::FormatException inner("inner text");
  const rt::ArgumentException middle("middle text", inner);
  const rt::InvalidOperationException outer("outer text", middle);
  KVX::KVXLogger::LogExceptionWithDetails("Name", "Reason", outer, true);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0],
            "[VQError] [VQException] Name : Reason\n"
            "System.InvalidOperationException : outer text\n\n----------\n"
            "InnerException of: System.InvalidOperationException:\n"
            "System.ArgumentException : middle text\n");
  EXPECT_NE(errors[1].find("InnerException of: System.ArgumentException:\n"
                           "System.FormatException : inner text"),
            std::string::npos);
  ASSERT_EQ(exceptions.size(), 1u);
  // The wrapper's inner failure is the wrapped one's inner failure.
  ASSERT_NE(exceptions[0]->InnerException(), nullptr);
  EXPECT_EQ(exceptions[0]->InnerException()->Message(), "middle text");
}

TEST_F(KVXLoggerTest, BreadcrumbsStopAfterTenLinksAndOnlyWhenAsked) {
  rt::Exception chain("link 0");
  for (int i = 1; i <= 12; ++i) chain = rt::Exception("link " + std::to_string(i), chain);
  KVX::KVXLogger::LogExceptionWithDetails("N", "R", chain, false);
  EXPECT_EQ(errors.size(), 1u);
  errors.clear();
  KVX::KVXLogger::LogExceptionWithDetails("N", "R", chain, true);
  EXPECT_EQ(errors.size(), 11u);
}

TEST_F(KVXLoggerTest, AThrowingSubscriberReachesTheCaller) {
  KVX::KVXLogger::onWarningLogged() +=
      rt::Delegate<void(const std::string&)>([](const std::string&) { throw rt::Exception("x"); });
  EXPECT_THROW(KVX::KVXLogger::LogWarning("w"), rt::Exception);
}

}  // namespace
