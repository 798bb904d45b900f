// The dice screens' template paths, loaded on demand: the shell's, then one per dice view.
#pragma once

#include "meta/shell/ui/definitions_zvm_standard_lazy_loading.h"

namespace Rollmere {

// Adds one template path for each dice view to the paths inherited from the shell's definitions,
// so a screen can be looked up by its field. It holds data and no logic: the fields are public and
// carry no default here. Whoever fills an instance has to set a path before the view behind it is
// asked for.
class Definitions_Roll_Mere_Lazy_Loading
    : public ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading {
 public:
  Template playerDiceTrayPath;
  Template opponentDiceTrayPath;
  Template actionButtonsPath;
  Template tooltipsPath;
  Template quintzoCelebrationPath;
  Template howToPlayPopupPath;
  Template howToPlayPlusPopupPath;
  Template handheldClassicFtuePath;
  Template ftuePopupPath;
  Template ftuePlusPopupPath;
  Template ftueFlushPopupPath;
  Template onboardingPopupPath;
  Template gameResultsPopupPath;
  Template checkpointPopupPath;
  Template scorecardPopupPath;
  Template dieFacePreviewPopupPath;
  Template wheelPopupPath;
  Template newUnlockPopupPath;
  Template diceCustomizationPopupPath;
  Template scoreCardUIPath;
  Template gameInfoUIPath;
  Template playerBubblesPath;
  Template upperBonusInfoPath;
  Template bonusQuintzoInfoPopupPath;
  Template warningPopupPath;
  Template unlockPopupPath;
  Template skipTutorialPopupPath;
  Template crossPromoTrayPath;
  // These four belong to the controller-input popups; they are Template values like the paths
  // above, although their names do not end in Path.
  Template controllerUISettingsPopup;
  Template controllerUIDisplayScorePopup;
  Template controllerContinueGamePopup;
  Template controllerReplayGamePopup;
};

}  // namespace Rollmere
