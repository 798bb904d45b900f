// The base of a game's hint manager: the flow of hints the player asks for (a run of single
// hints over the list of useful moves) and of automatic hints after a period without input,
// with a deferred cancel two updates after it is asked for. What a useful move is, how one
// hint shows and the automatic-hint delay belong to the game's subclass.
//
// A plain object, updated by its owner. Listeners and the subclass's hint steps may destroy
// the manager: nothing of it is touched after a call-out that did.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_timer.h"

namespace ZVM::Shell {

// A move that a hint can point at.
class ZVMHintMove {
 public:
  virtual ~ZVMHintMove() = default;
};

using ZVMHintMoveList = std::vector<std::shared_ptr<ZVMHintMove>>;

class Manager_ZVM_Hint {
 public:
  Manager_ZVM_Hint() = default;
  Manager_ZVM_Hint(const Manager_ZVM_Hint&) = delete;
  Manager_ZVM_Hint& operator=(const Manager_ZVM_Hint&) = delete;
  // Stops a pending automatic hint.
  virtual ~Manager_ZVM_Hint();

  virtual void DoFirstUpdate() = 0;
  // Runs a scheduled cancel on the second update after it was asked for.
  virtual void DoUpdate(KVX::KVXTimeVals timeVals);
  virtual bool ShowingHints() { return hintsShowing; }
  virtual bool CanShowHints() = 0;
  virtual ZVMHintMoveList GetUsefulMovesList() = 0;
  // The hint at moveIndex, or the end of the run when no run shows or the index is past the
  // list.
  virtual void DoSingleHint(const ZVMHintMoveList& moves, int32_t moveIndex);
  virtual void PerformSingleHint(const ZVMHintMoveList& moves, int32_t moveIndex) = 0;
  virtual void HintsFinished() { CancelHints(); }
  // Must clear hintsShowing and autoHintsShowing and stop the automatic-hint timer.
  virtual void ClearHints() = 0;
  // ClearHints, then ScheduleAutoHints.
  virtual void CancelHints();
  virtual bool AreAutoHintsEnabled() = 0;
  virtual bool CanShowAutoHints() = 0;
  virtual float GetAutoHintDelay() = 0;
  virtual void PerformAutoHint(const ZVMHintMoveList& moves) = 0;

  // A requested run: none while a run shows or hints cannot show; otherwise the hints are
  // cleared, the request counted and announced and the run starts on the first move.
  std::unique_ptr<ZVMHintMoveList> PerformHints();
  // When automatic hints are on and hints can show: a new countdown of GetAutoHintDelay.
  void ScheduleAutoHints();
  void ScheduleCancelHints() { cancelHintCountdown = 2; }
  void CleanupAutoHintTimer();
  int32_t numUsefulMoves() { return static_cast<int32_t>(GetUsefulMovesList().size()); }
  int32_t numTimesHintsRequested() const { return numTimesHintsRequested_; }
  void SetNumTimesHintsRequested(int32_t value) { numTimesHintsRequested_ = value; }
  void ClearNumTimesHintsRequested() { numTimesHintsRequested_ = 0; }

  bool hintsShowing = false;
  bool autoHintsShowing = false;
  std::shared_ptr<KVX::KVXCountdownTimer> autoHintTimer;
  int32_t cancelHintCountdown = 0;
  KVX::KVXEvent<> onHintRequested;
  KVX::KVXEvent<> onAutoHintTriggered;

 protected:
  const rt::LifeToken& life() const { return life_; }

 private:
  void OnAutoHintTimerComplete(KVX::KVXTimerBase* timer);

  int32_t numTimesHintsRequested_ = 0;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
