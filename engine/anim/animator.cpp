#include "engine/anim/animator.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/runtime/static_reset.h"

namespace eng {

void AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                  bool loop) {
  for (State& state : states_) {
    if (state.name == name) {
      state.clip = std::move(clip);
      state.loop = loop;
      return;
    }
  }
  states_.push_back({std::move(name), std::move(clip), loop});
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const State& state : states_) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const State& state : states_) {
    if (!state.clip) continue;
    bool seen = false;
    for (const auto& clip : clips) seen = seen || clip == state.clip;
    if (!seen) clips.push_back(state.clip);
  }
  return clips;
}

namespace animator_detail {

struct Registry {
  int64_t hooked_generation = -1;
  std::vector<ObjPtr<Animator>> live;
};

Registry& Live() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] { registry = Registry(); });
  (void)registered;
  return registry;
}

}  // namespace animator_detail

struct AnimatorPlayback {
  static void Hook() {
    animator_detail::Registry& registry = animator_detail::Live();
    if (registry.hooked_generation == Engine::ResetGeneration()) return;
    registry.hooked_generation = Engine::ResetGeneration();
    registry.live.clear();
    Engine::AddPhaseCallback(FramePhase::Animation, [] { RunFrame(); });
  }

  static void RunFrame() {
    const std::vector<ObjPtr<Animator>> snapshot = animator_detail::Live().live;
    const float delta = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (const ObjPtr<Animator>& handle : snapshot) {
      Animator* animator = handle.Get();
      if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
      const float step =
          animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : delta;
      CatchAndLog([&] { animator->Update(step); });
    }
  }
};

Animator::Animator(const Animator& other)
    : Cloneable(other),
      controller_(other.controller_),
      speed_(other.speed_),
      update_mode_(other.update_mode_),
      keep_state_on_disable_(other.keep_state_on_disable_) {
  if (controller_ && !controller_->States().empty()) current_.index = 0;
}

const AnimatorController::State* Animator::StateOf(const Playing& playing) const {
  if (!controller_ || playing.index < 0 ||
      playing.index >= static_cast<int>(controller_->States().size())) {
    return nullptr;
  }
  return &controller_->States()[static_cast<size_t>(playing.index)];
}

int Animator::IndexOf(const AnimatorController::State* state) const {
  return static_cast<int>(state - controller_->States().data());
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  overlay_ = Playing{};
  current_ = Playing{};
  next_ = Playing{};
  in_transition_ = false;
  if (controller_ && !controller_->States().empty()) current_.index = 0;
  bool_values_.clear();
  initialized_ = current_.index == 0 && IsActiveAndEnabled();
}

void Animator::Rebind() {
  initialized_ = controller_ && !controller_->States().empty() && IsActiveAndEnabled();
  overlay_ = Playing{};
  current_ = Playing{};
  next_ = Playing{};
  in_transition_ = false;
  if (controller_ && !controller_->States().empty()) {
    current_.index = 0;
    Pose(current_);
  }
}

namespace {

bool ValidLayer(int layer, std::string_view what) {
  if (layer == 0 || layer == -1) return true;
  Log::Warning(std::string(what) + ": invalid layer index " + std::to_string(layer) + ".");
  return false;
}

}  // namespace

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer == kOverlayLayer) return PlayOverlay(stateName, normalizedTime);
  if (!ValidLayer(layer, "Animator.Play")) return;
  const AnimatorController::State* state =
      controller_ ? controller_->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Log::Warning("Animator.Play: state could not be found: " + std::string(stateName));
    return;
  }
  const float length = state->clip ? state->clip->Length() : 0.0f;
  const bool same = StateOf(current_) == state;
  in_transition_ = false;
  next_ = Playing{};
  current_.index = IndexOf(state);
  if (normalizedTime != kKeepTime) {
    current_.time = normalizedTime * length;
    current_.jumped = true;
  } else if (!same) {
    current_.time = 0.0f;
    current_.jumped = true;
  }
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  if (!ValidLayer(layer, "Animator.CrossFade")) return;
  const AnimatorController::State* state =
      controller_ ? controller_->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Log::Warning("Animator.CrossFade: state could not be found: " + std::string(stateName));
    return;
  }
  next_ = Playing{IndexOf(state), 0.0f, true};
  transition_left_ = seconds;
  in_transition_ = true;
  if (seconds <= 0.0f) {
    current_ = next_;
    next_ = Playing{};
    in_transition_ = false;
  }
}

