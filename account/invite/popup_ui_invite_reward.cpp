#include "account/invite/popup_ui_invite_reward.h"

namespace Corvel::Account {

void Popup_UI_Invite_Reward::Call(const char* key) {
  // A copy: the callback removes the popup, which may drop its parameters.
  const RewardCallback callback = GetParam<RewardCallback>(key);
  if (callback) callback(this);
}

}  // namespace Corvel::Account
