// The shop's daily-bonus row as the client ships it: a row ("Reward_UI_Shop_Bonus_DailyBonus")
// placed on the shop tab's page right after its free-bonus row, holding the button
// "Button_Shop_Bonus_Attendance" ("Daily bonus calendar"), whose press opens the attendance
// calendar (at once from the held state, or after fetching it when the day has turned).
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Reward_UI_Shop_Bonus_DailyBonus;
}

namespace Corvel::UI::Templates {

inline constexpr const char* ShopDailyBonusName = "Reward_UI_Shop_Bonus_DailyBonus";
inline constexpr const char* ShopDailyBonusButtonName = "Button_Shop_Bonus_Attendance";

// Adds the row to a page made by the shop tab's template ("Scroll/Content/Bonus_UI_Shop"), just
// after the free-bonus row; a page without that row gets none. The row, or none.
Reward_UI_Shop_Bonus_DailyBonus* AddShopDailyBonus(eng::SceneObject* shopPage);

}  // namespace Corvel::UI::Templates
