// The reward claim popup's object template as the client ships it: three reward blocks
// ("Reward1".."Reward3", each an icon and its amount), the doubled claim ("Button_More", with
// the doubled amounts), the normal claim ("Button_Claim", shown a moment after the doubled
// one), the league's claim ("Button_League") and the attendance's plain claim
// ("Button_Attendance"), each press handed to the popup while it lives. The builder makes a
// fresh, not yet initialised tree; whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* RewardClaimPopupName = "AdvertisingRewardCollection";

eng::SceneObject* RewardClaimPopup();

}  // namespace Corvel::UI::Popup::Templates
