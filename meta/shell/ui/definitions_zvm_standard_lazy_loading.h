// The templates of the standard shell's views: a settings asset of references to resources,
// each held as its path and loaded when first needed. A game derives its own definitions
// from this class. The shell reads the header, toolbar, play menu, message box, badge,
// results, progression bar, level-up, gender picker, list view, victory, experience, hint
// banner, toast system and daily-streak paths; the events hub, the daily streak and the
// avatar manager read theirs; the rest are declared for the game's own use.
#pragma once

#include "framework/core/base/kvx_string_backed_asset.h"

namespace ZVM::Shell {

class Definitions_ZVM_Standard_Lazy_Loading {
 public:
  using Template = KVX::KVXStringBackedGameObjectAsset;
  using Asset = KVX::KVXStringBackedAsset;

  virtual ~Definitions_ZVM_Standard_Lazy_Loading() = default;

  Template headerPath;
  Template defaultToolbarPath;
  Template defaultPlayMenuPath;
  Template messageBoxPath;
  Template badgePath;
  Template resultsScreenPath;
  Template progressionBarPath;
  Template levelUpPath;
  Template genderPickerPath;
  Template avatarSelectorPath;
  Template listViewPath;
  Template youWinVictoryAnim;
  Template experienceVictoryAnim;
  Template hintBannerPath;
  Template debugLogViewPath;
  // No toast system while its path is empty.
  Template toastSystem;
  Template basicToastUi;
  Template specialOfferPath;
  Template rewardScreen;
  Template shopMenu;
  Template purchaseLoadingScreen;
  Template purchaseAwardFloatBurstItemView;
  Template purchaseCheckmarkHitEffect;
  Template eventHubControllerPath;
  Template eventPlayfieldButtonPath;
  Template eventNewEventPromptPath;
  Template eventIconWidgetPath;
  Template eventHubBadgeWidget;
  Template eventsRewardCollectionPath;
  Template holidayEventSagaMapUIScreenPath;
  Template holidayEventSagaMapWorldSpacePath;
  Template travelEventSagaMapUIScreenPath;
  Template travelEventSagaMapWorldSpacePath;
  Template jigsawUIScreenPath;
  Template jigsawUIFtuePath;
  Template jigsawExtraPiecesPromptPath;
  Template jigsawPieceEarnedPath;
  Template jigsawEventPuzzleWidget;
  Asset jigsawEventIconMaterial;
  Asset jigsawPiecePreviewMaterial;
  Asset jigsawPointer;
  Template weeklyEventPlayfieldButtonPath;
  Template weeklyEventNewEventPromptPath;
  Template weeklyEventsBadgeWidget;
  Template weeklyEventsBadgeScreenPath;
  Template eventsSagaMapPath;
  Template dailyStreakEndGameControllerPath;
  Template dailyStreakPopUpPromptPath;
  Template dailyStreakHubPath;
  Template dailyStreakNoAdsToastPath;
  Template debugHeaderToolsPath;
  Template arcadeCrossPromoPopup;
  Template arcadeResultsScreenCrossPromoTrayPath;
};

}  // namespace ZVM::Shell
