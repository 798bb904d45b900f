#include "framework/core/base/kvx_logger.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/type_name.h"

namespace KVX {
namespace kvx_logger_detail {

constexpr int kMaxBreadcrumbs = 10;

struct ErrorTag;
struct WarningTag;
struct ExceptionTag;

const rt::Exception* AsRuntime(const std::exception& ex) {
  return dynamic_cast<const rt::Exception*>(&ex);
}

const rt::Exception* InnerOf(const std::exception& ex) {
  const rt::Exception* runtime = AsRuntime(ex);
  return runtime ? runtime->InnerException() : nullptr;
}

// A failure that is not one of the runtime's kinds keeps its text under the generic kind.
std::shared_ptr<const rt::Exception> CloneAsRuntime(const std::exception& ex) {
  if (const rt::Exception* runtime = AsRuntime(ex)) return runtime->Clone();
  return std::make_shared<rt::Exception>(ex.what());
}

rt::Exception WrapperBase(std::string_view name, std::string_view reason,
                          const std::exception& ex) {
  std::string message =
      rt::Format(rt::Culture::Invariant(), "{0} : {1} : {2} : {3}", KVXLogger::FullTypeName(ex),
                 KVXLogger::MessageOf(ex), std::string(name), std::string(reason));
  if (const rt::Exception* inner = InnerOf(ex)) return rt::Exception(std::move(message), *inner);
  return rt::Exception(std::move(message));
}

// One event per tag, cleared by the static reset.
template <class Tag, class Arg>
KVXLogger::StaticEvent<Arg>& EventWithReset() {
  static KVXLogger::StaticEvent<Arg> event;
  static const bool registered = rt::StaticReset::Register([] { event.Clear(); });
  (void)registered;
  return event;
}

// The bounded history, cleared by the static reset like the events.
struct History {
  std::mutex mutex;
  std::deque<KVXLogger::LogHistoryItem> items;
};

// Never destroyed: a line logged while the program ends still finds it.
History& TheHistory() {
  static History& history = *new History;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard lock(history.mutex);
    history.items.clear();
  });
  (void)registered;
  return history;
}

}  // namespace kvx_logger_detail

void KVXLogger::AddToLogHistory(LogType logType, std::string_view logMsg) {
  kvx_logger_detail::History& history = kvx_logger_detail::TheHistory();
  std::lock_guard lock(history.mutex);
  history.items.emplace_back(logType, std::string(logMsg));
  while (history.items.size() > static_cast<size_t>(HISTORY_COUNT)) history.items.pop_front();
}

void KVXLogger::FillListWithHistory(LogType logFlags, std::vector<std::string>& listToFill,
                                    int count) {
  if (count <= 0) return;
  const auto flags = static_cast<int32_t>(logFlags);
  std::vector<std::string> newestFirst;
  {
    kvx_logger_detail::History& history = kvx_logger_detail::TheHistory();
    std::lock_guard lock(history.mutex);
    for (auto it = history.items.rbegin(); it != history.items.rend(); ++it) {
      if (newestFirst.size() >= static_cast<size_t>(count)) break;
      if ((static_cast<int32_t>(it->type) & flags) != 0) newestFirst.push_back(it->message);
    }
  }
  listToFill.insert(listToFill.end(), std::make_move_iterator(newestFirst.rbegin()),
                    std::make_move_iterator(newestFirst.rend()));
}

void KVXLogger::ClearLog() {
  kvx_logger_detail::History& history = kvx_logger_detail::TheHistory();
  std::lock_guard lock(history.mutex);
  history.items.clear();
}

KVXLogger::VQException::VQException(std::string_view argName, std::string_view argReason,
                                    const std::exception& ex)
    : rt::Exception(kvx_logger_detail::WrapperBase(argName, argReason, ex)),
      originalException_(kvx_logger_detail::CloneAsRuntime(ex)) {}

