// Celebration sequences a game plays when the player wins: the base of the shell's timed
// sequences and the one-shot particle celebration (fireworks and the like). Each is a step of
// the framework's sequence queue: started with a completion, cancelled, updated every frame.
//
// A particle celebration makes its template, plays its first particle system with the
// children, and completes when that system is no longer alive (children included) or after
// the 8 s failsafe, whichever comes first; a second start while it runs is ignored. It is used
// once: its clean-up lets the template go and destroys the made effect.
//
// The completion may destroy the sequence's owner: nothing of it is touched after.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/kvx_sequence_queue.h"

namespace eng {
class ObjectTemplate;
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

class Base_ZVM_Winning_Sequence : public KVX::KVXISequence {
 public:
  Base_ZVM_Winning_Sequence() = default;
  Base_ZVM_Winning_Sequence(const Base_ZVM_Winning_Sequence&) = delete;
  Base_ZVM_Winning_Sequence& operator=(const Base_ZVM_Winning_Sequence&) = delete;
  ~Base_ZVM_Winning_Sequence() override;

  bool canBeSkipped() const override { return canBeSkipped_; }
  virtual void SetCanBeSkipped(bool value) { canBeSkipped_ = value; }
  bool canBeAutoSkipped() const override { return true; }
  void StartSequence(std::function<void()> argOnComplete) override {
    delOnAnimationDone = std::move(argOnComplete);
  }
  void CancelSequence(bool argPerformCallback, bool argImmediate) override {
    (void)argPerformCallback;
    (void)argImmediate;
  }
  // Not running; the completion when set and asked for, then dropped; the timer stopped.
  virtual void Cleanup(bool performCallback);
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  float GetDuration() override { return 0.0f; }
  virtual std::string GetAdditionalDescription() { return std::string(); }
  void SkipSequence() override {}

  // A failsafe countdown that cleans up with the completion.
  void StartAnimationTimer(float duration);
  // For the frame-rate limiter: a celebration keeps the full rate.
  static bool WinningAnimationFrameRateBlocker() { return true; }

  std::function<void()> delOnAnimationDone;
  std::shared_ptr<KVX::KVXTimerBase> animTimer;
  bool isRunning = false;

 protected:
  const rt::LifeToken& life() const { return life_; }

 private:
  bool canBeSkipped_ = true;
  rt::LifeToken life_;
};

class Particles_ZVM_Winning_Sequence : public Base_ZVM_Winning_Sequence {
 public:
  static constexpr float FAILSAFE_TIMER_DURATION = 8.0f;

  // Loads the template of the asset's resource path.
  explicit Particles_ZVM_Winning_Sequence(const KVX::KVXStringBackedAsset& argParticleAsset);
  ~Particles_ZVM_Winning_Sequence() override;

  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  void DoUpdate(KVX::KVXTimeVals timeVals) override;
  void Cleanup(bool performCallback) override;
  float GetDuration() override { return FAILSAFE_TIMER_DURATION; }

  std::shared_ptr<eng::ObjectTemplate> particleTemplate;
  eng::ObjPtr<eng::SceneObject> instantiatedParticles;
  eng::ObjPtr<eng::ParticleSystem> particleSystemToCheck;
};

}  // namespace ZVM::Shell
