// The legacy animation component: a list of named clip states and a default clip, posing its
// object's transform (and its descendants') from the enabled states.
//
// Enabled states advance by the scaled frame time × their speed in the engine's Animation
// phase, and the pose of every enabled state is applied after the advance; when several
// states drive one value, their values are averaged by weight. At the end of its clip a state
// follows its wrap mode: Once applies the last pose, then stops and rewinds; Loop repeats,
// PingPong runs back and forth, ClampForever holds the last pose and stays enabled. A state
// in Default mode takes the component's mode (Once when that is Default too).
//
// Play does not rewind: states are rewound by Stop and by a Once clip reaching its end, so
// a time set before Play is where playback starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component.h"

namespace eng {

class Animation : public Cloneable<Animation> {
 public:
  Animation() = default;
  // States are copied, each with its own play position.
  Animation(const Animation& other);
  Animation& operator=(const Animation&) = delete;

  // The default clip, played by Play(). Setting it also gives it a state of its name when
  // there is none (or points that state at it).
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip);
  eng::WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(eng::WrapMode mode) { wrap_mode_ = mode; }
  // When set, each enabling of the component (its object shown) plays the default clip as
  // Play() does; off by default. Turning it off leaves a clip already playing as it is.
  bool PlayAutomatically() const { return play_automatically_; }
  void SetPlayAutomatically(bool value) { play_automatically_ = value; }

  // Adds a state named newName for clip (an existing state of that name is replaced).
  // A null clip raises rt::ArgumentNullException.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string newName);
  void AddClip(std::shared_ptr<AnimationClip> clip);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // The state of that name, or nullptr.
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }
  std::vector<AnimationState*> States() const;

  // Stops every other state and enables this one with weight 1. False (with a warning) when
  // there is no such state or no default clip.
  bool Play();
  bool Play(std::string_view name);
  // Plays the named state once from its start, whatever its wrap mode, and calls onEnd in the
  // frame it reaches its end (after that frame's clip events). Stopping it, playing another
  // state or playing it again first drops onEnd uncalled, as does destroying the component.
  // False (onEnd dropped, a warning logged) when there is no such state.
  bool PlayOnce(std::string_view name, std::function<void()> onEnd);
  // Disables and rewinds every state / the named one; the object keeps its current pose.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Applies the pose of every enabled state at its current time now.
  void Sample();

  // Clips added by name at run time (a screen that brings its own clips): AddClipIfMissing
  // adds a state named name for clip unless a state of that name exists, and answers whether
  // it added one (a null clip adds nothing). SampleClipAt poses the object as the named
  // state's clip alone at the given time (0: its first frame), leaving every state's time,
  // weight and enabled flag as they were; false when there is no such state or clip.
  bool AddClipIfMissing(std::shared_ptr<AnimationClip> clip, std::string name);
  bool SampleClipAt(std::string_view name, float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct AnimationPlayback;
  // One frame of playback: advances the enabled states by delta seconds, then poses.
  void Advance(float delta);
  eng::WrapMode EffectiveWrapMode(const AnimationState& state) const;
  float SampleTime(const AnimationState& state) const;
  static void Rewind(AnimationState& state);

  std::shared_ptr<AnimationClip> clip_;
  eng::WrapMode wrap_mode_ = eng::WrapMode::Default;
  bool play_automatically_ = false;
  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace eng
