#include "framework/ui/animation/kvx_tween_manager.h"

#include <exception>

#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXTweenManager::StartTween(const std::shared_ptr<KVXTweenerBase>& argTweenerToAdd) {
  if (!argTweenerToAdd) {
    KVXLogger::LogError("Attempting to add a null tweener");
    return;
  }
  tweenersToRemove_.Remove(argTweenerToAdd);
  argTweenerToAdd->ClearRemovalNotice();
  if (!tweenersToAdd_.Add(argTweenerToAdd)) return;
  argTweenerToAdd->OnTweenScheduledToStart();
  if (argTweenerToAdd->delay() <= 0.0f) {
    blockFrameRateTweenerActive =
        blockFrameRateTweenerActive || argTweenerToAdd->blockFrameRateLimiter;
    argTweenerToAdd->SampleTween(0.0f, false);
  }
}

void KVXTweenManager::RemoveTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove,
                                    bool argTweenValueToEnd, bool argCallOnComplete) {
  if (!argTweenerToRemove) {
    KVXLogger::LogError("Attempting to remove a null tweener");
    return;
  }
  if (tweenersToRemove_.Contains(argTweenerToRemove)) return;
  const std::shared_ptr<KVXTweenerBase> tweener = argTweenerToRemove;
  // The end may run callbacks that destroy this manager.
  const std::shared_ptr<eng::object_detail::Handle> alive = LivenessHandle();
  tweener->EndTween(argTweenValueToEnd, argCallOnComplete);
  if (!alive->alive) return;
  if (managedTweeners_.Contains(tweener)) tweenersToRemove_.Add(tweener);
  tweenersToAdd_.Remove(tweener);
}

void KVXTweenManager::ResetTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToReset) {
  if (!argTweenerToReset) {
    KVXLogger::LogError("Attempting to reset a null tweener");
    return;
  }
  tweenersToRemove_.Remove(argTweenerToReset);
  argTweenerToReset->ClearRemovalNotice();
  argTweenerToReset->Reset();
}

void KVXTweenManager::ScheduleDrop(const std::shared_ptr<KVXTweenerBase>& argTweener) {
  if (!argTweener) return;
  if (managedTweeners_.Contains(argTweener)) tweenersToRemove_.Add(argTweener);
  tweenersToAdd_.Remove(argTweener);
}

bool KVXTweenManager::IsTweenerWaitingToStart(
    const std::shared_ptr<KVXTweenerBase>& argTweener) const {
  if (!argTweener) {
    KVXLogger::LogError("Attempting to check if a null tweener has started");
    return false;
  }
  return tweenersToAdd_.Contains(argTweener);
}

void KVXTweenManager::DoUpdate(KVXTimeVals argTimeVals) {
  const std::shared_ptr<eng::object_detail::Handle> alive = LivenessHandle();

  for (const auto& tweener : tweenersToAdd_) {
    if (tweener) managedTweeners_.Add(tweener);
  }
  tweenersToAdd_.Clear();

  // One at a time off the front: a removal notice may start or remove tweeners; a removal
  // it asks for is dropped in this same pass.
  while (tweenersToRemove_.Count() > 0) {
    const std::shared_ptr<KVXTweenerBase> tweener = tweenersToRemove_.GetFirstItem();
    tweenersToRemove_.Remove(tweener);
    managedTweeners_.Remove(tweener);
    tweener->GiveRemovalNotice();
    if (!alive->alive) return;
  }

  // managedTweeners_ is not changed by anything the tweeners call (StartTween, RemoveTweener
  // and ScheduleDrop touch only the pending sets), so it is walked in place.
  blockFrameRateTweenerActive = false;
  for (const auto& tweener : managedTweeners_) {
    // Noticed already (a stopped sequence member): waits for its drop without running.
    if (tweener->removalNoticed()) continue;
    try {
      tweener->DoUpdate(argTimeVals);
    } catch (const std::exception& failure) {
      KVXLogger::LogExceptionWithDetails(
          "KVXTweenManager", "Exception during tween's DoUpdate function", failure, true);
    }
    if (!alive->alive) return;
    blockFrameRateTweenerActive = blockFrameRateTweenerActive || tweener->blockFrameRateLimiter;
    if (tweener->tweenCompleted()) tweenersToRemove_.Add(tweener);
  }
}

}  // namespace KVX
