// Sound components of the fireworks particles: a burst sound of the shell's hook bank when
// particles die, and for the small fireworks a mild vibration after it when asked for.
#pragma once

#include "framework/services/audio/kvx_audio_manager.h"

namespace ZVM::Shell {

class Audio_ZVM_Winning_Animation_Fireworks_Particle
    : public eng::Cloneable<Audio_ZVM_Winning_Animation_Fireworks_Particle,
                            KVX::Audio::KVXParticleAudioBase> {
 public:
  bool _vibrateOnDeath = false;

 protected:
  // winningAnimationFireworksSounds of the shell's hooks.
  void AssignAudioHooks() override;
  void PlayDeathSound() override;
};

class Audio_ZVM_Winning_Animation_Big_Fireworks_Particle
    : public eng::Cloneable<Audio_ZVM_Winning_Animation_Big_Fireworks_Particle,
                            KVX::Audio::KVXParticleAudioBase> {
 protected:
  // winningAnimationBigFireworksSounds of the shell's hooks.
  void AssignAudioHooks() override;
};

}  // namespace ZVM::Shell
