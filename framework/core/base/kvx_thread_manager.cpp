#include "framework/core/base/kvx_thread_manager.h"

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace KVX {
namespace kvx_thread_manager_detail {

struct State {
  std::mutex lock;  // guards queue
  std::deque<KVXThreadManager::Action> queue;
  std::optional<std::thread::id> mainThread;  // written once, in the creation step
};

State& Shared() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard guard(state.lock);
    state.queue.clear();
    state.mainThread.reset();
  });
  (void)registered;
  return state;
}

std::string FullText(const std::exception& failure) {
  if (const auto* runtime = dynamic_cast<const rt::Exception*>(&failure))
    return runtime->ToString();
  return KVXLogger::FullTypeName(failure) + ": " + failure.what();
}

}  // namespace kvx_thread_manager_detail

void KVXThreadManager::OnCreate() {
  KVXSingletonManagerBehaviour::OnCreate();
  kvx_thread_manager_detail::Shared().mainThread = std::this_thread::get_id();
}

void KVXThreadManager::ExecuteOnMainThread(Action action) {
  if (!action) return;
  auto& state = kvx_thread_manager_detail::Shared();
  if (state.mainThread && *state.mainThread == std::this_thread::get_id()) {
    action();
    return;
  }
  std::lock_guard guard(state.lock);
  state.queue.push_back(std::move(action));
}

void KVXThreadManager::DoUpdate(KVXTimeVals) {
  auto& state = kvx_thread_manager_detail::Shared();
  std::lock_guard guard(state.lock);
  while (!state.queue.empty()) {
    Action action = std::move(state.queue.front());
    state.queue.pop_front();
    try {
      action();
    } catch (const std::exception& failure) {
      KVXLogger::LogErrorFormat("Error when executing callback. Reason:\n{0}",
                                kvx_thread_manager_detail::FullText(failure));
    }
  }
}

}  // namespace KVX
