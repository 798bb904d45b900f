#include "engine/tasks/cancellation_token_source.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng::task {
namespace cancellation_token_source_detail {

// CancelAfter's timer. It serves the source, not a routine, so it is never bound to one.
class CancelTimer final : public FrameScheduler::Entry {
 public:
  CancelTimer(std::weak_ptr<detail::CancellationState> state, int generation, double deadline)
      : state_(std::move(state)), generation_(generation), deadline_(deadline) {}

  bool Poll() override {
    auto state = state_.lock();
    if (!state || state->timer_generation != generation_) return true;
    if (Time::RealtimeSinceStartup() < deadline_) return false;
    state->Cancel();
    return true;
  }

 private:
  std::weak_ptr<detail::CancellationState> state_;
  int generation_;
  double deadline_;
};

}  // namespace cancellation_token_source_detail

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
  if (state_->disposed) return;
  // Keeps the state alive when a callback drops the last copy of this source.
  auto state = state_;
  state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
  if (state_->disposed || state_->IsCancellationRequested()) return;
  int generation = ++state_->timer_generation;
  if (seconds < 0) return;  // an infinite delay: only forgets the earlier one
  if (seconds == 0) {
    Cancel();
    return;
  }
  FrameScheduler::Add(FramePhase::EarlyUpdate,
                      std::make_unique<cancellation_token_source_detail::CancelTimer>(
                          state_, generation, Time::RealtimeSinceStartup() + seconds));
}

void CancellationTokenSource::Dispose() {
  if (state_->disposed) return;
  state_->disposed = true;
  ++state_->timer_generation;
  for (auto& [parent, id] : state_->parent_links) {
    if (auto parent_state = parent.lock()) parent_state->Unregister(id);
  }
  state_->parent_links.clear();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::vector<CancellationToken> tokens) {
  CancellationTokenSource linked;
  std::weak_ptr<detail::CancellationState> weak = linked.state_;
  for (auto& token : tokens) {
    const auto& parent = token.StateForLibrary();
    if (!parent) continue;
    int id = parent->Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
    if (id == 0) break;  // already canceled: the callback canceled the linked source
    linked.state_->parent_links.emplace_back(parent, id);
  }
  return linked;
}

}  // namespace eng::task
