// The invitation reward popup: the rewards of an invite code (invitee) or of the friends who
// joined with the player's code (inviter, the first reward times the friends' count). Its claim
// button first makes sure the player has a saved account (the save-account flow, then the
// give-up question, until the player saves or gives up), then hands the popup to the take
// callback or, after giving up, to the give-up callback; the callbacks remove it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class SceneObject;
}
namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Account {

class Popup_UI_Invite_Reward : public UIKit::UICorvelPopup {
 public:
  // The parameter keys.
  enum class Param : int32_t {
    IsInviter = 0,
    Reward = 1,
    Count = 2,
    GetRewardCallback = 3,
    GiveUpRewardCallback = 4
  };
  using RewardCallback = std::function<void(Popup_UI_Invite_Reward*)>;
  using RewardList = std::shared_ptr<const std::vector<Shared::ItemTypeValue>>;

  void OnEnter() override;

  bool IsInviter() const { return GetParam<bool>("IsInviter"); }
  RewardList Rewards() const { return GetParam<RewardList>("Reward"); }
  int32_t Count() const { return GetParam<int32_t>("Count"); }

  // True for a member; a guest is asked to save, then whether to give up, until one holds.
  eng::task::Task<bool> CanGetReward();
  // The claim button: the take or give-up callback after CanGetReward; returns at once.
  void OnClicked_Claim();
  // The take callback at once, for a caller that has already checked the account.
  void OnClickClaim() { Call("GetRewardCallback"); }
  void OnClickGiveUp() { Call("GiveUpRewardCallback"); }

  // Set on the template; any may be absent.
  eng::ObjPtr<UIKit::Amount_UI_Currency> _uiCurrencyAmount;
  eng::ObjPtr<eng::SceneObject> _inviteeText, _inviterText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Call(const char* key);

  std::vector<Shared::ItemTypeValue> _rewards;
};

}  // namespace Corvel::Account
