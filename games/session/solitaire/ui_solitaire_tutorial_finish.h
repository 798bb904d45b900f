// The popup the Solitaire tutorial shows when it is over: a tutorial window that is a popup
// (shaded under it, counted among the open popups) and tells its opener once when it has
// entered and once when it has closed.
#pragma once

#include "games/session/tutorial/base_ui_tutorial.h"

namespace Corvel::Game {

class UI_Solitaire_TutorialFinish : public Data::Base_UI_Tutorial {
 public:
  bool IsPopup() const override { return true; }
};

}  // namespace Corvel::Game
