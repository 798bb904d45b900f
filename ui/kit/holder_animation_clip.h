// Plays an object's animations by logical key rather than by animator state name. A key's
// clip name names both the animator state and its clip. With alwaysEnable false, a one-shot
// animation switches the animator off again once it has played (a frame end, the clip's
// length in game time, and the next frame end later), so idle animators cost nothing; a
// looping one leaves it on. A new Play, Ready or SetEnable cancels a pending switch-off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

namespace eng {
class Animator;
}  // namespace eng

namespace Corvel {

struct ClipKeyValuePair {
  std::string Key;
  std::string ClipName;
};

class Holder_Animation_Clip : public eng::Behaviour {
 public:
  std::vector<ClipKeyValuePair> ClipPairContainer;
  bool alwaysEnable = true;

  // The animator of this object, looked up on first use (null when there is none).
  eng::Animator* CachedAnimator();

  void Play(std::string_view key);
  // Switches the animator on, cancelling a pending switch-off.
  void Ready();
  // The clip name of the first pair of exactly this key; "" when there is none.
  std::string GetClipName(std::string_view key) const;
  // Seconds of the controller's clip of that key's clip name; 0 when not found.
  float GetLength(std::string_view key);
  // Cancels a pending switch-off, then switches the animator on or off.
  void SetEnable(bool enable);
  // Whether the controller's clip of exactly that name loops; false without one.
  bool IsLoop(std::string_view clipName);
  void DelayedDisable(std::string_view clipName);
  void StopDelayedDisable();
  bool IsDisablePending() const { return _coDelayedDisable.IsRunning(); }

 private:
  eng::task::Task<void> CoDelayedDisable(float delay);

  eng::ObjPtr<eng::Animator> _cachedAnimator;
  eng::task::Routine _coDelayedDisable;
};

}  // namespace Corvel
