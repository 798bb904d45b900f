#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace particle_system_detail {

// The live systems the Animation phase simulates; handles, because a world reset destroys
// objects without their hooks.
struct Registry {
  int64_t hooked_generation = -1;
  std::vector<ObjPtr<ParticleSystem>> live;
};

Registry& Live() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] { registry = Registry(); });
  (void)registered;
  return registry;
}

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
// Rates times frame steps rarely land exactly on whole particles in floats; a particle
// this close to due is emitted now rather than a frame late.
constexpr float kEmissionSlack = 1e-4f;

void RunFrame() {
  const std::vector<ObjPtr<ParticleSystem>> snapshot = Live().live;
  for (const ObjPtr<ParticleSystem>& handle : snapshot) {
    ParticleSystem* system = handle.Get();
    if (system == nullptr || !system->IsActiveAndEnabled() || system->IsPaused()) continue;
    if (!system->IsPlaying() && !system->IsAlive()) continue;
    const MainModule& main = system->Main();
    const float delta = main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    CatchAndLog([&] { system->Simulate(delta * main.simulationSpeed); });
  }
}

void Hook() {
  Registry& registry = Live();
  if (registry.hooked_generation == Engine::ResetGeneration()) return;
  registry.hooked_generation = Engine::ResetGeneration();
  registry.live.clear();
  Engine::AddPhaseCallback(FramePhase::Animation, [] { RunFrame(); });
}

}  // namespace particle_system_detail

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      color_over_lifetime_(other.color_over_lifetime_) {
  SetRandomSeed(other.random_seed_);
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
  random_seed_ = seed;
  random_state_ = seed * 0x9E3779B1u ^ 0x85EBCA6Bu;
  if (random_state_ == 0) random_state_ = 1;
}

float ParticleSystem::NextRandom() {
  // xorshift32: small, and the same numbers on every platform.
  uint32_t x = random_state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random_state_ = x;
  return static_cast<float>(x >> 8) / static_cast<float>(0xFFFFFF);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  return GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (IsAlive() || !withChildren) return IsAlive();
  for (ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    if (system->IsAlive()) return true;
  }
  return false;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (system->playing_) continue;
    if (!system->paused_) {
      system->time_ = 0.0f;
      system->emission_carry_ = 0.0f;
    }
    system->playing_ = true;
    system->emitting_ = true;
    system->paused_ = false;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (!system->playing_) continue;
    system->playing_ = false;
    system->paused_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  std::vector<ObjPtr<ParticleSystem>> becameStopped;
  for (ParticleSystem* system : Targets(withChildren)) {
    const bool wasStopped = system->IsStopped();
    system->playing_ = false;
    system->emitting_ = false;
    system->paused_ = false;
    system->time_ = 0.0f;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      system->particles_.clear();
    }
    if (!wasStopped && system->IsStopped()) becameStopped.emplace_back(system);
  }
  RunStopActions(becameStopped);
}

