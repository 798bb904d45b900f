// The lobby's event banner list popup and the parts its screens add, as the client ships them:
// the banner strip's line and dot indicators (with the dot), the multi-round event gauge area
// and the deposit button's extra information. Each builder makes a fresh tree; whoever
// registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* BannerListPopupName = "Popup_UI_Lobby_Event_Banner_List";
inline constexpr const char* BannerLineIndicatorName = "Indicator_UI_Lobby_Event_Banner_Line";
inline constexpr const char* BannerDotIndicatorName = "Indicator_UI_Lobby_Event_Banner_Dot";
inline constexpr const char* BannerDotName = "Component_UI_Lobby_Event_Banner_Dot_Indicator";
inline constexpr const char* EventGaugeAreaName = "Container_UI_Lobby_Event_Gauge";
// An event's built-in gauge is "UI_LobbyEvent_MultiEvent_Gauge_" followed by its resource name.
inline constexpr const char* EventGaugeNamePrefix = "UI_LobbyEvent_MultiEvent_Gauge_";
inline constexpr const char* DepositExtraName = "Info_UI_Deposit_Button_Extra";

// The events' banners in a vertical list with its empty note, and the close button.
eng::SceneObject* BannerListPopup();
// The line indicator: its track and the line that moves along it.
eng::SceneObject* BannerLineIndicator();
// The dot indicator: its viewport and the row of dots made from dotGuid.
eng::SceneObject* BannerDotIndicator(const std::string& dotGuid);
eng::SceneObject* BannerDot();
// The gauge area with the root its gauges are made under.
eng::SceneObject* EventGaugeArea();
// An event's gauge of 1000 by 160: the three backgrounds, the glow, the bar and its points
// text, the collect call-out with its two animator states ("Default", "Notice"), the prize
// amount with its gem and cash glows, and the event-point counter the points fly to (which
// fills the gauge as they land) with its label of the points added.
eng::SceneObject* EventGauge();
// The deposit button's extra: the cashback part with its value and the VIP point part.
eng::SceneObject* DepositExtra();

}  // namespace Corvel::UI::Templates