void Animator::CrossFadeNormalized(std::string_view stateName, float normalizedDuration,
                                   int layer) {
  const float length = StateOf(current_) != nullptr ? Info(current_).length : 0.0f;
  CrossFade(stateName, normalizedDuration * length, layer);
}

void Animator::SetTrigger(std::string_view name) {
  const AnimatorController::State* state = controller_ ? controller_->FindState(name) : nullptr;
  if (state == nullptr) return;
  if (in_transition_ ? StateOf(next_) == state : StateOf(current_) == state) return;
  CrossFade(name, controller_->TriggerTransitionSeconds());
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
  AnimatorStateInfo info;
  const AnimatorController::State* state = StateOf(playing);
  if (state == nullptr) return info;
  info.name = state->name;
  info.length = state->clip ? state->clip->Length() : 0.0f;
  info.loop = state->loop;
  info.normalizedTime = info.length > 0.0f ? playing.time / info.length : 0.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer == kOverlayLayer) return Info(overlay_);
  return layer == 0 ? Info(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return layer == 0 && in_transition_ ? Info(next_) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  const AnimatorController::State* state = StateOf(layer == kOverlayLayer ? overlay_ : current_);
  if ((layer != 0 && layer != kOverlayLayer) || state == nullptr) return {};
  return {AnimatorClipInfo{state->clip, 1.0f}};
}

bool Animator::IsInTransition(int layer) const {
  return layer == 0 && in_transition_;
}

void Animator::Pose(const Playing& playing) const {
  const AnimatorController::State* state = StateOf(playing);
  if (state == nullptr || !state->clip) return;
  const float length = state->clip->Length();
  float time = playing.time;
  if (state->loop && length > 0.0f && (time < 0.0f || time > length))
    time = Mathf::Repeat(time, length);
  state->clip->SampleAnimation(GetTransform(), time);
}

void Animator::Update(float delta) {
  if (StateOf(current_) == nullptr) return;
  const float step = delta * speed_;
  std::vector<AnimationEvent> events;
  auto advance = [&](Playing& playing) {
    const AnimatorController::State* state = StateOf(playing);
    const float from = playing.time;
    playing.time += step;
    if (state && state->clip && step >= 0.0f) {
      std::vector<AnimationEvent> passed =
          state->clip->EventsPassed(from, playing.time, playing.jumped, state->loop);
      events.insert(events.end(), passed.begin(), passed.end());
    }
    playing.jumped = false;
  };
  advance(current_);
  if (in_transition_) {
    transition_left_ -= std::fabs(step);
    if (transition_left_ <= 0.0f) {
      current_ = next_;
      next_ = Playing{};
      in_transition_ = false;
    }
  }
  if (StateOf(overlay_) != nullptr) advance(overlay_);
  Pose(current_);
  Pose(overlay_);
  // Last: a receiver may destroy this component.
  AnimationClip::SendEvents(GetSceneObject(), events);
}

void Animator::OnEnable() {
  AnimatorPlayback::Hook();
  animator_detail::Live().live.emplace_back(this);
  initialized_ = controller_ && !controller_->States().empty();
}

void Animator::OnDisable() {
  std::erase_if(animator_detail::Live().live, [this](const ObjPtr<Animator>& handle) {
    return handle.Get() == this || !handle.IsAlive();
  });
  if (!keep_state_on_disable_) {
    bool_values_.clear();
    int_values_.clear();
    initialized_ = false;
  }
}

