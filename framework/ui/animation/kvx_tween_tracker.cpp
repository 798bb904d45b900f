/*
 * Keeps two lists, tweeners and nested trackers, that shrink through completion hooks placed on
 * the tracked objects. A hook erases one entry and then checks whether both lists are empty, at
 * which point the one-shot listeners are raised. Starting and stopping walk copies of the lists,
 * because callbacks can re-enter the tracker and edit them. After each call-out in those loops the
 * life token tells whether the tracker still exists.
 */
#include "framework/ui/animation/kvx_tween_tracker.h"

#include <algorithm>
#include <utility>

#include "framework/core/extensions/delegate_extensions.h"

namespace KVX {
namespace kvx_tween_tracker_detail {

// Erases the first entry whose object is `which`.
template <class List, class T>
void EraseFirst(List& list, const T* which) {
  // Compares addresses only, without touching the object behind the pointer. Finding none is
  // allowed: StopAllTweens may have emptied the list before a completion arrives.
  auto found = std::find_if(list.begin(), list.end(),
                            [which](const auto& entry) { return entry.get() == which; });
  if (found != list.end()) list.erase(found);
}

}  // namespace kvx_tween_tracker_detail

std::shared_ptr<KVXTweenTracker> KVXTweenTracker::Create(const std::vector<Tweener>& argTweeners) {
  auto tracker = std::make_shared<KVXTweenTracker>();
  tracker->TrackTweeners(argTweeners);
  return tracker;
}

void KVXTweenTracker::TrackTweener(const Tweener& argTween) {
  if (!argTween || argTween->tweenCompleted()) return;
  // The tweener's own callback holds neither the tweener nor the tracker, and does nothing
  // once the tracker is gone.
  const KVXTweenerBase* tweener = argTween.get();
  // One hook goes in per list entry. A tweener tracked twice has two entries and two hooks: the
  // first hook leaves one entry, the second empties the list and raises the completion.
  argTween->AddOnTweenCompleted([self = this, alive = life_.Watch(), tweener] {
    if (alive.expired()) return;
    const std::shared_ptr<KVXTweenTracker> keep = self->weak_from_this().lock();
    kvx_tween_tracker_detail::EraseFirst(self->activeTweeners, tweener);
    self->CheckForCompletion();
  });
  activeTweeners.push_back(argTween);
}

void KVXTweenTracker::TrackTweeners(const std::vector<Tweener>& argTweeners) {
  for (const Tweener& tweener : argTweeners) TrackTweener(tweener);
}

void KVXTweenTracker::TrackOtherTracker(const std::shared_ptr<KVXTweenTracker>& argOtherTracker) {
  if (!argOtherTracker || argOtherTracker->activeTweeners.empty()) return;
  const KVXTweenTracker* other = argOtherTracker.get();
  // The hook sits in the other tracker's one-shot delegate, so it is gone once raised, and a
  // StopAllTweens(false, ...) on the other tracker discards it unheard.
  argOtherTracker->onAllTweensComplete += [self = this, alive = life_.Watch(), other] {
    if (alive.expired()) return;
    const std::shared_ptr<KVXTweenTracker> keep = self->weak_from_this().lock();
    kvx_tween_tracker_detail::EraseFirst(self->nestedTweenTrackers, other);
    self->CheckForCompletion();
  };
  nestedTweenTrackers.push_back(argOtherTracker);
}

void KVXTweenTracker::StartAllTweens(bool argStartNestedTrackers) {
  const std::shared_ptr<KVXTweenTracker> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  const std::vector<Tweener> starting = activeTweeners;
  for (const Tweener& tweener : starting) {
    tweener->Start();  // an undelayed tweener shows its start value now
    if (alive.expired()) return;
  }
  if (!argStartNestedTrackers) return;
  const std::vector<std::shared_ptr<KVXTweenTracker>> nested = nestedTweenTrackers;
  for (const auto& tracker : nested) {
    tracker->StartAllTweens(true);
    if (alive.expired()) return;
  }
}

void KVXTweenTracker::StopAllTweens(bool argCallOnAllTweensComplete, bool argTweenValuesToEnd,
                                    bool argCallTweenersOnComplete) {
  const std::shared_ptr<KVXTweenTracker> keep = weak_from_this().lock();
  const std::weak_ptr<const void> alive = life_.Watch();
  // Dropped before the loop, since a Remove that runs completions can empty the lists and raise
  // the listeners from inside it.
  if (!argCallOnAllTweensComplete) onAllTweensComplete = nullptr;
  const std::vector<Tweener> stopping = activeTweeners;
  for (const Tweener& tweener : stopping) {
    tweener->Remove(argTweenValuesToEnd, argCallTweenersOnComplete);
    if (alive.expired()) return;
  }
  // A tweener removed without its completions ran no hook, so its entry is still here.
  activeTweeners.clear();
  const std::vector<std::shared_ptr<KVXTweenTracker>> nested = nestedTweenTrackers;
  for (const auto& tracker : nested) {
    tracker->StopAllTweens(argCallOnAllTweensComplete, argTweenValuesToEnd,
                           argCallTweenersOnComplete);
    if (alive.expired()) return;
  }
  nestedTweenTrackers.clear();
  // Does nothing when a hook already raised the listeners during the loops, because raising clears
  // the delegate.
  if (argCallOnAllTweensComplete) RaiseAllTweensComplete();
}

bool KVXTweenTracker::AreAllTweensComplete() const {
  return std::all_of(activeTweeners.begin(), activeTweeners.end(),
                     [](const Tweener& tweener) { return tweener->tweenCompleted(); });
}

void KVXTweenTracker::CheckForCompletion() {
  if (activeTweeners.empty() && nestedTweenTrackers.empty()) RaiseAllTweensComplete();
}

void KVXTweenTracker::RaiseAllTweensComplete() {
  if (onAllTweensComplete.IsNull()) return;
  const std::shared_ptr<KVXTweenTracker> keep = weak_from_this().lock();
  // Cleared first: a listener that stops or re-checks this tracker cannot raise it twice.
  const rt::Delegate<void()> listeners = std::exchange(onAllTweensComplete, nullptr);
  // Walks the local delegate and touches no member afterwards, so a listener may destroy a tracker
  // that no shared_ptr holds.
  for (const rt::Delegate<void()>& listener : listeners.GetInvocationList()) {
    DelegateExtensions::InvokeNullCheck(listener);
  }
}

}  // namespace KVX
