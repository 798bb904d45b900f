// The side that requests cancellation. Copies share one source (it is a reference type in
// the managed runtime); hold a std::optional or a pointer where "no source" is meant.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/tasks/cancellation_token.h"

namespace eng::task {

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const noexcept { return state_->IsCancellationRequested(); }

  // Cancels and runs the token's callbacks before returning. After Dispose it does nothing
  // (where the managed runtime would raise ObjectDisposedException).
  void Cancel();
  // Cancels once this many seconds of real time have passed (checked each frame); a later
  // call replaces the earlier delay.
  void CancelAfter(double seconds);
  // Stops a pending CancelAfter and unlinks from parent tokens. Tokens keep their state.
  void Dispose();

  // A source canceled when any of the tokens is (at once if one already is).
  static CancellationTokenSource CreateLinkedTokenSource(std::vector<CancellationToken> tokens);
  static CancellationTokenSource CreateLinkedTokenSource(CancellationToken first,
                                                         CancellationToken second) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{first, second});
  }

  friend bool operator==(const CancellationTokenSource& a,
                         const CancellationTokenSource& b) noexcept {
    return a.state_ == b.state_;
  }

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace eng::task
