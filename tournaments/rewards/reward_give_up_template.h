// The give-up question of a reward as the client ships it. The builder makes a fresh tree;
// whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* RewardGiveUpPopupName = "Popup_UI_Reward_Give_Up";

// The question, the reward's amount, "Button_Give_Up" and "Button_Keep_Reward".
eng::SceneObject* RewardGiveUpPopup();

}  // namespace Corvel::UI::Templates
