// A sequence: tweeners that play as one animation. StartSequence starts every member at the
// same moment; each member's own delay places it on the sequence's timeline. Steps that are no
// tweeners (a sound from the audio manager, say) join as a start and a stop function. The sequence
// completes when every member has finished (cleanup event, then completed event); it can be
// cancelled, ended early, sped up or reset as a whole. Sounds played by their owner can be
// attached so that they stop with the sequence.
//
//   auto sequence = KVXTweenSequencer::Create();
//   sequence->AddTweener(slideIn);
//   sequence->AddTweener(fadeIn);             // fadeIn->delay() places it after slideIn
//   sequence->onSequenceCompleted += [](bool cancelled, bool undo) { ... };
//   sequence->StartSequence();
//
// A sequencer held by std::shared_ptr (Create) keeps itself alive across every call-out, so a
// member's callback or a listener may cancel it or drop its last handle and the operation in
// progress finishes; one held otherwise (a member of a screen, a unique_ptr) may be destroyed
// from a callback too, and then stops where it stands. The sequencer references its members;
// it does not own or pool them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

// A sound that a sequence stops when it ends, played by its owner (the audio services'
// requests implement it).
class KVXISequenceAudioRequest {
 public:
  virtual ~KVXISequenceAudioRequest() = default;
  // Seconds the sound still waits before it starts; 0 once it has started.
  virtual float RemainingStartDelay() const = 0;
  // Stops the sound through its player, raising its completion.
  virtual void StopWithCompletion() = 0;
};

struct KVXTweenSequenceAudioRequest {
  std::shared_ptr<KVXISequenceAudioRequest> request;
  // Stopped with the sequence even once it plays; otherwise a playing sound is left to finish.
  bool isInterruptible = false;
};

class KVXTweenSequencer : public std::enable_shared_from_this<KVXTweenSequencer> {
 public:
  using SequenceCompleteCallback = rt::Delegate<void(bool isCancelled, bool isUndo)>;
  using Tweener = std::shared_ptr<KVXTweenerBase>;
  // Begins a step; the step calls `done` when it has ended (later calls, or calls after the
  // sequence stopped it, do nothing).
  using StartStep = std::function<void(std::function<void()> done)>;
  // Ends a step early, with or without its own completion; may be null.
  using StopStep = std::function<void(bool argCallComplete)>;

  static std::shared_ptr<KVXTweenSequencer> Create() {
    return std::make_shared<KVXTweenSequencer>();
  }
  KVXTweenSequencer() = default;
  KVXTweenSequencer(const KVXTweenSequencer&) = delete;
  KVXTweenSequencer& operator=(const KVXTweenSequencer&) = delete;
  virtual ~KVXTweenSequencer() = default;

  // Ignored while playing (and for null); otherwise appends the member and puts the
  // completion check on its completed callbacks.
  void AddTweener(const Tweener& argTweener);
  void AddTweeners(const std::vector<Tweener>& argTweeners);
  // Ignored while playing: a step the sequence waits for like a member, started with the
  // members and stopped with them.
  void AddStep(StartStep argStart, StopStep argStop);
  // A sound the sequence stops when it ends (StopAllAudioRequests); the sequence neither plays
  // it nor waits for it. Accepted while playing too.
  void AddAudioRequest(std::shared_ptr<KVXISequenceAudioRequest> argRequest,
                       bool argIsInterruptible);
  template <class Request>
  void AddTweeners(const std::vector<std::shared_ptr<Request>>& argRequests,
                   bool argIsInterruptible) {
    for (const auto& request : argRequests) AddAudioRequest(request, argIsInterruptible);
  }

  // Starts every member in order, then raises onSequenceStarted and runs the completion
  // check (an empty sequence completes at once). Nothing while playing.
  void StartSequence();
  // While playing: stops the members (their completions when asked) and completes the
  // sequence as cancelled, unless the stop completed it already.
  void CancelSequence(bool isUndoCancel, bool callTweenersOnComplete);
  // The cleanup alone: members stopped without completions, sounds stopped, onSequenceCleanup
  // raised.
  void ForceCleanupSequence(bool isCancelled, bool isUndo) {
    HandleCleanupSequence(isCancelled, isUndo);
  }
  // EndTween on every member from the last to the first, then completes the sequence.
  void EndTweeners(bool argTweenValueToEnd, bool argCallOnComplete, bool argIsCancelled,
                   bool argIsUndo);
  void ResetTweeners();
  // Refuses a value <= 0 with an error; otherwise passes it to every member.
  void SetSpeedMultiplier(float argTimeScale);
  // The largest member delay plus duration (twice the duration for PingPongOnce); 0 when
  // empty.
  float CalculateTotalDuration() const;
  // Every member not yet completed is marked completed where it stands (its completions when
  // asked); every member then gets its one removal notice and its drop from the tween
  // manager is scheduled. Unfinished steps are stopped (with their completions when asked).
  // Both lists are emptied. True when some member or step was still incomplete.
  bool StopAllTweeners(bool callOnComplete);
  // Stops every attached sound that is interruptible or still waiting out its start delay (a
  // sound already playing and not interruptible is left to finish), then forgets them all.
  void StopAllAudioRequests();
  // Takes out the members that have finished after their first update and the finished
  // steps; completes the sequence when none is left.
  void CheckIfAllTweensCompleted();
  virtual void HandleCleanupSequence(bool isCancelled, bool isUndo);
  virtual void HandleSequenceCompleted(bool isCancelled, bool isUndo);

  bool isPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool value) { isPlaying_ = value; }
  int tweenCount() const { return static_cast<int>(tweeners.size()); }
  // Members and other steps not yet finished.
  int StepCount() const { return tweenCount() + static_cast<int>(steps_.size()); }
  const std::vector<Tweener>& members() const { return tweeners; }
  const std::vector<KVXTweenSequenceAudioRequest>& audioRequests() const {
    return sequenceAudioRequests;
  }

  rt::Delegate<void()> onSequenceStarted;
  SequenceCompleteCallback onSequenceCleanup;
  SequenceCompleteCallback onSequenceCompleted;

 private:
  struct Step {
    StartStep start;
    StopStep stop;
    bool done = false;
  };

  std::vector<Tweener> tweeners;
  std::vector<KVXTweenSequenceAudioRequest> sequenceAudioRequests;
  std::vector<std::shared_ptr<Step>> steps_;
  bool isPlaying_ = false;
  rt::LifeToken life_;
};

// A whole sequence as one tweener: its duration is the sequence's length (measured when it
// is made), it starts the sequence when it begins and ends once its duration has passed and
// the sequence has finished. Completing, or being dropped by the manager, cancels a sequence
// that still plays. Not pooled.
class KVXSequenceTweener : public KVXTweenerBase {
 public:
  // Without a sequence the tweener is complete from the start.
  KVXSequenceTweener(std::shared_ptr<KVXTweenSequencer> argSequence, float argDelay);

  // Cancels a playing sequence, or cleans up one never started before the first update;
  // then forgets the sequence.
  void CancelSequenceTweener(bool isUndoCancel, bool callTweenersOnComplete);
  const std::shared_ptr<KVXTweenSequencer>& tweenSequence() const { return tweenSequence_; }

  void CleanupTweenForReuse() override;
  void OnTweenScheduledToStart() override;
  bool IsTweenReadyToEnd() override;

 protected:
  void PerformTween(float, bool) override {}

 private:
  std::shared_ptr<KVXTweenSequencer> tweenSequence_;
};

}  // namespace KVX
