/*
 * Turns the JSON sound and music assets into hook objects and plays the fitting hook for each game
 * event. The loaders register an asset's type, read it and build two-channel clips at 44100 Hz;
 * without the asset they still return an empty, usable object. The manager's play methods do
 * nothing until SetAudioHooks has supplied a catalogue. Each picks a hook by count, at random or
 * by a flag and hands it to PlayOnce, which skips a null hook. Only the how-to-play page sound
 * keeps state between calls: an index and a timer that resets it.
 */
#include "games/dice/app/manager_roll_mere_audio.h"

#include <algorithm>

#include "engine/assets/settings_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/runtime/json_record.h"
#include "games/dice/app/settings_roll_mere_user.h"

namespace Rollmere {

// ---- the catalogue ------------------------------------------------------------------------

HookList* Hooks_Roll_Mere_Audio::FindList(std::string_view name) {
// Each list field expands to one comparison with its own name, so a list added to the header's
// macro is found here without further code. The DiceSounds groups are not in that macro and are
// matched by prefix below.
#define ROLL_MERE_AUDIO_FIND(field) \
  if (name == #field) return &field;
  ROLL_MERE_AUDIO_HOOK_LISTS(ROLL_MERE_AUDIO_FIND)
#undef ROLL_MERE_AUDIO_FIND
  for (auto [prefix, group] :
       {std::pair<std::string_view, DiceSounds*>{"playerDiceSounds.", &playerDiceSounds},
        std::pair<std::string_view, DiceSounds*>{"opponentDiceSounds.", &opponentDiceSounds}}) {
    // A dotted name such as "opponentDiceSounds.diceLandingSounds" loses its prefix, and the
    // remainder picks the list within the group. An unknown remainder falls through to the null
    // return.
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    if (rest == "oneDiceRollingSounds") return &group->oneDiceRollingSounds;
    if (rest == "twoDiceRollingSounds") return &group->twoDiceRollingSounds;
    if (rest == "manyDiceRollingSounds") return &group->manyDiceRollingSounds;
    if (rest == "diceLandingSounds") return &group->diceLandingSounds;
  }
  return nullptr;
}

// The pointer returned is to the field, not to a hook: it is non-null for a known name even while
// the hook in it is still empty, and Load assigns through it.
HookPtr* Hooks_Roll_Mere_Audio::FindSingle(std::string_view name) {
#define ROLL_MERE_AUDIO_FIND(field) \
  if (name == #field) return &field;
  ROLL_MERE_AUDIO_SINGLE_HOOKS(ROLL_MERE_AUDIO_FIND)
#undef ROLL_MERE_AUDIO_FIND
  return nullptr;
}

std::shared_ptr<Hooks_Roll_Mere_Audio> Hooks_Roll_Mere_Audio::Load() {
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<Asset_Roll_Mere_Audio_Hooks>(key);
  auto hooks = std::make_shared<Hooks_Roll_Mere_Audio>();
  const auto asset = eng::AssetRegistry::LoadBuiltIn<Asset_Roll_Mere_Audio_Hooks>(key);
  if (!asset) return hooks;
  constexpr int32_t kRate = 44100;
  auto makeHook = [&](const std::string& clip, float seconds) {
    // Seconds become a sample count, with a negative length treated as zero: the default 0.5 gives
    // 22050.
    auto samples = static_cast<int64_t>(static_cast<double>(std::max(seconds, 0.0f)) * kRate);
    return std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
        std::make_shared<eng::AudioClip>(clip, samples, 2, kRate), false);
  };
  for (const Entry_Roll_Mere_Audio_Hook& entry : asset->hooks) {
    // Lists grow with every clip named, so two entries for the same list add up. A single hook
    // takes just the first clip, and a later entry for it replaces an earlier one. Names that
    // match nothing are skipped without an error.
    if (HookList* list = hooks->FindList(entry.hook)) {
      for (const std::string& clip : entry.clips) list->push_back(makeHook(clip, entry.seconds));
    } else if (HookPtr* single = hooks->FindSingle(entry.hook)) {
      if (!entry.clips.empty()) *single = makeHook(entry.clips.front(), entry.seconds);
    } else if (entry.hook == "hintButtonSound" && !entry.clips.empty()) {
      // This field is inherited and not part of the header's macros, so FindSingle cannot reach it
      // and it is matched by hand.
      hooks->hintButtonSound = makeHook(entry.clips.front(), entry.seconds);
    }
  }
  return hooks;
}

std::shared_ptr<ZVM::Leagues::Hooks_ZVM_Leagues_Audio> Hooks_Roll_Mere_Audio::LoadLeagueHooks() {
  const std::string key(LEAGUE_SETTINGS_PATH);
  eng::RegisterSettingsAsset<Asset_Roll_Mere_Audio_Hooks>(key);
  auto hooks = std::make_shared<ZVM::Leagues::Hooks_ZVM_Leagues_Audio>();
  const auto asset = eng::AssetRegistry::LoadBuiltIn<Asset_Roll_Mere_Audio_Hooks>(key);
  if (!asset) return hooks;
  constexpr int32_t kRate = 44100;
  using L = ZVM::Leagues::Hooks_ZVM_Leagues_Audio;
  // Pointers to members let one loop fill fields by name, in place of the macros used for the dice
  // catalogue. An entry whose name is missing from both tables is ignored.
  const std::pair<const char*, L::Hook L::*> singles[] = {
      {"nextButtonPressed", &L::nextButtonPressed},
      {"hubWindowAppear", &L::hubWindowAppear},
      {"opponentsReadySound", &L::opponentsReadySound},
      {"resultsScreenPointsSound", &L::resultsScreenPointsSound},
      {"newTierPopupSound", &L::newTierPopupSound},
      {"newTierClosePopupSound", &L::newTierClosePopupSound},
      {"vsAnimPlayersShrink", &L::vsAnimPlayersShrink}};
  const std::pair<const char*, L::HookArray L::*> lists[] = {
      {"gainPointsSounds", &L::gainPointsSounds},
      {"losePointsSounds", &L::losePointsSounds},
      {"playerPassSounds", &L::playerPassSounds},
      {"vsAnimPlayersSounds", &L::vsAnimPlayersSounds}};
  for (const Entry_Roll_Mere_Audio_Hook& entry : asset->hooks) {
    auto makeHook = [&entry, kRate](const std::string& clip) -> L::Hook {
      auto samples =
          static_cast<int64_t>(static_cast<double>(std::max(entry.seconds, 0.0f)) * kRate);
      return std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
          std::make_shared<eng::AudioClip>(clip, samples, 2, kRate), false);
    };
    for (const auto& [name, member] : singles) {
      if (entry.hook == name && !entry.clips.empty())
        (*hooks).*member = makeHook(entry.clips.front());
    }
    for (const auto& [name, member] : lists) {
      if (entry.hook != name) continue;
      for (const std::string& clip : entry.clips) ((*hooks).*member).push_back(makeHook(clip));
    }
  }
  return hooks;
}

RT_JSON_DEFINE(Entry_Roll_Mere_Audio_Hook)
RT_JSON_DEFINE(Asset_Roll_Mere_Audio_Hooks)
RT_JSON_DEFINE(Entry_Roll_Mere_Music_Track)
RT_JSON_DEFINE(Asset_Roll_Mere_Music)

std::shared_ptr<ZVM::Shell::Provider_ZVM_Music> Asset_Roll_Mere_Music::LoadProvider() {
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<Asset_Roll_Mere_Music>(key);
  auto provider = std::make_shared<ZVM::Shell::Provider_ZVM_Music>();
  const auto asset = eng::AssetRegistry::LoadBuiltIn<Asset_Roll_Mere_Music>(key);
  if (!asset) return provider;
  constexpr int32_t kRate = 44100;
  auto fill = [kRate](const std::vector<Entry_Roll_Mere_Music_Track>& tracks,
                      ZVM::Shell::List_ZVM_Weighted_Audio_Hook& pool) {
    for (const Entry_Roll_Mere_Music_Track& track : tracks) {
      // A track without a clip name never reaches a pool, so it takes no share of the weighted
      // choice.
      if (track.clip.empty()) continue;
      const auto samples =
          static_cast<int64_t>(static_cast<double>(std::max(track.seconds, 0.0f)) * kRate);
      auto hook = std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
          std::make_shared<eng::AudioClip>(track.clip, samples, 2, kRate), false);
      hook->_volume = track.volume;
      // Weights below 1 are raised to 1, so a weight of 0 does not switch a track off; to drop a
      // track, leave it out of the asset or give it no clip name.
      pool.Add(std::make_shared<ZVM::Shell::Hook_ZVM_Weighted_Audio>(std::move(hook),
                                                                     std::max(track.weight, 1)));
    }
  };
  fill(asset->bridges, provider->bridgeList);
  fill(asset->phrases, provider->phraseList);
  return provider;
}

