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
#include <vector>

#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/containers/kvx_ordered_set.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXTweenManager : public KVXSingletonManagerBehaviour<KVXTweenManager>,
                        public KVXTweenManagerPort {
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
  void RemoveTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove,
                     bool argTweenValueToEnd, bool argCallOnComplete);
  // Logs "Attempting to reset a null tweener" for a null one; otherwise cancels a pending
  // removal and resets the tweener (a registered one runs afresh from the next update).
  void ResetTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToReset);
  // Schedules the drop of a tweener whose removal notice its owner gave already (a stopped
  // sequence member): cancels a pending start and queues the drop when registered, without
  // ending it. The drop then gives no second notice.
  void ScheduleDrop(const std::shared_ptr<KVXTweenerBase>& argTweener);
  // Whether the tweener is scheduled to start ("Attempting to check if a null tweener has
  // started" and false for a null one).
  bool IsTweenerWaitingToStart(const std::shared_ptr<KVXTweenerBase>& argTweener) const;

  // Lookup by target: tweeners that animate argTarget (KVXITargetTweener<T>).
  template <class T>
  static bool IsTweenerForTarget(const std::shared_ptr<KVXTweenerBase>& argTweener,
                                 const T* argTarget) {
    const auto* targeted = dynamic_cast<const KVXITargetTweener<T>*>(argTweener.get());
    return targeted != nullptr && targeted->target() != nullptr && targeted->target() == argTarget;
  }
  // The registered matches in order, then the pending ones (a tweener in both is listed twice).
  template <class T>
  std::vector<std::shared_ptr<KVXTweenerBase>> GetTweenersForTarget(const T* argTarget) const {
    std::vector<std::shared_ptr<KVXTweenerBase>> found;
    for (const TweenerSet* set : {&managedTweeners_, &tweenersToAdd_}) {
      for (const auto& tweener : *set) {
        if (IsTweenerForTarget(tweener, argTarget)) found.push_back(tweener);
      }
    }
    return found;
  }
  template <class T>
  bool HasTweenersForTarget(const T* argTarget) const {
    for (const TweenerSet* set : {&managedTweeners_, &tweenersToAdd_}) {
      for (const auto& tweener : *set) {
        if (IsTweenerForTarget(tweener, argTarget)) return true;
      }
    }
    return false;
  }
  template <class T>
  void RemoveTweenersForTarget(const T* argTarget, bool argTweenValueToEnd,
                               bool argCallOnComplete) {
    for (const auto& tweener : GetTweenersForTarget(argTarget)) {
      RemoveTweener(tweener, argTweenValueToEnd, argCallOnComplete);
    }
  }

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
