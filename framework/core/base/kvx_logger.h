// The framework's logging front end: three levels to the engine's log, three static events
// for listeners (crash reporting, a debug log view), and the report of caught failures with
// their inner-failure breadcrumbs. The verbose and formatted-information calls exist with their
// signatures and do nothing in this configuration. What the three levels write is also kept in
// a bounded in-memory history (the last HISTORY_COUNT lines, for a debug log view); it holds
// only what the engine's log already received and is never written anywhere else.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"

namespace KVX {

class KVXLogger {
 public:
  KVXLogger() = delete;

  static constexpr int HISTORY_COUNT = 100;

  enum class LogType : int32_t { Log = 2, Warning = 4, Error = 8, All = 255 };

  class LogHistoryItem {
   public:
    LogHistoryItem(LogType argType, std::string argMessage)
        : type(argType), message(std::move(argMessage)) {}
    LogType type;
    std::string message;
  };

  // A static event whose subscriber list may be changed from any thread; it is raised on the
  // thread that logs, over the list as it stood when raising began.
  template <class Arg>
  class StaticEvent {
   public:
    using Handler = rt::Delegate<void(Arg)>;
    StaticEvent& operator+=(const Handler& handler) {
      std::lock_guard lock(mutex_);
      handlers_ += handler;
      return *this;
    }
    StaticEvent& operator-=(const Handler& handler) {
      std::lock_guard lock(mutex_);
      handlers_ -= handler;
      return *this;
    }
    bool HasSubscribers() const {
      std::lock_guard lock(mutex_);
      return !handlers_.IsNull();
    }
    void Raise(Arg arg) const {
      Handler snapshot;
      {
        std::lock_guard lock(mutex_);
        snapshot = handlers_;
      }
      snapshot.Invoke(arg);
    }
    void Clear() {
      std::lock_guard lock(mutex_);
      handlers_ = nullptr;
    }

   private:
    mutable std::mutex mutex_;
    Handler handlers_;
  };

  // Wraps a caught failure with the place and reason of its report. Its message is
  // "{type} : {message} : {name} : {reason}"; its inner failure is the wrapped one's inner
  // failure, not the wrapped failure itself.
  class VQException : public rt::Exception {
   public:
    static constexpr std::string_view kTypeName = "KVX.KVXLogger+VQException";

    VQException(std::string_view argName, std::string_view argReason, const std::exception& ex);
    std::string_view TypeName() const noexcept override { return kTypeName; }
    std::shared_ptr<rt::Exception> Clone() const override {
      return std::make_shared<VQException>(*this);
    }
    // The failure it wraps (as an rt::Exception; other failures keep their type name and text).
    const rt::Exception& originalException() const { return *originalException_; }
    // Stack traces are not kept by C++ failures; the wrapped one's (empty) trace is its own.
    std::string StackTrace() const { return {}; }

   private:
    std::shared_ptr<const rt::Exception> originalException_;
  };

  static StaticEvent<const std::string&>& onErrorLogged();
  static StaticEvent<const std::string&>& onWarningLogged();
  static StaticEvent<const std::exception&>& onExceptionLogged();

  static void Log(std::string_view argMessage);
  static void Log(std::string_view argMessage, const eng::Color& textColor);
  static void LogWarning(std::string_view argMessage);
  // Written literally: braces are not format items.
  static void LogError(std::string_view argMessage);

  // Composite formatting ({0}, {1}, ...) in the current culture; the caller passes a
  // well-formed format text.
  template <class... Args>
  static void LogErrorFormat(std::string_view argMessage, const Args&... args) {
    WriteError(rt::Format(argMessage, args...));
  }
  template <class... Args>
  static void FailFormat(std::string_view formatString, const Args&... formatObjs) {
    LogErrorFormat(formatString, formatObjs...);
  }

  static void LogException(const std::exception& ex);
  static void LogException(std::string_view argName, std::string_view argReason,
                           const std::exception& ex);
  static void LogExceptionWithDetails(std::string_view argName, std::string_view argReason,
                                      const std::exception& ex,
                                      bool argLogInnerExceptionBreadcrumbs);

  // Switched off in this configuration: they do nothing.
  template <class... Args>
  static void LogFormat(std::string_view, const Args&...) {}
  static void LogToDeviceOnly(std::string_view) {}
  template <class... Args>
  static void LogWarningFormat(std::string_view, const Args&...) {}
  template <class... Args>
  static void AssertFormat(bool, std::string_view, const Args&...) {}

  // The history: AddToLogHistory keeps a line (the oldest goes once HISTORY_COUNT are kept);
  // FillListWithHistory appends to listToFill, oldest first, the newest `count` kept lines
  // whose type is among logFlags (none for a count of 0 or less); ClearLog forgets them all.
  // Safe from any thread.
  static void FillListWithHistory(LogType logFlags, std::vector<std::string>& listToFill,
                                  int count);
  static void ClearLog();
  static void AddToLogHistory(LogType logType, std::string_view logMsg);

  // The managed full type name and message of any failure.
  static std::string FullTypeName(const std::exception& ex);
  static std::string MessageOf(const std::exception& ex);

 private:
  static void WriteError(const std::string& text);
};

}  // namespace KVX