// ---- the manager --------------------------------------------------------------------------

Manager_Roll_Mere_Audio* Manager_Roll_Mere_Audio::gameInstance() {
  return dynamic_cast<Manager_Roll_Mere_Audio*>(KVX::Audio::KVXAudioManager::instance().Get());
}

bool Manager_Roll_Mere_Audio::isAudioEnabled() const {
  return Settings_Roll_Mere_User::instance().areSoundsEnabled;
}

HookPtr Manager_Roll_Mere_Audio::ClampedPick(const HookList& list, int32_t n) {
  if (list.empty()) return nullptr;
  // The subtraction is done in 64 bits so that the lowest int32_t does not overflow. With three
  // entries, n = 0 or 1 gives the first, 2 the second, and 3 or more the last.
  const int64_t index =
      std::clamp<int64_t>(static_cast<int64_t>(n) - 1, 0, static_cast<int64_t>(list.size()) - 1);
  return list[static_cast<std::size_t>(index)];
}

HookPtr Manager_Roll_Mere_Audio::RandomPick(const HookList& list) {
  if (list.empty()) return nullptr;
  // The upper bound has to be exclusive, since the list's size is one past its last index. The
  // check above keeps the range from being empty.
  return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int32_t>(list.size())))];
}

void Manager_Roll_Mere_Audio::PlayOnce(const HookPtr& hook) {
  // A null hook is the normal result for a sound the catalogue does not name, so it is dropped
  // here and callers need no check.
  if (hook) PlayAudioHook(hook, nullptr, 0.0f, 1);
}

