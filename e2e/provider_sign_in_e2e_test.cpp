// A guest saving the account with a sign-in provider instead of the e-mail: the running client
// with its shipped plug-in and login settings, the Google sign-in SDK choosing the account, and
// the calls the stand-in received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace provider_sign_in_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Tail;

constexpr const char* kGoogleUser = "g-road-7";

class ProviderSignInE2eTest : public e2e::ClientRunTest {
 protected:
  ProviderSignInE2eTest() { clock_ = "2027-01-02T20:00:00Z"; }
};

// The sign-up popup offers Google; its button signs in with the SDK, whose user id is what the
// client checks and saves the account with at the server. The SDK's tokens never
// leave the device.
TEST_F(ProviderSignInE2eTest, AGuestSavesTheAccountWithGoogleAndTheServerGetsTheGoogleUser) {
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run = RunClient({"--show",
                                   "--sign-in",
                                   std::string("google=") + kGoogleUser,
                                   "--answer",
                                   "guest_sign_in_refuse_popup_title=ok",
                                   "--answer",
                                   "regist_complete_popup_title=ok",
                                   "--tap",
                                   "Top_Common_Menu/Button_Settings",
                                   "--tap",
                                   "Button_Menu_Login",
                                   "--tap",
                                   "Button_SignUp_Google",
                                   "--tap",
                                   "Button_SignUp_Birthday",
                                   "--tap",
                                   "Button_Date_Picker_Done",
                                   "--tap",
                                   "Button_SignUp_Next",
                                   "--settle"},
                                  "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  // The tap on Google's button waited for it to be shown: the shipped settings offer Google.

  const std::vector<std::string> checks = ArgsOf("/IAccountService/CheckPlatform");
  ASSERT_EQ(checks.size(), 1u) << Joined(Calls());
  EXPECT_NE(checks[0].find(kGoogleUser), std::string::npos) << checks[0];
  // The account is saved with the Google user as its login key.
  bool saved = false;
  for (const std::string& call : Calls()) {
    const std::string method = Method(call);
    if (method != "/IAccountService/Platform_Add" && method != "/IAccountService/Signup") continue;
    EXPECT_NE(call.find(kGoogleUser), std::string::npos) << call;
    saved = true;
  }
  EXPECT_TRUE(saved) << Joined(Calls());
  EXPECT_LT(IndexOf("/IAccountService/CheckPlatform"),
            LastIndexOf("/IAccountService/Platform_Add"));
  const std::string standin = e2e::ReadText(StandinLog());
  for (const std::string& secret :
       {std::string("headless-id-token-"), std::string("headless-auth-code-")}) {
    EXPECT_EQ(run.log.find(secret), std::string::npos) << secret;
    EXPECT_EQ(standin.find(secret), std::string::npos) << secret;
  }
}

}  // namespace provider_sign_in_e2e_test
