// The largest single heap block taken while a piece of code runs, and the most the heap grew
// by while it ran, as the address sanitizer's allocator sees them; in a build without it
// nothing is watched (AllocationsWatched() is false).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook entry (its allocator interface; GCC ships no header of it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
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
// The bytes held by the blocks taken and not yet given back since the hooks went in (less
// the blocks older than them given back since), and the most of it seen while armed.
inline std::atomic<int64_t>& Held() {
  static std::atomic<int64_t> held{0};
  return held;
}
inline std::atomic<int64_t>& MostHeld() {
  static std::atomic<int64_t> most{0};
  return most;
}

#if defined(__SANITIZE_ADDRESS__)
inline void OnMalloc(const volatile void*, std::size_t size) {
  const int64_t held = Held().fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
  if (!Armed().load(std::memory_order_relaxed)) return;
  std::size_t seen = Largest().load(std::memory_order_relaxed);
  while (size > seen && !Largest().compare_exchange_weak(seen, size)) {
  }
  int64_t most = MostHeld().load(std::memory_order_relaxed);
  while (held > most && !MostHeld().compare_exchange_weak(most, held)) {
  }
}
inline void OnFree(const volatile void* block) {
  Held().fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(block)));
}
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

// The most the heap held beyond what it held when run began, at any moment while run ran (by
// any thread's blocks); 0 when nothing is watched.
inline std::size_t HeapGrowthDuring(const std::function<void()>& run) {
  using namespace largest_allocation_detail;  // NOLINT: this file's state
  const bool watched = Installed();
  const int64_t before = Held().load();
  MostHeld().store(before);
  Armed().store(watched);
  run();
  Armed().store(false);
  const int64_t grown = MostHeld().load() - before;
  return grown > 0 ? static_cast<std::size_t>(grown) : 0;
}

}  // namespace testing_support
