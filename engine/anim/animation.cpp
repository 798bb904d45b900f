/*
 * Plays named clip states on a scene object, frame by frame. OnEnable lists the component in a
 * shared registry, and one Animation-phase callback calls Advance on the listed components that
 * are active and enabled. Advance moves the state times, gathers the clip events passed, poses
 * through Sample, rewinds finished states, and only then sends the events and end callbacks. Play
 * and Stop change only the states, so the pose follows at the next Advance or explicit Sample.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace animation_detail {

// The live components the Animation phase advances. Handles, not pointers: a world reset
// destroys objects without their hooks, so entries may outlive their components until the
// next reset clears the list.
struct Registry {
  // The reset generation whose frame callback is installed; Hook compares it with the engine's
  // current one.
  int64_t hooked_generation = -1;
  std::vector<ObjPtr<Animation>> live;
};

// A static reset replaces the whole Registry, which empties the list and puts the generation back
// to -1. The static bool makes that registration happen once, on the first call.
Registry& Live() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] { registry = Registry(); });
  (void)registered;
  return registry;
}

}  // namespace animation_detail

struct AnimationPlayback {
  // Installs one callback per reset generation, however many components enable. It also empties
  // the list, so OnEnable has to call it before adding its own handle.
  static void Hook() {
    animation_detail::Registry& registry = animation_detail::Live();
    if (registry.hooked_generation == Engine::ResetGeneration()) return;
    registry.hooked_generation = Engine::ResetGeneration();
    registry.live.clear();
    Engine::AddPhaseCallback(FramePhase::Animation, [] { RunFrame(); });
  }

  static void RunFrame() {
    // Iterates a copy because event receivers and end callbacks may enable, disable or destroy
    // animations, changing the live list. A component enabled during this loop is first advanced
    // in the next frame.
    const std::vector<ObjPtr<Animation>> snapshot = animation_detail::Live().live;
    const float delta = Time::DeltaTime();
    for (const ObjPtr<Animation>& handle : snapshot) {
      Animation* animation = handle.Get();
      if (animation == nullptr || !animation->IsActiveAndEnabled()) continue;
      CatchAndLog([&] { animation->Advance(delta); });
    }
  }
};

Animation::Animation(const Animation& other)
    : Cloneable(other),
      clip_(other.clip_),
      wrap_mode_(other.wrap_mode_),
      play_automatically_(other.play_automatically_) {
  states_.reserve(other.states_.size());
  for (const auto& state : other.states_) {
    states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(*state)));
    // A PlayOnce run belongs to the original: the copy keeps its position but follows its ordinary
    // wrap mode and calls nothing at the end.
    states_.back()->once_ = false;
    states_.back()->on_end_ = nullptr;
  }
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  if (!clip_) return;
  AnimationState* state = GetState(clip_->Name());
  if (state == nullptr) {
    AddClip(clip_);
  } else if (state->clip_ != clip_) {
    // Only the clip and wrap mode change; the state's time, weight and enabled flag stay, so a
    // playing state goes on with the new clip.
    state->clip_ = clip_;
    state->wrap_mode_ = clip_->GetWrapMode();
  }
}

// A replaced state keeps its place in the list but is a new object, so pointers from GetState or
// States to the old one dangle.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string newName) {
  if (!clip) throw rt::ArgumentNullException("Value cannot be null. (Parameter 'clip')");
  auto state = std::unique_ptr<AnimationState>(new AnimationState(newName, std::move(clip)));
  for (auto& existing : states_) {
    if (existing->name_ == newName) {
      existing = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
  if (!clip) throw rt::ArgumentNullException("Value cannot be null. (Parameter 'clip')");
  // The name is copied out first, since the order in which the call's arguments are built is
  // unspecified and the move could empty clip.
  std::string name = clip->Name();
  AddClip(std::move(clip), std::move(name));
}

// The default clip is left set even when its state goes; Play() then finds no state of that name
// and returns false.
void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [name](const auto& state) { return state->name_ == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& state : states_) {
    if (state->name_ == name) return state.get();
  }
  return nullptr;
}

std::vector<AnimationState*> Animation::States() const {
  std::vector<AnimationState*> result;
  result.reserve(states_.size());
  for (const auto& state : states_) result.push_back(state.get());
  return result;
}

bool Animation::Play() {
  if (!clip_) {
    Log::Warning("Animation.Play: there is no default clip to play.");
    return false;
  }
  return Play(clip_->Name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (target == nullptr) {
    Log::Warning("The animation state " + std::string(name) +
                 " could not be played because it couldn't be found!");
    return false;
  }
  for (const auto& state : states_) {
    if (state.get() == target) continue;
    Rewind(*state);
  }
  // Clears what an earlier PlayOnce left on this state, so a plain Play returns it to its own wrap
  // mode.
  target->once_ = false;
  target->on_end_ = nullptr;
  // Marks the current time as not yet passed, so an event exactly at the starting point fires on
  // the first advance. A state already playing is not marked, or that event could fire twice.
  if (!target->enabled_) target->jumped_ = true;
  target->enabled_ = true;
  target->weight_ = 1.0f;
  return true;
}

bool Animation::PlayOnce(std::string_view name, std::function<void()> onEnd) {
  if (!Play(name)) return false;
  AnimationState* target = GetState(name);
  // Play keeps the target's time, so the rewind supplies the start from 0. It also disables the
  // state and clears the once fields, which is why they are all set after it.
  Rewind(*target);
  target->enabled_ = true;
  target->weight_ = 1.0f;
  target->once_ = true;
  target->on_end_ = std::move(onEnd);
  return true;
}

void Animation::Rewind(AnimationState& state) {
  state.enabled_ = false;
  state.time_ = 0.0f;
  state.jumped_ = true;
  state.once_ = false;
  state.on_end_ = nullptr;
}

void Animation::Stop() {
  for (const auto& state : states_) Rewind(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) Rewind(*state);
}

// Tests the enabled flag only, so a ClampForever state holding its last pose still counts as
// playing.
bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state != nullptr && state->enabled_;
}

eng::WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const {
  if (state.once_) return eng::WrapMode::Once;
  eng::WrapMode mode = state.wrap_mode_;
  if (mode == eng::WrapMode::Default) mode = wrap_mode_;
  return mode == eng::WrapMode::Default ? eng::WrapMode::Once : mode;
}

float Animation::SampleTime(const AnimationState& state) const {
  const float length = state.Length();
  if (length <= 0.0f) return 0.0f;
  const float time = state.time_;
  switch (EffectiveWrapMode(state)) {
    case eng::WrapMode::Loop: {
      if (time >= 0.0f && time <= length) return time;
      // With a length of 2, time 5 samples at 1, while time 4 wraps to 0 and samples at 2.
      const float wrapped = Mathf::Repeat(time, length);
      // A whole number of loops past the start shows the end, as the loop is about to restart.
      return wrapped == 0.0f && time > 0.0f ? length : wrapped;
    }
    case eng::WrapMode::PingPong:
      return Mathf::PingPong(time, length);
    default:
      return Mathf::Clamp(time, 0.0f, length);
  }
}

void Animation::Sample() {
  Transform* root = GetTransform();
  if (root == nullptr) return;
  struct Blend {
    Transform* target;
    AnimatedProperty property;
    float weighted_sum;
    float weight;
  };
  std::vector<Blend> blends;
  for (const auto& state : states_) {
    // Skipping weights of zero or less keeps every summed weight positive, so the division below
    // is defined.
    if (!state->enabled_ || state->weight_ <= 0.0f || !state->clip_) continue;
    const float time = SampleTime(*state);
    for (const AnimationCurveBinding& binding : state->clip_->Curves()) {
      Transform* target = AnimationClip::Target(root, binding.path);
      if (target == nullptr) continue;
      const float value = binding.curve.Evaluate(time);
      auto same = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
        return b.target == target && b.property == binding.property;
      });
      if (same == blends.end()) {
        blends.push_back({target, binding.property, value * state->weight_, state->weight_});
      } else {
        same->weighted_sum += value * state->weight_;
        same->weight += state->weight_;
      }
    }
  }
  for (const Blend& blend : blends) {
    // Dividing by the summed weight normalizes: values 2 at weight 1 and 4 at weight 0.5 give 4 /
    // 1.5, about 2.67. A lone state applies its full value whatever its weight.
    AnimationClip::Write(*blend.target, blend.property, blend.weighted_sum / blend.weight);
  }
}

void Animation::Advance(float delta) {
  std::vector<AnimationState*> finished;
  std::vector<AnimationEvent> events;
  bool any = false;
  for (const auto& state : states_) {
    if (!state->enabled_) continue;
    any = true;
    const float from = state->time_;
    state->time_ += delta * state->speed_;
    // Events are gathered for forward or zero speed only; a state running backwards sends none.
    if (state->clip_ && state->speed_ >= 0.0f) {
      const bool loop = EffectiveWrapMode(*state) == eng::WrapMode::Loop;
      std::vector<AnimationEvent> passed =
          state->clip_->EventsPassed(from, state->time_, state->jumped_, loop);
      events.insert(events.end(), passed.begin(), passed.end());
    }
    state->jumped_ = false;
    if (EffectiveWrapMode(*state) != eng::WrapMode::Once) continue;
    const float length = state->Length();
    // Running backwards, a Once state ends at 0, so one started there with negative speed finishes
    // on its first advance.
    if ((state->speed_ >= 0.0f && state->time_ >= length) ||
        (state->speed_ < 0.0f && state->time_ <= 0.0f)) {
      finished.push_back(state.get());
    }
  }
  if (!any) return;
  // Poses before the rewind below: a 1 second clip going from 0.95 to 1.05 is clamped to 1 and
  // shows its last pose. Rewinding first would disable the state and lose it.
  Sample();
  std::vector<std::function<void()>> ends;
  for (AnimationState* state : finished) {
    // The callback is moved out before Rewind clears it, and held locally so that it can still run
    // if a receiver destroys the component.
    if (state->on_end_) ends.push_back(std::move(state->on_end_));
    Rewind(*state);
  }
  // Last: a receiver may destroy this component, so nothing of it is read from here on.
  AnimationClip::SendEvents(GetSceneObject(), events);
  for (const std::function<void()>& end : ends) CatchAndLog(end);
}

void Animation::OnEnable() {
  AnimationPlayback::Hook();
  animation_detail::Live().live.emplace_back(this);
  if (play_automatically_ && clip_) Play();
}

// States are not rewound, so an enabled one resumes from its time when the component is enabled
// again. Dead handles are swept out on the same pass.
void Animation::OnDisable() {
  std::erase_if(animation_detail::Live().live, [this](const ObjPtr<Animation>& handle) {
    return handle.Get() == this || !handle.IsAlive();
  });
}

// ---- Clips added by name at run time -------------------------------------------------------

bool Animation::AddClipIfMissing(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip || GetState(name) != nullptr) return false;
  AddClip(std::move(clip), std::move(name));
  return true;
}

// The time goes to the curves as given, with no wrapping or clamping to the clip's length. Curves
// whose target is not found are skipped and the result is still true.
bool Animation::SampleClipAt(std::string_view name, float seconds) {
  AnimationState* state = GetState(name);
  if (state == nullptr || !state->clip_) return false;
  Transform* root = GetTransform();
  if (root == nullptr) return false;
  for (const AnimationCurveBinding& binding : state->clip_->Curves()) {
    Transform* target = AnimationClip::Target(root, binding.path);
    if (target != nullptr)
      AnimationClip::Write(*target, binding.property, binding.curve.Evaluate(seconds));
  }
  return true;
}

}  // namespace eng
