// Cooperative cancellation, as the managed runtime has it: a source requests it, tokens
// observe it. Callbacks registered on a token run inside Cancel(), newest first, each behind
// a catch-and-log boundary; registering on a token already canceled runs the callback at once.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng::task {

namespace detail {

class CancellationState {
 public:
  CancellationState() = default;
  ~CancellationState();
  CancellationState(const CancellationState&) = delete;
  CancellationState& operator=(const CancellationState&) = delete;

  bool IsCancellationRequested() const noexcept { return canceled_; }
  // Returns 0 when the callback ran at once.
  int Register(std::function<void()> callback);
  void Unregister(int id) noexcept;
  void Cancel();

  // Linked sources: the registrations on their parents, released with the child.
  std::vector<std::pair<std::weak_ptr<CancellationState>, int>> parent_links;
  // Bumped to forget a pending CancelAfter.
  int timer_generation = 0;
  bool disposed = false;

 private:
  std::vector<std::pair<int, std::function<void()>>> callbacks_;
  int next_id_ = 1;
  bool canceled_ = false;
};

}  // namespace detail

// Undoes one Register. Dropping it without Dispose keeps the callback registered.
class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, int id)
      : state_(std::move(state)), id_(id) {}

  // Removes the callback unless it already ran; harmless to repeat.
  void Dispose() noexcept;

 private:
  std::weak_ptr<detail::CancellationState> state_;
  int id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never canceled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
      : state_(std::move(state)) {}

  bool CanBeCanceled() const noexcept { return state_ != nullptr; }
  bool IsCancellationRequested() const noexcept {
    return state_ && state_->IsCancellationRequested();
  }
  // Raises rt::OperationCanceledException when cancellation was requested.
  void ThrowIfCancellationRequested() const;
  CancellationTokenRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
    return a.state_ == b.state_;
  }

  const std::shared_ptr<detail::CancellationState>& StateForLibrary() const noexcept {
    return state_;
  }

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace eng::task
