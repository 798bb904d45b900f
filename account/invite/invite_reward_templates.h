// The invitation reward popup as the client ships it. The builder makes a fresh tree; whoever
// registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Account::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* InviteRewardPopupName = "Popup_UI_Invite_Reward";

// The inviter's and the invitee's texts, the reward's amount, "Button_Invite_Reward_Claim" and
// "Button_Invite_Reward_Give_Up".
eng::SceneObject* InviteRewardPopup();

}  // namespace Corvel::Account::Templates
