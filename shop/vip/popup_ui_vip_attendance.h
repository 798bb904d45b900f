// The VIP lounge's attendance calendar: the daily calendar on its own template. So far it adds
// nothing to the calendar; the book-level texts and objects come with the VIP screens.
#pragma once

#include "tournaments/rewards/popup_ui_attendance.h"

namespace Corvel::UI {

class Popup_UI_Vip_Attendance : public Popup_UI_Attendance {
 public:
  void OnEnter() override { Popup_UI_Attendance::OnEnter(); }
};

}  // namespace Corvel::UI
