// The shell's music: two weighted pools of pieces, bridges and phrases, that take turns
// (a phrase first) so that a pool never plays the same piece twice in a row unless it
// holds only one. A settings asset whose pools are filled in the editor; the framework's
// music manager asks it for each next song and its volume.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "framework/core/containers/kvx_weighted_list.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "meta/progression/audio/hooks_zvm_audio.h"

namespace ZVM::Shell {

// A hook with a weight for the weighted pools.
class Hook_ZVM_Weighted_Audio : public KVX::KVXIWeightedItem {
 public:
  Hook_ZVM_Weighted_Audio() = default;
  Hook_ZVM_Weighted_Audio(Hook_ZVM_Audio_Ptr argHook, int32_t argWeight)
      : audioHook(std::move(argHook)), _weight(argWeight) {}

  int32_t weight() const override { return _weight; }
  void SetWeight(int32_t value) { _weight = value; }

  // A fresh, empty hook until the editor sets one.
  Hook_ZVM_Audio_Ptr audioHook = std::make_shared<Hook_ZVM_Audio>();

 private:
  int32_t _weight = 1;
};

using Hook_ZVM_Weighted_Audio_Ptr = std::shared_ptr<Hook_ZVM_Weighted_Audio>;
// Entries are shared so that the last pick is left out of the next draw by identity.
using List_ZVM_Weighted_Audio_Hook = KVX::KVXWeightedList<Hook_ZVM_Weighted_Audio_Ptr>;

class Provider_ZVM_Music : public KVX::Audio::KVXMusicProviderBaseSO {
 public:
  // The clip to play next, or none when both pools are empty.
  std::shared_ptr<eng::AudioClip> GetNextSong() override;
  // The volume of the hook chosen last; 1 before any.
  float GetNextVolume() override;
  // The pools never run out.
  bool NoSongsLeftBeforeLooping() override { return false; }
  // Unloads the clip of every bridge, then of every phrase.
  void UnloadAllMusicClips() override;

  List_ZVM_Weighted_Audio_Hook bridgeList;
  List_ZVM_Weighted_Audio_Hook phraseList;
  bool isCurrentTrackBridge = true;
  Hook_ZVM_Weighted_Audio_Ptr lastBridge;
  Hook_ZVM_Weighted_Audio_Ptr lastPhrase;
  Hook_ZVM_Weighted_Audio_Ptr lastTrack;
};

}  // namespace ZVM::Shell
