// The attendance calendar's object template as the client ships it: seven day cells
// ("Day1".."Day7", each its day text, its reward amount, its received mark "Check" and its
// special-box mark), the row of special rewards ("Special1".."Special3", each its days left),
// the days-received progress ("RewardDays"), today's collect ("BtnCollect", and "BtnCollectAds"
// when the collect first shows an advert), the countdown to the next day ("BtnCollectTimer")
// and "Button_Close"; each press is handed to the calendar while it lives. The collect opens
// the reward claim popup of `claimPopupGuid`. The builder makes a fresh, not yet initialised
// tree; whoever registers it decides its resource path and GUID (the composition root from
// the content's resource map, tests from their own).
//
// The special box a claim reaching a special reward opens shows the box ("Box", its lid
// "BoxTop") and up to three amounts ("Amount1".."Amount3") of gems, cash or real cash, each with
// its mark ("Gem", "Cash", "RealCash"); it plays its animations and closes by itself.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* AttendanceCalendarName = "Popup_UI_Attendance";
inline constexpr int AttendanceCalendarDays = 7;

eng::SceneObject* AttendanceCalendar(const std::string& claimPopupGuid);

// The VIP calendar: the same, with the book level's text ("BookLevel"), one ribbon a book level
// ("Ribbon1".."Ribbon3") and the top book level's decoration ("Deco").
inline constexpr const char* VipAttendanceCalendarName = "Popup_UI_Vip_Attendance";

eng::SceneObject* VipAttendanceCalendar(const std::string& claimPopupGuid);

inline constexpr const char* AttendanceSpecialBoxName = "Popup_UI_Attendance_Special_Box_Reward";

eng::SceneObject* AttendanceSpecialBox();

}  // namespace Corvel::UI::Templates
