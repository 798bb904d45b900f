// Particle effects as a timing model: what an effect's settings are, when it emits, how many
// particles live and for how long. Nothing is drawn; positions and velocities move by the
// start speed, the shape and gravity only so that code reading particles sees plausible
// values.
//
// A playing system emits rateOverTime particles per second of its own time (scaled frame
// time, or unscaled with useUnscaledTime, × simulationSpeed), counted exactly: a fractional
// particle carries over to the next frame, so a rate of 10 gives one particle every 0.1 s.
// Each particle takes its start values from the main module (random picks between two
// constants or colours from the system's own generator, seeded by RandomSeed(), so runs
// repeat) and dies when its remaining lifetime runs out. A looping system restarts its
// duration; a non-looping one stops emitting at the end of its duration and stops playing
// when its last particle dies. The simulation runs in the engine's Animation phase for
// systems on live objects; a paused system stands still.
//
// Stop stops emitting (IsPlaying turns false at once); the particles alive live on unless the
// stop behaviour clears them. IsStopped holds once nothing is alive after a stop (or before
// the first Play). The with-children forms act on this system and every system below it.
//
// When a system becomes stopped (a Stop that clears, or the last particle dying after a stop
// or at the end of a non-looping duration), the main module's stop action runs: Disable
// switches its object off, Destroy destroys the object, Callback tells every component of
// the object that implements IParticleSystemStoppedReceiver.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/min_max_curve.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/math/min_max_gradient.h"
#include "engine/math/vector3.h"

namespace eng {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 0.0f;
  // Seconds left; a particle set to 0 or less is removed by the next simulation step.
  float remainingLifetime = 0.0f;
  float startSize = 0.0f;
  Color32 startColor{255, 255, 255, 255};
  uint32_t randomSeed = 0;
};

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// A component told when the particle system on its object stops (stop action Callback).
class IParticleSystemStoppedReceiver {
 public:
  virtual void OnParticleSystemStopped() = 0;

 protected:
  ~IParticleSystemStoppedReceiver() = default;
};

struct MainModule {
  float duration = 5.0f;
  bool loop = true;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxGradient startColor;
  // Multiplies the world's gravity (0, -9.81, 0), itself scaled by the multiplier.
  MinMaxCurve gravityModifier = 0.0f;
  float gravityModifierMultiplier = 1.0f;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct EmissionModule {
  bool enabled = true;
  // Particles per second.
  MinMaxCurve rateOverTime = 10.0f;
};

// Particles start inside a sphere of the radius, moving outward (along +z without a shape).
struct ShapeModule {
  bool enabled = true;
  float radius = 1.0f;
};

// Tints each particle over its life (0 at birth, 1 at death) when enabled.
struct ColorOverLifetimeModule {
  bool enabled = false;
  MinMaxGradient color = Gradient();
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Cloneable<ParticleSystem, Component> {
 public:
  ParticleSystem() = default;
  // Settings and seed are copied; the copy starts stopped, without particles.
  ParticleSystem(const ParticleSystem& other);
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  MainModule& Main() { return main_; }
  const MainModule& Main() const { return main_; }
  EmissionModule& Emission() { return emission_; }
  const EmissionModule& Emission() const { return emission_; }
  ShapeModule& Shape() { return shape_; }
  const ShapeModule& Shape() const { return shape_; }
  ColorOverLifetimeModule& ColorOverLifetime() { return color_over_lifetime_; }
  const ColorOverLifetimeModule& ColorOverLifetime() const { return color_over_lifetime_; }

  uint32_t RandomSeed() const { return random_seed_; }
  // Restarts the generator the particles' random picks come from.
  void SetRandomSeed(uint32_t seed);

  // Starts or resumes; a stopped system starts its duration from 0.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every live particle; the system keeps playing.
  void Clear(bool withChildren = true);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  // Whether particles are alive or will be emitted.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // The same over the system and, with withChildren, every system below it (inactive ones
  // included): true while any of them is alive.
  bool IsAlive(bool withChildren) const;
  // Seconds into the current duration.
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // Copies the live particles into particles (resized to their count); returns the count.
  int GetParticles(std::vector<Particle>& particles) const;
  // Replaces the live particles by the first size of particles (all of them when size is
  // negative or larger), at most maxParticles.
  void SetParticles(const std::vector<Particle>& particles, int size = -1);
  // A particle's colour now: its start colour tinted by the colour over lifetime.
  Color32 GetCurrentColor(const Particle& particle) const;

  // One simulation step of seconds of the system's own time (what each frame runs).
  void Simulate(float seconds);
  // Emits count particles at once (a burst), as far as maxParticles leaves room; playing or
  // not.
  void Emit(int count);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Targets(bool withChildren);
  float NextRandom();
  // Runs the stop action of each system that was not stopped before and is now.
  static void RunStopActions(const std::vector<ObjPtr<ParticleSystem>>& becameStopped);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  ColorOverLifetimeModule color_over_lifetime_;
  uint32_t random_seed_ = 0;
  uint32_t random_state_ = 0x9E3779B9u;

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float emission_carry_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace eng
