// For tests of work on other threads: a gate that holds a thread until the test opens it,
// and a bounded real-time wait for something another thread does.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace testing_support {

class Gate {
 public:
  void Open() { promise_.set_value(); }
  // Blocks the calling thread until Open.
  void Wait() const { future_.wait(); }

 private:
  std::promise<void> promise_;
  std::shared_future<void> future_ = promise_.get_future().share();
};

// Polls condition, 1 ms apart, until it holds or real_seconds pass; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& condition, double real_seconds = 10.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