void Manager_Roll_Mere_Audio::PlayRollButtonSound(int32_t rollsRemaining) {
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->rollmereRollButtonSounds, rollsRemaining));
}

void Manager_Roll_Mere_Audio::PlayDiceRollingSound(int32_t numDiceRolling, bool isHuman) {
  if (!_audioHooks) return;
  const DiceSounds& group =
      isHuman ? _audioHooks->playerDiceSounds : _audioHooks->opponentDiceSounds;
  // Any count other than 1 or 2 uses the many-dice list, 0 included.
  const HookList& list = numDiceRolling == 1   ? group.oneDiceRollingSounds
                         : numDiceRolling == 2 ? group.twoDiceRollingSounds
                                               : group.manyDiceRollingSounds;
  PlayOnce(RandomPick(list));
}

void Manager_Roll_Mere_Audio::PlayDiceLandingSound(bool isHuman) {
  if (!_audioHooks) return;
  PlayOnce(RandomPick(isHuman ? _audioHooks->playerDiceSounds.diceLandingSounds
                              : _audioHooks->opponentDiceSounds.diceLandingSounds));
}

void Manager_Roll_Mere_Audio::PlayDiceSelectedSound(int32_t numDiceSelected) {
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->diceSelectedSounds, numDiceSelected));
}

void Manager_Roll_Mere_Audio::PlayDiceDeselectedSound(int32_t numDiceSelected) {
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->diceDeselectedSounds, numDiceSelected));
}

