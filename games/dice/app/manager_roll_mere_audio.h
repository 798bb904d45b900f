// The dice app's sounds: the catalogue of sound hooks (set in the editor; the shipped
// asset content/Settings/Dice/AudioHooks.json names each hook's clips) and the audio
// manager that picks the right hook for each game sound, often by a count or at random.
// The manager is silent while the user settings' areSoundsEnabled is off.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "framework/core/kvx_timer.h"
#include "meta/leagues/leagues/audio_zvm_leagues.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/fx/provider_zvm_music.h"

namespace Rollmere {

using HookPtr = std::shared_ptr<ZVM::Shell::Hook_ZVM_Audio>;
using HookList = std::vector<HookPtr>;

// The lists of hooks of the catalogue, in declaration order.
#define ROLL_MERE_AUDIO_HOOK_LISTS(X)   \
  X(dieCustomizationPopupSounds)        \
  X(dieCustomizationSelectorMoveSounds) \
  X(dieCustomizationApplySounds)        \
  X(ftuePopupPageSounds)                \
  X(rollmereRollButtonSounds)           \
  X(diceSelectedSounds)                 \
  X(diceDeselectedSounds)               \
  X(diceTumblingSounds)                 \
  X(queenTooltipSounds)                 \
  X(diceCustomizationStartMoveSounds)

// The single hooks of the catalogue, in declaration order.
#define ROLL_MERE_AUDIO_SINGLE_HOOKS(X)     \
  X(popupCloseSound)                        \
  X(dieFacePreviewPopupSound)               \
  X(onboardingPopupSound)                   \
  X(onboardingPopupDealSound)               \
  X(wheelSpinKeepSound)                     \
  X(wheelSpinShareSoundRV)                  \
  X(welcomePopupForwardButtonSound)         \
  X(welcomePopupBackButtonSound)            \
  X(playerTurnPromptSound)                  \
  X(scorecardCellSelectedSoundZeroScore)    \
  X(scorecardCellSelectedDefaultSound)      \
  X(scorecardCellSelectedQuintzoSound)      \
  X(scorecardCellSelectedBonusQuintzoSound) \
  X(scorecardCellDeselectedSound)           \
  X(quintzoCelebrationSound)                \
  X(bonusQuintzoCelebrationSound)           \
  X(sadQuintzoCelebrationSound)             \
  X(scoreButtonNoScoreSound)                \
  X(scoreButtonScoreSound)                  \
  X(firstDiceHitScoreboardNoScoreSound)     \
  X(firstDiceHitScoreboardSmallScoreSound)  \
  X(firstDiceHitScoreboardMediumScoreSound) \
  X(firstDiceHitScoreboardLargeScoreSound)  \
  X(opponentTrayRevealSound)                \
  X(firstOpponentDiceHitScorecardSound)     \
  X(playerUpperBonusAwardedSound)           \
  X(opponentUpperBonusAwardedSound)         \
  X(winCheckpointSound)                     \
  X(loseCheckpointSound)                    \
  X(rollmereWinGameSound)                   \
  X(rollmereLoseGameSound)                  \
  X(tooltipShowSound)                       \
  X(tooltipHideSound)                       \
  X(gameStartAvatarsAppearSound)            \
  X(gameStartAvatarsMoveSound)              \
  X(gameStartAvatarsLandSound)              \
  X(wheelScreenPopupSound)                  \
  X(wheelScreenSpinButtonSound)             \
  X(wheelScreenSpinningSound)               \
  X(wheelScreenSpinLandSound)               \
  X(gameStartWheelIntroSound)               \
  X(wheelSpinButtonAppears)                 \
  X(ftueContinueSound)                      \
  X(wheelResultsScreenPopupSound)           \
  X(wheelResultsScreenKeepOneSound)         \
  X(wheelResultsScreenKeepBothSound)        \
  X(wheelResultsScreenCollectSound)         \
  X(wheelResultsScreenShowScorecardSound)   \
  X(rollMereResultsWinningSound)            \
  X(rollMereResultsLosingSound)             \
  X(rollMereProgressionSequenceBeginSound)  \
  X(playerScoreBubbleAppearSound)           \
  X(opponentScoreBubbleAppearSound)         \
  X(playerScoreBubbleMoveSound)             \
  X(opponentScoreBubbleMoveSound)           \
  X(playerScoreBubbleDisappearSound)        \
  X(opponentScoreBubbleDisappearSound)      \
  X(celebrateEmote)                         \
  X(coolSunglassesEmote)                    \
  X(winkingWithTongueEmote)                 \
  X(nervousEmote)                           \
  X(shockedEmote)                           \
  X(clapEmote)                              \
  X(disappointedEmote)                      \
  X(brokenHeartEmote)                       \
  X(anxiousEmote)                           \
  X(happyEmote)                             \
  X(extremelyHappyEmote)                    \
  X(slyEmote)                               \
  X(sadEmote)                               \
  X(extremelySadEmote)                      \
  X(worriedEmote)                           \
  X(sparkleSound)                           \
  X(diceCustomizationEndMoveSound)          \
  X(skipTutorialShowSound)                  \
  X(skipTutorialKeepPracticingSound)        \
  X(skipTutorialPlaySound)                  \
  X(cashCollectSound)                       \
  X(cashRewardOpenSound)

struct DiceSounds {
  HookList oneDiceRollingSounds;
  HookList twoDiceRollingSounds;
  HookList manyDiceRollingSounds;
  HookList diceLandingSounds;
};

class Hooks_Roll_Mere_Audio : public ZVM::Shell::Hooks_ZVM_Audio {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/AudioHooks";

