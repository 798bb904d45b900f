#include "framework/ui/animation/kvx_tween_sequencer.h"

#include <algorithm>
#include <utility>

#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_tween_manager.h"

namespace KVX {

// Held by a shared handle, the sequencer is kept alive across every call-out; held otherwise
// (a member, a unique_ptr), the liveness token tells when a call-out destroyed it, and nothing
// of it is touched after that.

void KVXTweenSequencer::AddTweener(const Tweener& argTweener) {
  if (isPlaying_ || !argTweener) return;
  tweeners.push_back(argTweener);
  // The member may outlive the sequencer: the check then does nothing.
  argTweener->AddOnTweenCompleted([self = this, alive = life_.Watch()] {
    if (!alive.expired()) self->CheckIfAllTweensCompleted();
  });
}

void KVXTweenSequencer::AddTweeners(const std::vector<Tweener>& argTweeners) {
  for (const Tweener& tweener : argTweeners) AddTweener(tweener);
}

void KVXTweenSequencer::AddStep(StartStep argStart, StopStep argStop) {
  if (isPlaying_) return;
  auto step = std::make_shared<Step>();
  step->start = std::move(argStart);
  step->stop = std::move(argStop);
  steps_.push_back(std::move(step));
}

void KVXTweenSequencer::AddAudioRequest(std::shared_ptr<KVXISequenceAudioRequest> argRequest,
                                        bool argIsInterruptible) {
  sequenceAudioRequests.push_back({std::move(argRequest), argIsInterruptible});
}

void KVXTweenSequencer::StopAllAudioRequests() {
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  // Taken out first: a sound's completion may attach new sounds or stop the sequence again.
  const std::vector<KVXTweenSequenceAudioRequest> stopping =
      std::exchange(sequenceAudioRequests, {});
  for (const KVXTweenSequenceAudioRequest& entry : stopping) {
    if (!entry.request) continue;
    if (entry.isInterruptible || entry.request->RemainingStartDelay() > 0.0f)
      entry.request->StopWithCompletion();
    if (alive.expired()) return;
  }
}

void KVXTweenSequencer::StartSequence() {
  if (isPlaying_) return;
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  const std::vector<Tweener> starting = tweeners;
  for (const Tweener& tweener : starting) {
    tweener->Start();  // an undelayed member shows its start value now
    if (alive.expired()) return;
  }
  const std::vector<std::shared_ptr<Step>> steps = steps_;
  for (const std::shared_ptr<Step>& step : steps) {
    if (!step->start) {
      step->done = true;
      continue;
    }
    // Reports the step's end; nothing once the step was stopped or the sequencer is gone.
    step->start([self = this, alive, watch = std::weak_ptr<Step>(step)] {
      std::shared_ptr<Step> ended = watch.lock();
      if (!ended || ended->done || alive.expired()) return;
      ended->done = true;
      self->CheckIfAllTweensCompleted();
    });
    if (alive.expired()) return;
  }
  isPlaying_ = true;
  onSequenceStarted.Invoke();
  if (alive.expired()) return;
  CheckIfAllTweensCompleted();
}

void KVXTweenSequencer::CheckIfAllTweensCompleted() {
  if (!isPlaying_) return;
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::vector<Tweener> walk = tweeners;
  for (const Tweener& tweener : walk) {
    if (tweener->tweenRunning() || !tweener->tweenStarted()) continue;
    auto found = std::find(tweeners.begin(), tweeners.end(), tweener);
    if (found != tweeners.end()) tweeners.erase(found);
  }
  std::erase_if(steps_, [](const std::shared_ptr<Step>& step) { return step->done; });
  if (tweeners.empty() && steps_.empty()) HandleSequenceCompleted(false, false);
}

void KVXTweenSequencer::HandleSequenceCompleted(bool isCancelled, bool isUndo) {
  if (!isPlaying_) return;
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  isPlaying_ = false;
  HandleCleanupSequence(isCancelled, isUndo);
  if (alive.expired()) return;
  onSequenceCompleted.Invoke(isCancelled, isUndo);
}

void KVXTweenSequencer::HandleCleanupSequence(bool isCancelled, bool isUndo) {
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  StopAllTweeners(false);
  if (alive.expired()) return;
  StopAllAudioRequests();
  if (alive.expired()) return;
  onSequenceCleanup.Invoke(isCancelled, isUndo);
}

bool KVXTweenSequencer::StopAllTweeners(bool callOnComplete) {
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  // Both lists are taken out first: callbacks may read or refill them.
  const std::vector<Tweener> stopping = tweeners;
  bool anyIncomplete = false;
  for (const Tweener& tweener : stopping) {
    if (!tweener) continue;
    if (!tweener->tweenCompleted()) {
      anyIncomplete = true;
      tweener->EndTween(false, callOnComplete);  // clamps and marks it completed where it stands
    }
    // One removal notice; the manager drops it at its next update without a second one and
    // does not run it again.
    tweener->GiveRemovalNotice();
    if (KVXTweenManager* manager = KVXTweenManager::instance().Get())
      manager->ScheduleDrop(tweener);
    if (alive.expired()) return anyIncomplete;
  }
  tweeners.clear();
  const std::vector<std::shared_ptr<Step>> steps = std::exchange(steps_, {});
  for (const std::shared_ptr<Step>& step : steps) {
    if (step->done) continue;
    anyIncomplete = true;
    step->done = true;  // its own completion, if the stop raises it, reports nothing
    if (step->stop) step->stop(callOnComplete);
    if (alive.expired()) return anyIncomplete;
  }
  return anyIncomplete;
}

void KVXTweenSequencer::CancelSequence(bool isUndoCancel, bool callTweenersOnComplete) {
  if (!isPlaying_) return;
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  StopAllTweeners(callTweenersOnComplete);
  if (alive.expired()) return;
  StopAllAudioRequests();
  if (alive.expired()) return;
  HandleSequenceCompleted(true, isUndoCancel);
}

void KVXTweenSequencer::EndTweeners(bool argTweenValueToEnd, bool argCallOnComplete,
                                    bool argIsCancelled, bool argIsUndo) {
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  // Last-added first, over a copy: completions may take members out of the list.
  const std::vector<Tweener> ending = tweeners;
  for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
    if (*it) (*it)->EndTween(argTweenValueToEnd, argCallOnComplete);
    if (alive.expired()) return;
  }
  HandleSequenceCompleted(argIsCancelled, argIsUndo);
}

