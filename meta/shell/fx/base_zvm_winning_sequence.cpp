/*
 * Runs a celebration from its start to a single completion call. StartSequence stores the
 * completion, plays the particles and starts a countdown; then DoUpdate, the countdown or
 * CancelSequence ends it, and all three go through the virtual Cleanup. Cleanup empties the stored
 * state before it calls the completion, so a later ending finds no completion left to call.
 */
#include "meta/shell/fx/base_zvm_winning_sequence.h"

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/particle_system.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"

namespace ZVM::Shell {

Base_ZVM_Winning_Sequence::~Base_ZVM_Winning_Sequence() {
  if (animTimer) animTimer->Stop();
}

void Base_ZVM_Winning_Sequence::Cleanup(bool performCallback) {
  isRunning = false;
  // The completion is moved to a local and called last, since it may destroy this object or set a
  // new completion.
  const std::function<void()> done = std::move(delOnAnimationDone);
  delOnAnimationDone = nullptr;
  if (const auto timer = std::move(animTimer)) timer->Stop();
  animTimer.reset();
  if (done && performCallback) done();
}

void Base_ZVM_Winning_Sequence::StartAnimationTimer(float duration) {
  if (animTimer) animTimer->Stop();
  if (KVX::KVXTimerManager::instance().Get() == nullptr) return;
  animTimer = std::make_shared<KVX::KVXCountdownTimer>(
      duration, [this, alive = life_.Watch()](KVX::KVXTimerBase* timer) {
        // The life token is tested first, because reading animTimer needs a living object. The
        // second test ignores a countdown that has since been replaced.
        if (alive.expired() || timer != animTimer.get()) return;
        Cleanup(true);
      });
  animTimer->Start();
}

Particles_ZVM_Winning_Sequence::Particles_ZVM_Winning_Sequence(
    const KVX::KVXStringBackedAsset& argParticleAsset)
    : particleTemplate(argParticleAsset.LoadFromResources<eng::ObjectTemplate>()) {}

Particles_ZVM_Winning_Sequence::~Particles_ZVM_Winning_Sequence() {
  if (eng::SceneObject* made = instantiatedParticles.Get()) eng::Destroy(made);
}

void Particles_ZVM_Winning_Sequence::StartSequence(std::function<void()> argOnComplete) {
  // The completion passed to an ignored start is dropped without being called.
  if (isRunning) return;
  delOnAnimationDone = std::move(argOnComplete);
  isRunning = true;
  if (particleTemplate) {
    eng::SceneObject* made = eng::Instantiate(*particleTemplate, nullptr, false);
    instantiatedParticles = made;
    if (made != nullptr) {
      particleSystemToCheck = made->GetComponentInChildren<eng::ParticleSystem>(true);
      if (eng::ParticleSystem* system = particleSystemToCheck.Get()) system->Play(true);
    }
  }
  // This runs even when no template or particle system was found; DoUpdate then never finishes the
  // sequence, and the countdown ends it after 8 s.
  StartAnimationTimer(FAILSAFE_TIMER_DURATION);
}

void Particles_ZVM_Winning_Sequence::DoUpdate(KVX::KVXTimeVals) {
  if (!isRunning) return;
  eng::ParticleSystem* system = particleSystemToCheck.Get();
  if (system == nullptr || system->IsAlive(true)) return;
  if (const auto timer = std::move(animTimer)) timer->Stop();
  animTimer.reset();
  Cleanup(true);
}

// This also works before a start, but it releases the template, so a later start would show no
// particles.
void Particles_ZVM_Winning_Sequence::CancelSequence(bool argPerformCallback, bool) {
  Cleanup(argPerformCallback);
}

void Particles_ZVM_Winning_Sequence::Cleanup(bool performCallback) {
  // Everything of this sequence first: the completion may destroy it.
  particleTemplate.reset();
  const eng::ObjPtr<eng::SceneObject> made = instantiatedParticles;
  instantiatedParticles = {};
  particleSystemToCheck = {};
  if (eng::SceneObject* object = made.Get()) eng::Destroy(object);
  Base_ZVM_Winning_Sequence::Cleanup(performCallback);
}

}  // namespace ZVM::Shell
