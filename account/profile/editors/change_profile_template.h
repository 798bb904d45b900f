// The profile change popup as the client ships it: the avatar (a tap opens the decoration
// selection), the nickname field, the ceremony with its edit button, the level widget, and the
// apply and close buttons bound to the popup.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

inline constexpr const char* ChangeProfileName = "Up_UI_Common_Change_Profile_Pop";
inline constexpr const char* NicknameInputName = "Input_Profile_Nickname";
inline constexpr const char* ApplyButtonName = "Button_Profile_Apply";
inline constexpr const char* CloseButtonName = "Button_Profile_Close";
inline constexpr const char* AvatarName = "Avatar_Profile";

eng::SceneObject* ChangeProfilePopup();

}  // namespace Corvel::UI::Templates
