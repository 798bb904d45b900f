// The progression bar's sounds, which live in the game shell's hook bank: the shell installs
// the port while it lives (Install/Uninstall). Without it the bar and its particles play
// nothing (an empty hook plays nothing).
#pragma once

#include "framework/services/audio/kvx_audio_hook.h"

namespace ZVM::Progression::UI {

struct ZVMProgressionBarSounds {
  // Played as particles reach the bar, or looped over the spawn time when looping is set.
  KVX::Audio::KVXAudioHookPtr progressionBarXpAdded;
  bool shouldProgressionBarXpAddedLoop = false;
  // The closing sound of the arrivals and of the loop.
  KVX::Audio::KVXAudioHookPtr progressionBarXpAddDone;
  KVX::Audio::KVXAudioHookPtr progressionBarLevelUp;
  // The title list and its gender tabs.
  KVX::Audio::KVXAudioHookPtr progressionTitlePickerShow;
  KVX::Audio::KVXAudioHookPtr progressionTitlePickerHide;
  KVX::Audio::KVXAudioHookPtr progressionTitlePickerPick;
  KVX::Audio::KVXAudioHookPtr progressionGenderMalePicked;
  KVX::Audio::KVXAudioHookPtr progressionGenderFemalePicked;
  // The level-up screen's title refresh, and its celebration on a significant level.
  KVX::Audio::KVXAudioHookPtr progressionLevelUpPopup;
  KVX::Audio::KVXAudioHookPtr progressionLevelUpPopupCelebration;
};

class Port_ZVM_Progression_Audio {
 public:
  virtual ~Port_ZVM_Progression_Audio() = default;

  static Port_ZVM_Progression_Audio* installed();
  static void Install(Port_ZVM_Progression_Audio* audio);
  // Clears the slot only when it holds the given port.
  static void Uninstall(const Port_ZVM_Progression_Audio* audio);
  // The installed port's sounds, or none of them.
  static ZVMProgressionBarSounds CurrentBarSounds();

  virtual ZVMProgressionBarSounds BarSounds() = 0;
};

}  // namespace ZVM::Progression::UI
