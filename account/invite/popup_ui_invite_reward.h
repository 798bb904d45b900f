// The invitation reward popup: the rewards of an invite code (invitee) or of the friends who
// joined with the player's code (inviter). Its claim button hands the popup to the take
// callback, its give-up button to the give-up callback; the callbacks remove it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

class Popup_UI_Invite_Reward : public UIKit::UICorvelPopup {
 public:
  // The parameter keys.
  enum class Param : int32_t { IsInviter = 0, Reward = 1, Count = 2, GetRewardCallback = 3, GiveUpRewardCallback = 4 };
  using RewardCallback = std::function<void(Popup_UI_Invite_Reward*)>;
  using RewardList = std::shared_ptr<const std::vector<Shared::ItemTypeValue>>;

  bool IsInviter() const { return GetParam<bool>("IsInviter"); }
  RewardList Rewards() const { return GetParam<RewardList>("Reward"); }
  int32_t Count() const { return GetParam<int32_t>("Count"); }

  void OnClickClaim() { Call("GetRewardCallback"); }
  void OnClickGiveUp() { Call("GiveUpRewardCallback"); }

 private:
  void Call(const char* key);
};

}  // namespace Corvel::Account
