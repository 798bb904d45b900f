// Events for the start and end of every animation clip of an object, named by the clip, so
// other objects can react to a named animation without code in the clips; optionally the
// animation that was playing when the object was switched off is snapped to its end when it
// is switched on again. And an event for the stop of an object's particle system.
//
//   auto* dispatcher = object->AddComponent<Corvel::Util::Dispatcher_Animation_Event>();
//   dispatcher->OnAnimationComplete.AddListener(rt::Delegate<void(std::string)>(
//       [](std::string clip) { if (clip == "Open") ShowContent(); }));
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/ui_event.h"

namespace eng {
class Animation;
class Animator;
}  // namespace eng

namespace Corvel::Util {

using Event_Unity_Animation = eng::UIEvent<std::string>;
using Event_Unity_Particle_System = eng::UIEvent<>;

class Dispatcher_Animation_Event : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kStartHandler = "AnimationStartHandler";
  static constexpr std::string_view kCompleteHandler = "AnimationCompleteHandler";

  bool ForceFinishLastAnim = false;
  Event_Unity_Animation OnAnimationStart;
  Event_Unity_Animation OnAnimationComplete;

  // Takes the object's animator when it has a controller listing at least one clip, and
  // instruments every listed clip; false (nothing stored) otherwise.
  bool TrySetAnimator();
  // Adds a start event at 0 and a complete event at the clip's length, each carrying the
  // clip's name, unless the clip already has an event calling that handler.
  static void SetAnimationEvent(const std::shared_ptr<eng::AnimationClip>& clip);
  void CheckFinishLastAnim();
  // Plays stateName on all layers from normalizedTime with an animator; else sets the state
  // of the legacy clip named by the current animation to normalizedTime.
  void SetEndAnim(std::string_view stateName, float normalizedTime);
  void AnimationStartHandler(const std::string& name);
  void AnimationCompleteHandler(const std::string& name);

  // The clip that started last and has not finished; empty when none.
  const std::string& CurrentAnimName() const { return _currentAnimName; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

 private:
  eng::ObjPtr<eng::Animation> _animation;
  eng::ObjPtr<eng::Animator> _animator;
  std::string _currentAnimName;
};

// Sets its particle system's stop action to the call-back when created and raises
// OnParticleSystemStop when the system stops.
class Dispatcher_Particle_System_Event : public eng::Behaviour,
                                         public eng::IParticleSystemStoppedReceiver {
 public:
  Event_Unity_Particle_System OnParticleSystemStop;

  void OnParticleSystemStopped() override;

 protected:
  void OnCreate() override;
};

}  // namespace Corvel::Util
