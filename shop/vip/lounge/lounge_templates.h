// The VIP lounge as the client ships it: the full-screen popup with its rank card (the tier's
// icon and name, VIP points and purchase points left with their gauges, the next tier's icon,
// the VIP points a dollar of cash entry fees earns, and the tier-down warning), the content
// buttons of the attendance book, the VIP offer, the gem-to-cash exchange and the cash
// bounce-back (each bound to the lounge's own handler, the way the layout binds them, each with
// its countdown), the benefit tab's rows of the attendance, exchange and bounce-back benefits,
// the buttons of the ranks' benefit grid and guide, and a close button.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Templates {

inline constexpr const char* LoungeName = "UIVIPMain";
// The buttons a player (or the headless script) taps.
inline constexpr const char* AttendanceButtonName = "Button_VIP_Attendance";
inline constexpr const char* VipOfferButtonName = "Button_VIP_Offer";
inline constexpr const char* ExchangeButtonName = "Button_VIP_Exchange";
inline constexpr const char* BounceBackButtonName = "Button_VIP_BounceBack";
inline constexpr const char* CloseButtonName = "Button_VIP_Close";
inline constexpr const char* BenefitsButtonName = "Button_VIP_Benefits";
inline constexpr const char* RankGuideButtonName = "Button_VIP_Rank_Guide";
// A content button's countdown text, under its "Time" object.
inline constexpr const char* ContentTimeTextName = "Text_VIP_Time";
// The rank card's texts and tier icons.
inline constexpr const char* TierTextName = "Text_VIP_Tier";
inline constexpr const char* TierIconName = "Icon_VIP_Tier";
inline constexpr const char* NextTierIconName = "Icon_VIP_Next_Tier";
inline constexpr const char* EntryFeePerPointTextName = "Text_VIP_Entry_Fee_Per_Point";
inline constexpr const char* PointTextName = "Text_VIP_Point";
inline constexpr const char* PurchaseTextName = "Text_VIP_Purchase";
// The rows the two amounts still missing stand in, each with its caption after it.
inline constexpr const char* PointRowName = "VIP_Point_Row";
inline constexpr const char* PointCaptionName = "Text_VIP_Point_Caption";
inline constexpr const char* PurchaseRowName = "VIP_Purchase_Row";
inline constexpr const char* PurchaseCaptionName = "Text_VIP_Purchase_Caption";
// The rank card's gauges: the VIP points and the purchase points towards the next tier, each a
// slider with its text.
inline constexpr const char* PointGaugeName = "Gauge_VIP_Point";
inline constexpr const char* PurchaseGaugeName = "Gauge_VIP_Purchase";
// A benefit row is named this prefix and its benefit type ("Benefit_VIP_ExchangeCount").
inline constexpr const char* BenefitRowPrefix = "Benefit_VIP_";

// A fresh lounge tree; its root carries UIVIPMain.
eng::SceneObject* Lounge();

}  // namespace Corvel::UI::VIP::Templates
