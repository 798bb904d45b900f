// The largest single heap block taken while a piece of code runs, as the address sanitizer's
// allocator sees it; in a build without it nothing is watched (Watched() is false).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook entry (its allocator interface; GCC ships no header of it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace testing_support {

namespace largest_allocation_detail {

inline std::atomic<bool>& Armed() {
  static std::atomic<bool> armed{false};
  return armed;
}
inline std::atomic<std::size_t>& Largest() {
  static std::atomic<std::size_t> largest{0};
  return largest;
}

#if defined(__SANITIZE_ADDRESS__)
inline void OnMalloc(const volatile void*, std::size_t size) {
  if (!Armed().load(std::memory_order_relaxed)) return;
  std::size_t seen = Largest().load(std::memory_order_relaxed);
  while (size > seen && !Largest().compare_exchange_weak(seen, size)) {
  }
}
inline void OnFree(const volatile void*) {}
// Installed once for the process: the allocator keeps a few hook pairs and never drops one.
inline bool Installed() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
  return installed;
}
#else
inline bool Installed() {
  return false;
}
#endif

}  // namespace largest_allocation_detail

// Whether the allocations of this build can be watched.
inline bool AllocationsWatched() {
  return largest_allocation_detail::Installed();
}

// The largest block requested (by any thread) while run ran; 0 when nothing is watched.
inline std::size_t LargestAllocationDuring(const std::function<void()>& run) {
  using namespace largest_allocation_detail;  // NOLINT: this file's state
  const bool watched = Installed();
  Largest().store(0);
  Armed().store(watched);
  run();
  Armed().store(false);
  return Largest().load();
}

}  // namespace testing_support
