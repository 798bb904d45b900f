// Presentation steps played one after the other, each deciding when it is finished. The
// queue starts the next step when the current one reports completion, lets the player skip
// a step (with the directly following auto-skippable ones) and reports when the list is
// done. A completion reported by a step that is no longer current, or after the queue was
// destroyed, is ignored. Any handler or step may destroy the queue (or replace its handlers)
// while the queue calls it; the queue then does nothing more, and a step whose start handler
// ended or moved on the queue is not started.
//
// Steps are shared handles. KVXSequenceQueue and Queue_KVX_Sequence behave alike; each has
// its own SequenceHandler type. Main thread only.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

class KVXISequence : public KVXIUpdatable {
 public:
  virtual bool canBeSkipped() const = 0;
  virtual bool canBeAutoSkipped() const = 0;
  // argOnComplete is called once by the step when it has finished.
  virtual void StartSequence(std::function<void()> argOnComplete) = 0;
  virtual void CancelSequence(bool argPerformCallback, bool argImmediate) = 0;
  virtual void SkipSequence() = 0;
  virtual float GetDuration() = 0;
};

// Two plain callbacks as a step: the work (handed the finish callable of the run) and an
// optional clean-up told whether the step was interrupted; the clean-up runs at most once.
class KVXSequenceableAction : public KVXISequence,
                              public std::enable_shared_from_this<KVXSequenceableAction> {
 public:
  using SequencedAction = std::function<void(std::function<void()>)>;
  using CleanupAction = std::function<void(bool)>;

  KVXSequenceableAction(SequencedAction argSequencedAction, CleanupAction argCleanupAction,
                        bool argCanBeSkipped, bool argCanBeAutoSkipped);

  bool canBeSkipped() const override { return canBeSkipped_; }
  void SetCanBeSkipped(bool value) { canBeSkipped_ = value; }
  bool canBeAutoSkipped() const override { return canBeAutoSkipped_; }
  void SetCanBeAutoSkipped(bool value) { canBeAutoSkipped_ = value; }

  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  void SkipSequence() override;
  float GetDuration() override { return 0.0f; }
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}

 private:
  void RunCleanup(bool interrupted);
  void Finish(std::function<void()> argOnComplete);

  SequencedAction sequencedAction;
  CleanupAction cleanupAction;
  std::function<void()> onCompleteCallback;
  bool canBeSkipped_;
  bool canBeAutoSkipped_;
  bool isInterrupted = false;
};

namespace kvx_sequence_queue_detail {

class QueueCore : public KVXIUpdatable {
 public:
  using Handler = std::function<void(const std::shared_ptr<KVXISequence>&)>;

  void Enqueue(const std::vector<std::shared_ptr<KVXISequence>>& argSequenceToAdd);
  void InsertAtFront(std::shared_ptr<KVXISequence> argSequenceToInsert);
  void Begin(std::function<void()> argOnComplete, Handler argOnStart, Handler argOnEnd);
  void SkipSequence();
  void CancelCurrentSequence(bool argPerformCallback);
  void CancelAllSequences(bool argPerformComplete);
  bool IsSequencePlaying() const { return currSequence != nullptr; }
  int Length() const { return static_cast<int>(sequences.size()); }
  const std::shared_ptr<KVXISequence>& currentSequence() const { return currSequence; }
  void SetCurrentSequence(std::shared_ptr<KVXISequence> value) { currSequence = std::move(value); }

  void DoUpdate(KVXTimeVals timeVals) override;
  void DoFirstUpdate() override {}

 private:
  void StartNextSequence();
  void FinishList(bool allowComplete);

  std::list<std::shared_ptr<KVXISequence>> sequences;
  std::shared_ptr<KVXISequence> currSequence;
  std::function<void()> onCompleteCB;
  Handler onSequenceStart;
  Handler onSequenceEnd;
  rt::LifeToken life_;
};

}  // namespace kvx_sequence_queue_detail

class KVXSequenceQueue : public kvx_sequence_queue_detail::QueueCore {
 public:
  using SequenceHandler =
      std::function<void(const std::shared_ptr<KVXISequence>& argSequenceToHandle)>;
  void BeginSequences(std::function<void()> argOnComplete = nullptr,
                      SequenceHandler argOnStart = nullptr, SequenceHandler argOnEnd = nullptr) {
    Begin(std::move(argOnComplete), std::move(argOnStart), std::move(argOnEnd));
  }
};

class Queue_KVX_Sequence : public kvx_sequence_queue_detail::QueueCore {
 public:
  using SequenceHandler =
      std::function<void(const std::shared_ptr<KVXISequence>& argSequenceToHandle)>;
  void BeginSequences(std::function<void()> argOnComplete = nullptr,
                      SequenceHandler argOnStart = nullptr, SequenceHandler argOnEnd = nullptr) {
    Begin(std::move(argOnComplete), std::move(argOnStart), std::move(argOnEnd));
  }
};

}  // namespace KVX
