// The league's sounds (a data asset): one hook, or one list of hooks, per kind of sound.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/services/audio/kvx_audio_hook.h"

namespace ZVM::Leagues {

enum class LeaguesAudioType : int32_t {
  None = 0,
  NextButtonPressed = 1,
  HubWindowAppear = 2,
  GainPointsSounds = 3,
  LosePointsSounds = 4,
  PlayerPassSounds = 5,
  OpponentsReadySound = 6,
  ResultsScreenPointsSound = 7,
  NewTierPopupSound = 8,
  NewTierClosePopupSound = 9,
  VsAnimPlayersSounds = 10,
  VsAnimPlayersShrink = 11,
};

class Hooks_ZVM_Leagues_Audio {
 public:
  using Hook = std::shared_ptr<KVX::Audio::KVXAudioHook>;
  using HookArray = std::vector<Hook>;

  // The single hook of the kind; none for the list kinds and None.
  Hook GetHook(LeaguesAudioType type) const {
    switch (type) {
      case LeaguesAudioType::NextButtonPressed:
        return nextButtonPressed;
      case LeaguesAudioType::HubWindowAppear:
        return hubWindowAppear;
      case LeaguesAudioType::OpponentsReadySound:
        return opponentsReadySound;
      case LeaguesAudioType::ResultsScreenPointsSound:
        return resultsScreenPointsSound;
      case LeaguesAudioType::NewTierPopupSound:
        return newTierPopupSound;
      case LeaguesAudioType::NewTierClosePopupSound:
        return newTierClosePopupSound;
      case LeaguesAudioType::VsAnimPlayersShrink:
        return vsAnimPlayersShrink;
      default:
        return nullptr;
    }
  }
  // The hook list of the kind; none for the single kinds and None.
  const HookArray* GetHookArray(LeaguesAudioType type) const {
    switch (type) {
      case LeaguesAudioType::GainPointsSounds:
        return &gainPointsSounds;
      case LeaguesAudioType::LosePointsSounds:
        return &losePointsSounds;
      case LeaguesAudioType::PlayerPassSounds:
        return &playerPassSounds;
      case LeaguesAudioType::VsAnimPlayersSounds:
        return &vsAnimPlayersSounds;
      default:
        return nullptr;
    }
  }

  Hook nextButtonPressed;
  Hook hubWindowAppear;
  HookArray gainPointsSounds;
  HookArray losePointsSounds;
  HookArray playerPassSounds;
  Hook opponentsReadySound;
  Hook resultsScreenPointsSound;
  Hook newTierPopupSound;
  Hook newTierClosePopupSound;
  HookArray vsAnimPlayersSounds;
  Hook vsAnimPlayersShrink;
};

}  // namespace ZVM::Leagues