void Manager_Roll_Mere_Audio::PlayScorecardCellSelectedSound(int32_t score, bool hasQuintzo,
                                                             bool hasBonusQuintzo) {
  if (!_audioHooks) return;
  // The order decides: a score of 0 wins over both flags, and hasQuintzo wins over hasBonusQuintzo
  // when both are set.
  if (score == 0) {
    PlayOnce(_audioHooks->scorecardCellSelectedSoundZeroScore);
  } else if (hasQuintzo) {
    PlayOnce(_audioHooks->scorecardCellSelectedQuintzoSound);
  } else if (hasBonusQuintzo) {
    PlayOnce(_audioHooks->scorecardCellSelectedBonusQuintzoSound);
  } else {
    PlayOnce(_audioHooks->scorecardCellSelectedDefaultSound);
  }
}

void Manager_Roll_Mere_Audio::PlayDiceTumblingSound() {
  if (_audioHooks) PlayOnce(RandomPick(_audioHooks->diceTumblingSounds));
}

void Manager_Roll_Mere_Audio::PlayScoreBubbleAppearSound(int32_t playerIndex) {
  if (_audioHooks) {
    PlayOnce(playerIndex == 0 ? _audioHooks->playerScoreBubbleAppearSound
                              : _audioHooks->opponentScoreBubbleAppearSound);
  }
}

void Manager_Roll_Mere_Audio::PlayScoreBubbleMoveSound(int32_t playerIndex) {
  if (_audioHooks) {
    PlayOnce(playerIndex == 0 ? _audioHooks->playerScoreBubbleMoveSound
                              : _audioHooks->opponentScoreBubbleMoveSound);
  }
}

void Manager_Roll_Mere_Audio::PlayScoreBubbleDisappearSound(int32_t playerIndex) {
  if (_audioHooks) {
    PlayOnce(playerIndex == 0 ? _audioHooks->playerScoreBubbleDisappearSound
                              : _audioHooks->opponentScoreBubbleDisappearSound);
  }
}

void Manager_Roll_Mere_Audio::PlayMoved_SliderSound() {
  if (_audioHooks) PlayOnce(RandomPick(_audioHooks->dieCustomizationSelectorMoveSounds));
}

void Manager_Roll_Mere_Audio::PlayDiceCustomizationApplySound(int32_t facesRemaining) {
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->dieCustomizationApplySounds, facesRemaining));
}

void Manager_Roll_Mere_Audio::PlayDiceCustomizationShownSound(int32_t facesRemaining) {
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->dieCustomizationPopupSounds, facesRemaining));
}

void Manager_Roll_Mere_Audio::PlayQueenTooltipSound(int32_t index) {
  // The index itself, not index - 1.
  if (_audioHooks) PlayOnce(ClampedPick(_audioHooks->queenTooltipSounds, index + 1));
}

void Manager_Roll_Mere_Audio::PlayHowToPlayPageSound() {
  if (!_audioHooks || _audioHooks->ftuePopupPageSounds.empty()) return;
  // The + 1 cancels the - 1 in ClampedPick. With three page sounds, quick page turns play entries
  // 0, 1, 2 and then 2 again, as the index runs on past the end until the timer resets it.
  PlayOnce(ClampedPick(_audioHooks->ftuePopupPageSounds, ftuePageSoundIndex + 1));
  ftuePageSoundIndex += 1;
  // The previous timer is stopped first; left running, it would complete in the middle of the
  // sequence and set the index back to 0. Each page turn thus restarts the full wait.
  if (ftuePageSoundTimer) ftuePageSoundTimer->Stop();
  ftuePageSoundTimer = std::make_shared<KVX::KVXCountdownTimer>(
      _audioHooks->ftuePopupPageSoundResetTime,
      rt::Bind(this, &Manager_Roll_Mere_Audio::OnPageSoundTimerComplete));
  ftuePageSoundTimer->Start();
}

void Manager_Roll_Mere_Audio::OnPageSoundTimerComplete(KVX::KVXTimerBase*) {
  ftuePageSoundTimer.reset();
  ftuePageSoundIndex = 0;
}

void Manager_Roll_Mere_Audio::OnDestroy() {
  // The timer's callback is bound to this manager, so the timer must be stopped before the manager
  // goes away.
  if (ftuePageSoundTimer) {
    ftuePageSoundTimer->Stop();
    ftuePageSoundTimer.reset();
  }
  KVXAudioManager::OnDestroy();
}

}  // namespace Rollmere