void ParticleSystem::RunStopActions(const std::vector<ObjPtr<ParticleSystem>>& becameStopped) {
  for (const ObjPtr<ParticleSystem>& handle : becameStopped) {
    ParticleSystem* system = handle.Get();
    if (system == nullptr) continue;
    SceneObject* object = system->GetSceneObject();
    switch (system->main_.stopAction) {
      case ParticleSystemStopAction::None:
        break;
      case ParticleSystemStopAction::Disable:
        object->SetActive(false);
        break;
      case ParticleSystemStopAction::Destroy:
        eng::Destroy(object);
        break;
      case ParticleSystemStopAction::Callback: {
        std::vector<ObjPtr<Component>> receivers;
        for (Component* component : object->GetComponents<Component>()) {
          if (dynamic_cast<IParticleSystemStoppedReceiver*>(component))
            receivers.emplace_back(component);
        }
        for (const ObjPtr<Component>& receiver : receivers) {
          if (Component* component = receiver.Get()) {
            CatchAndLog([&] {
              dynamic_cast<IParticleSystemStoppedReceiver*>(component)->OnParticleSystemStopped();
            });
          }
        }
        break;
      }
    }
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->particles_.clear();
}

int ParticleSystem::GetParticles(std::vector<Particle>& particles) const {
  particles = particles_;
  return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
  size_t count = particles.size();
  if (size >= 0) count = std::min(count, static_cast<size_t>(size));
  count = std::min(count, static_cast<size_t>(std::max(main_.maxParticles, 0)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

Color32 ParticleSystem::GetCurrentColor(const Particle& particle) const {
  if (!color_over_lifetime_.enabled) return particle.startColor;
  const float life = particle.startLifetime > 0.0f
                         ? 1.0f - particle.remainingLifetime / particle.startLifetime
                         : 0.0f;
  const float pick = static_cast<float>(particle.randomSeed % 1000u) / 999.0f;
  return Color(particle.startColor) * color_over_lifetime_.color.Evaluate(life, pick);
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(main_.maxParticles, 0) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  const float progress = main_.duration > 0.0f ? time_ / main_.duration : 0.0f;
  for (int i = 0; i < count; ++i) {
    Particle particle;
    particle.startLifetime = main_.startLifetime.Evaluate(NextRandom());
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main_.startSize.Evaluate(NextRandom());
    particle.startColor = main_.startColor.Evaluate(progress, NextRandom());
    Vector3 direction{0.0f, 0.0f, 1.0f};
    if (shape_.enabled) {
      const Vector3 raw{NextRandom() * 2.0f - 1.0f, NextRandom() * 2.0f - 1.0f,
                        NextRandom() * 2.0f - 1.0f};
      if (raw.Magnitude() > 1e-6f) direction = raw.Normalized();
      particle.position = direction * (shape_.radius * NextRandom());
    }
    particle.velocity = direction * main_.startSpeed.Evaluate(NextRandom());
    particle.randomSeed = static_cast<uint32_t>(NextRandom() * 4294967040.0f);
    particles_.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0.0f) seconds = 0.0f;
  const bool wasStopped = IsStopped();
  const float gravity = main_.gravityModifier.Evaluate(0.5f) * main_.gravityModifierMultiplier;
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= seconds;
    particle.velocity = particle.velocity + particle_system_detail::kGravity * (gravity * seconds);
    particle.position = particle.position + particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (emitting_) {
    float emitting_for = seconds;
    if (main_.loop) {
      time_ += seconds;
      if (main_.duration > 0.0f) time_ = std::fmod(time_, main_.duration);
    } else {
      emitting_for = std::max(std::min(seconds, main_.duration - time_), 0.0f);
      time_ += emitting_for;
    }
    if (emission_.enabled) {
      float rate = emission_.rateOverTime.Evaluate(NextRandom());
      if (!(rate > 0.0f)) rate = 0.0f;  // negative or NaN: nothing due
      emission_carry_ += rate * emitting_for;
      const float whole = std::floor(emission_carry_ + particle_system_detail::kEmissionSlack);
      emission_carry_ = std::isfinite(whole) ? std::max(emission_carry_ - whole, 0.0f) : 0.0f;
      // Compared as floats first: a count beyond int (or infinite) cannot be converted, and
      // Emit caps at the room left anyway.
      const int room = std::max(main_.maxParticles, 0) - static_cast<int>(particles_.size());
      Emit(whole >= static_cast<float>(room) ? room : static_cast<int>(whole));
    }
    if (!main_.loop && time_ >= main_.duration) emitting_ = false;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  if (!wasStopped && IsStopped()) RunStopActions({ObjPtr<ParticleSystem>(this)});
}

void ParticleSystem::OnEnable() {
  particle_system_detail::Hook();
  particle_system_detail::Live().live.emplace_back(this);
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  std::erase_if(particle_system_detail::Live().live, [this](const ObjPtr<ParticleSystem>& handle) {
    return handle.Get() == this || !handle.IsAlive();
  });
}

}  // namespace eng
