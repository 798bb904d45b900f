// Firebase Authentication as a stand-in: sign-in with a federated OAuth provider (its
// provider id and scopes recorded), the signed-in user with its provider data and its ID
// token (a task of its own), the current user and sign-out. A test scripts each sign-in and
// token answer (completed, faulted, cancelled, or held until the test finishes it). Answers
// reach the client through a continuation on the frame thread, which may carry a
// cancellation token: the continuation is then cancelled when the token fires first.
//
//   auto& auth = eng::sdk::FirebaseAuth::DefaultInstance();
//   auth.ScriptSignIn({Outcome::Completed, user});
//   auto signIn = auth.SignInWithProviderAsync({"apple.com", {"email"}});
//   co_await eng::sdk::ContinueWithOnMainThread(signIn->Finished(), token);
//
// One stand-in per process (rt::StaticReset gives a fresh one). Main thread only.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace eng::sdk {

// A Firebase task: running until the stand-in ends it.
template <class T>
class AuthTask {
 public:
  enum class Status { Running, Completed, Faulted, Cancelled };

  Status GetStatus() const { return status_; }
  bool IsCompleted() const { return status_ == Status::Completed; }
  bool IsFaulted() const { return status_ == Status::Faulted; }
  bool IsCanceled() const { return status_ == Status::Cancelled; }
  const T& Result() const { return result_; }
  std::exception_ptr Exception() const { return failure_; }
  // Completes (on the frame thread) when the task ends, whatever its end.
  task::Task<void> Finished() const { return finished_.Task(); }

  void End(Status status, T result = {}, std::exception_ptr failure = nullptr) {
    if (status_ != Status::Running) return;
    status_ = status;
    result_ = std::move(result);
    failure_ = std::move(failure);
    finished_.TrySetResult();
  }

 private:
  Status status_ = Status::Running;
  T result_{};
  std::exception_ptr failure_;
  task::TaskCompletionSource<void> finished_;
};

// Firebase's continuation on the frame thread, cancelled when the token fires first.
task::Task<void> ContinueWithOnMainThread(task::Task<void> finished,
                                          task::CancellationToken token = {});

struct FederatedOAuthProviderData {
  std::string ProviderId;
  std::vector<std::string> Scopes;
};

struct FirebaseUserInfo {
  std::string ProviderId;
  std::string UserId;
  std::string Email;
  std::string DisplayName;
};

class FirebaseUser {
 public:
  std::string UserId;
  std::string Email;
  std::string DisplayName;
  std::vector<FirebaseUserInfo> ProviderData;

  // The ID token (no forced refresh), answered as the stand-in's token script says.
  std::shared_ptr<AuthTask<std::string>> TokenAsync(bool forceRefresh);
};

struct SignInResult {
  std::shared_ptr<FirebaseUser> User;
};

class FirebaseAuth {
 public:
  enum class Outcome { Completed, Faulted, Cancelled, Held };
  struct Script {
    Outcome outcome = Outcome::Completed;
    std::shared_ptr<FirebaseUser> user;
    std::string failure;
  };
  struct TokenScript {
    Outcome outcome = Outcome::Completed;
    std::string token;
    std::string failure;
  };

  static FirebaseAuth& DefaultInstance();

  // The next sign-ins and token requests; unscripted ones are cancelled.
  void ScriptSignIn(Script script) { signIns_.push_back(std::move(script)); }
  void ScriptToken(TokenScript script) { tokens_.push_back(std::move(script)); }

  std::shared_ptr<AuthTask<SignInResult>> SignInWithProviderAsync(
      FederatedOAuthProviderData provider);
  const std::shared_ptr<FirebaseUser>& CurrentUser() const { return currentUser_; }
  void SignOut();

  // Ends the oldest held sign-in.
  void FinishHeldSignIn(Script script);

  // The providers signed in with, in order, and how often sign-out was called.
  const std::vector<FederatedOAuthProviderData>& Providers() const { return providers_; }
  int SignOutCount() const { return signOuts_; }
  int TokenRequests() const { return tokenRequests_; }

 private:
  friend class FirebaseUser;
  std::shared_ptr<AuthTask<std::string>> NextToken();
  void End(AuthTask<SignInResult>& task, const Script& script);

  std::deque<Script> signIns_;
  std::deque<TokenScript> tokens_;
  std::deque<std::shared_ptr<AuthTask<SignInResult>>> held_;
  std::shared_ptr<FirebaseUser> currentUser_;
  std::vector<FederatedOAuthProviderData> providers_;
  int signOuts_ = 0;
  int tokenRequests_ = 0;
};

}  // namespace eng::sdk
