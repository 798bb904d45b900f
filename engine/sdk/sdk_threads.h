// The threads a service SDK's stand-in answers on, as the real SDKs call their
// continuations on threads of their own. Each Run starts one thread; WaitIdle (and the
// destructor) join every thread started so far. Run and WaitIdle are called on the frame
// thread.
#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace eng::sdk {

class SdkThreads {
 public:
  SdkThreads() = default;
  SdkThreads(const SdkThreads&) = delete;
  SdkThreads& operator=(const SdkThreads&) = delete;
  ~SdkThreads() { WaitIdle(); }

  // Runs the work on a new thread after delayMs of real time.
  void Run(std::function<void()> work, int delayMs = 0);
  void WaitIdle();

 private:
  std::vector<std::thread> threads_;
};

}  // namespace eng::sdk
