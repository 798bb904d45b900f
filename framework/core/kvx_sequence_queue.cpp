#include "framework/core/kvx_sequence_queue.h"

#include <utility>

namespace KVX {

KVXSequenceableAction::KVXSequenceableAction(SequencedAction argSequencedAction,
                                             CleanupAction argCleanupAction, bool argCanBeSkipped,
                                             bool argCanBeAutoSkipped)
    : sequencedAction(std::move(argSequencedAction)),
      cleanupAction(std::move(argCleanupAction)),
      canBeSkipped_(argCanBeSkipped),
      canBeAutoSkipped_(argCanBeAutoSkipped) {}

void KVXSequenceableAction::RunCleanup(bool interrupted) {
  if (!cleanupAction) return;
  // Cleared before the call, so a clean-up that ends the step again cannot run twice.
  CleanupAction cleanup = std::move(cleanupAction);
  cleanupAction = nullptr;
  cleanup(interrupted);
}

void KVXSequenceableAction::Finish(std::function<void()> argOnComplete) {
  RunCleanup(isInterrupted);
  if (argOnComplete) argOnComplete();
  onCompleteCallback = nullptr;
}

void KVXSequenceableAction::StartSequence(std::function<void()> argOnComplete) {
  // The finish may come late, after the queue let go of this step, and the queue may let go
  // of it from inside the finish: the closure holds the step alive while it runs (a step not
  // held by a shared handle is its owner's to keep alive).
  std::weak_ptr<KVXSequenceableAction> weakSelf = weak_from_this();
  KVXSequenceableAction* rawSelf = weakSelf.expired() ? this : nullptr;
  onCompleteCallback = [weakSelf, rawSelf, argOnComplete = std::move(argOnComplete)] {
    if (rawSelf != nullptr) {
      rawSelf->Finish(argOnComplete);
    } else if (std::shared_ptr<KVXSequenceableAction> self = weakSelf.lock()) {
      self->Finish(argOnComplete);
    }
  };
  if (sequencedAction) {
    // The action may let go of this step while it runs (its closure is a member).
    const std::shared_ptr<KVXSequenceableAction> keepAlive = weakSelf.lock();
    std::function<void()> finish = onCompleteCallback;
    sequencedAction(finish);
  }
}

void KVXSequenceableAction::CancelSequence(bool argPerformCallback, bool) {
  isInterrupted = true;
  if (argPerformCallback) {
    if (onCompleteCallback) {
      std::function<void()> finish = std::move(onCompleteCallback);
      onCompleteCallback = nullptr;
      finish();
    }
  } else {
    RunCleanup(true);
  }
}

void KVXSequenceableAction::SkipSequence() {
  isInterrupted = true;
  RunCleanup(true);
}

namespace kvx_sequence_queue_detail {

void QueueCore::Enqueue(const std::vector<std::shared_ptr<KVXISequence>>& argSequenceToAdd) {
  for (const auto& sequence : argSequenceToAdd) {
    if (sequence) sequences.push_back(sequence);
  }
}

void QueueCore::InsertAtFront(std::shared_ptr<KVXISequence> argSequenceToInsert) {
  sequences.push_front(std::move(argSequenceToInsert));
}

void QueueCore::Begin(std::function<void()> argOnComplete, Handler argOnStart, Handler argOnEnd) {
  onCompleteCB = std::move(argOnComplete);
  onSequenceStart = std::move(argOnStart);
  onSequenceEnd = std::move(argOnEnd);
  StartNextSequence();
}

// Every call-out below (a handler, a step's start, cancel or skip) may destroy the queue or
// replace its handlers: handlers run from a local copy, and the queue's life is watched so
// that nothing of it is touched once it is gone.
void QueueCore::StartNextSequence() {
  if (sequences.empty()) {
    FinishList(true);
    return;
  }
  std::shared_ptr<KVXISequence> step = std::move(sequences.front());
  sequences.pop_front();
  currSequence = step;
  const std::weak_ptr<const void> alive = life_.Watch();
  if (onSequenceStart) {
    const Handler start = onSequenceStart;
    start(step);
    // A handler that ended the queue or moved it on leaves this step unstarted.
    if (alive.expired() || currSequence != step) return;
  }
  std::weak_ptr<KVXISequence> weakStep = step;
  step->StartSequence([this, alive, weakStep] {
    std::shared_ptr<KVXISequence> finished = weakStep.lock();
    if (alive.expired() || !finished || currSequence != finished) return;
    if (onSequenceEnd) {
      const Handler end = onSequenceEnd;
      end(finished);
      if (alive.expired() || currSequence != finished) return;
    }
    StartNextSequence();
  });
}

void QueueCore::FinishList(bool allowComplete) {
  currSequence = nullptr;
  sequences.clear();
  std::function<void()> complete = std::move(onCompleteCB);
  onCompleteCB = nullptr;
  onSequenceStart = nullptr;
  onSequenceEnd = nullptr;
  if (complete && allowComplete) complete();
}

void QueueCore::SkipSequence() {
  if (!currSequence || !currSequence->canBeSkipped()) return;
  const std::weak_ptr<const void> alive = life_.Watch();
  CancelCurrentSequence(false);
  if (alive.expired()) return;
  while (!sequences.empty() && sequences.front()->canBeAutoSkipped()) {
    std::shared_ptr<KVXISequence> skipped = std::move(sequences.front());
    sequences.pop_front();
    skipped->SkipSequence();
    if (alive.expired()) return;
  }
  StartNextSequence();
}

void QueueCore::CancelCurrentSequence(bool argPerformCallback) {
  if (!currSequence) return;
  const std::weak_ptr<const void> alive = life_.Watch();
  std::shared_ptr<KVXISequence> cancelled = currSequence;
  cancelled->CancelSequence(argPerformCallback, true);
  if (alive.expired()) return;
  // A step that reports completion from inside its cancel has already moved the queue on;
  // the step that started then stays current rather than playing unseen.
  if (currSequence == cancelled) currSequence = nullptr;
}

void QueueCore::CancelAllSequences(bool argPerformComplete) {
  const std::weak_ptr<const void> alive = life_.Watch();
  CancelCurrentSequence(false);
  if (!alive.expired()) FinishList(argPerformComplete);
}

void QueueCore::DoUpdate(KVXTimeVals timeVals) {
  if (std::shared_ptr<KVXISequence> step = currSequence) step->DoUpdate(timeVals);
}

}  // namespace kvx_sequence_queue_detail

}  // namespace KVX
