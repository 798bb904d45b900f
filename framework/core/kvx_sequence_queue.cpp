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

void QueueCore::StartNextSequence() {
  if (sequences.empty()) {
    FinishList(true);
    return;
  }
  std::shared_ptr<KVXISequence> step = std::move(sequences.front());
  sequences.pop_front();
  currSequence = step;
  if (onSequenceStart) onSequenceStart(step);
  std::weak_ptr<KVXISequence> weakStep = step;
  step->StartSequence([this, weakStep] {
    std::shared_ptr<KVXISequence> finished = weakStep.lock();
    if (!finished || currSequence != finished) return;
    if (onSequenceEnd) onSequenceEnd(finished);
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
  CancelCurrentSequence(false);
  while (!sequences.empty() && sequences.front()->canBeAutoSkipped()) {
    std::shared_ptr<KVXISequence> skipped = std::move(sequences.front());
    sequences.pop_front();
    skipped->SkipSequence();
  }
  StartNextSequence();
}

void QueueCore::CancelCurrentSequence(bool argPerformCallback) {
  if (!currSequence) return;
  std::shared_ptr<KVXISequence> cancelled = currSequence;
  cancelled->CancelSequence(argPerformCallback, true);
  // A step that reports completion from inside its cancel has already moved the queue on;
  // the step that started then stays current rather than playing unseen.
  if (currSequence == cancelled) currSequence = nullptr;
}

void QueueCore::CancelAllSequences(bool argPerformComplete) {
  CancelCurrentSequence(false);
  FinishList(argPerformComplete);
}

void QueueCore::DoUpdate(KVXTimeVals timeVals) {
  if (std::shared_ptr<KVXISequence> step = currSequence) step->DoUpdate(timeVals);
}

}  // namespace kvx_sequence_queue_detail

}  // namespace KVX
