// The engine's log: every message goes to the registered sinks (standard output by default).
// Tests capture messages with LogCapture.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Logs a failure caught at a boundary: its managed kind and message when it is an
  // rt::Exception, what() otherwise.
  static void Exception(const std::exception& failure);
  // Writes the message as one line (see OneLine) to every sink.
  static void Write(LogLevel level, std::string_view message);

  // The longest line a message becomes, in bytes, before its rest is cut with a marker.
  static constexpr std::size_t kMaxLineBytes = 8192;
  // The message as one line: control characters (new lines, carriage returns, escapes, the
  // Unicode line separators) written as backslash escapes, and past kMaxLineBytes the rest
  // cut, on a character boundary, with " [... N more bytes cut]".
  static std::string OneLine(std::string_view message);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The standard-output sink; on unless turned off (the headless client's --quiet).
  static void SetConsoleEnabled(bool enabled);
};

// Collects every message logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::size_t Count(LogLevel level) const;
  // Whether a message of this level contains the given text, as the log wrote it (a text of
  // several lines is looked for as one line, its new lines escaped).
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  int sink_id_;
  std::vector<LogEntry> entries_;
};

// Runs fn; a failure it throws is logged and swallowed, as an engine does around every
// hook and callback, so one failing component does not stop the others.
template <class F>
void CatchAndLog(F&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  } catch (...) {
    Log::Error("Unknown exception");
  }
}

}  // namespace eng
