/*
 * Connects fireworks particles to the sounds of the shell's audio catalogue. Both components fetch
 * the catalogue through Hooks(), which gives null without a meta-game audio manager, and the base
 * class's death sound then uses what AssignAudioHooks stored.
 */
#include "meta/shell/fx/audio_zvm_winning_animation_fireworks_particle.h"

#include "framework/core/kvx_vibration_manager.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace ZVM::Shell {

namespace audio_zvm_winning_animation_fireworks_particle {

const Hooks_ZVM_Audio* Hooks() {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  return audio != nullptr ? audio->zvmAudioHooks() : nullptr;
}

}  // namespace audio_zvm_winning_animation_fireworks_particle

void Audio_ZVM_Winning_Animation_Fireworks_Particle::AssignAudioHooks() {
  const Hooks_ZVM_Audio* hooks = audio_zvm_winning_animation_fireworks_particle::Hooks();
  // Without a catalogue or this entry, onDeathSoundsHooks keeps what it held before.
  if (hooks != nullptr && hooks->winningAnimationFireworksSounds)
    onDeathSoundsHooks = *hooks->winningAnimationFireworksSounds;
}

void Audio_ZVM_Winning_Animation_Fireworks_Particle::PlayDeathSound() {
  // The base call may lead to this component being destroyed, so self is tested before
  // _vibrateOnDeath is read.
  const eng::ObjPtr<Audio_ZVM_Winning_Animation_Fireworks_Particle> self(this);
  KVXParticleAudioBase::PlayDeathSound();
  if (!self || !_vibrateOnDeath) return;
  if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
    vibration->Vibrate(KVX::VibrationStyle::Mild);
  }
}

void Audio_ZVM_Winning_Animation_Big_Fireworks_Particle::AssignAudioHooks() {
  const Hooks_ZVM_Audio* hooks = audio_zvm_winning_animation_fireworks_particle::Hooks();
  if (hooks != nullptr && hooks->winningAnimationBigFireworksSounds) {
    onDeathSoundsHooks = *hooks->winningAnimationBigFireworksSounds;
  }
}

}  // namespace ZVM::Shell
