// The two tool tips the out-game catalogue names, as the client ships them: the currency tip
// (a bubble listing up to four currency amounts, as the attendance calendar's rewards open it)
// and the button tip (a bubble with its text and one button that runs the opener's action).
// Both point their arrow at the object they open over.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit::Templates {

inline constexpr const char* CurrencyTooltipName = "UICommonCurrencyTooltip";
inline constexpr const char* ButtonTooltipName = "UICommonButtonTooltip";
inline constexpr const char* ButtonTooltipButtonName = "Button_Tooltip_Action";
// The amounts the currency tip can list.
inline constexpr int CurrencyTooltipAmounts = 4;

eng::SceneObject* CurrencyTooltip();
eng::SceneObject* ButtonTooltip();

}  // namespace Corvel::UIKit::Templates
