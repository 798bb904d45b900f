// The handle a Subscribe returns. Dispose ends delivery, also in the middle of one (the
// observer is not called again, not even later in the same OnNext). Copies share one
// subscription. Dropping the handle without Dispose keeps the observer subscribed, as in
// the reactive library the client's code was written for.
#pragma once

#include <functional>
#include <memory>

namespace eng::rx {

class Subscription {
 public:
  // A subscription to nothing: Dispose does nothing.
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose);

  // Runs the disposal once, however often it is called and through whichever copy.
  void Dispose();
  bool IsDisposed() const;

 private:
  struct State {
    std::function<void()> dispose;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace eng::rx
