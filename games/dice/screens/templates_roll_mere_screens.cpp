/*
 * Registers the dice screens' templates and writes their asset paths into the lazy-loading
 * definitions, so the screens can be opened by path. Separate helpers supply plain sprites for
 * avatar paths that have none, and build the leagues screens and the results tray under a holder
 * the caller passes in. The last function lists the definitions' path fields by name, and its
 * result stays tied to the definitions object it was given.
 */
#include "games/dice/screens/templates_roll_mere_screens.h"

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/asset_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "games/dice/screens/board/template_roll_mere_board.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/faces/template_roll_mere_faces.h"
#include "games/dice/screens/flow/template_game_results.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/popup_roll_mere_display_score.h"
#include "meta/leagues/crosspromo/template_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/template_zvm_leagues_screens.h"
#include "meta/progression/levels/template_zvm_progression_screens.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"

namespace Rollmere::Templates_Roll_Mere_Screens {

// Fills the caller's definitions in place, and a field that nothing here sets keeps the value it
// came with. Registering a template and setting its path belong together: a path without its
// registration would name a template that has no builder from here.
void Register(Definitions_Roll_Mere_Lazy_Loading& paths) {
  Template_Game_Results::Register();
  paths.gameResultsPopupPath.SetAssetPath(Template_Game_Results::AssetPath);
  Template_Roll_Mere_Board::Register();
  Template_Roll_Mere_Board::SetPaths(paths);
  Template_Roll_Mere_Overlays::Register();
  Template_Roll_Mere_Overlays::SetPaths(paths);
  Template_Roll_Mere_Popups::Register();
  Template_Roll_Mere_Popups::SetPaths(paths);
  Template_Roll_Mere_Faces::Register();
  Template_Roll_Mere_Faces::SetPaths(paths);
  namespace Shell = ZVM::Shell::Template_ZVM_Shell_Popups;
  Shell::Register();
  Shell::SetPaths(paths);
  // Written after the shell's SetPaths, so this value stands whatever that call put in the field.
  paths.controllerUISettingsPopup.SetAssetPath(Shell::AssetPath(Shell::SettingsPopupName));
  Popup_Roll_Mere_Display_Score::RegisterTemplate();
  // The builder is registered under the short name "UI/Dice/DisplayScore", while the field takes
  // the long form, "Assets/Game/Resources/UI/Dice/DisplayScore.prefab". Renaming the template
  // means changing both constants together.
  paths.controllerUIDisplayScorePopup.SetAssetPath(
      Popup_Roll_Mere_Display_Score::TemplateAssetPath);
  ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray::Register();
  paths.crossPromoTrayPath.SetAssetPath(ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray::AssetPath);
  namespace Progression = ZVM::Progression::Template_ZVM_Progression_Screens;
  Progression::Register();
  // These three paths are derived from the same name constants the progression templates expose,
  // so no path text is repeated here.
  paths.progressionBarPath.SetAssetPath(Progression::AssetPath(Progression::ProgressionBarName));
  paths.levelUpPath.SetAssetPath(Progression::AssetPath(Progression::LevelUpName));
  paths.experienceVictoryAnim.SetAssetPath(Progression::AssetPath(Progression::ExperienceName));
}

// Makes sure each non-empty path has a sprite registered under it, building a single-colour 64 by
// 64 one where none is found.
void RegisterAvatarPictures(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // A sprite registered earlier is kept, so real art is not replaced by a plain colour. The same
    // test makes a path listed twice, or a second call with the same list, do no further work.
    if (path.empty() || eng::AssetRegistry::Contains<eng::Sprite>(path)) continue;
    // A colour drawn from the path, so the pictures tell apart.
    const std::size_t hash = std::hash<std::string>{}(path);
    auto texture = std::make_shared<eng::Texture2D>(64, 64);
    // Each cast keeps the low eight bits, so the three lowest bytes of the hash become the first
    // three channels: a hash ending in 0x336699 gives 0x99, 0x66, 0x33. Paths whose hashes share
    // those bytes get the same colour, and std::hash may differ between standard libraries, so
    // don't rely on a particular colour.
    texture->Fill(eng::Color32{static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8),
                               static_cast<uint8_t>(hash >> 16), 255});
    texture->Apply();
    auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 64, 64));
    sprite->SetName(path);
    eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(path, sprite);
  }
}

