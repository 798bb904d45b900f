#include "lobby/manager_seasonal_ui.h"

#include "foundation/ui/ui_manager.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Lobby {

bool Manager_Seasonal_UI::OpenCommonLobby() {
  if (CommonLobby.empty()) return false;
  return UIManager::Instance()->Add<UIKit::UICorvel>(CommonLobby, eUILayer::BASE) != nullptr;
}

bool Manager_In_Game_Notice::MoveToTab(int tab) {
  // Copied: the action may replace itself or tear down the lobby.
  std::function<void(int)> action = _victoryAction;
  if (!action) return false;
  action(tab);
  return true;
}

}  // namespace Corvel::Lobby
