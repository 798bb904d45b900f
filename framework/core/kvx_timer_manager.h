// Advances every running timer once per frame; the app manager calls it first of all
// managers. Lists walked every frame change only through the pending lists, so callbacks may
// start and stop timers freely: a timer started from a callback joins at the next frame's
// step; a fired or stopped timer leaves managedTimers two steps later. A callback that fails
// is logged and the step goes on with the next timer; a callback may destroy the manager (the
// step then ends at once) or let go of its own timer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/kvx_timer.h"

namespace KVX {

class KVXTimerManager : public KVXSingletonManagerBehaviour<KVXTimerManager> {
 public:
  void StartTimer(std::shared_ptr<KVXTimerBase> argTimerToStart);
  void StartCountdownTimer(float argStartingSeconds,
                           KVXTimerBase::OnTimerCompleteCallback argOnComplete);
  void StartCountupTimer(float argTargetSeconds,
                         KVXTimerBase::OnTimerCompleteCallback argOnComplete);
  void StartIntervalTimer(float argIntervalSeconds,
                          KVXTimerBase::OnTimerCompleteCallback argOnComplete);
  void StartFrameTimer(int32_t argNumFrames, KVXTimerBase::OnTimerCompleteCallback argOnComplete);

  void DoUpdate(KVXTimeVals timeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  const std::vector<std::shared_ptr<KVXTimerBase>>& managedTimers() const { return managedTimers_; }
  const std::vector<std::shared_ptr<KVXTimerBase>>& timersToAdd() const { return timersToAdd_; }

 private:
  std::vector<std::shared_ptr<KVXTimerBase>> managedTimers_;
  std::vector<std::shared_ptr<KVXTimerBase>> timersToAdd_;
  std::vector<std::shared_ptr<KVXTimerBase>> timersToRemove_;
};

}  // namespace KVX
