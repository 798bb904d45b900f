/*
 * Runs two hint flows that share hintsShowing, the cancel countdown and one automatic-hint timer.
 * A requested run clears old hints and starts the subclass's first hint; cancelling clears again
 * and restarts the automatic countdown. Virtual steps and events may destroy the manager, so the
 * code takes a watch on life_ before them and checks it before touching members again.
 */
#include "meta/shell/hints/manager_zvm_hint.h"

namespace ZVM::Shell {

Manager_ZVM_Hint::~Manager_ZVM_Hint() {
  CleanupAutoHintTimer();
}

void Manager_ZVM_Hint::DoUpdate(KVX::KVXTimeVals) {
  if (cancelHintCountdown < 1) return;
  // ScheduleCancelHints stores 2: the first update lowers it to 1, the second sees 1, stores 0 and
  // cancels. The count drops first because CancelHints may destroy the manager.
  const bool due = cancelHintCountdown == 1;
  cancelHintCountdown -= 1;
  if (due) CancelHints();
}

void Manager_ZVM_Hint::DoSingleHint(const ZVMHintMoveList& moves, int32_t moveIndex) {
  if (!hintsShowing || moveIndex < 0 || moveIndex >= static_cast<int32_t>(moves.size())) {
    HintsFinished();
    return;
  }
  PerformSingleHint(moves, moveIndex);
}

void Manager_ZVM_Hint::CancelHints() {
  const auto alive = life_.Watch();
  ClearHints();
  if (alive.expired()) return;
  ScheduleAutoHints();
}

std::unique_ptr<ZVMHintMoveList> Manager_ZVM_Hint::PerformHints() {
  // A request drops a pending cancel even when the next line refuses it; otherwise that cancel
  // could end the new run.
  cancelHintCountdown = 0;
  if (hintsShowing || !CanShowHints()) return nullptr;
  const auto alive = life_.Watch();
  ClearHints();
  if (alive.expired()) return nullptr;
  numTimesHintsRequested_ += 1;
  onHintRequested.Trigger();
  if (alive.expired()) return nullptr;
  hintsShowing = true;
  auto moves = std::make_unique<ZVMHintMoveList>(GetUsefulMovesList());
  // The list is a local, so it can be returned even when the manager is gone.
  if (alive.expired()) return moves;
  DoSingleHint(*moves, 0);
  return moves;
}

void Manager_ZVM_Hint::ScheduleAutoHints() {
  if (!AreAutoHintsEnabled() || !CanShowHints()) return;
  CleanupAutoHintTimer();
  autoHintTimer = std::make_shared<KVX::KVXCountdownTimer>(
      GetAutoHintDelay(),
      rt::Bind(this, &Manager_ZVM_Hint::OnAutoHintTimerComplete, life_.AliveTest()));
  autoHintTimer->Start();
}

void Manager_ZVM_Hint::CleanupAutoHintTimer() {
  if (!autoHintTimer) return;
  autoHintTimer->Stop();
  autoHintTimer.reset();
}

void Manager_ZVM_Hint::OnAutoHintTimerComplete(KVX::KVXTimerBase* timer) {
  if (timer != autoHintTimer.get()) return;  // an older timer that was replaced
  CleanupAutoHintTimer();
  if (!CanShowAutoHints()) return;
  const auto alive = life_.Watch();
  PerformAutoHint(GetUsefulMovesList());
  if (alive.expired()) return;
  onAutoHintTriggered.Trigger();
}

}  // namespace ZVM::Shell
