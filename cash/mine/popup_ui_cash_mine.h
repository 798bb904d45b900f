// The cash-mine popups of one mine: the event popup (the mine's progress and the mining
// button) and the mine's leaderboard. Each opens on the base layer from the cash-mine paths.
#pragma once

#include <cstdint>

#include "ui/kit/ui_corvel.h"

namespace Corvel::Cash {

class Popup_UI_Cash_Mine_Event : public UIKit::UICorvelPopup {
 public:
  // The popup, or none when its template cannot be opened.
  static Popup_UI_Cash_Mine_Event* Open(int32_t mineIndex);
  int32_t MineIndex = 0;
};

class Popup_UI_Cash_Mine_Leaderboard : public UIKit::UICorvelPopup {
 public:
  static Popup_UI_Cash_Mine_Leaderboard* Open(int32_t mineIndex);
  int32_t MineIndex = 0;
};

}  // namespace Corvel::Cash
