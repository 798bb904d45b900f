// The XP particles of a progression bar layout: one run per XP animation. Particles in
// proportion to the XP leave the spawn point one after another over the spawn time, fly along
// bent paths to the bar's coin icon and play arrival sounds (at most seven a run, spread over
// its particles, or one loop over the spawn time). The first arrival tells the bar to fill;
// the bar updates the run each frame and shuts it down when its animation ends.
//
//   particles->StartUp(header, 95, [bar] { bar->StartAwardAnimation(); }, nullptr);
//   each frame: particles->ParticleUpdate(timeVals);
//
// Particle objects are pooled (10 made on the first run). The callbacks may destroy this
// component (with its bar): the run then stops at once. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/random_source.h"
#include "engine/runtime/random.h"
#include "engine/tween/ease.h"
#include "framework/core/base/kvx_bezier_curve.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_pool.h"
#include "framework/services/audio/kvx_audio_hook.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace ZVM::Progression::UI {

class Particles_ZVM_Progression : public eng::Cloneable<Particles_ZVM_Progression> {
 public:
  static constexpr int MAX_PARTICLE_SOUNDS_COUNT = 7;
  static constexpr int PREPOPULATED_PARTICLES = 10;

  struct Particle {
    explicit Particle(eng::SceneObject* object);
    eng::ObjPtr<eng::Transform> transform;
    float ageSeconds = 0.0f;
    std::optional<KVX::KVXBezierCurve> positionCurve;
  };

  Particles_ZVM_Progression() = default;
  // Copies the authored fields; a copy starts without a run or a pool.
  Particles_ZVM_Progression(const Particles_ZVM_Progression& other);
  ~Particles_ZVM_Progression() override;

  // Starts a run from the spawn point for that much XP.
  void StartUp(eng::Transform* argSpawnPosition, uint32_t argExpEarned,
               std::function<void()> argFirstHitCallback, std::function<void()> argDoneCallback);
  // Spawns what fell due, moves the flying particles and lands those that arrived. When the
  // run's time is over, whatever is still to leave or flying lands in this frame, then the run
  // ends. A missing hook is the bar's own (Port_ZVM_Progression_Audio).
  void ParticleUpdate(KVX::KVXTimeVals timeVals,
                      KVX::Audio::KVXAudioHookPtr audioHookLoop = nullptr,
                      KVX::Audio::KVXAudioHookPtr audioHookCap = nullptr);
  // Ends the run: every particle back to the pool, the done callback; an early end stops the
  // loop without its closing sound.
  void Shutdown(bool cancelledEarly);

  float totalDuration() const { return particleLifetime + animationSpawnDuration; }
  float particleSpawnDuration() const { return animationSpawnDuration; }
  bool isAlive() const { return isAlive_; }
  // The particles flying now and those still to leave.
  int ActiveParticleCount() const { return static_cast<int>(activeParticles.size()); }
  int numParticlesRemaining() const { return numParticlesRemaining_; }
  const std::vector<std::shared_ptr<Particle>>& flyingParticles() const { return activeParticles; }

  // Authored.
  float particleLifetime = 1.0f;
  float animationSpawnDuration = 1.0f;
  float travelPerpindicularOffset = 0.0f;
  float experiencePointsPerParticle = 10.0f;
  int maxParticlesCount = 20;
  eng::ObjPtr<eng::SceneObject> particleTemplate;
  eng::ObjPtr<eng::Transform> destinationTransform;
  eng::AnimationCurve particleScaleCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  eng::AnimationCurve particlePositionCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The sideways bends; a seeded generator of its own when none is given.
  std::shared_ptr<eng::RandomSource> randomSource;

 private:
  void EnsurePool();
  void PreparePath(Particle& particle);
  float NextOffset();
  // Lands one particle; false when the component ended inside a callback.
  bool Land(const std::shared_ptr<Particle>& particle, const KVX::Audio::KVXAudioHookPtr& loop,
            const KVX::Audio::KVXAudioHookPtr& cap, bool shouldLoop);

  bool isAlive_ = false;
  float timeForEachParticleSpawn = 0.0f;
  float timeUntilNextSpawn = 0.0f;
  int numParticlesRemaining_ = 0;
  std::function<void()> firstHitCallback;
  std::function<void()> doneCallback;
  eng::ObjPtr<eng::Transform> spawnPosition;
  bool hasTriggeredFirstHit = false;
  float particleSoundSpread = 0.0f;
  float particleSoundCounter = 0.0f;
  int particleSoundToPlay = 0;
  float runningTime = 0.0f;
  KVX::Audio::KVXAudioRequestPtr loopingXPSoundRequest;
  std::vector<std::shared_ptr<Particle>> activeParticles;
  std::unique_ptr<KVX::KVXPool<Particle>> particlePool;
  rt::Random ownRandom{0x5eed};
};

}  // namespace ZVM::Progression::UI
