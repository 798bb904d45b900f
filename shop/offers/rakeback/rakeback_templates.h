// The rakeback offer's screens as the client ships them:
// - RakebackPopup: the piggy bank's popup, opened from the event bundle's
//   "UI_Special_Product_Popup_PiggyBank": the bank's picture under "PigRoot" (made from
//   pigGuid, one picture for every state, with each state's decoration "Deco_<state>"), the
//   gauge ("Gauge") with the saved amount ("Percent") and the cap ("Cap"), the VIP condition's
//   badge ("VipGrade"), the buy button ("Button_Rakeback_Buy", its enabled and disabled looks
//   and labels), the time left, the terms link, the guide button ("Button_Rakeback_Info", which
//   opens the guide made from guideGuid) and the close button ("Button_Rakeback_Close"); the
//   crack plays "Crack" on the picture, shows "Shards", hides "WholePig" and shakes "Shaken";
// - PiggyPicture: the bank's picture with its two lines (the saving rate, the price);
// - RakebackGuide: the guide's pages with their arrows and page number, "Button_Guide_Next"
//   and "Button_Guide_Close".
// Each builder makes a fresh, not yet initialised tree; whoever registers it decides its asset
// path and GUIDs.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

inline constexpr const char* RakebackImageName = "PiggyBank";
inline constexpr const char* RakebackPopupName = "UI_Special_Product_Popup_PiggyBank";
inline constexpr const char* PiggyPictureName = "UIPiggy";
inline constexpr const char* RakebackGuideName = "Popup_UI_Rakeback_Guide";
inline constexpr const char* RakebackBuyButtonName = "Button_Rakeback_Buy";
inline constexpr const char* RakebackCloseButtonName = "Button_Rakeback_Close";
inline constexpr const char* RakebackInfoButtonName = "Button_Rakeback_Info";

eng::SceneObject* RakebackPopup(const std::string& pigGuid, const std::string& guideGuid);
eng::SceneObject* PiggyPicture();
eng::SceneObject* RakebackGuide();

}  // namespace Corvel::UI::Popup::Templates
