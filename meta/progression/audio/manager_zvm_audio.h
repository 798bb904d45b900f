// The shell's audio manager: the framework's pooled audio player with the shell's bank of
// sound hooks. A game derives its own manager and bank from these.
#pragma once

#include "engine/core/object.h"
#include "framework/services/audio/kvx_audio_hook.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "meta/progression/audio/hooks_zvm_audio.h"

namespace ZVM::Shell {

class Manager_ZVM_Audio : public KVX::Audio::KVXAudioManager {
 public:
  // The framework's audio manager when it is a shell one, else null. A found manager is
  // kept while it lives; without one (none yet, not a shell one, or destroyed) every call
  // looks again.
  static Manager_ZVM_Audio* zvmInstance();
  static void SetZvmInstance(Manager_ZVM_Audio* value);
  // The game's bank; null without one.
  virtual const Hooks_ZVM_Audio* zvmAudioHooks() const = 0;

 private:
  static eng::ObjPtr<Manager_ZVM_Audio>& Cached();
};

}  // namespace ZVM::Shell
