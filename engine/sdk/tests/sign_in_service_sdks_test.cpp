// The Facebook and Firebase Authentication stand-ins: what they record, the answers a test
// scripts or gives later, a throwing log out, and a continuation cancelled by its token.
#include <gtest/gtest.h>

#include "engine/runtime/exception.h"
#include "engine/sdk/facebook_sdk.h"
#include "engine/sdk/firebase_auth_sdk.h"
#include "engine/tasks/cancellation_token_source.h"
#include "testing/frame_driver.h"

namespace sign_in_service_sdks_test {

using eng::sdk::FacebookSdk;
using eng::sdk::FirebaseAuth;

TEST(FacebookSdkTest, LoginsWaitForTheirAnswerAndEveryCallIsRecorded) {
  // A shared instance that this test does not reset: the exact list of calls at the end holds only
  // if nothing used it earlier in the same process.
  auto& fb = FacebookSdk::Shared();
  int initialised = 0;
  std::vector<bool> hides;
  fb.Init([&] { ++initialised; }, [&](bool shown) { hides.push_back(shown); });
  // Init only keeps the two callbacks. CompleteInit sets the flag and runs the first one, while
  // HideUnity reaches the second even before that.
  EXPECT_FALSE(fb.IsInitialized());
  fb.HideUnity(true);
  fb.CompleteInit();
  EXPECT_TRUE(fb.IsInitialized());
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(hides, std::vector<bool>{true});
  std::shared_ptr<const eng::sdk::FacebookLoginResult> answer;
  fb.LogInWithReadPermissions(std::nullopt, [&](auto result) { answer = result; });
  EXPECT_EQ(answer, nullptr);
  auto access = std::make_shared<eng::sdk::FacebookAccessToken>();
  access->UserId = "fb-1";
  // Delivers the result to the waiting login callback; with an access token in it, the SDK then
  // counts as logged in.
  fb.AnswerLogin({false, {}, access, nullptr});
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(fb.IsLoggedIn());
  fb.ThrowOnLogOut("gone");
  // The log out is recorded although it throws, so "LogOut" still stands in the list of names
  // below.
  EXPECT_THROW(fb.LogOut(), rt::InvalidOperationException);
  fb.LogAppEvent("e", std::nullopt, {{"k", 1}});
  std::vector<std::string> names;
  for (const auto& call : fb.Calls()) names.push_back(call.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Init", "LogInWithReadPermissions", "LogOut",
                                             "LogAppEvent"}));
  // Index 1 is the login. Permissions that were not given stay absent, which is distinct from an
  // empty list.
  EXPECT_FALSE(fb.Calls()[1].permissions.has_value());
}

TEST(FirebaseAuthSdkTest, ASignInIsRecordedAndAContinuationEndsCancelledWhenItsTokenFiresFirst) {
  testing_support::FrameDriver frames;
  auto& auth = FirebaseAuth::DefaultInstance();
  // Held keeps the sign-in pending until FinishHeldSignIn, which leaves time for the token to fire
  // first.
  auth.ScriptSignIn({FirebaseAuth::Outcome::Held, nullptr, {}});
  auto signIn = auth.SignInWithProviderAsync({"apple.com", {"email"}});
  eng::task::CancellationTokenSource cancel;
  auto waited = eng::sdk::ContinueWithOnMainThread(signIn->Finished(), cancel.Token());
  EXPECT_FALSE(waited.IsCompleted());
  // Ends the continuation at once, with no frame ticked in between.
  cancel.Cancel();
  ASSERT_TRUE(waited.IsCompleted());
  EXPECT_TRUE(waited.IsCanceled());
  auto user = std::make_shared<eng::sdk::FirebaseUser>();
  user->UserId = "u";
  // Cancelling ended only the continuation: the sign-in itself can still finish and set the
  // current user.
  auth.FinishHeldSignIn({FirebaseAuth::Outcome::Completed, user, {}});
  EXPECT_TRUE(signIn->IsCompleted());
  EXPECT_EQ(auth.CurrentUser(), user);
  auth.ScriptToken({FirebaseAuth::Outcome::Faulted, {}, "refused"});
  // The scripted refusal shows as a faulted state on the returned operation; the call itself does
  // not throw.
  auto token = user->TokenAsync(false);
  EXPECT_TRUE(token->IsFaulted());
  EXPECT_EQ(auth.Providers().at(0).Scopes, std::vector<std::string>{"email"});
  auth.SignOut();
  EXPECT_EQ(auth.CurrentUser(), nullptr);
  EXPECT_EQ(auth.SignOutCount(), 1);
}

}  // namespace sign_in_service_sdks_test
