// The sign-in SDK stand-in: scripted sign-ins and sign-outs, the current user, the calls.
#include "engine/sdk/sign_in_sdk.h"

#include <gtest/gtest.h>

#include <vector>

namespace sign_in_sdk_test {

using eng::sdk::SignInSdk;

TEST(SignInSdkTest, ScriptedOutcomesSetTheUserAndEveryCallIsRecorded) {
  struct Case {
    SignInSdk::Outcome outcome;
    bool answer;
    bool throws;
    // The user expected after the login: only a success replaces "old", while a failed or throwing
    // login keeps it.
    const char* user;
  };
  for (const Case& c : {Case{SignInSdk::Outcome::Succeed, true, false, "u-1"},
                        Case{SignInSdk::Outcome::Fail, false, false, "old"},
                        Case{SignInSdk::Outcome::Throw, false, true, "old"}}) {
    SignInSdk sdk;
    sdk.SetSignedInUser("old");
    sdk.ScriptLogin(c.outcome, "u-1");
    auto login = sdk.LoginAsync();
    // A scripted login is complete when LoginAsync returns, so no frames are ticked, and a
    // scripted throw surfaces from GetResult, not from the call.
    ASSERT_TRUE(login.IsCompleted());
    if (c.throws) {
      EXPECT_ANY_THROW(login.GetResult());
    } else {
      EXPECT_EQ(login.GetResult(), c.answer);
    }
    EXPECT_EQ(sdk.UserId(), c.user);
    sdk.ScriptLogout(SignInSdk::Outcome::Fail);
    auto logout = sdk.LogoutAsync();
    EXPECT_FALSE(logout.GetResult());
    EXPECT_FALSE(sdk.IsLoggedIn());  // a failed sign-out still leaves no user
    EXPECT_EQ(sdk.Calls(),
              (std::vector<SignInSdk::Call>{SignInSdk::Call::Login, SignInSdk::Call::Logout}));
  }
}

// A scripted success is not enough: with no user to sign in, the answer is false and nobody is
// logged in.
TEST(SignInSdkTest, ASucceededSignInWithoutAUserAnswersFalse) {
  SignInSdk sdk;
  // Cleared first, so that the true below comes from Initialize and not from the state a new
  // object starts in.
  sdk.SetInitialized(false);
  sdk.Initialize();
  EXPECT_TRUE(sdk.IsInitialized());
  sdk.ScriptLogin(SignInSdk::Outcome::Succeed, "");
  EXPECT_FALSE(sdk.LoginAsync().GetResult());
  EXPECT_FALSE(sdk.IsLoggedIn());
}

}  // namespace sign_in_sdk_test