// Bool parameters.

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  const int hash = Animator::StringToHash(name);
  for (BoolParameter& parameter : bools_) {
    if (parameter.hash == hash) {
      parameter.defaultValue = defaultValue;
      return;
    }
  }
  bools_.push_back({std::move(name), hash, defaultValue});
}

void AnimatorController::AddBoolState(std::string_view parameter, bool value, std::string state) {
  bool_states_.push_back({Animator::StringToHash(parameter), value, std::move(state)});
}

const AnimatorController::BoolParameter* AnimatorController::FindBool(int hash) const {
  for (const BoolParameter& parameter : bools_) {
    if (parameter.hash == hash) return &parameter;
  }
  return nullptr;
}

int Animator::StringToHash(std::string_view name) {
  // FNV-1a over the bytes: stable across runs and builds.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::SetBool(int hash, bool value) {
  const AnimatorController::BoolParameter* parameter =
      controller_ ? controller_->FindBool(hash) : nullptr;
  if (parameter == nullptr) {
    Log::Warning("Animator: no bool parameter with hash " + std::to_string(hash));
    return;
  }
  const bool old = GetBool(hash);
  bool stored = false;
  for (auto& entry : bool_values_) {
    if (entry.first == hash) {
      entry.second = value;
      stored = true;
    }
  }
  if (!stored) bool_values_.emplace_back(hash, value);
  if (old == value) return;
  for (const AnimatorController::BoolState& target : controller_->BoolStates()) {
    if (target.hash != hash || target.value != value) continue;
    const AnimatorController::State* state = controller_->FindState(target.state);
    if (state == nullptr) continue;
    const int index = IndexOf(state);
    if ((in_transition_ && next_.index == index) || (!in_transition_ && current_.index == index))
      return;
    CrossFade(target.state, controller_->TriggerTransitionSeconds(), 0);
    return;
  }
}

bool Animator::GetBool(int hash) const {
  for (const auto& entry : bool_values_) {
    if (entry.first == hash) return entry.second;
  }
  const AnimatorController::BoolParameter* parameter =
      controller_ ? controller_->FindBool(hash) : nullptr;
  return parameter != nullptr && parameter->defaultValue;
}

void Animator::SetInteger(int hash, int value) {
  for (auto& entry : int_values_) {
    if (entry.first == hash) {
      entry.second = value;
      return;
    }
  }
  int_values_.emplace_back(hash, value);
}

int Animator::GetInteger(int hash) const {
  for (const auto& entry : int_values_) {
    if (entry.first == hash) return entry.second;
  }
  return 0;
}

float Animator::ClipLength(std::string_view clipName) const {
  if (!controller_) return 0.0f;
  for (const std::shared_ptr<AnimationClip>& clip : controller_->AnimationClips()) {
    if (clip && clip->Name() == clipName) return clip->Length();
  }
  return 0.0f;
}

}  // namespace eng

namespace eng {

void Animator::PlayOverlay(std::string_view stateName, float normalizedTime) {
  const AnimatorController::State* state =
      controller_ ? controller_->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Log::Warning("Animator.Play: state could not be found: " + std::string(stateName));
    return;
  }
  const float length = state->clip ? state->clip->Length() : 0.0f;
  const bool same = StateOf(overlay_) == state;
  overlay_.index = IndexOf(state);
  if (normalizedTime != kKeepTime) {
    overlay_.time = normalizedTime * length;
    overlay_.jumped = true;
  } else if (!same) {
    overlay_.time = 0.0f;
    overlay_.jumped = true;
  }
}

Animator* AddStateAnimator(SceneObject* object, const std::vector<std::string>& states,
                           float clip_seconds) {
  auto controller = std::make_shared<AnimatorController>(object->Name());
  controller->AddState("Idle", std::make_shared<AnimationClip>("Idle"), true);
  for (const std::string& state : states) {
    auto clip = std::make_shared<AnimationClip>(state);
    clip->SetCurve("", AnimatedProperty::LocalPositionZ,
                   AnimationCurve::Linear(0, 0, clip_seconds, 0));
    controller->AddState(state, clip);
  }
  auto* animator = object->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

}  // namespace eng
