/*
 * Switches between the platform UI and the dice game and keeps no state of its own: whether the
 * game is open is read from the scene manager on each open request.
 */
#include "appcore/services/dice_game_over_platform.h"

#include "engine/core/scene.h"
#include "foundation/ui/ui_manager.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"

namespace Corvel {

bool OpenDiceGameOverPlatform() {
  ZVM::Controller_ZVM_Loading_Screen* loading = ZVM::Controller_ZVM_Loading_Screen::instance();
  // Must stay ahead of SetActive(false) below, or a failed open would leave the platform UI
  // hidden.
  if (loading == nullptr) return false;
  // Open already (a second debug request): a second game would fight the first for its managers.
  if (eng::SceneManager::GetSceneByName(loading->sceneNameToLoad).IsValid()) return true;
  if (UIManager::IsValidInstance()) UIManager::Instance()->SetActive(false);
  if (auto* screen = ZVM::Controller_ZVM_Loading_Screen::instance()) screen->DebugOpenGame();
  return true;
}

void CloseDiceGameOverPlatform() {
  if (auto* screen = ZVM::Controller_ZVM_Loading_Screen::instance())
    screen->DebugCloseRollmereGameUI();
  if (UIManager::IsValidInstance()) UIManager::Instance()->SetActive(true);
  if (auto* screen = ZVM::Controller_ZVM_Loading_Screen::instance()) screen->DebugRemoveGame();
}

}  // namespace Corvel
