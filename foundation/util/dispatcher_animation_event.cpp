#include "foundation/util/dispatcher_animation_event.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/util/extension_components.h"

namespace Corvel::Util {

bool Dispatcher_Animation_Event::TrySetAnimator() {
  eng::Animator* animator = GetSceneObject()->GetComponent<eng::Animator>();
  if (animator == nullptr || !animator->RuntimeAnimatorController()) return false;
  const auto clips = animator->RuntimeAnimatorController()->AnimationClips();
  if (clips.empty()) return false;
  _animator = animator;
  for (const auto& clip : clips) SetAnimationEvent(clip);
  return true;
}

void Dispatcher_Animation_Event::SetAnimationEvent(
    const std::shared_ptr<eng::AnimationClip>& clip) {
  if (!clip) return;
  if (!Extension::IsContainEvent(clip.get(), kStartHandler)) {
    clip->AddEvent({0.0f, std::string(kStartHandler), clip->Name()});
  }
  if (!Extension::IsContainEvent(clip.get(), kCompleteHandler)) {
    clip->AddEvent({clip->Length(), std::string(kCompleteHandler), clip->Name()});
  }
}

void Dispatcher_Animation_Event::CheckFinishLastAnim() {
  if (ForceFinishLastAnim && !_currentAnimName.empty()) SetEndAnim(_currentAnimName, 1.0f);
}

void Dispatcher_Animation_Event::SetEndAnim(std::string_view stateName, float normalizedTime) {
  if (eng::Animator* animator = _animator.Get()) {
    animator->Play(stateName, -1, normalizedTime);
    return;
  }
  if (eng::Animation* animation = _animation.Get()) {
    if (eng::AnimationState* state = animation->GetState(_currentAnimName))
      state->SetNormalizedTime(normalizedTime);
  }
}

void Dispatcher_Animation_Event::AnimationStartHandler(const std::string& name) {
  const eng::ObjPtr<Dispatcher_Animation_Event> self(this);
  OnAnimationStart.Invoke(name);
  // A listener may have destroyed this dispatcher.
  if (self) _currentAnimName = name;
}

void Dispatcher_Animation_Event::AnimationCompleteHandler(const std::string& name) {
  const eng::ObjPtr<Dispatcher_Animation_Event> self(this);
  OnAnimationComplete.Invoke(name);
  if (self) _currentAnimName.clear();
}

void Dispatcher_Animation_Event::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == kStartHandler) {
    AnimationStartHandler(event.stringParameter);
  } else if (event.functionName == kCompleteHandler) {
    AnimationCompleteHandler(event.stringParameter);
  }
}

void Dispatcher_Animation_Event::OnCreate() {
  _currentAnimName.clear();
  if (TrySetAnimator()) return;
  _animation = GetSceneObject()->GetComponent<eng::Animation>();
  if (eng::Animation* animation = _animation.Get()) SetAnimationEvent(animation->Clip());
}

void Dispatcher_Animation_Event::OnEnable() {
  CheckFinishLastAnim();
}

void Dispatcher_Particle_System_Event::OnCreate() {
  if (auto* system = GetSceneObject()->GetComponent<eng::ParticleSystem>()) {
    system->Main().stopAction = eng::ParticleSystemStopAction::Callback;
  }
}

void Dispatcher_Particle_System_Event::OnParticleSystemStopped() {
  // Invoke works on a copy of the listeners, so one that destroys this component is safe.
  OnParticleSystemStop.Invoke();
}

}  // namespace Corvel::Util
