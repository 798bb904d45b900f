// The phone login in the running client: a device the member last used with a phone number
// opens the welcome-back popup, whose continue button opens the sign-in on its phone tab. Its
// country widget picks among the countries that take SMS; the typed number gets its code by SMS
// from the server (the country's dialling code before it), the typed code goes with the number in
// the sign-in, and the lobby follows. Neither the code nor the number stands in any log or file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/secret_scan.h"

namespace phone_sign_in_e2e_test {

using e2e::ClientRun;
using e2e::ExpectShows;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;

constexpr const char* kCode = "482913";
constexpr const char* kNationalNumber = "2025550123";

class PhoneSignInE2eTest : public e2e::ClientRunTest {};

TEST_F(PhoneSignInE2eTest, ATextedCodeSignsInWithTheTypedNumberAndTheLobbyFollows) {
  StartStandin({"--scenario", "phone-sign-in"});
  const ClientRun run =
      RunClient({"--settle", "--show", "--tap", "Button_WelcomeBack_SignIn", "--tap",
                 "Button_SignIn_Country", "--tap", "Cell_UI_Country_US", "--type",
                 "Input_SignIn_Phone=02025550123", "--tap", "Button_SignIn_Send_Sms", "--type",
                 std::string("Input_SignIn_Sms_Code=") + kCode, "--tap", "Button_SignIn_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});

  // The sign-in opens on the phone tab: the first SMS country with its dialling code, the send
  // button and the notice; no e-mail field.
  const std::string phoneTab = WindowSection(
      Picture(run.log, "after tap Button_WelcomeBack_SignIn"), "Popup_UI_Common_Sign_In");
  ExpectShows(phoneTab, {"[Button_SignIn_Country] \"Canada\" \"+1\"",
                         "[Button_SignIn_Send_Sms off] \"Send Code\"",
                         "\"We will text a code to this number.\""});
  EXPECT_EQ(phoneTab.find("Input_SignIn_Email"), std::string::npos) << phoneTab;
  e2e::ExpectNoRawKeys(phoneTab);
  // The country widget opens the list of the countries that take SMS only.
  const std::string countries = Joined(Picture(run.log, "after tap Button_SignIn_Country"));
  ExpectShows(countries, {"[Cell_UI_Country_CA] \"Canada\" \"+1\"",
                          "[Cell_UI_Country_US] \"United States\" \"+1\""});
  EXPECT_EQ(countries.find("Cell_UI_Country_GB"), std::string::npos) << countries;
  // While the code is asked for, the send button waits; once it is texted, the code field takes
  // the notice's place and the button counts down.
  const std::string asking = WindowSection(Picture(run.log, "after tap Button_SignIn_Send_Sms"),
                                           "Popup_UI_Common_Sign_In");
  ExpectShows(asking, {"[Button_SignIn_Country] \"United States\" \"+1\"",
                       "[Input_SignIn_Phone] \"02025550123\"",
                       "[Button_SignIn_Send_Sms off] \"Send Code\""});
  const std::string typed =
      WindowSection(Picture(run.log, "after tap Input_SignIn_Sms_Code"), "Popup_UI_Common_Sign_In");
  EXPECT_NE(typed.find("[Input_SignIn_Sms_Code]"), std::string::npos) << typed;
  EXPECT_EQ(typed.find("We will text a code"), std::string::npos) << typed;
  EXPECT_NE(typed.find("[Button_SignIn_Send_Sms off] \"Resend in "), std::string::npos) << typed;
  // The typed code lets the player confirm (the tap lands only on a clickable button): the
  // sign-in goes out with the code shown in its field.
  const std::string confirmed =
      WindowSection(Picture(run.log, "after tap Button_SignIn_Confirm"), "Popup_UI_Common_Sign_In");
  EXPECT_NE(confirmed.find(std::string("[Input_SignIn_Sms_Code] \"") + kCode + "\""),
            std::string::npos)
      << confirmed;

  // What reached the server: one code asked for the full number (its leading zero dropped), then
  // one sign-in with the phone login, the number and the code (which the stand-in's log hides).
  const std::vector<std::string> asked = ArgsOf("/IAccountService/Request_Auth_CodeForAuth");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find(", 1, \"+12025550123\""), std::string::npos) << asked[0];
  const std::vector<std::string> signedIn = ArgsOf("/IAccountService/Signin");
  ASSERT_EQ(signedIn.size(), 1u);
  EXPECT_NE(signedIn[0].find(", 1, \"+12025550123\", <password hidden>, "), std::string::npos)
      << signedIn[0];
  EXPECT_LT(IndexOf("/IAccountService/Request_Auth_CodeForAuth"),
            IndexOf("/IAccountService/Signin"));
  const std::vector<std::string> states = run.States();
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), "AppState_Lobby");
  EXPECT_EQ(LineOf(EndPicture(run.log), "Popup_UI_Common_Sign_In"), "")
      << Joined(EndPicture(run.log));

  EXPECT_EQ(e2e::ReadText(StandinLog()).find(kCode), std::string::npos);
  // Nor the number: typed, without its leading zero or after its dialling code, it holds these
  // digits.
  e2e::ExpectNoSecrets(run.log, Data(),
                       {{"the texted code", kCode}, {"the phone number", kNationalNumber}});
}

}  // namespace phone_sign_in_e2e_test
