#include "account/ui/popup_ui_invite.h"

namespace Corvel::Account {

void Popup_UI_Invite::OnEnter() {
  UICorvelPopup::OnEnter();
  _inviteCode = GetParam<std::string>("InviteCode");
  _rewards = GetParam<RewardList>("Reward");
  if (!_rewards) _rewards = std::make_shared<const std::vector<Shared::ItemTypeValue>>();
  _maxInviteCount = GetParam<int32_t>("MaxInviteCount");
}

}  // namespace Corvel::Account
