/*
 * Open checks the link and hands it to OpenWithTimer, which opens it only when no window is
 * running and then starts one. All calls share one static State: SetDelay makes it ready,
 * StartWaitForDelay raises the waiting flag, and a forgotten task lowers it after the delay. The
 * window number tells a task whether its window is still the current one.
 */
#include "services/open_url.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::Plugins {

namespace open_url {

struct State {
  double delay = 0;
  bool ready = false;
  bool waiting = false;
  // Bumped by each window and by a reset, so a window that outlives its state ends nothing.
  uint64_t window = 0;
};

State& Slot() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] {
    // The counter survives the reset; starting again from 0 would let a task still waiting for
    // window 1 end the next window 1 early.
    const uint64_t window = state.window + 1;
    state = State{};
    state.window = window;
  });
  (void)registered;
  return state;
}

eng::task::Task<void> WaitForDelay(uint64_t window, double seconds) {
  co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
  State& state = Slot();
  if (state.window == window) state.waiting = false;
}

}  // namespace open_url

void OpenUrl::SetDelay(double seconds) {
  open_url::State& state = open_url::Slot();
  // Negative values become 0, which means no window. A window already running keeps its old
  // length.
  state.delay = seconds > 0 ? seconds : 0;
  state.ready = true;
}

double OpenUrl::Delay() {
  return open_url::Slot().delay;
}

bool OpenUrl::CanOpen(std::string_view url) {
  return eng::Application::CanOpenURL(url);
}

bool OpenUrl::Open(const std::string& url) {
  if (!CanOpen(url)) {
    eng::Log::Write(eng::LogLevel::Warning, "[OpenUrl] Refused a link to " +
                                                eng::LinkSchemeAndHost(url) +
                                                ": not https, a store page or a mail draft");
    return false;
  }
  OpenWithTimer(url);
  return true;
}

bool OpenUrl::OpenWithTimer(const std::string& url) {
  if (!CanOpen(url)) return false;
  if (IsDelayWaiting()) {
    eng::Log::Write(eng::LogLevel::Info, open_url::Slot().ready
                                             ? "[OpenUrl] A link opened just before; dropped."
                                             : "[OpenUrl] Not ready yet; the link is dropped.");
    return false;
  }
  if (!eng::Application::OpenURL(url)) return false;
  // Started only after a successful open, so a failed one does not block the next try.
  StartWaitForDelay();
  return true;
}

bool OpenUrl::IsDelayWaiting() {
  const open_url::State& state = open_url::Slot();
  return !state.ready || state.waiting;
}

void OpenUrl::StartWaitForDelay() {
  open_url::State& state = open_url::Slot();
  // Counted up even for a zero delay, so a task from an earlier window no longer matches.
  const uint64_t window = ++state.window;
  if (state.delay <= 0) {
    state.waiting = false;
    return;
  }
  state.waiting = true;
  eng::task::Forget(open_url::WaitForDelay(window, state.delay));
}

}  // namespace Corvel::Plugins
