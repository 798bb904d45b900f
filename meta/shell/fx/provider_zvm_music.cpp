/*
 * Chooses the next piece by picking a pool, drawing from it without its previous piece, and
 * recording the draw in lastTrack, which GetNextVolume reads, so the volume belongs to the song
 * drawn last.
 */
#include "meta/shell/fx/provider_zvm_music.h"

namespace ZVM::Shell {

std::shared_ptr<eng::AudioClip> Provider_ZVM_Music::GetNextSong() {
  if (bridgeList.Count() == 0 && phraseList.Count() == 0) return nullptr;
  bool useBridges = false;
  if (bridgeList.Count() == 0) {
    // The flag follows the pool in use even when there is no choice, so the turns go on correctly
    // once the other pool is filled.
    isCurrentTrackBridge = false;
  } else if (phraseList.Count() == 0) {
    useBridges = true;
    isCurrentTrackBridge = true;
  } else {
    // Both pools filled: they take turns, starting with a phrase.
    useBridges = !isCurrentTrackBridge;
    isCurrentTrackBridge = !isCurrentTrackBridge;
  }
  const List_ZVM_Weighted_Audio_Hook& pool = useBridges ? bridgeList : phraseList;
  Hook_ZVM_Weighted_Audio_Ptr& lastOfPool = useBridges ? lastBridge : lastPhrase;
  Hook_ZVM_Weighted_Audio_Ptr drawn = pool.GetRandomItem(lastOfPool);
  // Cleared before the checks, so a failed draw or a pool of one leaves nothing to exclude next
  // time.
  lastOfPool = nullptr;
  if (!drawn) return nullptr;
  // A pool of one may repeat its piece.
  if (pool.Count() >= 2) lastOfPool = drawn;
  lastTrack = drawn;
  return drawn->audioHook ? drawn->audioHook->clip() : nullptr;
}

float Provider_ZVM_Music::GetNextVolume() {
  if (lastTrack && lastTrack->audioHook) return lastTrack->audioHook->volume();
  return 1.0f;
}

void Provider_ZVM_Music::UnloadAllMusicClips() {
  for (const List_ZVM_Weighted_Audio_Hook* pool : {&bridgeList, &phraseList}) {
    for (const Hook_ZVM_Weighted_Audio_Ptr& entry : *pool) {
      if (entry && entry->audioHook) entry->audioHook->UnloadClip();
    }
  }
}

}  // namespace ZVM::Shell
