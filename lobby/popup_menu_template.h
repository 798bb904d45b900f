// The lobby's side menu as the client ships it: who is playing (nickname, account id, guest or
// member status, version), the login line that signs a guest in (or saves the account), the
// account setting and sign-out buttons of a member, and the close button.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Lobby::Templates {

inline constexpr const char* SideMenuName = "PopupMenu";
inline constexpr const char* SideMenuLoginButtonName = "Button_Menu_Login";
inline constexpr const char* SideMenuSignOutButtonName = "Button_Menu_SignOut";
inline constexpr const char* SideMenuCloseButtonName = "Button_Menu_Close";
inline constexpr const char* SideMenuNicknameName = "Text_Menu_Nickname";
inline constexpr const char* SideMenuStatusName = "Text_Menu_Status";

eng::SceneObject* SideMenu();

}  // namespace Corvel::Lobby::Templates
