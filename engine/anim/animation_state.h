// The play state of one clip inside a legacy animation component: where it is (time in
// seconds, or normalised over the clip's length), whether it runs (enabled), how much it
// counts when several states pose one object (weight) and how fast it runs (speed).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"

namespace eng {

class Animation;

class AnimationState {
 public:
  const std::string& Name() const { return name_; }
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  // The clip's length in seconds.
  float Length() const { return clip_ ? clip_->Length() : 0.0f; }

  // Seconds since the clip's start; a looping state keeps counting past the end.
  float Time() const { return time_; }
  void SetTime(float seconds) {
    time_ = seconds;
    jumped_ = true;
  }
  // Time over length (0 for a clip without length); setting it sets the time.
  float NormalizedTime() const;
  void SetNormalizedTime(float value) { SetTime(value * Length()); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Taken from the clip when the state is made.
  eng::WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(eng::WrapMode mode) { wrap_mode_ = mode; }

 private:
  friend class Animation;
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0.0f;
  float weight_ = 0.0f;
  float speed_ = 1.0f;
  bool enabled_ = false;
  // Set by a start or a jump: the next step also passes the events at its starting time.
  bool jumped_ = true;
  // Played once by Animation::PlayOnce, whatever the wrap mode; on_end_ runs at the end.
  bool once_ = false;
  std::function<void()> on_end_;
  eng::WrapMode wrap_mode_ = eng::WrapMode::Default;
};

}  // namespace eng