KVXLogger::StaticEvent<const std::string&>& KVXLogger::onErrorLogged() {
  static auto& event =
      kvx_logger_detail::EventWithReset<kvx_logger_detail::ErrorTag, const std::string&>();
  return event;
}

KVXLogger::StaticEvent<const std::string&>& KVXLogger::onWarningLogged() {
  static auto& event =
      kvx_logger_detail::EventWithReset<kvx_logger_detail::WarningTag, const std::string&>();
  return event;
}

KVXLogger::StaticEvent<const std::exception&>& KVXLogger::onExceptionLogged() {
  static auto& event =
      kvx_logger_detail::EventWithReset<kvx_logger_detail::ExceptionTag, const std::exception&>();
  return event;
}

std::string KVXLogger::FullTypeName(const std::exception& ex) {
  if (const rt::Exception* runtime = kvx_logger_detail::AsRuntime(ex)) {
    return std::string(runtime->TypeName());
  }
  return rt::type_name_detail::FromTypeInfo(typeid(ex));
}

std::string KVXLogger::MessageOf(const std::exception& ex) {
  if (const rt::Exception* runtime = kvx_logger_detail::AsRuntime(ex)) return runtime->Message();
  return ex.what();
}

void KVXLogger::Log(std::string_view argMessage) {
  eng::Log::Info(argMessage);
  AddToLogHistory(LogType::Log, argMessage);
}

void KVXLogger::Log(std::string_view argMessage, const eng::Color&) {
  Log(argMessage);
}

void KVXLogger::LogWarning(std::string_view argMessage) {
  eng::Log::Warning(argMessage);
  AddToLogHistory(LogType::Warning, argMessage);
  if (onWarningLogged().HasSubscribers()) onWarningLogged().Raise(std::string(argMessage));
}

void KVXLogger::LogError(std::string_view argMessage) {
  WriteError(std::string(argMessage));
}

void KVXLogger::WriteError(const std::string& text) {
  eng::Log::Error(text);
  AddToLogHistory(LogType::Error, text);
  onErrorLogged().Raise("[VQError] " + text);
}

void KVXLogger::LogException(const std::exception& ex) {
  LogException(FullTypeName(ex), MessageOf(ex), ex);
}

void KVXLogger::LogException(std::string_view argName, std::string_view argReason,
                             const std::exception& ex) {
  // No stack trace is kept by C++ failures: its place in the text stays empty.
  LogErrorFormat("[VQException] {0}:\n{1}\n{2}", std::string(argName), std::string(argReason),
                 std::string());
  onExceptionLogged().Raise(ex);
}

void KVXLogger::LogExceptionWithDetails(std::string_view argName, std::string_view argReason,
                                        const std::exception& ex,
                                        bool argLogInnerExceptionBreadcrumbs) {
  const std::string name(argName);
  const std::string reason(argReason);
  if (argLogInnerExceptionBreadcrumbs) {
    const std::exception* outer = &ex;
    for (int i = 0; i < kvx_logger_detail::kMaxBreadcrumbs; ++i) {
      const rt::Exception* inner = kvx_logger_detail::InnerOf(*outer);
      if (!inner) break;
      LogError(rt::Format(rt::Culture::Invariant(),
                          "[VQException] {0} : {1}\n{2} : {3}\n{4}\n----------\n"
                          "InnerException of: {2}:\n{5} : {6}\n{7}",
                          name, reason, FullTypeName(*outer), MessageOf(*outer), std::string(),
                          FullTypeName(*inner), MessageOf(*inner), std::string()));
      outer = inner;
    }
  }
  const VQException wrapper(argName, argReason, ex);
  LogException(rt::Format(rt::Culture::Invariant(), "{0} : {1}", name, reason),
               rt::Format(rt::Culture::Invariant(), "{0} : {1}", FullTypeName(ex), MessageOf(ex)),
               wrapper);
}

}  // namespace KVX
