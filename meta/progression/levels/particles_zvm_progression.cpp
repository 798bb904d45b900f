/*
 * Turns an amount of XP into a timed stream of particles: StartUp fixes the count and the spacing,
 * ParticleUpdate advances the clock, and Land handles each arrival until Shutdown closes the run.
 * Particles come from a pool, sit in activeParticles while they fly and go back to the pool when
 * they land. ParticleUpdate does nothing unless StartUp has set isAlive_, which Shutdown clears.
 * Code that follows a caller's callback checks a liveness handle before it touches a member again.
 */
#include "meta/progression/levels/particles_zvm_progression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "meta/progression/levels/port_zvm_progression_audio.h"

namespace ZVM::Progression::UI {

Particles_ZVM_Progression::Particle::Particle(eng::SceneObject* object)
    : transform(object != nullptr ? object->GetTransform() : nullptr) {}

// A new authored field must be added to this list, or clones get its default. The random source is
// shared with the original, while ownRandom starts again from its fixed seed.
Particles_ZVM_Progression::Particles_ZVM_Progression(const Particles_ZVM_Progression& other)
    : eng::Cloneable<Particles_ZVM_Progression>(other),
      particleLifetime(other.particleLifetime),
      animationSpawnDuration(other.animationSpawnDuration),
      travelPerpindicularOffset(other.travelPerpindicularOffset),
      experiencePointsPerParticle(other.experiencePointsPerParticle),
      maxParticlesCount(other.maxParticlesCount),
      particleTemplate(other.particleTemplate),
      destinationTransform(other.destinationTransform),
      particleScaleCurve(other.particleScaleCurve),
      particlePositionCurve(other.particlePositionCurve),
      randomSource(other.randomSource) {}

Particles_ZVM_Progression::~Particles_ZVM_Progression() {
  // The loop's completion finds this component gone and plays nothing.
  if (loopingXPSoundRequest) {
    if (auto* audio = KVX::Audio::KVXAudioManager::instance().Get())
      audio->StopRequest(loopingXPSoundRequest, false);
  }
}

void Particles_ZVM_Progression::EnsurePool() {
  if (particlePool) return;
  eng::SceneObject* owner = GetSceneObject();
  const eng::ObjPtr<eng::SceneObject> templ = particleTemplate;
  // The functions make, destroy, prepare and put away a particle. Owner and template are captured
  // once, so a later change of particleTemplate does not reach an existing pool. Without a
  // template the particles have no transform, yet still count, land and sound.
  particlePool = std::make_unique<KVX::KVXPool<Particle>>(
      [owner, templ] {
        eng::SceneObject* made = templ ? eng::Instantiate(templ.Get(), owner, false) : nullptr;
        if (made != nullptr) made->SetActive(false);
        return std::make_shared<Particle>(made);
      },
      [](const std::shared_ptr<Particle>& particle) {
        if (particle->transform) eng::DestroyImmediate(particle->transform->GetSceneObject());
      },
      [this](const std::shared_ptr<Particle>& particle) { PreparePath(*particle); },
      [](const std::shared_ptr<Particle>& particle) {
        if (particle->transform) particle->transform->GetSceneObject()->SetActive(false);
      });
  particlePool->Prepopulate(PREPOPULATED_PARTICLES);
}

float Particles_ZVM_Progression::NextOffset() {
  const float value =
      randomSource ? randomSource->Value() : static_cast<float>(ownRandom.NextDouble());
  // Maps 0..1 onto -offset..+offset: with an offset of 50, a value of 0.25 gives -25.
  return -travelPerpindicularOffset + 2.0f * travelPerpindicularOffset * value;
}

void Particles_ZVM_Progression::PreparePath(Particle& particle) {
  particle.ageSeconds = 0.0f;
  if (particle.transform) {
    particle.transform->GetSceneObject()->SetActive(true);
    // Zero scale hides the particle at its old place until ParticleUpdate first positions it.
    particle.transform->SetLocalScale(eng::Vector3(0.0f, 0.0f, 0.0f));
  }
  const eng::Vector3 start = spawnPosition ? spawnPosition->Position() : eng::Vector3();
  const eng::Vector3 end = destinationTransform ? destinationTransform->Position() : start;
  const float offset = NextOffset();
  const eng::Vector3 span = end - start;
  // Coinciding ends, as with no destination, leave the direction zero instead of dividing by a
  // zero length; the path then stays at the start.
  const eng::Vector3 dir = span.Magnitude() > 0.00001f ? span.Normalized() : eng::Vector3();
  const eng::Vector3 perp(dir.y, -dir.x, 0.0f);
  // The path is fixed here, so a destination that moves later is not followed. From (0,0) to
  // (100,0) with offset 20, perp is (0,-1) and the middle point (50,-20).
  particle.positionCurve.emplace(start, start + span * 0.5f + perp * offset, end);
}

void Particles_ZVM_Progression::StartUp(eng::Transform* argSpawnPosition, uint32_t argExpEarned,
                                        std::function<void()> argFirstHitCallback,
                                        std::function<void()> argDoneCallback) {
  EnsurePool();
  spawnPosition = eng::ObjPtr<eng::Transform>(argSpawnPosition);
  firstHitCallback = std::move(argFirstHitCallback);
  doneCallback = std::move(argDoneCallback);
  int count = maxParticlesCount;
  // With zero XP per particle the division is skipped and the count stays at the maximum.
  if (std::fabs(experiencePointsPerParticle) > std::numeric_limits<float>::denorm_min()) {
    // Halves go to the even neighbour (9.5 gives 10, 8.5 gives 8).
    count = static_cast<int>(
        std::nearbyint(static_cast<double>(argExpEarned) / experiencePointsPerParticle));
  }
  const int n = std::min(maxParticlesCount, count);
  // One particle leaves even when the XP rounds to none (4 XP at 10 each), because the first-hit
  // callback needs a landing.
  numParticlesRemaining_ = std::max(n, 1);
  timeUntilNextSpawn = 0.0f;
  if (n > 1) {
    // There are n - 1 gaps between n departures, so the last falls at the end of the spawn time:
    // 10 particles over 1 second leave about 0.111 seconds apart.
    timeForEachParticleSpawn = animationSpawnDuration / static_cast<float>(n - 1);
  } else {
    // A lone particle waits out the whole spawn time before it leaves.
    timeUntilNextSpawn = animationSpawnDuration;
  }
  particleSoundCounter = 0.0f;
  particleSoundToPlay = 0;
  hasTriggeredFirstHit = false;
  runningTime = 0.0f;
  // Sounds earned per landing. For 20 particles it is 0.35, so landings 1, 4, 7, 10, 13, 16 and 19
  // play; with seven or fewer particles each landing plays.
  particleSoundSpread =
      static_cast<float>(MAX_PARTICLE_SOUNDS_COUNT) / static_cast<float>(std::max(n, 1));
  isAlive_ = true;
}

bool Particles_ZVM_Progression::Land(const std::shared_ptr<Particle>& particle,
                                     const KVX::Audio::KVXAudioHookPtr& loop,
                                     const KVX::Audio::KVXAudioHookPtr& cap, bool shouldLoop) {
  using KVX::Audio::KVXAudioHookExtensions::PlayNullCheck;
  if (!hasTriggeredFirstHit) {
    // Set before the callback, so a nested landing cannot fire it twice.
    hasTriggeredFirstHit = true;
    const eng::ObjPtr<const eng::Object> self(this);
    // Runs a copy, since the callback may destroy the component and the stored function with it.
    if (auto callback = firstHitCallback) callback();
    if (!self.IsAlive()) return false;
    if (shouldLoop && loop && loop->clip()) {
      const double length = loop->clip()->Length();
      // Whole repeats that best fill the spawn time: a 0.3 second clip over 1 second plays 3
      // times. A clip of zero length plays once rather than dividing by zero.
      const int times =
          length > 0.0 ? static_cast<int>(std::nearbyint(animationSpawnDuration / length)) : 1;
      const eng::ObjPtr<Particles_ZVM_Progression> owner(this);
      loopingXPSoundRequest = PlayNullCheck(loop, KVX::Audio::KVXAudioCallback([owner, cap] {
                                              if (!owner) return;
                                              // Forgets the finished request first, so neither
                                              // Shutdown nor the destructor tries to stop it.
                                              owner->loopingXPSoundRequest = nullptr;
                                              PlayNullCheck(cap);
                                            }),
                                            0.0f, times);
    }
  }
  if (!shouldLoop) {
    // The counter grows by the spread and the threshold by one per sound, so at most one sound
    // plays per landing.
    if (particleSoundCounter >= static_cast<float>(particleSoundToPlay)) {
      PlayNullCheck(cap);
      particleSoundToPlay += 1;
    }
    particleSoundCounter += particleSoundSpread;
  }
  if (particlePool) particlePool->Return(particle);
  return true;
}

void Particles_ZVM_Progression::ParticleUpdate(KVX::KVXTimeVals timeVals,
                                               KVX::Audio::KVXAudioHookPtr audioHookLoop,
                                               KVX::Audio::KVXAudioHookPtr audioHookCap) {
  if (!isAlive_) return;
  // Whether to loop is taken from the installed port even when the caller passes its own hooks.
  const ZVMProgressionBarSounds sounds = Port_ZVM_Progression_Audio::CurrentBarSounds();
  if (!audioHookLoop) audioHookLoop = sounds.progressionBarXpAdded;
  if (!audioHookCap) audioHookCap = sounds.progressionBarXpAddDone;
  const float dt = timeVals.deltaGameTime();

  timeUntilNextSpawn -= dt;
  runningTime += dt;
  // Once the run's time is over every particle is due (the last one leaves at the end of the
  // spawn time): it still leaves and lands in this frame before the run ends, so that a run whose
  // last departure falls on its end time still reaches the bar.
  const bool timeIsUp = runningTime >= totalDuration();
  // One long frame can release several particles, each moving the next departure on by one gap.
  while ((timeUntilNextSpawn < 0.0f || timeIsUp) && numParticlesRemaining_ > 0 && particlePool) {
    std::shared_ptr<Particle> particle = particlePool->Fetch();
    // The time it should already have flown.
    particle->ageSeconds = std::max(-timeUntilNextSpawn, 0.0f);
    activeParticles.push_back(std::move(particle));
    timeUntilNextSpawn += timeForEachParticleSpawn;
    --numParticlesRemaining_;
  }

  // Walks a copy, because landing erases from activeParticles and would invalidate the iteration.
  std::vector<std::shared_ptr<Particle>> flying = activeParticles;
  for (const std::shared_ptr<Particle>& particle : flying) {
    particle->ageSeconds += dt;
    const float fraction = particleLifetime > 0.0f ? particle->ageSeconds / particleLifetime : 1.0f;
    // Arrival depends on the eased share of the path, not on age: a curve that reaches 1 early
    // lands the particle early, and one that stays below 1 leaves the landing to timeIsUp.
    const float u = particlePositionCurve.Evaluate(fraction);
    if (u < 1.0f && !timeIsUp) {
      if (particle->transform && particle->positionCurve) {
        const eng::Vector3 point = particle->positionCurve->GetPointAlongCurve(u);
        eng::Transform* parent = particle->transform->Parent();
        // Path points are in world space; the particle is placed in its parent's space and
        // flattened to z 0.
        eng::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(point) : point;
        local.z = 0.0f;
        particle->transform->SetLocalPosition(local);
        const float s = particleScaleCurve.Evaluate(u);
        particle->transform->SetLocalScale(eng::Vector3(s, s, 1.0f));
      }
      continue;
    }
    // Removed before Land, so a Shutdown from the first-hit callback does not return this particle
    // to the pool as well.
    activeParticles.erase(std::remove(activeParticles.begin(), activeParticles.end(), particle),
                          activeParticles.end());
    if (!Land(particle, audioHookLoop, audioHookCap, sounds.shouldProgressionBarXpAddedLoop))
      return;
  }
  if ((activeParticles.empty() && numParticlesRemaining_ == 0) || timeIsUp) Shutdown(false);
}

void Particles_ZVM_Progression::Shutdown(bool cancelledEarly) {
  // The list is emptied before the done callback, which therefore sees no flying particles;
  // isAlive_ is still true while it runs.
  std::vector<std::shared_ptr<Particle>> flying = std::move(activeParticles);
  activeParticles.clear();
  for (const auto& particle : flying) {
    if (particlePool) particlePool->Return(particle);
  }
  const eng::ObjPtr<const eng::Object> self(this);
  if (auto callback = doneCallback) callback();
  if (!self.IsAlive()) return;
  // A normal end leaves the loop playing, so that its completion can still play the closing sound.
  if (cancelledEarly && loopingXPSoundRequest) {
    KVX::Audio::KVXAudioRequestPtr request = std::move(loopingXPSoundRequest);
    loopingXPSoundRequest = nullptr;
    if (auto* audio = KVX::Audio::KVXAudioManager::instance().Get())
      audio->StopRequest(request, false);
  }
  isAlive_ = false;
}

}  // namespace ZVM::Progression::UI
