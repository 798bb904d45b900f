#include "framework/ui/kvx_tween_manager.h"

#include <algorithm>
#include <exception>

#include "framework/core/base/kvx_logger.h"

namespace KVX {

namespace kvx_tween_manager_detail {

void Erase(std::vector<std::shared_ptr<KVXTweenerBase>>& list, const KVXTweenerBase* tweener) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == tweener; }),
             list.end());
}

bool Holds(const std::vector<std::shared_ptr<KVXTweenerBase>>& list, const KVXTweenerBase* tweener) {
  return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t.get() == tweener; });
}

}  // namespace kvx_tween_manager_detail

void KVXTweenManager::StartTween(std::shared_ptr<KVXTweenerBase> argTweenerToAdd) {
  if (!argTweenerToAdd) {
    KVXLogger::LogError("Attempting to add a null tweener");
    return;
  }
  kvx_tween_manager_detail::Erase(tweenersToRemove, argTweenerToAdd.get());
  if (!kvx_tween_manager_detail::Holds(tweenersToAdd, argTweenerToAdd.get())) {
    tweenersToAdd.push_back(std::move(argTweenerToAdd));
  }
}

void KVXTweenManager::StopTween(const std::shared_ptr<KVXTweenerBase>& argTweenerToRemove) {
  if (!argTweenerToRemove) return;
  kvx_tween_manager_detail::Erase(tweenersToAdd, argTweenerToRemove.get());
  if (!kvx_tween_manager_detail::Holds(tweenersToRemove, argTweenerToRemove.get())) {
    tweenersToRemove.push_back(argTweenerToRemove);
  }
}

void KVXTweenManager::DoUpdate(KVXTimeVals argTimeVals) {
  for (auto& tweener : tweenersToAdd) {
    if (!kvx_tween_manager_detail::Holds(managedTweeners, tweener.get())) managedTweeners.push_back(tweener);
  }
  tweenersToAdd.clear();
  for (const auto& tweener : tweenersToRemove) kvx_tween_manager_detail::Erase(managedTweeners, tweener.get());
  tweenersToRemove.clear();

  bool blocking = false;
  // A tweener's step may destroy this manager (with the object carrying it): its liveness is
  // held aside and the step ends as soon as it is gone.
  const eng::ObjPtr<const eng::Object> self(this);
  const std::vector<std::shared_ptr<KVXTweenerBase>> running = managedTweeners;
  for (const auto& tweener : running) {
    try {
      tweener->DoUpdate(argTimeVals);
    } catch (const std::exception& failure) {
      KVXLogger::LogExceptionWithDetails("KVXTweenManager", "Exception during tween's DoUpdate function", failure,
                                         true);
    }
    if (!self.IsAlive()) return;
    if (tweener->blockFrameRateLimiter) blocking = true;
    if (tweener->IsComplete()) StopTween(tweener);
  }
  blockFrameRateTweenersActive = blocking;
}

}  // namespace KVX
