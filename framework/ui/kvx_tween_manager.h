// Advances every managed tweener once per frame. Starts and stops go through pending lists
// applied at the next update, so tweeners may start and stop others from their own steps. A
// tweener that throws is logged and the others go on; one that destroys the manager ends the
// step. It records whether any tweener that
// blocks frame-rate limiting ran, which the app manager's frame-rate limiter asks.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/kvx_tweener_base.h"

namespace KVX {

class KVXTweenManager : public KVXSingletonManagerBehaviour<KVXTweenManager>, public KVXTweenManagerPort {
 public:
  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}
  bool AreBlockFrameRateTweenersActive() override { return blockFrameRateTweenersActive; }

  // Logs "Attempting to add a null tweener" for a null one.
  void StartTween(std::shared_ptr<KVXTweenerBase> argTweenerToAdd);
  void StopTween(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove);
  int ManagedCount() const { return static_cast<int>(managedTweeners.size()); }

 private:
  std::vector<std::shared_ptr<KVXTweenerBase>> managedTweeners;
  std::vector<std::shared_ptr<KVXTweenerBase>> tweenersToAdd;
  std::vector<std::shared_ptr<KVXTweenerBase>> tweenersToRemove;
  bool blockFrameRateTweenersActive = false;
};

}  // namespace KVX
