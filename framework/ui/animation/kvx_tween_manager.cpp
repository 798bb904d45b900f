#include "framework/ui/animation/kvx_tween_manager.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXTweenManager::StartTween(const std::shared_ptr<KVXTweenerBase>& argTweenerToAdd) {
  if (!argTweenerToAdd) {
    KVXLogger::LogError("Attempting to add a null tweener");
    return;
  }
  tweenersToRemove_.Remove(argTweenerToAdd);
  if (!tweenersToAdd_.Add(argTweenerToAdd)) return;
  argTweenerToAdd->OnTweenScheduledToStart();
  if (argTweenerToAdd->delay() <= 0.0f) {
    blockFrameRateTweenerActive = blockFrameRateTweenerActive || argTweenerToAdd->blockFrameRateLimiter;
    argTweenerToAdd->SampleTween(0.0f, false);
  }
}

void KVXTweenManager::RemoveTweener(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove, bool argTweenValueToEnd,
                                    bool argCallOnComplete) {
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

bool KVXTweenManager::IsTweenerWaitingToStart(const std::shared_ptr<KVXTweenerBase>& argTweener) const {
  if (!argTweener) {
    KVXLogger::LogError("Attempting to check if a null tweener has started");
    return false;
  }
  return tweenersToAdd_.Contains(argTweener);
}

void KVXTweenManager::DoUpdate(KVXTimeVals argTimeVals) {
  const std::shared_ptr<eng::object_detail::Handle> alive = LivenessHandle();

  TweenerSet adding = std::exchange(tweenersToAdd_, TweenerSet(NUM_STARTING_TWEENS));
  for (const auto& tweener : adding) managedTweeners_.Add(tweener);

  // Taken out first: removal notices may start or remove tweeners, which then count for the
  // next frame.
  TweenerSet removing = std::exchange(tweenersToRemove_, TweenerSet(NUM_STARTING_TWEENS));
  for (const auto& tweener : removing) {
    managedTweeners_.Remove(tweener);
    tweener->TweenRemovedFromManager();
    if (!alive->alive) return;
  }

  blockFrameRateTweenerActive = false;
  std::vector<std::shared_ptr<KVXTweenerBase>> running(managedTweeners_.begin(), managedTweeners_.end());
  for (const auto& tweener : running) {
    try {
      tweener->DoUpdate(argTimeVals);
    } catch (const std::exception& failure) {
      KVXLogger::LogExceptionWithDetails("KVXTweenManager", "Exception during tween's DoUpdate function", failure,
                                         true);
    }
    if (!alive->alive) return;
    blockFrameRateTweenerActive = blockFrameRateTweenerActive || tweener->blockFrameRateLimiter;
    if (tweener->tweenCompleted()) tweenersToRemove_.Add(tweener);
  }
}

}  // namespace KVX