  // The shipped catalogue: each hook named in the asset gets clips of the given names and
  // length; hooks the asset does not name stay empty.
  static std::shared_ptr<Hooks_Roll_Mere_Audio> Load();

  // The league's sounds, from the catalogue of the same form at LEAGUE_SETTINGS_PATH; kinds
  // the asset does not name stay empty.
  static constexpr std::string_view LEAGUE_SETTINGS_PATH = "Settings/Dice/LeagueAudioHooks";
  static std::shared_ptr<ZVM::Leagues::Hooks_ZVM_Leagues_Audio> LoadLeagueHooks();

  float playerDiceVolume() const { return _playerDiceVolume; }
  float opponentDiceVolume() const { return _opponentDiceVolume; }

  // The hook list or single hook of that field name; null for an unknown name.
  HookList* FindList(std::string_view name);
  HookPtr* FindSingle(std::string_view name);

  float _playerDiceVolume = 1.0f;
  float _opponentDiceVolume = 1.0f;
  float ftuePopupPageSoundResetTime = 5.0f;
  float gameStartWheelIntroDelayAfterAvatarsShow = 1.4f;
  float sparkleSoundDelay = 0.0f;

#define ROLL_MERE_AUDIO_DECLARE(name) HookList name;
  ROLL_MERE_AUDIO_HOOK_LISTS(ROLL_MERE_AUDIO_DECLARE)
#undef ROLL_MERE_AUDIO_DECLARE
  DiceSounds playerDiceSounds;
  DiceSounds opponentDiceSounds;
#define ROLL_MERE_AUDIO_DECLARE(name) HookPtr name;
  ROLL_MERE_AUDIO_SINGLE_HOOKS(ROLL_MERE_AUDIO_DECLARE)
#undef ROLL_MERE_AUDIO_DECLARE
};

// One entry of the shipped catalogue: a hook's field name ("playerDiceSounds.diceLandingSounds"
// for a group's list), its clips and their length.
struct Entry_Roll_Mere_Audio_Hook {
  std::string hook;
  std::vector<std::string> clips;
  float seconds = 0.5f;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Entry_Roll_Mere_Audio_Hook"));
    v.Member(rt::Field("hook", &Entry_Roll_Mere_Audio_Hook::hook));
    v.Member(rt::Field("clips", &Entry_Roll_Mere_Audio_Hook::clips));
    v.Member(rt::Field("seconds", &Entry_Roll_Mere_Audio_Hook::seconds));
  }
};
RT_JSON_DECLARE(Entry_Roll_Mere_Audio_Hook)

