/*
 * Keeps one process-wide pointer to the port that supplies the bar's sounds, and answers with
 * empty sounds while none is installed. The slot does not own the port, so its owner must
 * uninstall it before it dies.
 */
#include "meta/progression/levels/port_zvm_progression_audio.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::UI {

namespace port_zvm_progression_audio {

Port_ZVM_Progression_Audio*& Slot() {
  static Port_ZVM_Progression_Audio* slot = nullptr;
  // A static initializer runs once, so the reset is registered only on first use.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_progression_audio

Port_ZVM_Progression_Audio* Port_ZVM_Progression_Audio::installed() {
  return port_zvm_progression_audio::Slot();
}

void Port_ZVM_Progression_Audio::Install(Port_ZVM_Progression_Audio* audio) {
  port_zvm_progression_audio::Slot() = audio;
}

void Port_ZVM_Progression_Audio::Uninstall(const Port_ZVM_Progression_Audio* audio) {
  if (port_zvm_progression_audio::Slot() == audio) port_zvm_progression_audio::Slot() = nullptr;
}

ZVMProgressionBarSounds Port_ZVM_Progression_Audio::CurrentBarSounds() {
  Port_ZVM_Progression_Audio* audio = installed();
  // The fallback has null hooks and looping off.
  return audio != nullptr ? audio->BarSounds() : ZVMProgressionBarSounds{};
}

}  // namespace ZVM::Progression::UI
