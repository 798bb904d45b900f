#include "engine/runtime/console.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rt {

TEST(ConsoleTest, LinesCarryTheColourSetWhenWritten) {
  std::vector<std::pair<std::string, ConsoleColor>> lines;
  Console::SetSinkForTesting([&](std::string_view line, ConsoleColor color) {
    lines.emplace_back(std::string(line), color);
    // A sink may use the console itself.
    (void)Console::ForegroundColor();
  });
  EXPECT_EQ(Console::ForegroundColor(), ConsoleColor::Gray);
  Console::WriteLine("plain");
  Console::SetForegroundColor(ConsoleColor::Red);
  Console::WriteLine("alarm");
  const std::vector<std::pair<std::string, ConsoleColor>> expected = {{"plain", ConsoleColor::Gray},
                                                                      {"alarm", ConsoleColor::Red}};
  EXPECT_EQ(lines, expected);
}

TEST(ConsoleTest, ResetReturnsToGray) {
  EXPECT_EQ(Console::ForegroundColor(), ConsoleColor::Gray);
}

}  // namespace rt
