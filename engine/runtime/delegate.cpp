#include "engine/runtime/delegate.h"

#include <atomic>

namespace rt::delegate_detail {

std::uint64_t NextClosureId() {
  // Only ever grows: ids must stay distinct across tests, so there is nothing to reset.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace rt::delegate_detail
