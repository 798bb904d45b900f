// The mini-game offer popup as the client ships it: one banner per mini-game (only the drawn
// one shows), the largest prize's text, and the claim and close buttons bound to the popup.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Templates {

inline constexpr const char* MiniGamePopupName = "Mini_Game_Popup";
inline constexpr const char* MiniGameClaimButtonName = "Button_MiniGame_Claim";
inline constexpr const char* MiniGameCloseButtonName = "Button_MiniGame_Close";

eng::SceneObject* MiniGamePopup();

}  // namespace Corvel::Templates
