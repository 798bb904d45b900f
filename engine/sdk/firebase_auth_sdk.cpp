/*
 * Answers sign-in and token requests from two queues of scripts, taken front first, through
 * AuthTask objects that have usually ended before the caller receives them. A sign-in scripted as
 * Held waits in held_ until FinishHeldSignIn ends it. Both routes go through End, which also
 * updates the current user, so CurrentUser changes when a sign-in completes, not when it is
 * requested.
 */
#include "engine/sdk/firebase_auth_sdk.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/timeout.h"

namespace eng::sdk {

task::Task<void> ContinueWithOnMainThread(task::Task<void> finished,
                                          task::CancellationToken token) {
  return task::AttachExternalCancellation(std::move(finished), std::move(token));
}

FirebaseAuth& FirebaseAuth::DefaultInstance() {
  static std::unique_ptr<FirebaseAuth> instance;
  // Registered once, by the static's initialisation. The reset just empties the pointer and the
  // next call builds a new instance, so references kept from before a reset dangle.
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  if (!instance) instance = std::make_unique<FirebaseAuth>();
  return *instance;
}

std::shared_ptr<AuthTask<std::string>> FirebaseUser::TokenAsync(bool) {
  return FirebaseAuth::DefaultInstance().NextToken();
}

std::shared_ptr<AuthTask<std::string>> FirebaseAuth::NextToken() {
  ++tokenRequests_;
  // With no script queued this default stands, and the task comes back already Cancelled.
  TokenScript script{Outcome::Cancelled, {}, {}};
  if (!tokens_.empty()) {
    script = std::move(tokens_.front());
    tokens_.pop_front();
  }
  auto task = std::make_shared<AuthTask<std::string>>();
  using Status = AuthTask<std::string>::Status;
  switch (script.outcome) {
    case Outcome::Completed:
      task->End(Status::Completed, script.token);
      break;
    case Outcome::Faulted:
      task->End(Status::Faulted, {},
                std::make_exception_ptr(rt::InvalidOperationException(script.failure)));
      break;
    case Outcome::Cancelled:
      task->End(Status::Cancelled);
      break;
    case Outcome::Held:
      break;
  }
  return task;
}

void FirebaseAuth::End(AuthTask<SignInResult>& task, const Script& script) {
  using Status = AuthTask<SignInResult>::Status;
  switch (script.outcome) {
    case Outcome::Completed:
      // Set before the task ends, so code resumed through Finished already sees the new user. A
      // faulted or cancelled sign-in leaves the previous user in place.
      currentUser_ = script.user;
      task.End(Status::Completed, SignInResult{script.user});
      break;
    case Outcome::Faulted:
      task.End(Status::Faulted, {},
               std::make_exception_ptr(rt::InvalidOperationException(script.failure)));
      break;
    case Outcome::Cancelled:
      task.End(Status::Cancelled);
      break;
    case Outcome::Held:
      break;
  }
}

std::shared_ptr<AuthTask<SignInResult>> FirebaseAuth::SignInWithProviderAsync(
    FederatedOAuthProviderData provider) {
  providers_.push_back(std::move(provider));
  Script script{Outcome::Cancelled, nullptr, {}};
  if (!signIns_.empty()) {
    script = std::move(signIns_.front());
    signIns_.pop_front();
  }
  auto task = std::make_shared<AuthTask<SignInResult>>();
  if (script.outcome == Outcome::Held) {
    held_.push_back(task);
  } else {
    End(*task, script);
  }
  return task;
}

void FirebaseAuth::FinishHeldSignIn(Script script) {
  if (held_.empty()) return;
  // The local pointer keeps the task alive after the pop, since End takes just a reference.
  auto task = held_.front();
  held_.pop_front();
  End(*task, script);
}

void FirebaseAuth::SignOut() {
  ++signOuts_;
  currentUser_.reset();
}

}  // namespace eng::sdk
