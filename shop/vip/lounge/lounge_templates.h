// The VIP lounge as the client ships it: the full-screen popup with its rank card (tier, VIP
// points and purchase points left with their gauges, and the tier-down warning), the content
// buttons of the attendance book, the gem-to-cash exchange and the cash bounce-back (each bound to
// the lounge's own handler, the way the layout binds them), the benefit tab's rows of those three
// benefits, the buttons of the ranks' benefit grid and guide, and a close button.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Templates {

inline constexpr const char* LoungeName = "UIVIPMain";
// The buttons a player (or the headless script) taps.
inline constexpr const char* AttendanceButtonName = "Button_VIP_Attendance";
inline constexpr const char* ExchangeButtonName = "Button_VIP_Exchange";
inline constexpr const char* BounceBackButtonName = "Button_VIP_BounceBack";
inline constexpr const char* CloseButtonName = "Button_VIP_Close";
inline constexpr const char* BenefitsButtonName = "Button_VIP_Benefits";
inline constexpr const char* RankGuideButtonName = "Button_VIP_Rank_Guide";
// The rank card's texts.
inline constexpr const char* TierTextName = "Text_VIP_Tier";
inline constexpr const char* PointTextName = "Text_VIP_Point";
inline constexpr const char* PurchaseTextName = "Text_VIP_Purchase";
// The rank card's gauges: the VIP points and the purchase points towards the next tier, each a
// slider with its text.
inline constexpr const char* PointGaugeName = "Gauge_VIP_Point";
inline constexpr const char* PurchaseGaugeName = "Gauge_VIP_Purchase";
// A benefit row is named this prefix and its benefit type ("Benefit_VIP_ExchangeCount").
inline constexpr const char* BenefitRowPrefix = "Benefit_VIP_";

// A fresh lounge tree; its root carries UIVIPMain.
eng::SceneObject* Lounge();

}  // namespace Corvel::UI::VIP::Templates
