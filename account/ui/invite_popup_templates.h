// The invitation and fan page popups as the client ships them. Each builder makes a fresh tree;
// whoever registers it decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* InvitePopupName = "Popup_UI_Invite";
inline constexpr const char* FanPagePopupName = "Popup_UI_Fan_Page";

// The invitation: the code with "Button_Invite_Copy" and its copied note, the two reward
// amounts, the invitation limit, "Button_Invite_Share", "Button_Invite_Messenger" and the close
// button.
eng::SceneObject* InvitePopup();
// The fan page's information, fixed in the template, "Button_Fan_Page_Facebook" and
// "Button_Fan_Page_Instagram" opening the server's links to the two pages, and the close button.
eng::SceneObject* FanPagePopup();

}  // namespace Corvel::UI::Templates
