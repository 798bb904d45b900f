// The platform button rows of the account screens in the running client: the sign-up popup of
// a guest saving the account, the sign-in popup after a sign-out and the member's account
// settings, each showing which offered platform is connected (the shipped login settings offer
// the e-mail and phone logins, Google and Apple), the connected e-mail and the connected
// platform's button switched off. The sign-up's row stands on its first page only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace platform_buttons_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

constexpr const char* kPassword = "Secret2027";

class PlatformButtonsE2eTest : public e2e::ClientRunTest {};

TEST_F(PlatformButtonsE2eTest, TheAccountScreensShowTheConnectedPlatformAndItsEmail) {
  StartStandin({"--scenario", "account"});
  const std::string password = kPassword;
  const ClientRun run = RunClient({"--show",
                                   "--answer",
                                   "guest_sign_in_refuse_popup_title=ok",
                                   "--answer",
                                   "regist_complete_popup_title=ok",
                                   "--answer",
                                   "lobby_logout_popup_title=ok",
                                   "--tap",
                                   "Top_Common_Menu/Button_Settings",
                                   "--tap",
                                   "Button_Menu_Login",
                                   "--type",
                                   "Input_SignUp_Email=player@example.com",
                                   "--tap",
                                   "Button_SignUp_Send_Code",
                                   "--type",
                                   "Input_SignUp_Auth_Code=123456",
                                   "--tap",
                                   "Button_SignUp_Next",
                                   "--type",
                                   "Input_SignUp_Password=" + password,
                                   "--type",
                                   "Input_SignUp_Password_Confirm=" + password,
                                   "--tap",
                                   "Button_SignUp_Next",
                                   "--tap",
                                   "Button_SignUp_Next",
                                   "--tap",
                                   "Button_Menu_SignOut",
                                   "--type",
                                   "Input_SignIn_Password=" + password,
                                   "--tap",
                                   "Button_SignIn_Confirm",
                                   "--tap",
                                   "Top_Common_Menu/Button_Settings",
                                   "--tap",
                                   "Button_Menu_Account_Setting",
                                   "--settle"},
                                  "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);

  // The guest's sign-up: the e-mail login offered, not connected yet, its line clickable.
  const std::string signUp =
      WindowSection(Picture(run.log, "after tap Input_SignUp_Email"), "Popup_UI_Common_Sign_Up");
  // The phone login and the providers the shipped login settings offer show, not connected
  // either.
  ExpectShows(signUp, {"[Button_SignUp_Email] \"E-mail\" \"Not connected\"",
                       "[Button_SignUp_Phone] \"Phone\" \"Not connected\"",
                       "[Button_SignUp_Google] \"Google\" \"Not connected\"",
                       "[Button_SignUp_Apple] \"Apple\" \"Not connected\""});
  ExpectNoRawKeys(signUp);
  // The platform the login settings do not offer stays hidden.
  EXPECT_EQ(signUp.find("_Facebook"), std::string::npos) << signUp;
  // Past the verified address, the row is gone: its e-mail line would start the road again.
  const std::string passwordPage =
      WindowSection(Picture(run.log, "after tap Input_SignUp_Password"), "Popup_UI_Common_Sign_Up");
  EXPECT_NE(passwordPage.find("[Input_SignUp_Password]"), std::string::npos) << passwordPage;
  for (const char* line : {"[Button_SignUp_Email", "[Button_SignUp_Phone", "[Button_SignUp_Google",
                           "[Button_SignUp_Apple"})
    EXPECT_EQ(passwordPage.find(line), std::string::npos) << line << "\n" << passwordPage;

  // Signed out, the sign-in popup has no account: nothing connected.
  const std::string signIn =
      WindowSection(Picture(run.log, "after tap Input_SignIn_Password"), "Popup_UI_Common_Sign_In");
  ExpectShows(signIn, {"[Button_SignIn_Email] \"E-mail\" \"Not connected\""});

  // The member's account settings: the e-mail connected with its address, its connect button
  // off.
  const std::string account = WindowSection(EndPicture(run.log), "Account_UI_Common_My");
  ExpectShows(account,
              {"[Button_Account_Email off] \"E-mail\" \"player@example.com\" \"Connected\""});
  ExpectShows(account, {"[Button_Account_Phone] \"Phone\" \"Not connected\"",
                        "[Button_Account_Google] \"Google\" \"Not connected\"",
                        "[Button_Account_Apple] \"Apple\" \"Not connected\""});
  ExpectNoRawKeys(account);
  EXPECT_EQ(account.find("_Facebook"), std::string::npos) << account;

  // What reached the server: the e-mail saved to the guest's account, then the sign-in.
  EXPECT_EQ(CallsOf("/IAccountService/Platform_Add"), 1);
  EXPECT_EQ(CallsOf("/IAccountService/Signin"), 1);
}

}  // namespace platform_buttons_e2e_test
