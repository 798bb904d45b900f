// The meta-game's audio manager: the framework's pooled audio player with the meta-game's
// sound catalogue. A game derives its own manager and catalogue from these.
#pragma once

#include "framework/services/audio/kvx_audio_hook.h"
#include "framework/services/audio/kvx_audio_manager.h"

namespace ZVM::Shell {

using Hook_ZVM_Audio = KVX::Audio::KVXAudioHook;

// The meta-game's sounds; a settings asset whose hooks are set in the editor.
class Hooks_ZVM_Audio {
 public:
  virtual ~Hooks_ZVM_Audio() = default;
  std::shared_ptr<Hook_ZVM_Audio> hintButtonSound;
  // List-view toggles and option groups.
  std::shared_ptr<Hook_ZVM_Audio> defaultSettingChangedSound;
};

class Manager_ZVM_Audio : public KVX::Audio::KVXAudioManager {
 public:
  // The framework's audio manager when it is a meta-game one, else null.
  static Manager_ZVM_Audio* zvmInstance();
  // The catalogue; null without one.
  virtual const Hooks_ZVM_Audio* zvmAudioHooks() const = 0;
};

}  // namespace ZVM::Shell
