/*
 * Narrows the framework's audio manager instance to the meta-game's type.
 */
#include "meta/shell/audio/manager_zvm_audio.h"

namespace ZVM::Shell {

Manager_ZVM_Audio* Manager_ZVM_Audio::zvmInstance() {
  return dynamic_cast<Manager_ZVM_Audio*>(KVX::Audio::KVXAudioManager::instance().Get());
}

}  // namespace ZVM::Shell
