/*
 * Looks up the managers at the time of each call and quietly does nothing, or returns a default,
 * when one is absent, so a face screen can ask for settings, sounds or vibration without checks of
 * its own. Sounds are chosen by pointer to member, so one function serves any hook field of the
 * bank.
 */
#include "games/dice/screens/faces/faces_support.h"

#include "engine/audio/audio_clip.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere::faces_support {

const Parameters_Roll_Mere_Animations& Parameters() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return *ui->animationsParameters;
  // Built once, on the first call that finds no settings, and kept until the program ends, so the
  // returned reference outlives the call.
  static const Parameters_Roll_Mere_Animations defaults;
  return defaults;
}

std::shared_ptr<const Definitions_Roll_Mere_Face> PlusDefinitions() {
  return Parameters().GetFaceDefinitions(GameType::Plus);
}

std::string Text(std::string_view keyName) {
  const KVX::Localization::LocKey key = KVX::Localization::LocKeyFromName(keyName);
  if (key == KVX::Localization::LocKey::INVALID_KEY) return std::string();
  return KVX::Localization::LocStringExtentions::Get(key);
}

void PlaySound(HookPtr Hooks_Roll_Mere_Audio::*hook) {
  PlaySoundAfter(hook, 0.0f);
}

void PlaySoundAfter(HookPtr Hooks_Roll_Mere_Audio::*hook, float delay) {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks().get()->*hook) {
    audio->PlayAudioHook(audio->audioHooks().get()->*hook, nullptr, delay);
  }
}

const Hooks_Roll_Mere_Audio* SoundBank() {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  return audio != nullptr ? audio->audioHooks().get() : nullptr;
}

float SoundLength(HookPtr Hooks_Roll_Mere_Audio::*hook) {
  const Hooks_Roll_Mere_Audio* bank = SoundBank();
  // One branch names the bank's field and the other makes an empty hook, so the result is a
  // temporary copy, which this reference keeps alive until the function returns.
  const HookPtr& chosen = bank != nullptr ? bank->*hook : HookPtr();
  return chosen && chosen->clip() ? static_cast<float>(chosen->clip()->Length()) : 0.0f;
}

void VibrateMild() {
  if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get()) {
    vibration->Vibrate(KVX::VibrationStyle::Mild);
  }
}

}  // namespace Rollmere::faces_support
