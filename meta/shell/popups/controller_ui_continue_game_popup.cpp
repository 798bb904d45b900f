/*
 * Finds the popup's elements view, takes the panel from it and forwards the saved-match data
 * there, keeping no copy of the expiry or actions.
 */
#include "meta/shell/popups/controller_ui_continue_game_popup.h"

#include "engine/core/scene_object.h"

namespace ZVM::Shell {

Elements_UI_ContinueGame_Popup* Controller_UI_ContinueGame_Popup::continueGame() {
  // The search runs again on each call while the reference is empty, so a failed lookup is not
  // remembered.
  if (!_continueGame)
    _continueGame = GetSceneObject()->GetComponentInChildren<Elements_UI_ContinueGame_Popup>(true);
  return _continueGame.Get();
}

Corvel::Game::Popup_Continue_Game* Controller_UI_ContinueGame_Popup::panel() {
  Elements_UI_ContinueGame_Popup* elements = continueGame();
  return elements != nullptr ? elements->_Continue_Game.Get() : nullptr;
}

void Controller_UI_ContinueGame_Popup::ShowContinueGame(
    const rt::DateTime& expireDate, Corvel::Game::Popup_Continue_Game::IListener* continueRecord,
    std::function<void()> resumeAction, std::function<void()> exitAction) {
  // Without a panel the call does nothing, and neither action is invoked.
  if (Corvel::Game::Popup_Continue_Game* shown = panel()) {
    shown->Init(expireDate, continueRecord, std::move(resumeAction), std::move(exitAction));
  }
}

}  // namespace ZVM::Shell
