// The platform code's log facade: every information, warning and error line goes through one
// of six replaceable sinks, which default to the engine's log of the matching level (the
// formatted ones fill the pattern in the current culture first; a malformed pattern throws
// rt::FormatException as the engine's formatted log does). Lines may carry a project log
// type as a "<####>N</####>" prefix, which GetStringToLogType splits off again.
//
//   DebugLog::Log("ready");
//   DebugLog::LogWarningFormat("Retry {0} of {1}", 2, 3);
//   DebugLog::Log(42, DebugLog::eProjectLogType::N3);   // "<####>4</####>42"
//
// The sinks return to the engine's log on rt::StaticReset. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"

namespace Corvel {

class DebugLog {
 public:
  using TextSink = std::function<void(std::string_view text)>;
  using FormatSink =
      std::function<void(std::string_view format, std::span<const rt::FormatArg> args)>;

  static constexpr std::string_view OPEN_TAG = "<####>";
  static constexpr std::string_view CLOSE_TAG = "</####>";

  enum class eProjectLogType : int32_t { N1 = 1, N2 = 2, N3 = 4, N4 = 8, N5 = 16, N6 = 32 };

  DebugLog() = delete;

  // The sinks; assignable (an empty one drops its lines).
  static TextSink& CallbackLog();
  static FormatSink& CallbackLogFormat();
  static TextSink& CallbackLogError();
  static FormatSink& CallbackLogErrorFormat();
  static TextSink& CallbackLogWarning();
  static FormatSink& CallbackLogWarningFormat();

  static void Log(std::string_view text) { Pass(CallbackLog(), text); }
  static void LogError(std::string_view text) { Pass(CallbackLogError(), text); }
  static void LogWarning(std::string_view text) { Pass(CallbackLogWarning(), text); }

  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    PassFormat(CallbackLogFormat(), format, args...);
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    PassFormat(CallbackLogErrorFormat(), format, args...);
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    PassFormat(CallbackLogWarningFormat(), format, args...);
  }

  // The value's text (in the current culture; an empty optional or null pointer text gives
  // nothing) after the type's tag, to the plain sink of the level.
  template <class T>
  static void Log(const T& value, eProjectLogType type) {
    Pass(CallbackLog(), Tagged(value, type));
  }
  template <class T>
  static void LogWarning(const T& value, eProjectLogType type) {
    Pass(CallbackLogWarning(), Tagged(value, type));
  }
  template <class T>
  static void LogError(const T& value, eProjectLogType type) {
    Pass(CallbackLogError(), Tagged(value, type));
  }

  // OPEN_TAG, the type's number in decimal, CLOSE_TAG.
  static std::string GetLogTypeToString(eProjectLogType type);
  // The message without its first tag and the number inside it; a message without a whole
  // tag around an optionally signed decimal integer stays as it is, with -1.
  static void GetStringToLogType(std::string_view message, std::string& text, int32_t& logType);

 private:
  // A copy is called: a sink may replace itself while it runs.
  static void Pass(const TextSink& sink, std::string_view text) {
    if (!sink) return;
    const TextSink call = sink;
    call(text);
  }
  template <class... Args>
  static void PassFormat(const FormatSink& sink, std::string_view format, const Args&... args) {
    if (!sink) return;
    const FormatSink call = sink;
    const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
    call(format, std::span<const rt::FormatArg>(list.data(), list.size()));
  }
  template <class T>
  static std::string Tagged(const T& value, eProjectLogType type) {
    std::string text = GetLogTypeToString(type);
    Append(text, value);
    return text;
  }
  static void Append(std::string& text, const char* value) {
    if (value != nullptr) text += value;
  }
  static void Append(std::string& text, std::string_view value) { text += value; }
  template <class T>
  static void Append(std::string& text, const T* value) {
    if (value != nullptr) Append(text, *value);
  }
  template <class T>
  static void Append(std::string& text, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      text += std::string_view(value);
    } else {
      rt::MakeFormatArg(value).Write({}, rt::Culture::Current(), text);
    }
  }
};

namespace App {
using ::Corvel::DebugLog;
}  // namespace App

}  // namespace Corvel
