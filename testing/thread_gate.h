// For tests of work on other threads: a gate that holds a thread until the test opens it,
// and a bounded real-time wait for something another thread does.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace testing_support {

class Gate {
 public:
  // Opening an open gate does nothing, so that a guard may open it again on the way out.
  void Open() {
    if (!opened_.exchange(true)) promise_.set_value();
  }
  // Blocks the calling thread until Open.
  void Wait() const { future_.wait(); }
  // Blocks the calling thread until Open, at most real_seconds (a bound that only keeps a
  // test that never opens it from hanging); returns whether it was opened.
  bool WaitFor(double real_seconds) const {
    return future_.wait_for(std::chrono::duration<double>(real_seconds)) ==
           std::future_status::ready;
  }

 private:
  std::atomic<bool> opened_{false};
  std::promise<void> promise_;
  std::shared_future<void> future_ = promise_.get_future().share();
};

// Opens the gate on every way out of a scope (a failed assertion's too), so that no thread
// held by it outlives the test.
class OpenOnExit {
 public:
  explicit OpenOnExit(Gate& gate) : gate_(gate) {}
  ~OpenOnExit() { gate_.Open(); }
  OpenOnExit(const OpenOnExit&) = delete;
  OpenOnExit& operator=(const OpenOnExit&) = delete;

 private:
  Gate& gate_;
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