void KVXTweenSequencer::ResetTweeners() {
  const std::shared_ptr<KVXTweenSequencer> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  const std::vector<Tweener> resetting = tweeners;
  for (const Tweener& tweener : resetting) {
    if (tweener) tweener->Reset();  // samples the start: a member's step may destroy the sequencer
    if (alive.expired()) return;
  }
}

void KVXTweenSequencer::SetSpeedMultiplier(float argTimeScale) {
  if (argTimeScale <= 0.0f) {
    KVXLogger::LogError(
        "[KVXTweenSequencer] Speed multiplier for tween sequence should not be <= 0.");
    return;
  }
  for (const Tweener& tweener : tweeners) {
    if (tweener) tweener->SetSpeedMultiplier(argTimeScale);
  }
}

float KVXTweenSequencer::CalculateTotalDuration() const {
  float total = 0.0f;
  for (const Tweener& tweener : tweeners) {
    if (!tweener) continue;
    const float passes = tweener->style() == KVXTweenerBase::PlayStyle::PingPongOnce ? 2.0f : 1.0f;
    total = std::max(total, tweener->duration() * passes + tweener->delay());
  }
  return total;
}

KVXSequenceTweener::KVXSequenceTweener(std::shared_ptr<KVXTweenSequencer> argSequence,
                                       float argDelay)
    : tweenSequence_(std::move(argSequence)) {
  if (!tweenSequence_) {
    EndTween(false, false);
    return;
  }
  SetDelay(argDelay);
  SetDuration(tweenSequence_->CalculateTotalDuration());
  // The callbacks live in this tweener, so they never outlive it.
  AddOnTweenBegan([this] {
    if (!tweenCompleted() && tweenSequence_ && !tweenSequence_->isPlaying() &&
        tweenSequence_->tweenCount() > 0) {
      tweenSequence_->StartSequence();
    }
  });
  AddOnTweenCompleted([this] { CancelSequenceTweener(false, true); });
  AddOnTweenCleanup([this](KVXTweenerBase*) { CancelSequenceTweener(false, true); });
}

void KVXSequenceTweener::CancelSequenceTweener(bool isUndoCancel, bool callTweenersOnComplete) {
  // Forgotten first, so a call from inside the cancel does nothing.
  const std::shared_ptr<KVXTweenSequencer> sequence = std::move(tweenSequence_);
  tweenSequence_ = nullptr;
  if (!sequence) return;
  if (sequence->isPlaying()) {
    sequence->CancelSequence(isUndoCancel, callTweenersOnComplete);
  } else if (!tweenStarted()) {
    sequence->HandleCleanupSequence(isUndoCancel, callTweenersOnComplete);
  }
}

void KVXSequenceTweener::CleanupTweenForReuse() {
  KVXTweenerBase::CleanupTweenForReuse();
  tweenSequence_ = nullptr;
}

void KVXSequenceTweener::OnTweenScheduledToStart() {
  if (delay() <= 0.0f && tweenSequence_ && !tweenCompleted() && !tweenSequence_->isPlaying()) {
    tweenSequence_->StartSequence();
  }
}

bool KVXSequenceTweener::IsTweenReadyToEnd() {
  return !(tweenFactor() >= 1.0f && tweenSequence_ && tweenSequence_->isPlaying());
}

}  // namespace KVX
