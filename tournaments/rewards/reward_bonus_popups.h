// Two small pieces of the reward screens: the popup that asks whether the player gives a
// reward up ("Reward" a shared list of rewards, "Count", "RewardType"), showing the amount at
// stake (its result is true only from the give-up button),
// and the shop's daily-bonus row, whose button opens the attendance calendar: at once from the
// held state, or after fetching the state first when the day has turned since.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI {

class Popup_UI_Reward_Give_Up : public UIKit::UICorvelPopupT<bool> {
 public:
  enum class Param : int32_t { Reward = 0, Count = 1, RewardType = 2 };
  static std::string ParamKey(Param param);

  eng::ObjPtr<UIKit::Amount_UI_Currency> _uiCurrency;

  void OnEnter() override;
  void InitResult() override;
  void Init();
  void OnClicked_GiveUp();
};

class Reward_UI_Shop_Bonus_DailyBonus
    : public eng::Cloneable<Reward_UI_Shop_Bonus_DailyBonus, eng::Behaviour> {
 public:
  void OnClicked_Attendance();

 private:
  static eng::task::Task<void> OpenAttendancePopup();
};

}  // namespace Corvel::UI
