// The road of a guest who saves the account with the e-mail login from the side menu: the
// guest's question and the sign-up's done box answered, the address and its mailed code (any
// code verifies at the stand-in), the password twice, the birth date picked on the date picker.
// The side menu is left open on the member; the steps after follow.
#pragma once

#include <string>
#include <vector>

namespace e2e {

inline std::vector<std::string> EmailSignUpSteps(const std::string& password,
                                                 const std::vector<std::string>& after = {}) {
  std::vector<std::string> steps{"--answer", "guest_sign_in_refuse_popup_title=ok",
                                 "--answer", "regist_complete_popup_title=ok",
                                 "--tap",    "Top_Common_Menu/Button_Settings",
                                 "--tap",    "Button_Menu_Login",
                                 "--type",   "Input_SignUp_Email=player@example.com",
                                 "--tap",    "Button_SignUp_Send_Code",
                                 "--type",   "Input_SignUp_Auth_Code=482913",
                                 "--tap",    "Button_SignUp_Next",
                                 "--type",   "Input_SignUp_Password=" + password,
                                 "--type",   "Input_SignUp_Password_Confirm=" + password,
                                 "--tap",    "Button_SignUp_Next",
                                 "--tap",    "Button_SignUp_Birthday",
                                 "--tap",    "Button_Date_Picker_Done",
                                 "--tap",    "Button_SignUp_Next"};
  steps.insert(steps.end(), after.begin(), after.end());
  return steps;
}

}  // namespace e2e
