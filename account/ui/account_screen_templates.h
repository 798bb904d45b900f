// The account screens the side menu, the sign-up and the login process open, as the client
// ships them: the guest login, the country and state lists, the date picker, the four
// unregister popups, the e-mail verification, the password find and change popups, the
// connected-accounts and my-account screens, the personal information, and the two terms
// popups. Each button is bound to its handler the way the layout binds it; the lists and the
// date picker build their rows from the cells registered with RegisterAccountScreenCells.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Info_Common_Personal;
}  // namespace Corvel::UI

namespace Corvel::UI::Component {
class Scroll_UI_Move;
}  // namespace Corvel::UI::Component

namespace Corvel::UI::Templates {

inline constexpr const char* GuestLoginName = "Popup_UI_Common_Guest_Login";
inline constexpr const char* GuestLoginConfirmButtonName = "Button_Guest_Confirm";
inline constexpr const char* GuestLoginNicknameInputName = "Input_Guest_Nickname";

inline constexpr const char* CountrySelectName = "Select_UI_Common_Country";
inline constexpr const char* StateSelectName = "Select_UI_Common_State";
inline constexpr const char* CountryRowName = "Cell_UI_Country_Code";
inline constexpr const char* StateRowName = "Cell_UI_State_Code";
inline constexpr const char* LocationIndexItemName = "Item_UI_Location_Index";
// The content's resource-map id of the index bar's letter, which the bar spawns one of a letter.
inline constexpr const char* LocationIndexItemGuid = "3c6d1e2f4a5b6c7d8e9f0a1b2c3d4e52";
inline constexpr const char* LocationInputName = "Popup_UI_Location_Input";
inline constexpr const char* LocationInputCountryButtonName = "Button_Location_Country";
inline constexpr const char* LocationInputStateButtonName = "Button_Location_State";
inline constexpr const char* LocationInputConfirmButtonName = "Button_Location_Confirm";

inline constexpr const char* DatePickerName = "Picker_UI_Date";
inline constexpr const char* DateCellName = "Cell_UI_Date";
inline constexpr const char* DateBlankCellName = "Cell_UI_Date_Blank";
inline constexpr const char* DatePickerDoneButtonName = "Button_Date_Picker_Done";

inline constexpr const char* UnregisterWarningName = "Up_UI_Common_Unregist_Warning_Pop";
inline constexpr const char* UnregisterWarningCheckName = "Toggle_Unregist_Agree";
inline constexpr const char* UnregisterEmailName = "Up_UI_Common_Unregist_Pop";
inline constexpr const char* UnregisterEmailInputName = "Input_Unregist_Email";
inline constexpr const char* UnregisterConfirmButtonName = "Button_Unregist_Confirm";
inline constexpr const char* UnregisterCompleteName = "Up_UI_Common_Unregist_Complete_Pop";
inline constexpr const char* UnregisterCancelName = "Up_UI_Common_Unregist_Cancel_Pop";
inline constexpr const char* UnregisterOkButtonName = "Button_Unregist_Ok";
inline constexpr const char* UnregisterNoButtonName = "Button_Unregist_No";

inline constexpr const char* EmailVerifyPopupName = "Email_UI_Common_Verify";
inline constexpr const char* EmailVerifyConfirmButtonName = "Button_Verify_Confirm";

inline constexpr const char* PasswordFindName = "Password_UI_Common_Find";
inline constexpr const char* PasswordChangeName = "Password_UI_Common_Change";
inline constexpr const char* PasswordConfirmButtonName = "Button_Password_Confirm";
inline constexpr const char* PasswordPrevButtonName = "Button_Password_Prev";
inline constexpr const char* PasswordCloseButtonName = "Button_Password_Close";
inline constexpr const char* PasswordOldInputName = "Input_Password_Old";
inline constexpr const char* PasswordNewInputName = "Input_Password_New";
inline constexpr const char* PasswordAgainInputName = "Input_Password_Again";
inline constexpr const char* PasswordForgotTextName = "Text_Password_Forgot";
inline constexpr const char* PasswordSupportTextName = "Text_Password_Support";

inline constexpr const char* AccountConnectedName = "Account_UI_Common_Connected";
inline constexpr const char* AccountMyName = "Account_UI_Common_My";
inline constexpr const char* AccountConfirmButtonName = "Button_Account_Confirm";
inline constexpr const char* AccountPrevButtonName = "Button_Account_Prev";
inline constexpr const char* AccountCloseButtonName = "Button_Account_Close";
inline constexpr const char* AccountCopyButtonName = "Button_Account_Copy_Ulid";
inline constexpr const char* AccountChangePasswordLinkName = "Text_Account_Change_Password";
inline constexpr const char* AccountPersonalButtonName = "Button_Account_Personal_Info";
inline constexpr const char* AccountUnregisterLinkName = "Text_Account_Unregister";

inline constexpr const char* PersonalInfoName = "Info_UI_Common_Personal";
inline constexpr const char* PersonalConfirmButtonName = "Button_Personal_Confirm";

inline constexpr const char* TermsName = "Popup_UI_Common_Terms";
inline constexpr const char* TermsAgreeName = "Popup_UI_Common_Terms_Agree";
inline constexpr const char* TermsCloseButtonName = "Button_Terms_Close";

// Registers the rows of the country and state lists, the letters of their index and the cells
// of the date picker's columns.
void RegisterAccountScreenCells();

// The personal-information form the account screen and the withdrawal's step share, on host:
// the e-mail line with its unlock link, the seven fields (each named prefix + its field:
// "Inform_Email", "First_Name", "Last_Name", "Address", "Address_2", "City", "State",
// "Zip_Code"), the country widget (a button named as the state's button with "Country" for its
// "State": "Button_Personal_Country") and the state with its button.
Info_Common_Personal* PersonalInfoForm(eng::SceneObject* host, const std::string& prefix,
                                       const std::string& stateButtonName);
// A vertical scroll view of size at `at` under parent, named name, with its mover (in *mover):
// the content it returns, named contentName, is as wide as the view and contentHeight high from
// its top; what is built on the content is laid out around the content's centre.
eng::SceneObject* ScrollingContent(eng::SceneObject* parent, const std::string& name,
                                   eng::Vector2 at, eng::Vector2 size, float contentHeight,
                                   const std::string& contentName,
                                   Component::Scroll_UI_Move** mover);

eng::SceneObject* GuestLoginPopup();
eng::SceneObject* CountrySelectPopup();
eng::SceneObject* StateSelectPopup();
// The country and state asked for together: the country widget and the state widget, each a
// button opening its list, the state's enabled and disabled looks, the line asking for a state
// while none is chosen, confirm and close.
eng::SceneObject* LocationInputPopup();
eng::SceneObject* DatePickerPopup();
eng::SceneObject* UnregisterWarningPopup();
eng::SceneObject* UnregisterEmailPopup();
// The deletion time, after the request; the cancel form offers to take the request back.
eng::SceneObject* UnregisterCompletePopup();
eng::SceneObject* UnregisterCancelPopup();
eng::SceneObject* EmailVerifyPopup();
eng::SceneObject* PasswordFindPopup();
eng::SceneObject* PasswordChangePopup();
eng::SceneObject* AccountConnectedScreen();
eng::SceneObject* AccountMyScreen();
eng::SceneObject* PersonalInfoPopup();
eng::SceneObject* TermsPopup();
eng::SceneObject* TermsAgreePopup();

}  // namespace Corvel::UI::Templates
