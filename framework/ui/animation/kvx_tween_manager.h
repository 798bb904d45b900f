// Advances every managed tweener once per frame. Starts and removals go through pending
// ordered sets applied at the next update, so tweeners may start and remove others (and
// themselves) from their own steps and callbacks. A tweener that throws is logged and the
// others go on. It records whether any tweener that blocks frame-rate limiting ran, which
// the app manager's frame-rate limiter asks.
//
// The manager keeps its own handles to the tweeners it steps, and stops its walk when a
// callback destroys the manager itself.
#pragma once

#include <memory>

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/containers/kvx_ordered_set.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXTweenManager : public KVXSingletonManagerBehaviour<KVXTweenManager>, public KVXTweenManagerPort {
 public:
  using TweenerSet = KVXOrderedSet<std::shared_ptr<KVXTweenerBase>>;
  static constexpr int NUM_STARTING_TWEENS = 104;

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}
  bool AreBlockFrameRateTweenersActive() override { return blockFrameRateTweenerActive; }

  // Logs "Attempting to add a null tweener" for a null one. Cancels a pending removal and
  // schedules the tweener; when newly scheduled it is told so and, undelayed, shows its
  // start value at once.
  void StartTween(const std::shared_ptr<KVXTweenerBase>& argTweenerToAdd);
  // Logs "Attempting to remove a null tweener" for a null one. A second removal in one frame
  // does nothing; otherwise the tweener is ended (EndTween with both flags), queued for its
  // drop when registered, and unscheduled (a tweener started and removed in one frame is
  // never advanced).
  void RemoveTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove, bool argTweenValueToEnd,
                     bool argCallOnComplete);
  // Whether the tweener is scheduled to start ("Attempting to check if a null tweener has
  // started" and false for a null one).
  bool IsTweenerWaitingToStart(const std::shared_ptr<KVXTweenerBase>& argTweener) const;

  const TweenerSet& managedTweeners() const { return managedTweeners_; }
  const TweenerSet& tweenersToAdd() const { return tweenersToAdd_; }
  const TweenerSet& tweenersToRemove() const { return tweenersToRemove_; }
  int ManagedCount() const { return managedTweeners_.Count(); }

 private:
  TweenerSet managedTweeners_{NUM_STARTING_TWEENS * 4};
  TweenerSet tweenersToAdd_{NUM_STARTING_TWEENS};
  TweenerSet tweenersToRemove_{NUM_STARTING_TWEENS};
  bool blockFrameRateTweenerActive = false;
};

}  // namespace KVX
