#include "appcore/services/dice_game_over_platform.h"

#include "foundation/ui/ui_manager.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"

namespace Corvel {

bool OpenDiceGameOverPlatform() {
  if (ZVM::Controller_ZVM_Loading_Screen::instance() == nullptr) return false;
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
