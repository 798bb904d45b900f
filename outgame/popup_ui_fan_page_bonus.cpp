#include "outgame/popup_ui_fan_page_bonus.h"

namespace Corvel::Outgame {

void Popup_UI_Fan_Page_Bonus::OnEnter() {
  UICorvelPopup::OnEnter();
  _reward = GetParam<Shared::ItemTypeValue>(RewardParam);
}

bool Popup_UI_Fan_Page_Bonus::OnBackButton() {
  OnClickClose();
  return true;
}

}  // namespace Corvel::Outgame
