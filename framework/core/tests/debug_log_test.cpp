/*
 * Follows a line from the logging call to the sink that receives it. Each kind of call goes to a
 * replaceable callback, which at first passes the text to the engine's log. A call with a type
 * puts a number tag in front of the text, and GetStringToLogType splits such a line into text and
 * number again. The engine side is observed through a LogCapture, the replaced sinks through local
 * variables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/base/debug_log.h"

namespace {

using Corvel::DebugLog;
using Type = DebugLog::eProjectLogType;

TEST(DebugLogTest, EachLevelReachesItsEngineLogUntilItsSinkIsReplaced) {
  eng::LogCapture log;
  DebugLog::Log("plain");
  DebugLog::LogWarning("careful");
  DebugLog::LogError("broken");
  DebugLog::LogFormat("{0} of {1}", 1, 3);
  DebugLog::LogWarningFormat("Retry {0} of {1}", 2, 3);
  // N1 keeps one decimal and rounds the half away from zero, so 2.25 becomes 2.3.
  DebugLog::LogErrorFormat("{0:N1}", 2.25);
  const std::vector<std::pair<eng::LogLevel, std::string>> expected = {
      {eng::LogLevel::Info, "plain"},           {eng::LogLevel::Warning, "careful"},
      {eng::LogLevel::Error, "broken"},         {eng::LogLevel::Info, "1 of 3"},
      {eng::LogLevel::Warning, "Retry 2 of 3"}, {eng::LogLevel::Error, "2.3"}};
  // Stops the test on a wrong count, because the loop indexes the entries by the expected size.
  ASSERT_EQ(log.Entries().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.Entries()[i].level, expected[i].first) << i;
    EXPECT_EQ(log.Entries()[i].message, expected[i].second) << i;
  }

  std::vector<std::string> warnings;
  DebugLog::CallbackLogWarning() = [&](std::string_view text) { warnings.emplace_back(text); };
  // The plain and the format form of a level have separate sinks, so this drops only formatted
  // errors.
  DebugLog::CallbackLogErrorFormat() = nullptr;  // an empty sink drops its lines
  log.Clear();
  DebugLog::LogWarning("to the replacement");
  DebugLog::LogErrorFormat("{0}", 1);
  DebugLog::Log("still the engine's");
  EXPECT_EQ(warnings, std::vector<std::string>{"to the replacement"});
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "still the engine's");
}

TEST(DebugLogTest, TypedLinesCarryTheTagOfTheTypesNumber) {
  struct Case {
    Type type;
    const char* tag;
  };
  // The tag holds the numeric value of the type, not the digit in its name. The values double from
  // one to the next: N3 is 4 and N6 is 32.
  for (const Case& c : {Case{Type::N1, "<####>1</####>"}, Case{Type::N3, "<####>4</####>"},
                        Case{Type::N6, "<####>32</####>"}}) {
    EXPECT_EQ(DebugLog::GetLogTypeToString(c.type), c.tag);
  }
  eng::LogCapture log;
  DebugLog::Log(42, Type::N3);
  DebugLog::LogWarning(std::string("text"), Type::N2);
  DebugLog::LogError(static_cast<const char*>(nullptr), Type::N4);  // a null value adds nothing
  DebugLog::Log(std::optional<int>(), Type::N5);
  ASSERT_EQ(log.Entries().size(), 4u);
  EXPECT_EQ(log.Entries()[0].message, "<####>4</####>42");
  EXPECT_EQ(log.Entries()[1].level, eng::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[1].message, "<####>2</####>text");
  EXPECT_EQ(log.Entries()[2].level, eng::LogLevel::Error);
  EXPECT_EQ(log.Entries()[2].message, "<####>8</####>");
  EXPECT_EQ(log.Entries()[3].message, "<####>16</####>");
}

TEST(DebugLogTest, TheTagIsSplitOffOnlyAroundAWholeInteger) {
  struct Case {
    const char* message;
    const char* text;
    int32_t type;
  };
  // A result of -1 with the message unchanged means that no tag was found. A sign is accepted, but
  // a space inside the tag is not, and 99999999999 is refused because it exceeds the int32 maximum
  // of 2147483647. Text on both sides of a tag is joined as it stands, which leaves two spaces in
  // "before  after".
  const Case cases[] = {
      {"<####>8</####>text", "text", 8},
      {"<####>x</####>text", "<####>x</####>text", -1},
      {"before <####>-3</####> after", "before  after", -3},
      {"<####>+16</####>", "", 16},
      {"<####></####>text", "<####></####>text", -1},
      {"<####>8 </####>text", "<####>8 </####>text", -1},
      {"<####>8text", "<####>8text", -1},
      {"</####>8<####>", "</####>8<####>", -1},
      {"<####>99999999999</####>x", "<####>99999999999</####>x", -1},
      {"plain", "plain", -1},
      {"", "", -1},
  };
  for (const Case& c : cases) {
    // Both outputs start with wrong values, which shows that they are written even when the
    // message is empty or has no tag.
    std::string text = "stale";
    int32_t type = 0;
    DebugLog::GetStringToLogType(c.message, text, type);
    EXPECT_EQ(text, c.text) << c.message;
    EXPECT_EQ(type, c.type) << c.message;
  }
  // A line written with a type reads back to it.
  std::string line;
  DebugLog::CallbackLog() = [&](std::string_view text) { line = std::string(text); };
  DebugLog::Log("ready", Type::N5);
  std::string text;
  int32_t type = 0;
  DebugLog::GetStringToLogType(line, text, type);
  EXPECT_EQ(text, "ready");
  EXPECT_EQ(type, 16);
}

TEST(DebugLogTest, ASinkReplacedFromInsideItsOwnCallFinishesThatLine) {
  std::vector<std::string> seen;
  auto owned = std::make_shared<std::string>("owned by the first sink");
  DebugLog::CallbackLog() = [owned, &seen](std::string_view text) {
    // Assigning here replaces the function that is still running. Its captures must outlive the
    // assignment, because the line after it still reads the captured string.
    DebugLog::CallbackLog() = [&seen](std::string_view next) {
      seen.push_back("second: " + std::string(next));
    };
    seen.push_back(*owned + ": " + std::string(text));
  };
  // Leaves the sink's capture as the only owner, so the string would be gone if the running sink
  // were destroyed early.
  owned.reset();
  DebugLog::Log("one");
  DebugLog::Log("two");
  EXPECT_EQ(seen, (std::vector<std::string>{"owned by the first sink: one", "second: two"}));
}

}  // namespace
