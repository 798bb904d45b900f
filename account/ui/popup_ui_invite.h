// The invitation popup: the player's own invite code, the rewards a friend's sign-up with it
// brings, and how many friends may use it. The out-game flow opens it on the base layer with
// "InviteCode" (string), "Reward" (the shared reward list) and "MaxInviteCount" (int).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

class Popup_UI_Invite : public UIKit::UICorvelPopup {
 public:
  // The parameter keys.
  enum class Param : int32_t { InviteCode = 0, Reward = 1, MaxInviteCount = 2 };
  using RewardList = std::shared_ptr<const std::vector<Shared::ItemTypeValue>>;

  void OnEnter() override;
  const std::string& InviteCode() const { return _inviteCode; }
  // Never null once open (an empty list without the parameter).
  const RewardList& Rewards() const { return _rewards; }
  int32_t MaxInviteCount() const { return _maxInviteCount; }

  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  std::string _inviteCode;
  RewardList _rewards = std::make_shared<const std::vector<Shared::ItemTypeValue>>();
  int32_t _maxInviteCount = 0;
};

}  // namespace Corvel::Account