struct Asset_Roll_Mere_Audio_Hooks {
  std::vector<Entry_Roll_Mere_Audio_Hook> hooks;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Asset_Roll_Mere_Audio_Hooks"));
    v.Member(rt::Field("hooks", &Asset_Roll_Mere_Audio_Hooks::hooks));
  }
};
RT_JSON_DECLARE(Asset_Roll_Mere_Audio_Hooks)

// One piece of the music catalogue: its clip, length, weight in its pool and volume.
struct Entry_Roll_Mere_Music_Track {
  std::string clip;
  float seconds = 30.0f;
  int32_t weight = 1;
  float volume = 1.0f;

  template <class V>
  static void Describe(V& v) {
    using R = Entry_Roll_Mere_Music_Track;
    v.Type(rt::RecordType("Entry_Roll_Mere_Music_Track"));
    v.Member(rt::Field("clip", &R::clip));
    v.Member(rt::Field("seconds", &R::seconds));
    v.Member(rt::Field("weight", &R::weight));
    v.Member(rt::Field("volume", &R::volume));
  }
};

// The dice app's music (Settings/Dice/Music): the shell provider's two pools.
struct Asset_Roll_Mere_Music {
  std::vector<Entry_Roll_Mere_Music_Track> bridges;
  std::vector<Entry_Roll_Mere_Music_Track> phrases;

  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/Music";
  // The shell's music provider with the shipped pools; empty pools without the asset.
  static std::shared_ptr<ZVM::Shell::Provider_ZVM_Music> LoadProvider();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Asset_Roll_Mere_Music"));
    v.Member(rt::Field("bridges", &Asset_Roll_Mere_Music::bridges));
    v.Member(rt::Field("phrases", &Asset_Roll_Mere_Music::phrases));
  }
};
RT_JSON_DECLARE(Asset_Roll_Mere_Music)

class Manager_Roll_Mere_Audio : public ZVM::Shell::Manager_ZVM_Audio {
 public:
  // The framework's audio manager when it is the dice one, else null.
  static Manager_Roll_Mere_Audio* gameInstance();

  // The user settings' areSoundsEnabled.
  bool isAudioEnabled() const override;
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return _audioHooks.get(); }
  const std::shared_ptr<Hooks_Roll_Mere_Audio>& audioHooks() const { return _audioHooks; }
  void SetAudioHooks(std::shared_ptr<Hooks_Roll_Mere_Audio> hooks) {
    _audioHooks = std::move(hooks);
  }

  // Each plays one hook once, at once, with no completion; nothing without a hook.
  void PlayRollButtonSound(int32_t rollsRemaining);
  void PlayDiceRollingSound(int32_t numDiceRolling, bool isHuman);
  void PlayDiceLandingSound(bool isHuman);
  void PlayDiceSelectedSound(int32_t numDiceSelected);
  void PlayDiceDeselectedSound(int32_t numDiceSelected);
  void PlayScorecardCellSelectedSound(int32_t score, bool hasQuintzo, bool hasBonusQuintzo);
  void PlayDiceTumblingSound();
  void PlayScoreBubbleAppearSound(int32_t playerIndex);
  void PlayScoreBubbleMoveSound(int32_t playerIndex);
  void PlayScoreBubbleDisappearSound(int32_t playerIndex);
  void PlayMoved_SliderSound();
  void PlayDiceCustomizationApplySound(int32_t facesRemaining);
  void PlayDiceCustomizationShownSound(int32_t facesRemaining);
  void PlayQueenTooltipSound(int32_t index);
  // Pages turned within the reset time of each other step through the page sounds; after a
  // quiet reset time the sequence starts again from the first.
  void PlayHowToPlayPageSound();

  // The entry at n - 1, clamped into the list; null for an empty list.
  static HookPtr ClampedPick(const HookList& list, int32_t n);
  // A uniformly random entry; null for an empty list.
  static HookPtr RandomPick(const HookList& list);

  int32_t ftuePageSoundIndex = 0;
  std::shared_ptr<KVX::KVXCountdownTimer> ftuePageSoundTimer;

 protected:
  void OnDestroy() override;

 private:
  void PlayOnce(const HookPtr& hook);
  void OnPageSoundTimerComplete(KVX::KVXTimerBase* timer);

  std::shared_ptr<Hooks_Roll_Mere_Audio> _audioHooks;
};

}  // namespace Rollmere
