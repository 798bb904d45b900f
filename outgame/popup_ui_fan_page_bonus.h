// The fan-page bonus popup: the gift popup's variant for the fan-page promotion reward. It
// shows the reward it was opened with (parameter "Reward") in the presentation of its type,
// plays its open animation, and then waits for the player to take the reward: the take button
// stays disabled until the open animation has finished, the first take disables it and plays
// the box-open and close animations, and a take while that runs does nothing, so the reward is
// taken once. The back key does not close it. A reward without a presentation closes it at the
// end of its first frame. Collecting the bonus is the opener's.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"

namespace eng {
class Button;
}

namespace Corvel::Outgame {

class Popup_UI_Fan_Page_Bonus : public UI::Popup_UI_Common_Daily_Reward {
 public:
  // Set on the template.
  eng::ObjPtr<eng::Button> CollectButton;

  bool IsBackButton() const override { return false; }
  void SetData() override;
  // Bound to CollectButton: takes the reward once the open animation has finished.
  void OnClickTakeReward();

  // The reward shown (none before the popup opens with one).
  const Shared::ItemTypeValue& Reward() const { return _reward; }
  // The open animation has finished and the reward has not been taken yet.
  bool CanTake() const { return _takeOpen; }

 protected:
  eng::task::Task<void> coPlayAnimationAndRemove(std::string soundCode) override;

 private:
  void SetTakeOpen(bool open);
  static eng::task::Task<void> coPlayOpenAnimation(eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self);
  static eng::task::Task<void> PlayTakeAndRemove(eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self,
                                                 std::string soundCode);

  Shared::ItemTypeValue _reward;
  bool _takeOpen = false;
  eng::task::Routine _opening;
};

}  // namespace Corvel::Outgame
