/*
 * Runs each piece of work on its own thread, after an optional delay, until WaitIdle joins them
 * all.
 */
#include "engine/sdk/sdk_threads.h"

#include <chrono>

namespace eng::sdk {

void SdkThreads::Run(std::function<void()> work, int delayMs) {
  threads_.emplace_back([work = std::move(work), delayMs]() mutable {
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    if (work) work();
    // Destroys the work's captures on this thread, before a join can return.
    work = nullptr;
  });
}

void SdkThreads::WaitIdle() {
  for (auto& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
  threads_.clear();
}

}  // namespace eng::sdk
