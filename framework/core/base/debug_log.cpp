/*
 * Holds the six log sinks and converts between a project log type and its text tag. The sinks live
 * in one static object, built with the engine's log as default on first use; the accessors return
 * references into it, so assigning through one changes where later lines go. The tag functions
 * touch no shared state.
 */
#include "framework/core/base/debug_log.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel {

namespace {

std::string Filled(std::string_view format, std::span<const rt::FormatArg> args) {
  std::string out;
  rt::FormatListTo(out, rt::Culture::Current(), format, args.data(), args.size());
  return out;
}

struct Sinks {
  DebugLog::TextSink log = [](std::string_view text) { eng::Log::Info(text); };
  DebugLog::FormatSink logFormat = [](std::string_view format,
                                      std::span<const rt::FormatArg> args) {
    eng::Log::Info(Filled(format, args));
  };
  DebugLog::TextSink error = [](std::string_view text) { eng::Log::Error(text); };
  DebugLog::FormatSink errorFormat = [](std::string_view format,
                                        std::span<const rt::FormatArg> args) {
    eng::Log::Error(Filled(format, args));
  };
  DebugLog::TextSink warning = [](std::string_view text) { eng::Log::Warning(text); };
  DebugLog::FormatSink warningFormat = [](std::string_view format,
                                          std::span<const rt::FormatArg> args) {
    eng::Log::Warning(Filled(format, args));
  };
};

Sinks& Current() {
  static Sinks sinks;
  // The reset assigns new defaults into the same object, so references handed out earlier stay
  // valid and then refer to the default sinks.
  static const bool registered = rt::StaticReset::Register([] { sinks = Sinks{}; });
  (void)registered;
  return sinks;
}

}  // namespace

DebugLog::TextSink& DebugLog::CallbackLog() {
  return Current().log;
}
DebugLog::FormatSink& DebugLog::CallbackLogFormat() {
  return Current().logFormat;
}
DebugLog::TextSink& DebugLog::CallbackLogError() {
  return Current().error;
}
DebugLog::FormatSink& DebugLog::CallbackLogErrorFormat() {
  return Current().errorFormat;
}
DebugLog::TextSink& DebugLog::CallbackLogWarning() {
  return Current().warning;
}
DebugLog::FormatSink& DebugLog::CallbackLogWarningFormat() {
  return Current().warningFormat;
}

std::string DebugLog::GetLogTypeToString(eProjectLogType type) {
  return std::string(OPEN_TAG) + std::to_string(static_cast<int32_t>(type)) +
         std::string(CLOSE_TAG);
}

// For "<####>4</####>42" the number starts at 6 and the closing tag at 7, so the type is 4 and the
// text resumes at 7 + 7 = 14, giving "42". The message must not view the string passed as text,
// which is overwritten first.
void DebugLog::GetStringToLogType(std::string_view message, std::string& text, int32_t& logType) {
  text = std::string(message);
  // Early returns below leave this -1 and the full message. A tag that itself holds -1 also gives
  // -1, but is removed from the text.
  logType = -1;
  const size_t open = message.find(OPEN_TAG);
  if (open == std::string_view::npos) return;
  const size_t inside = open + OPEN_TAG.size();
  const size_t close = message.find(CLOSE_TAG, inside);
  if (close == std::string_view::npos) return;
  std::string_view number = message.substr(inside, close - inside);
  // An optionally signed decimal integer, as the managed integer parser reads it.
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading plus.
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  if (number.empty()) return;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Checking the end rejects trailing characters, so "4x" counts as no tag.
  if (error != std::errc() || end != number.data() + number.size()) return;
  if (negative) value = -value;
  // Parsing in 64 bits lets -2147483648 through: its digits alone exceed the 32-bit maximum until
  // the sign is applied.
  if (value < INT32_MIN || value > INT32_MAX) return;
  logType = static_cast<int32_t>(value);
  text =
      std::string(message.substr(0, open)) + std::string(message.substr(close + CLOSE_TAG.size()));
}

}  // namespace Corvel
