// The process console of command-line tools: lines of text and a current text colour, as
// the managed System.Console gives them. Lines go to standard output (with the colour as
// an ANSI escape when it is not the default) or, in tests, to a capture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class ConsoleColor : int32_t {
  Black = 0,
  DarkBlue = 1,
  DarkGreen = 2,
  DarkCyan = 3,
  DarkRed = 4,
  DarkMagenta = 5,
  DarkYellow = 6,
  Gray = 7,
  DarkGray = 8,
  Blue = 9,
  Green = 10,
  Cyan = 11,
  Red = 12,
  Magenta = 13,
  Yellow = 14,
  White = 15,
};

class Console {
 public:
  using Sink = std::function<void(std::string_view line, ConsoleColor color)>;

  // Gray at start and after rt::StaticReset.
  static ConsoleColor ForegroundColor();
  static void SetForegroundColor(ConsoleColor color);
  static void WriteLine(std::string_view line);
  // Sends lines to sink instead of standard output (nullptr restores it).
  static void SetSinkForTesting(Sink sink);
};

}  // namespace rt
