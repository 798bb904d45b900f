// A group of animation steps run together: tweeners, and steps that are no tweeners (a sound
// from the audio manager, say) given as a start and a stop function.
//
// StartSequence starts every added step at once (each tweener with its own delay), raises
// onSequenceStarted, and completes at once when it holds no step; the sequence completes when
// every started step has completed: it cleans up (forgets its steps) and calls
// onSequenceCompleted(isCancelled, isUndo), then its clean-up listeners. CancelSequence stops
// every step (calling their completions when asked) and completes the sequence as cancelled.
//
// Any of these callbacks may destroy the sequencer: nothing of it is touched afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/kvx_tweener_base.h"

namespace KVX::Animations {

class KVXTweenSequencer {
 public:
  using OnSequenceCompletedCallback = rt::Delegate<void(bool isCancelled, bool isUndo)>;
  // Begins a step; the step calls `done` once when it has ended.
  using StartStep = std::function<void(std::function<void()> done)>;
  // Ends a step early, with or without its own completion.
  using StopStep = std::function<void(bool argCallComplete)>;

  KVXTweenSequencer() = default;
  KVXTweenSequencer(const KVXTweenSequencer&) = delete;
  KVXTweenSequencer& operator=(const KVXTweenSequencer&) = delete;

  rt::Delegate<void()> onSequenceStarted;
  OnSequenceCompletedCallback onSequenceCompleted;
  void AddOnSequenceCleanup(rt::Delegate<void()> argCallback);

  // Ignored while the sequence plays.
  void AddTweener(const std::shared_ptr<KVXTweenerBase>& argTweener);
  void AddStep(StartStep start, StopStep stop);
  // Nothing while playing.
  void StartSequence();
  // While playing: stops every step and completes the sequence as cancelled.
  void CancelSequence(bool isUndoCancel, bool callTweenersOnComplete);

  bool isPlaying() const { return playing_; }
  int StepCount() const { return static_cast<int>(steps_.size()); }

 private:
  struct Step {
    std::shared_ptr<KVXTweenerBase> tweener;
    StartStep start;
    StopStep stop;
    bool done = false;
  };
  // A step's end; `generation` tells a step of this run from one of an earlier run.
  void OnStepDone(size_t index, uint64_t generation);
  void Complete(bool isCancelled, bool isUndo);
  std::function<void()> DoneFor(size_t index);

  std::vector<Step> steps_;
  std::vector<rt::Delegate<void()>> cleanupListeners_;
  bool playing_ = false;
  bool cancelling_ = false;
  int remaining_ = 0;
  uint64_t generation_ = 0;
  rt::LifeToken life_;
};

}  // namespace KVX::Animations
