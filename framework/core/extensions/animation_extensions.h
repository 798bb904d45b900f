// Posing a legacy-animated object at a chosen time of a clip without playing it (or playing
// on from there).
#pragma once

#include <memory>

#include "engine/runtime/delegate.h"

namespace eng {
class Animation;
class AnimationClip;
class AnimationState;
}  // namespace eng

namespace KVX {

// Called with the play state of the clip being posed, to place it.
using AnimationStateAction = rt::Delegate<void(eng::AnimationState*)>;

namespace UnityAnimationExtensions {

// Nothing without an action. Otherwise stops every clip of the component, makes argSampleClip
// its default clip, lets the action place the clip's state, applies that pose at once and,
// with argPlayAfterSample, leaves the state playing on from there; without it the state is
// disabled again and the object keeps the pose. An absent component or clip raises
// rt::NullReferenceException.
void SampleAnimationClipState(eng::Animation* argAnimationComponent,
                              const std::shared_ptr<eng::AnimationClip>& argSampleClip,
                              const AnimationStateAction& argModifyAnimationStateAction,
                              bool argPlayAfterSample);

// At argTime seconds of the clip / of the component's default clip.
void SampleTime(eng::Animation* argAnimationComponent,
                const std::shared_ptr<eng::AnimationClip>& argSampleClip, float argTime,
                bool argPlayAfterSample);
void SampleTime(eng::Animation* argAnimationComponent, float argTime, bool argPlayAfterSample);

// At argNormalizedTime (0 the start, 1 the end) of the clip / of the default clip.
void SampleNormalizedTime(eng::Animation* argAnimationComponent,
                          const std::shared_ptr<eng::AnimationClip>& argSampleClip,
                          float argNormalizedTime, bool argPlayAfterSample);
void SampleNormalizedTime(eng::Animation* argAnimationComponent, float argNormalizedTime,
                          bool argPlayAfterSample);

}  // namespace UnityAnimationExtensions
}  // namespace KVX
