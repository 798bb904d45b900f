#include "engine/tasks/cancellation_token.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"

namespace eng::task {
namespace detail {

CancellationState::~CancellationState() {
  for (auto& [parent, id] : parent_links) {
    if (auto state = parent.lock()) state->Unregister(id);
  }
}

int CancellationState::Register(std::function<void()> callback) {
  if (canceled_) {
    CatchAndLog(callback);
    return 0;
  }
  int id = next_id_++;
  callbacks_.emplace_back(id, std::move(callback));
  return id;
}

void CancellationState::Unregister(int id) noexcept {
  auto found = std::find_if(callbacks_.begin(), callbacks_.end(),
                            [id](const auto& entry) { return entry.first == id; });
  if (found == callbacks_.end()) return;
  // Destroyed once the list is consistent again: dropping what the callback holds may end
  // its owners, and they may dispose further registrations of this token.
  std::function<void()> callback = std::move(found->second);
  callbacks_.erase(found);
}

void CancellationState::Cancel() {
  if (canceled_) return;
  canceled_ = true;
  ++timer_generation;
  // Newest first, taken one at a time: a registration disposed by an earlier callback (its
  // owner destroyed there) does not run. The callers hold the state across the call.
  while (!callbacks_.empty()) {
    auto callback = std::move(callbacks_.back().second);
    callbacks_.pop_back();
    CatchAndLog(callback);
  }
}

}  // namespace detail

void CancellationTokenRegistration::Dispose() noexcept {
  if (auto state = state_.lock()) state->Unregister(id_);
  state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested())
    throw rt::OperationCanceledException("The operation was canceled.");
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  int id = state_->Register(std::move(callback));
  if (id == 0) return {};
  return {state_, id};
}

}  // namespace eng::task
