#include "meta/progression/audio/manager_zvm_audio.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Shell {

eng::ObjPtr<Manager_ZVM_Audio>& Manager_ZVM_Audio::Cached() {
  static eng::ObjPtr<Manager_ZVM_Audio> cached;
  static const bool registered = rt::StaticReset::Register([] { cached.Reset(); });
  (void)registered;
  return cached;
}

Manager_ZVM_Audio* Manager_ZVM_Audio::zvmInstance() {
  eng::ObjPtr<Manager_ZVM_Audio>& cached = Cached();
  // A destroyed manager reads as none, so a later one is found in its place.
  if (!cached)
    cached = dynamic_cast<Manager_ZVM_Audio*>(KVX::Audio::KVXAudioManager::instance().Get());
  return cached.Get();
}

void Manager_ZVM_Audio::SetZvmInstance(Manager_ZVM_Audio* value) {
  Cached() = value;
}

}  // namespace ZVM::Shell
