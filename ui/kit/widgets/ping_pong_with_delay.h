// A cover animation on a scene object: when the object becomes active it plays its cover
// state to the end, runs and clears the one-shot FirstCloseAction, waits delayBetweenLoops
// seconds, plays the reverse state to the end, waits again, then clears its playing flag and
// sets Finish. Deactivation clears the action and both flags. The state lengths are the clip
// lengths of the object's animator (0 without one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace eng {
class Animator;
}  // namespace eng

namespace Corvel::UIKit {

class PingPongWithDelay : public eng::Cloneable<PingPongWithDelay, eng::Behaviour> {
 public:
  std::string animationName = "Cover";
  std::string reverseAnimationName = "Uncover";
  float delayBetweenLoops = 1.0f;
  eng::ObjPtr<eng::Animator> animator;

  // Run once when the cover has come (may remove or destroy the cover's object).
  std::function<void()> FirstCloseAction;
  bool Finish = false;
  // Playing with an action set.
  bool IsPlaying() const { return _playing && static_cast<bool>(FirstCloseAction); }
  bool Playing() const { return _playing; }
  // The cover of this run has come and its action time has passed.
  bool PastClose() const { return _pastClose; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Run(eng::ObjPtr<PingPongWithDelay> self, uint64_t run);
  float Length(const std::string& state) const;
  bool _playing = false;
  bool _pastClose = false;
  uint64_t _runs = 0;
};

}  // namespace Corvel::UIKit
