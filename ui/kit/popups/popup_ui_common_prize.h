// The operator payment popup: a compensation the service's operators granted, with its
// message and up to three rewards. The claim button asks the server for the payment once (a
// second press only closes) and closes the popup; a successful claim applies the changes,
// drops the payment from the pending list and shows the collect effect. A failed claim is only
// logged: the payment stays pending and is offered again later. The back key only plays the
// negative sound, so the claim button is the way out.
#pragma once

#include <cstdint>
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
  // The rewards under PARAM_REWARDS.
  struct Rewards {
    std::vector<Corvel::Shared::ItemTypeValue> items;
  };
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
  // The claim button: the first press claims, every press closes.
  void OnClaim();
  // Claims the payment of the index; the popup may be gone meanwhile.
  static eng::task::Task<void> GetPayment_Operator(int32_t payIdx);

  int32_t PayIdx() const { return payIdx; }
  bool IsClaim() const { return isClaim; }

 private:
  int32_t payIdx = 0;
  bool isClaim = false;
};

}  // namespace UI::Popup
