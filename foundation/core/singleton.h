// The plain singleton of the platform code: an ordinary object created lazily, once, on first
// access from any thread, and kept for the life of the process (tests drop it with
// rt::StaticReset). T derives from Singleton<T>, declares a private parameterless constructor
// and befriends Singleton<T>:
//
//   class DataSerializer : public Util::Runtime::Singleton<DataSerializer> {
//     friend class Util::Runtime::Singleton<DataSerializer>;
//     DataSerializer() = default;
//   };
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/type_name.h"

namespace Util::Runtime {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    T* existing = instance_.load(std::memory_order_acquire);
    if (existing != nullptr) return *existing;
    CreateInstance();
    return *instance_.load(std::memory_order_acquire);
  }

  // Whether the instance exists; never creates it.
  static bool IsValidInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void CreateInstance() {
    std::lock_guard<std::mutex> lock(sync_);
    if (instance_.load(std::memory_order_relaxed) != nullptr) return;
    if constexpr (std::is_default_constructible_v<T>) {
      throw rt::InvalidOperationException(
          rt::ShortTypeName<T>() +
          " has at least one accesible ctor making it impossible to enforce singleton behaviour");
    } else {
      static const bool registered = rt::StaticReset::Register([] {
        std::lock_guard<std::mutex> reset_lock(sync_);
        delete instance_.exchange(nullptr);
      });
      (void)registered;
      // A constructor that throws leaves the slot empty; the next access tries again.
      instance_.store(new T(), std::memory_order_release);
    }
  }

  static inline std::mutex sync_;
  static inline std::atomic<T*> instance_{nullptr};
};

}  // namespace Util::Runtime
