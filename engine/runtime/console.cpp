#include "engine/runtime/console.h"

#include "engine/runtime/static_reset.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace console_detail {

struct State {
  std::mutex mutex;
  ConsoleColor color = ConsoleColor::Gray;
  Console::Sink sink;
};

State& Get() {
  static State state;
  static const bool registered = StaticReset::Register([] {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.color = ConsoleColor::Gray;
    state.sink = nullptr;
  });
  (void)registered;
  return state;
}

// ANSI foreground codes in ConsoleColor order.
constexpr int kAnsi[] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace console_detail

ConsoleColor Console::ForegroundColor() {
  console_detail::State& state = console_detail::Get();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.color;
}

void Console::SetForegroundColor(ConsoleColor color) {
  console_detail::State& state = console_detail::Get();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.color = color;
}

void Console::WriteLine(std::string_view line) {
  console_detail::State& state = console_detail::Get();
  Console::Sink sink;
  ConsoleColor color;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    sink = state.sink;
    color = state.color;
  }
  // Outside the lock, so a sink may use the console itself.
  if (sink) {
    sink(line, color);
    return;
  }
  const int index = static_cast<int>(color);
  if (color == ConsoleColor::Gray || index < 0 || index > 15) {
    std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
  } else {
    std::fprintf(stdout, "\x1b[%dm%.*s\x1b[0m\n", console_detail::kAnsi[index],
                 static_cast<int>(line.size()), line.data());
  }
  std::fflush(stdout);
}

void Console::SetSinkForTesting(Sink sink) {
  console_detail::State& state = console_detail::Get();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.sink = std::move(sink);
}

}  // namespace rt
