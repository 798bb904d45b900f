/*
 * Poses an animation clip by hand, one sample per tween step. Both constructors and GetPooledTween
 * go through Init, which settles the component, then the clip, then the duration, because the
 * duration may come from the clip. PerformTween then selects that clip on the component and
 * samples it at the given factor. Problems are logged, not thrown.
 */
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"

#include <string>

#include "framework/core/base/kvx_logger.h"

namespace KVX::Animations {

KVXTesselAnimationTweener::KVXTesselAnimationTweener(eng::Animation* argTarget,
                                                     Clip argAnimationClip, float) {
  Init(argTarget, std::move(argAnimationClip), -1.0f);
}

KVXTesselAnimationTweener::KVXTesselAnimationTweener(eng::Animation* argTarget, float argDuration) {
  // The null clip sends Init to the component's default clip.
  Init(argTarget, nullptr, argDuration);
}

void KVXTesselAnimationTweener::Init(eng::Animation* argTarget, Clip argAnimationClip,
                                     float argDuration, float argDelay, TweenEasing argEasingStyle,
                                     OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                     AnimationCurve argAnimCurve) {
  target_ = argTarget;
  // The tween alone drives the clip: the engine must not start it when the object is enabled.
  if (argTarget != nullptr) argTarget->SetPlayAutomatically(false);
  // Starts empty, so an Init that finds no clip also clears one left from an earlier use, which
  // CleanupTweenForReuse keeps.
  Clip clip;
  if (argTarget == nullptr) {
    KVXLogger::LogError("KVXTesselAnimationTweener - The animation component is missing!");
  } else if (argAnimationClip) {
    // Must come before the move below, which empties argAnimationClip.
    argTarget->AddClip(argAnimationClip, argAnimationClip->Name());
    clip = std::move(argAnimationClip);
  } else if (argTarget->Clip()) {
    clip = argTarget->Clip();
  } else {
    KVXLogger::LogError("KVXTesselAnimationTweener - The clip is missing!");
  }
  animationClip_ = std::move(clip);
  // For a 2.5 second clip, -1 gives 2.5, while 0 and 0.5 are kept as given.
  const float duration =
      argDuration < 0.0f ? (animationClip_ ? animationClip_->Length() : 0.0f) : argDuration;
  InitTween(*this, duration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
}

std::shared_ptr<KVXTesselAnimationTweener> KVXTesselAnimationTweener::GetPooledTween(
    eng::Animation* argTarget, Clip argAnimationClip, float argDelay, TweenEasing argEasingStyle,
    OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  // Tested before the fetch, so a refusal takes nothing from the pool. A null component with a
  // given clip passes, and Init logs it.
  if (!argAnimationClip && (argTarget == nullptr || !argTarget->Clip())) {
    KVXLogger::LogError(
        "Failed to create animation tweener. No clip and no default clip on animation");
    return nullptr;
  }
  std::shared_ptr<KVXTesselAnimationTweener> tweener = pool().Fetch();
  tweener->Init(argTarget, std::move(argAnimationClip), -1.0f, argDelay, argEasingStyle,
                std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve));
  return tweener;
}

void KVXTesselAnimationTweener::CleanupTweenForReuse() {
  KVXTweenerBase::CleanupTweenForReuse();
  target_ = nullptr;
}

void KVXTesselAnimationTweener::PerformTween(float t, bool) {
  eng::Animation* animation = target_.Get();
  if (animation == nullptr || !animationClip_) return;
  // Checked on each step, since the component may have been switched to another clip in between.
  if (animation->Clip() != animationClip_) animation->SetClip(animationClip_);
  eng::AnimationState* state = animation->GetState(animation->Clip()->Name());
  if (state == nullptr) {
    KVXLogger::LogError("Failed to get state for: " + animation->Clip()->Name());
    return;
  }
  // Enabled, weight and time are set before Sample, and the state is disabled again after it, so
  // it is on only while this step's pose is taken. The early returns above come before the
  // enabling and leave the state untouched.
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  state->SetNormalizedTime(t);
  animation->Sample();
  state->SetEnabled(false);
}

}  // namespace KVX::Animations
