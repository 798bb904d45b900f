// The Google Sign-In stand-in: scripted outcomes told on an SDK thread, held tasks finished
// by the test, a throwing call, and the calls recorded in order.
#include "engine/sdk/google_sign_in_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/runtime/exception.h"

namespace google_sign_in_sdk_test {

using eng::sdk::GoogleSignInSdk;
using eng::sdk::GoogleSignInTask;
using Outcome = GoogleSignInSdk::Outcome;
using Call = GoogleSignInSdk::Call;

// Scripts for SignIn and SignInSilently are kept apart, so the silent call gets Pending although
// it comes after two sign-ins. The fourth call finds no script left and ends cancelled.
TEST(GoogleSignInSdkTest, EachOutcomeIsToldOnAnSdkThreadWithItsStatus) {
  auto& sdk = GoogleSignInSdk::DefaultInstance();
  eng::sdk::GoogleSignInUser user;
  user.UserId = "u1";
  sdk.ScriptSignIn({Outcome::Completed, user, {}});
  sdk.ScriptSignIn({Outcome::Faulted, std::nullopt, "boom"});
  sdk.ScriptSilentSignIn({Outcome::Pending, std::nullopt, {}});
  const auto frameThread = std::this_thread::get_id();
  std::atomic<int> told{0};
  // Starts true and stays so only if no continuation ran on the frame thread; the count of
  // tellings shows that they ran at all.
  std::atomic<bool> elsewhere{true};
  auto watch = [&](const GoogleSignInTask&) {
    elsewhere = elsewhere && std::this_thread::get_id() != frameThread;
    ++told;
  };
  auto completed = sdk.SignIn();
  completed->ContinueWith(watch);
  auto faulted = sdk.SignIn();
  faulted->ContinueWith(watch);
  auto pending = sdk.SignInSilently();
  pending->ContinueWith(watch);
  auto unscripted = sdk.SignIn();
  // The continuations use references to locals of this test, and the results are read next, so the
  // SDK threads must have finished.
  sdk.WaitIdle();
  // Three, because only three tasks were watched; the pending one also tells its continuation,
  // although its status is still Running.
  EXPECT_EQ(told, 3);
  EXPECT_TRUE(elsewhere);
  ASSERT_TRUE(completed->IsCompleted());
  EXPECT_EQ(completed->Result()->UserId, "u1");
  EXPECT_TRUE(faulted->IsFaulted());
  // The fault is kept as an exception pointer, so the failure surfaces when rethrown and not at
  // the SignIn call.
  EXPECT_THROW(std::rethrow_exception(faulted->Exception()), rt::InvalidOperationException);
  EXPECT_EQ(pending->GetStatus(), GoogleSignInTask::Status::Running);
  EXPECT_TRUE(unscripted->IsCanceled());
  EXPECT_EQ(sdk.Calls(),
            (std::vector<Call>{Call::SignIn, Call::SignIn, Call::SignInSilently, Call::SignIn}));
}

TEST(GoogleSignInSdkTest, AHeldTaskWaitsForTheTestAndAThrowingCallThrows) {
  auto& sdk = GoogleSignInSdk::DefaultInstance();
  sdk.ScriptSignIn({Outcome::Held, std::nullopt, {}});
  // Used by the second SignIn, as scripts are taken in order.
  sdk.ScriptSignIn({Outcome::Throws, std::nullopt, "no chooser"});
  auto held = sdk.SignIn();
  std::atomic<bool> told{false};
  held->ContinueWith([&](const GoogleSignInTask&) { told = true; });
  sdk.WaitIdle();
  // Unlike a pending task, a held one does not run its continuation until FinishHeld gives it an
  // outcome.
  EXPECT_FALSE(told);
  // This outcome throws from the call and returns no task to watch.
  EXPECT_THROW(sdk.SignIn(), rt::InvalidOperationException);
  sdk.FinishHeld({Outcome::Cancelled, std::nullopt, {}});
  // The continuation is told on an SDK thread after FinishHeld, so it has to be waited for before
  // the flag is read.
  sdk.WaitIdle();
  EXPECT_TRUE(told);
  EXPECT_TRUE(held->IsCanceled());
  EXPECT_FALSE(sdk.Configuration().has_value());
  sdk.SetConfiguration({});
  EXPECT_TRUE(sdk.Configuration().has_value());
}

}  // namespace google_sign_in_sdk_test
