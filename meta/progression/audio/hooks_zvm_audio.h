// The shell's sound hooks: the hook type of the shell's banks and the bank of named hooks
// that the shell's screens play (a settings asset whose hooks are set in the editor; an
// empty slot plays nothing). Every hook is played through the framework audio manager.
#pragma once

#include <memory>
#include <vector>

#include "framework/services/audio/kvx_audio_hook.h"

namespace ZVM::Shell {

// The shell's hooks are the framework's hooks: the type adds nothing of its own.
using Hook_ZVM_Audio = KVX::Audio::KVXAudioHook;
using Hook_ZVM_Audio_Ptr = std::shared_ptr<Hook_ZVM_Audio>;
// A list of hooks played in shuffled order (KVXAudioHookArrayExtensions::PlayNextRandom).
using Hook_ZVM_Audio_Array = std::shared_ptr<std::vector<Hook_ZVM_Audio_Ptr>>;

class Hooks_ZVM_Audio {
 public:
  virtual ~Hooks_ZVM_Audio() = default;

  // Views pushed onto and popped from the UI stack (with the default sound).
  Hook_ZVM_Audio_Ptr windowInSound;
  Hook_ZVM_Audio_Ptr windowOutSound;
  // Buttons of paged popups, the daily challenge, the trophy room and the customise picker.
  Hook_ZVM_Audio_Ptr defaultButtonTapSound;
  Hook_ZVM_Audio_Ptr defaultButtonShortTapSound;
  // List-view toggles and option groups.
  Hook_ZVM_Audio_Ptr defaultSettingChangedSound;
  // Results rows counting a score up.
  Hook_ZVM_Audio_Ptr resultsScoreCountUp;
  Hook_ZVM_Audio_Ptr resultsScoreCountUpDone;
  Hook_ZVM_Audio_Ptr hintButtonSound;

  // The experience bar.
  Hook_ZVM_Audio_Ptr progressionBarXpAdded;
  bool shouldProgressionBarXpAddedLoop = false;
  Hook_ZVM_Audio_Ptr progressionBarXpAddDone;
  Hook_ZVM_Audio_Ptr progressionBarLevelUp;
  // The title picker and the gender picker.
  Hook_ZVM_Audio_Ptr progressionTitlePickerShow;
  Hook_ZVM_Audio_Ptr progressionTitlePickerHide;
  Hook_ZVM_Audio_Ptr progressionTitlePickerPick;
  Hook_ZVM_Audio_Ptr progressionGenderMalePicked;
  Hook_ZVM_Audio_Ptr progressionGenderFemalePicked;
  // The level-up popup and the experience animation.
  Hook_ZVM_Audio_Ptr progressionLevelUpPopup;
  Hook_ZVM_Audio_Ptr progressionLevelUpPopupCelebration;
  Hook_ZVM_Audio_Ptr bonusXPMessageSound;

  // The objective header's animations.
  Hook_ZVM_Audio_Ptr weeklyEventObjectiveHeaderIntroIn;
  Hook_ZVM_Audio_Ptr weeklyEventObjectiveHeaderIntroUp;
  Hook_ZVM_Audio_Ptr weeklyEventWonObjectivePulse;
  Hook_ZVM_Audio_Ptr weeklyEventWonObjectiveSlide;
  Hook_ZVM_Audio_Ptr weeklyEventWonObjectiveLand;
  Hook_ZVM_Audio_Ptr weeklyEventWonCongratsSlide;
  Hook_ZVM_Audio_Ptr weeklyEventWonStarBurst;

  // The events hub.
  Hook_ZVM_Audio_Ptr eventHubOpen;
  Hook_ZVM_Audio_Ptr eventHubClosed;
  Hook_ZVM_Audio_Ptr eventHubBadgeButton;
  Hook_ZVM_Audio_Ptr eventHubBadgeScreenArrowRight;
  Hook_ZVM_Audio_Ptr eventHubBadgeScreenArrowLeft;
  Hook_ZVM_Audio_Ptr eventHubBadgeScreenBackButton;

  // The firework particles of the winning animations.
  Hook_ZVM_Audio_Array winningAnimationFireworksSounds =
      std::make_shared<std::vector<Hook_ZVM_Audio_Ptr>>();
  Hook_ZVM_Audio_Array winningAnimationBigFireworksSounds =
      std::make_shared<std::vector<Hook_ZVM_Audio_Ptr>>();

  // The avatar selector's carousel.
  Hook_ZVM_Audio_Ptr carouselArrowTap;
  Hook_ZVM_Audio_Ptr carouselScrollTick;

  // The daily streak's end-of-game view and hub.
  Hook_ZVM_Audio_Ptr dailyStreakNormalCelebration;
  Hook_ZVM_Audio_Ptr dailyStreakPerfectWeekCelebration;
  Hook_ZVM_Audio_Ptr dailyStreakMilestoneCelebration;
  Hook_ZVM_Audio_Ptr dailyStreakFreezeUsedStart;
  Hook_ZVM_Audio_Ptr dailyStreakFreezeUsedLands;
  Hook_ZVM_Audio_Ptr dailyStreakGiftOpen;
  Hook_ZVM_Audio_Ptr dailyStreakRewardEarn;
  Hook_ZVM_Audio_Ptr dailyStreakHubShown;
  Hook_ZVM_Audio_Ptr dailyStreakHubClosed;
};

}  // namespace ZVM::Shell
