#include "engine/anim/animation_state.h"

#include <utility>

namespace eng {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  if (clip_) wrap_mode_ = clip_->GetWrapMode();
}

float AnimationState::NormalizedTime() const {
  const float length = Length();
  return length > 0.0f ? time_ / length : 0.0f;
}

}  // namespace eng
