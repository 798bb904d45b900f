// The operator payment popup: a compensation the service's operators granted, with its
// message and up to three rewards. The claim button asks the server for the payment (a press
// while the claim is out does nothing); only the granted answer closes the popup, applies the
// changes, drops the payment from the pending list and shows the collect effect. A refusal is
// logged and shows the error box of its code; a lost answer is logged (the network layer tells
// the player). Either way nothing is granted, the payment stays pending and the popup stays
// open to be claimed again. The back key only plays the negative sound, so the claim button is
// the way out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace UI::Popup {

class Popup_UI_Common_Prize : public Corvel::UIKit::UICorvelPopup {
 public:
  // The rewards under PARAM_REWARDS, as the compensation handler hands them over.
  using Rewards = std::shared_ptr<const std::vector<Corvel::Shared::ItemTypeValue>>;
  // The parameter keys: the message (string), the payment's index (int) and the rewards
  // (Rewards).
  static constexpr const char* PARAM_MSG = "PARAM_MSG";
  static constexpr const char* PARAM_PAYIDX = "PARAM_PAYIDX";
  static constexpr const char* PARAM_REWARDS = "PARAM_REWARDS";

  // Set on the template.
  eng::ObjPtr<eng::Label> msg;
  eng::ObjPtr<Corvel::UIKit::Amount_UI_Currency> prize1, prize2, prize3;

  void OnEnter() override;
  // Shows the first three rewards; a display's parent is shown only when there is a reward
  // for it.
  void SetPrize(const std::vector<Corvel::Shared::ItemTypeValue>& rewards);
  // The claim button: claims unless a claim is out.
  void OnClaim();
  // Claims the payment of the index; true when it was granted. The granted answer closes the
  // popup (when it is still there) before the collect effect; the popup may be gone meanwhile.
  static eng::task::Task<bool> GetPayment_Operator(int32_t payIdx,
                                                   eng::ObjPtr<Popup_UI_Common_Prize> popup = {});

  int32_t PayIdx() const { return payIdx; }
  bool IsClaim() const { return isClaim; }

 private:
  static eng::task::Task<void> Claim(eng::ObjPtr<Popup_UI_Common_Prize> self);

  int32_t payIdx = 0;
  // A claim is out.
  bool isClaim = false;
};

}  // namespace UI::Popup