// The returned record refers to scene objects placed under the holder, so its prefab fields are
// useful only while those objects exist.
std::shared_ptr<ZVM::Leagues::Definitions_ZVM_Leagues_Prefab> LeaguesScreens(
    eng::SceneObject* holder) {
  auto screens = ZVM::Leagues::Template_ZVM_Leagues_Screens::Build();
  static constexpr const char* kPages[] = {"ROLLMERE_LEAGUES_FTUE_BODY"};
  // The help popup is built here and not taken from Build, because its page text is the dice
  // game's own. The array is passed with its length beside it, so adding a page to kPages also
  // means raising the 1.
  eng::SceneObject* help =
      ZVM::Shell::Template_ZVM_Shell_Popups::BuildPaged("LeaguesHelp", nullptr, kPages, 1);
  // Switched off before it goes under the holder, so the template itself is not displayed there.
  help->SetActive(false);
  screens->leaguesInfoPopupPrefab =
      help->GetComponent<ZVM::Shell::Controller_ZVM_Paginated_Popup>();
  // The prefabs have different types, and a braced list needs a single element type, hence the
  // casts to the common base. Null entries are skipped in the loop.
  for (eng::Component* screen :
       {static_cast<eng::Component*>(screens->leaguesHubControllerPrefab.Get()),
        static_cast<eng::Component*>(screens->leaguesTallyBadgePrefab.Get()),
        static_cast<eng::Component*>(screens->leaguesPromotedPrefab.Get()),
        static_cast<eng::Component*>(screens->leaguesInfoPopupPrefab.Get())}) {
    if (screen) screen->GetSceneObject()->SetParent(holder, false);
  }
  // The footers come as a list of their own, so they are moved separately, again passing over
  // empty entries.
  for (const auto& footer : screens->leaguesHubFooterPrefabs) {
    if (footer) footer->GetSceneObject()->SetParent(holder, false);
  }
  return screens;
}

// The returned pointer is to a component on the tray, which is now the holder's child, so it must
// not be used once that tray is destroyed.
ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* ResultsCrossPromoTray(
    eng::SceneObject* holder) {
  eng::SceneObject* tray = ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray::BuildResultsTray();
  tray->SetParent(holder, false);
  return tray->GetComponent<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen>();
}

// Each entry pairs a field's name with the address of that field in the argument, so the
// definitions must outlive the list. Passing a temporary would compile but leave dangling
// pointers. The table is kept by hand: a path field added to the definitions does not appear here
// until it gets its own row, with the name spelled like the field.
std::vector<Named_Path> Paths(const Definitions_Roll_Mere_Lazy_Loading& paths) {
  const Definitions_Roll_Mere_Lazy_Loading& p = paths;
  return {
      {"playerDiceTrayPath", &p.playerDiceTrayPath},
      {"opponentDiceTrayPath", &p.opponentDiceTrayPath},
      {"actionButtonsPath", &p.actionButtonsPath},
      {"tooltipsPath", &p.tooltipsPath},
      {"quintzoCelebrationPath", &p.quintzoCelebrationPath},
      {"howToPlayPopupPath", &p.howToPlayPopupPath},
      {"howToPlayPlusPopupPath", &p.howToPlayPlusPopupPath},
      {"handheldClassicFtuePath", &p.handheldClassicFtuePath},
      {"ftuePopupPath", &p.ftuePopupPath},
      {"ftuePlusPopupPath", &p.ftuePlusPopupPath},
      {"ftueFlushPopupPath", &p.ftueFlushPopupPath},
      {"onboardingPopupPath", &p.onboardingPopupPath},
      {"gameResultsPopupPath", &p.gameResultsPopupPath},
      {"checkpointPopupPath", &p.checkpointPopupPath},
      {"scorecardPopupPath", &p.scorecardPopupPath},
      {"dieFacePreviewPopupPath", &p.dieFacePreviewPopupPath},
      {"wheelPopupPath", &p.wheelPopupPath},
      {"newUnlockPopupPath", &p.newUnlockPopupPath},
      {"diceCustomizationPopupPath", &p.diceCustomizationPopupPath},
      {"scoreCardUIPath", &p.scoreCardUIPath},
      {"gameInfoUIPath", &p.gameInfoUIPath},
      {"playerBubblesPath", &p.playerBubblesPath},
      {"upperBonusInfoPath", &p.upperBonusInfoPath},
      {"bonusQuintzoInfoPopupPath", &p.bonusQuintzoInfoPopupPath},
      {"warningPopupPath", &p.warningPopupPath},
      {"unlockPopupPath", &p.unlockPopupPath},
      {"skipTutorialPopupPath", &p.skipTutorialPopupPath},
      {"crossPromoTrayPath", &p.crossPromoTrayPath},
      {"controllerUISettingsPopup", &p.controllerUISettingsPopup},
      {"controllerUIDisplayScorePopup", &p.controllerUIDisplayScorePopup},
      {"controllerContinueGamePopup", &p.controllerContinueGamePopup},
      {"controllerReplayGamePopup", &p.controllerReplayGamePopup},
      {"headerPath", &p.headerPath},
      {"defaultToolbarPath", &p.defaultToolbarPath},
      {"defaultPlayMenuPath", &p.defaultPlayMenuPath},
      {"badgePath", &p.badgePath},
      {"progressionBarPath", &p.progressionBarPath},
      {"levelUpPath", &p.levelUpPath},
      {"genderPickerPath", &p.genderPickerPath},
      {"youWinVictoryAnim", &p.youWinVictoryAnim},
      {"experienceVictoryAnim", &p.experienceVictoryAnim},
      {"toastSystem", &p.toastSystem},
      {"basicToastUi", &p.basicToastUi},
      {"hintBannerPath", &p.hintBannerPath},
  };
}

}  // namespace Rollmere::Templates_Roll_Mere_Screens
