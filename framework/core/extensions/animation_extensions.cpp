#include "framework/core/extensions/animation_extensions.h"

#include "engine/anim/animation.h"
#include "engine/runtime/exception.h"

namespace KVX::UnityAnimationExtensions {

void SampleAnimationClipState(eng::Animation* argAnimationComponent,
                              const std::shared_ptr<eng::AnimationClip>& argSampleClip,
                              const AnimationStateAction& argModifyAnimationStateAction,
                              bool argPlayAfterSample) {
  if (argModifyAnimationStateAction.IsNull()) return;
  if (argAnimationComponent == nullptr) {
    throw rt::NullReferenceException("The animation component to sample is absent.");
  }
  if (!argSampleClip) throw rt::NullReferenceException("The animation clip to sample is absent.");
  argAnimationComponent->Stop();
  argAnimationComponent->SetClip(argSampleClip);
  eng::AnimationState* state = argAnimationComponent->GetState(argSampleClip->Name());
  argModifyAnimationStateAction.Invoke(state);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  argAnimationComponent->Sample();
  if (!argPlayAfterSample) state->SetEnabled(false);
}

void SampleTime(eng::Animation* argAnimationComponent,
                const std::shared_ptr<eng::AnimationClip>& argSampleClip, float argTime,
                bool argPlayAfterSample) {
  SampleAnimationClipState(
      argAnimationComponent, argSampleClip,
      AnimationStateAction([argTime](eng::AnimationState* state) { state->SetTime(argTime); }),
      argPlayAfterSample);
}

void SampleTime(eng::Animation* argAnimationComponent, float argTime, bool argPlayAfterSample) {
  if (argAnimationComponent == nullptr) {
    throw rt::NullReferenceException("The animation component to sample is absent.");
  }
  SampleTime(argAnimationComponent, argAnimationComponent->Clip(), argTime, argPlayAfterSample);
}

void SampleNormalizedTime(eng::Animation* argAnimationComponent,
                          const std::shared_ptr<eng::AnimationClip>& argSampleClip,
                          float argNormalizedTime, bool argPlayAfterSample) {
  SampleAnimationClipState(argAnimationComponent, argSampleClip,
                           AnimationStateAction([argNormalizedTime](eng::AnimationState* state) {
                             state->SetNormalizedTime(argNormalizedTime);
                           }),
                           argPlayAfterSample);
}

void SampleNormalizedTime(eng::Animation* argAnimationComponent, float argNormalizedTime,
                          bool argPlayAfterSample) {
  if (argAnimationComponent == nullptr) {
    throw rt::NullReferenceException("The animation component to sample is absent.");
  }
  SampleNormalizedTime(argAnimationComponent, argAnimationComponent->Clip(), argNormalizedTime,
                       argPlayAfterSample);
}

}  // namespace KVX::UnityAnimationExtensions
