// The lobby's side menu as the client ships it: who is playing (nickname, account id, guest or
// member status, version), the login line that signs a guest in (or saves the account), the
// account setting and sign-out buttons of a member, the e-mail verification, the lines to the
// settings, help, game guide, rate-us, fan page and invitation popups, the VIP lounge, the
// wallet and its history, the withdrawal, the daily attendance and the promotion code, the
// account id's copy button, the language choice, and the close button.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Lobby::Templates {

inline constexpr const char* SideMenuName = "PopupMenu";
inline constexpr const char* SideMenuVipRankName = "VIP_Rank";
inline constexpr const char* SideMenuAvatarName = "Avatar_Menu";
inline constexpr const char* SideMenuLevelName = "Level_Menu";
inline constexpr const char* SideMenuLoginButtonName = "Button_Menu_Login";
inline constexpr const char* SideMenuSignOutButtonName = "Button_Menu_SignOut";
inline constexpr const char* SideMenuCloseButtonName = "Button_Menu_Close";
inline constexpr const char* SideMenuAccountSettingButtonName = "Button_Menu_Account_Setting";
inline constexpr const char* SideMenuVerifyEmailButtonName = "Button_Menu_Verify_Email";
inline constexpr const char* SideMenuSaveAccountButtonName = "Button_Menu_Save_Account";
inline constexpr const char* SideMenuRngButtonName = "Button_Menu_RNG";
inline constexpr const char* SideMenuSettingsButtonName = "Button_Menu_Settings";
inline constexpr const char* SideMenuHelpButtonName = "Button_Menu_Help";
inline constexpr const char* SideMenuHowToPlayButtonName = "Button_Menu_How_To_Play";
inline constexpr const char* SideMenuRateUsButtonName = "Button_Menu_Rate_Us";
inline constexpr const char* SideMenuFanPageButtonName = "Button_Menu_Fan_Page";
inline constexpr const char* SideMenuInviteButtonName = "Button_Menu_Invite";
inline constexpr const char* SideMenuVipButtonName = "Button_Menu_VIP";
inline constexpr const char* SideMenuWalletButtonName = "Button_Menu_Wallet";
inline constexpr const char* SideMenuBalanceHistoryButtonName = "Button_Menu_Balance_History";
inline constexpr const char* SideMenuWithdrawButtonName = "Button_Menu_Withdraw";
inline constexpr const char* SideMenuAttendanceButtonName = "Button_Menu_Attendance";
inline constexpr const char* SideMenuPromoButtonName = "Button_Menu_Promo";
inline constexpr const char* SideMenuCopyIdButtonName = "Button_Menu_Copy_Id";
inline constexpr const char* SideMenuLanguageButtonName = "Button_Menu_Language";
// The template of one language button the menu's language panel lists, which the application
// registers under this name.
inline constexpr const char* SideMenuLanguageTemplateName = "Botton_SelectLanguage";
inline constexpr const char* SideMenuNicknameName = "Text_Menu_Nickname";
inline constexpr const char* SideMenuStatusName = "Text_Menu_Status";

eng::SceneObject* SideMenu();

}  // namespace Corvel::Lobby::Templates
