#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/runtime/exception.h"

namespace eng {
namespace log_detail {

struct SinkEntry {
  SinkEntry(int id, Log::Sink fn) : id(id), fn(std::move(fn)) {}
  int id;
  Log::Sink fn;
  // Set by RemoveSink: a write under way skips it from then on.
  std::atomic<bool> removed{false};
};

struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<SinkEntry>> sinks;
  int next_id = 1;
  bool console = true;
};

Registry& Sinks() {
  static Registry registry;
  return registry;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
    case LogLevel::Exception:
      return "[exception] ";
  }
  return "";
}

}  // namespace log_detail

void Log::Write(LogLevel level, std::string_view message) {
  auto& registry = log_detail::Sinks();
  // The entries, not copies of the sinks: one removed by an earlier sink (its capture
  // destroyed there) is skipped.
  std::vector<std::shared_ptr<log_detail::SinkEntry>> sinks;
  bool console;
  {
    std::lock_guard lock(registry.mutex);
    sinks = registry.sinks;
    console = registry.console;
  }
  LogEntry entry{level, std::string(message)};
  if (console) {
    std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%s\n", log_detail::Prefix(level),
                 entry.message.c_str());
  }
  for (auto& sink : sinks) {
    if (!sink->removed) sink->fn(entry);
  }
}

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& failure) {
  if (auto* managed = dynamic_cast<const rt::Exception*>(&failure)) {
    Write(LogLevel::Exception, managed->ToString());
  } else {
    Write(LogLevel::Exception, failure.what());
  }
}

int Log::AddSink(Sink sink) {
  auto& registry = log_detail::Sinks();
  std::lock_guard lock(registry.mutex);
  int id = registry.next_id++;
  registry.sinks.push_back(std::make_shared<log_detail::SinkEntry>(id, std::move(sink)));
  return id;
}

void Log::RemoveSink(int id) {
  auto& registry = log_detail::Sinks();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.sinks, [id](const auto& entry) {
    if (entry->id != id) return false;
    entry->removed = true;
    return true;
  });
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& registry = log_detail::Sinks();
  std::lock_guard lock(registry.mutex);
  registry.console = enabled;
}

LogCapture::LogCapture()
    : sink_id_(Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_id_);
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::size_t count = 0;
  for (const auto& entry : entries_) count += entry.level == level;
  return count;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& entry : entries_) {
    if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace eng
