#include "account/profile/popup_ui_achievement_unlock.h"

namespace Corvel::Account {

void Popup_UI_Achievement_Unlock::OnEnter() {
  UICorvelPopup::OnEnter();
  _items = GetParam<std::vector<std::shared_ptr<Shared::ChangeItem>>>(ADD_ITEMS);
  _skipShortcut = GetParam<bool>(SKIP_SHORTCUT);
}

}  // namespace Corvel::Account
