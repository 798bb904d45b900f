// The level-up popup as the client ships it. The builder makes a fresh tree; whoever registers it
// decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* LevelUpPopupName = "Up_UI_Common_Level";

// The level reached ("Text_Level"), three reward slots and the further rewards' count, the
// reward pictures, and the claims: "Button_Level_Claim" (the first level-up),
// "Button_Level_Claim_Double" (after a rewarded advert, with its cash) and
// "Button_Level_Claim_Normal" (with its cash, shown a moment later).
eng::SceneObject* LevelUpPopup();

}  // namespace Corvel::UI::Templates
