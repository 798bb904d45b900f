// The VIP lounge's attendance calendar: the daily calendar on its own template, with the
// player's attendance book level: its text, its ribbon and day-7 objects and, from book
// level 2 on, a decoration. Entering it clears the attendance-change red dot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "quests/reddot/helper_red_dot.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI::Popup::VIP {

class Popup_UI_Vip_Attendance : public Popup_UI_Attendance {
 public:
  static constexpr int32_t ATTENDANCE_DECO = 2;

  // Set on the template; entries may be missing.
  UIText _BookLvText;
  std::vector<eng::ObjPtr<eng::SceneObject>> _LevelRibonObjects;
  std::vector<eng::ObjPtr<eng::SceneObject>> _LevelDay7Objects;
  eng::ObjPtr<eng::SceneObject> _LevelDecoObject;

  void OnEnter() override {
    Popup_UI_Attendance::OnEnter();
    const AttendanceRef& book = AttendanceInfo();
    if (book && _BookLvText.GetComponent()) {
      _BookLvText.SetLocalizeKey("vip_attendance_popup_LV" + std::to_string(book->bookLevel));
    }
    SetLevelObjects(book ? book->bookLevel : 0);
    RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::VIP_ATTENDANCE_CHANGE);
  }

  // The object at bookLevel − 1 of each list shows, the others hide (all for 0 or less).
  void SetLevelObjects(int32_t bookLevel) {
    for (auto* objects : {&_LevelRibonObjects, &_LevelDay7Objects}) {
      for (size_t i = 0; i < objects->size(); ++i) {
        if (eng::SceneObject* object = (*objects)[i].Get())
          object->SetActive(static_cast<int32_t>(i) == bookLevel - 1);
      }
    }
    if (eng::SceneObject* deco = _LevelDecoObject.Get())
      deco->SetActive(bookLevel >= ATTENDANCE_DECO);
  }
};

}  // namespace Corvel::UI::Popup::VIP
