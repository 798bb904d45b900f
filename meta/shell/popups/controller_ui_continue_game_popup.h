// The continue-game popup: offers to resume a saved match before it expires. It only hands
// the expiry, the saved-match object (the panel's listener) and the two actions to the
// platform's continue-game panel it holds.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/popup_continue_game.h"

namespace ZVM::Shell {

class Elements_UI_ContinueGame_Popup
    : public eng::Cloneable<Elements_UI_ContinueGame_Popup, Elements_ZVM_Paginated_Popup> {
 public:
  eng::ObjPtr<Corvel::Game::Popup_Continue_Game> _Continue_Game;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    Elements_ZVM_Paginated_Popup::RemapReferences(remap);
    remap.Remap(_Continue_Game);
  }
};

class Controller_UI_ContinueGame_Popup
    : public eng::Cloneable<Controller_UI_ContinueGame_Popup, Controller_ZVM_Paginated_Popup> {
 public:
  void ShowContinueGame(const rt::DateTime& expireDate,
                        Corvel::Game::Popup_Continue_Game::IListener* continueRecord,
                        std::function<void()> resumeAction, std::function<void()> exitAction);
  // The elements view among this popup's children (inactive ones too), found once.
  Elements_UI_ContinueGame_Popup* continueGame();
  // The platform panel, or none.
  Corvel::Game::Popup_Continue_Game* panel();

 private:
  eng::ObjPtr<Elements_UI_ContinueGame_Popup> _continueGame;
};

}  // namespace ZVM::Shell
