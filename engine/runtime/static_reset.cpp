#include "engine/runtime/static_reset.h"

#include <mutex>
#include <vector>

namespace rt {
namespace static_reset_detail {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::function<void()>>& Callbacks() {
  static std::vector<std::function<void()>> callbacks;
  return callbacks;
}

}  // namespace static_reset_detail

bool StaticReset::Register(std::function<void()> fn) {
  std::lock_guard lock(static_reset_detail::Mutex());
  static_reset_detail::Callbacks().push_back(std::move(fn));
  return true;
}

void StaticReset::ResetAll() {
  std::vector<std::function<void()>> callbacks;
  {
    std::lock_guard lock(static_reset_detail::Mutex());
    callbacks = static_reset_detail::Callbacks();
  }
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) (*it)();
}

}  // namespace rt
