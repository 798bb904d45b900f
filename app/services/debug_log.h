// The application's log calls, passed to the installed log sinks of the matching level.
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/runtime/format.h"

namespace Corvel::App {

class DebugLog {
 public:
  DebugLog() = delete;
  static void Log(std::string_view text) { eng::Log::Info(text); }
  static void LogWarning(std::string_view text) { eng::Log::Warning(text); }
  static void LogError(std::string_view text) { eng::Log::Error(text); }
  // The pattern filled with the values in the current culture ("{0}" and the like).
  template <class... Args>
  static void LogWarningFormat(std::string_view pattern, const Args&... args) {
    eng::Log::Warning(rt::Format(pattern, args...));
  }
};

}  // namespace Corvel::App
