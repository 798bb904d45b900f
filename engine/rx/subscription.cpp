#include "engine/rx/subscription.h"

#include <utility>

namespace eng::rx {

Subscription::Subscription(std::function<void()> dispose)
    : state_(std::make_shared<State>(State{std::move(dispose), false})) {}

void Subscription::Dispose() {
  if (!state_ || state_->disposed) return;
  state_->disposed = true;
  // Keeps the state while the disposal runs, whatever it releases.
  auto state = state_;
  auto dispose = std::move(state->dispose);
  if (dispose) dispose();
}

bool Subscription::IsDisposed() const {
  return !state_ || state_->disposed;
}

}  // namespace eng::rx
