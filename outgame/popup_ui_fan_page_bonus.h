// The fan-page bonus popup: shows the bonus reward it was opened with (parameter "Reward")
// and closes on its button or the back key. Collecting the bonus is the opener's.
#pragma once

#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

class Popup_UI_Fan_Page_Bonus : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* RewardParam = "Reward";

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClickClose() { Remove(); }

  // The reward shown (none before the popup opens with one).
  const Shared::ItemTypeValue& Reward() const { return _reward; }

 private:
  Shared::ItemTypeValue _reward;
};

}  // namespace Corvel::Outgame
