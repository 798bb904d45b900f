// Watches a group of tweeners, and optionally other trackers, and tells its listeners once
// when all of them have finished. Screens track each tweener as they start it, subscribe to
// onAllTweensComplete, and stop the whole group with one call when the screen changes.
//
//   auto tracker = KVXTweenTracker::Create();
//   tracker->TrackTweener(fade);
//   tracker->onAllTweensComplete += [] { ... };   // one-shot: cleared once raised
//   tracker->StopAllTweens(false, true, true);     // on leaving the screen
//
// A tracker held by std::shared_ptr (Create) keeps itself alive across its call-outs, so a
// listener may drop its last handle and the stop in progress finishes; one held otherwise (a
// screen's member) may be destroyed from a callback too, and then stops where it stands. A
// tracker tracked by another is held by it. The tracker references the tweeners; it neither
// owns nor starts them. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXTweenTracker : public std::enable_shared_from_this<KVXTweenTracker> {
 public:
  using Tweener = std::shared_ptr<KVXTweenerBase>;

  // A tracker that tracks each given tweener in order.
  static std::shared_ptr<KVXTweenTracker> Create(const std::vector<Tweener>& argTweeners = {});
  KVXTweenTracker() = default;
  KVXTweenTracker(const KVXTweenTracker&) = delete;
  KVXTweenTracker& operator=(const KVXTweenTracker&) = delete;

  // Null or completed tweeners are ignored. Otherwise the tweener's completion takes its first
  // entry out and checks for completion; the same tweener may be listed more than once.
  void TrackTweener(const Tweener& argTween);
  void TrackTweeners(const std::vector<Tweener>& argTweeners);
  // Ignored for null or for a tracker without tweeners of its own; otherwise this tracker
  // also waits for the other's completion.
  void TrackOtherTracker(const std::shared_ptr<KVXTweenTracker>& argOtherTracker);

  bool HasActiveTweeners() const { return !activeTweeners.empty(); }
  // Starts every tracked tweener in order, then the nested trackers' when asked.
  void StartAllTweens(bool argStartNestedTrackers);
  // Removes every tracked tweener (Remove with the two tweener flags), then stops the nested
  // trackers alike and empties both lists. With argCallOnAllTweensComplete the listeners hear
  // the completion exactly once during the stop; without it they are dropped unheard.
  void StopAllTweens(bool argCallOnAllTweensComplete, bool argTweenValuesToEnd,
                     bool argCallTweenersOnComplete);
  // Every tracked tweener is completed (true when none is tracked); nested trackers aside.
  bool AreAllTweensComplete() const;
  // With nothing left to wait for: raises onAllTweensComplete once and clears it.
  void CheckForCompletion();

  const std::vector<Tweener>& activeTweenerList() const { return activeTweeners; }
  int nestedTrackerCount() const { return static_cast<int>(nestedTweenTrackers.size()); }

  // One-shot: cleared before its listeners run, so a listener subscribes again for the next
  // completion. A listener that throws is logged and the others still run.
  rt::Delegate<void()> onAllTweensComplete;

 private:
  void RaiseAllTweensComplete();

  std::vector<Tweener> activeTweeners;
  std::vector<std::shared_ptr<KVXTweenTracker>> nestedTweenTrackers;
  rt::LifeToken life_;
};

}  // namespace KVX
