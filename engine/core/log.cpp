#include "engine/core/log.h"

#include <algorithm>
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

std::string Log::OneLine(std::string_view message) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line;
  line.reserve(std::min(message.size(), kMaxLineBytes) + 16);
  std::size_t i = 0;
  for (; i < message.size() && line.size() < kMaxLineBytes; ++i) {
    const auto byte = static_cast<unsigned char>(message[i]);
    // U+0080..U+009F (C2 80..C2 9F) and the line and paragraph separators (E2 80 A8/A9) end
    // a line in some viewers as surely as a new line does.
    if (byte == 0xC2 && i + 1 < message.size()) {
      const auto next = static_cast<unsigned char>(message[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        line += "\\u00";
        line += kHex[next >> 4];
        line += kHex[next & 0xF];
        ++i;
        continue;
      }
    }
    if (byte == 0xE2 && i + 2 < message.size() &&
        static_cast<unsigned char>(message[i + 1]) == 0x80) {
      const auto last = static_cast<unsigned char>(message[i + 2]);
      if (last == 0xA8 || last == 0xA9) {
        line += last == 0xA8 ? "\\u2028" : "\\u2029";
        i += 2;
        continue;
      }
    }
    switch (byte) {
      case '\n':
        line += "\\n";
        continue;
      case '\r':
        line += "\\r";
        continue;
      case '\t':
        line += "\\t";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      line += "\\x";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
      continue;
    }
    line += static_cast<char>(byte);
  }
  if (i < message.size()) {
    // Never end inside a character: back up to the start of the last one kept.
    std::size_t cut = i;
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) {
      --cut;
      line.pop_back();
    }
    line += " [... " + std::to_string(message.size() - cut) + " more bytes cut]";
  }
  return line;
}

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
  // A message may carry text from outside (a link's code, a server's answer): written as it
  // came, a new line in it would forge a line of its own, and a huge one would flood the log.
  LogEntry entry{level, OneLine(message)};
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
  // Compared as written: a text of several lines is looked for as the one line it became.
  const std::string written = Log::OneLine(text);
  for (const auto& entry : entries_) {
    if (entry.level == level && entry.message.find(written) != std::string::npos) return true;
  }
  return false;
}

}  // namespace eng
