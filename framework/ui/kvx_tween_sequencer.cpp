#include "framework/ui/kvx_tween_sequencer.h"

#include <utility>

namespace KVX::Animations {

void KVXTweenSequencer::AddOnSequenceCleanup(rt::Delegate<void()> argCallback) {
  if (!argCallback.IsNull()) cleanupListeners_.push_back(std::move(argCallback));
}

std::function<void()> KVXTweenSequencer::DoneFor(size_t index) {
  return [this, index, generation = generation_, alive = life_.Watch()] {
    if (!alive.expired()) OnStepDone(index, generation);
  };
}

void KVXTweenSequencer::AddTweener(const std::shared_ptr<KVXTweenerBase>& argTweener) {
  if (playing_ || !argTweener) return;
  steps_.push_back(Step{argTweener, nullptr, nullptr});
}

void KVXTweenSequencer::AddStep(StartStep start, StopStep stop) {
  if (playing_ || !start) return;
  steps_.push_back(Step{nullptr, std::move(start), std::move(stop)});
}

void KVXTweenSequencer::StartSequence() {
  if (playing_) return;
  const std::weak_ptr<const void> alive = life_.Watch();
  playing_ = true;
  ++generation_;
  remaining_ = static_cast<int>(steps_.size());
  // Every step is told to report first, then all start: a step that ends at once does not
  // complete the sequence before the others have started.
  for (size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].tweener) {
      std::function<void()> done = DoneFor(i);
      steps_[i].tweener->AddOnTweenCompleted([done] { done(); });
    }
  }
  const uint64_t generation = generation_;
  for (size_t i = 0; i < steps_.size() && generation == generation_; ++i) {
    Step& step = steps_[i];
    if (step.tweener) {
      const std::shared_ptr<KVXTweenerBase> tweener = step.tweener;
      tweener->Start();
    } else {
      const StartStep start = step.start;
      start(DoneFor(i));
    }
    if (alive.expired()) return;
  }
  if (generation != generation_) return;  // completed or cancelled while starting
  if (onSequenceStarted) {
    const rt::Delegate<void()> started = onSequenceStarted;
    started();
    if (alive.expired()) return;
  }
  if (playing_ && generation == generation_ && remaining_ == 0) Complete(false, false);
}

void KVXTweenSequencer::OnStepDone(size_t index, uint64_t generation) {
  if (!playing_ || cancelling_ || generation != generation_ || index >= steps_.size() || steps_[index].done) return;
  steps_[index].done = true;
  if (--remaining_ == 0) Complete(false, false);
}

void KVXTweenSequencer::CancelSequence(bool isUndoCancel, bool callTweenersOnComplete) {
  if (!playing_ || cancelling_) return;
  const std::weak_ptr<const void> alive = life_.Watch();
  cancelling_ = true;
  const std::vector<Step> steps = steps_;
  for (const Step& step : steps) {
    if (step.done) continue;
    if (step.tweener) {
      step.tweener->Remove(false, callTweenersOnComplete);
      step.tweener->EndTween(false, callTweenersOnComplete);
    } else if (step.stop) {
      step.stop(callTweenersOnComplete);
    }
    if (alive.expired()) return;
  }
  cancelling_ = false;
  Complete(true, isUndoCancel);
}

void KVXTweenSequencer::Complete(bool isCancelled, bool isUndo) {
  const std::weak_ptr<const void> alive = life_.Watch();
  playing_ = false;
  ++generation_;  // reports of this run's steps arriving later are ignored
  steps_.clear();
  remaining_ = 0;
  if (onSequenceCompleted) {
    const OnSequenceCompletedCallback completed = onSequenceCompleted;
    completed(isCancelled, isUndo);
    if (alive.expired()) return;
  }
  const std::vector<rt::Delegate<void()>> listeners = cleanupListeners_;
  for (const auto& listener : listeners) {
    listener();
    if (alive.expired()) return;
  }
}

}  // namespace KVX::Animations
