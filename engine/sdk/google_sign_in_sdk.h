// The Google Sign-In SDK as a stand-in: the sign-in configuration, the default instance with
// its interactive and silent sign-ins (each a task of a signed-in user) and its sign-out.
// A test scripts each sign-in's outcome: completed with a user, faulted, cancelled, pending
// (the continuation is told while the task still runs, and it never ends), held (nothing
// happens until the test finishes it), or a throw from the call itself. As the real SDK
// does, a task's continuation runs on a thread of the SDK. Every call is recorded; the
// stand-in holds the users it was given, tokens included, and never writes them anywhere.
//
//   auto& google = eng::sdk::GoogleSignInSdk::DefaultInstance();
//   google.ScriptSignIn({.outcome = Outcome::Completed, .user = someone});
//   auto task = google.SignIn();
//   task->ContinueWith([](const GoogleSignInTask& t) { /* SDK thread */ });
//
// One stand-in per process (rt::StaticReset gives a fresh one, after joining its threads).
// Scripting and the SDK calls happen on the frame thread.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/sdk_threads.h"

namespace eng::sdk {

struct GoogleSignInConfiguration {
  bool UseGameSignIn = false;
  std::string WebClientId;
  bool RequestAuthCode = false;
  bool ForceTokenRefresh = false;
  bool RequestEmail = false;
  bool RequestIdToken = false;
  bool RequestProfile = false;
  bool HidePopups = false;
  std::string AccountName;
  std::vector<std::string> AdditionalScopes;
  friend bool operator==(const GoogleSignInConfiguration&,
                         const GoogleSignInConfiguration&) = default;
};

struct GoogleSignInUser {
  std::string IdToken;
  std::string UserId;
  std::string Email;
  std::string DisplayName;
  std::string GivenName;
  std::string FamilyName;
  std::string ImageUrl;
  std::string AuthCode;
};

// A sign-in under way or finished. Read by the continuation (on the SDK thread) or after.
class GoogleSignInTask {
 public:
  enum class Status { Running, Completed, Faulted, Cancelled };

  Status GetStatus() const;
  bool IsFaulted() const { return GetStatus() == Status::Faulted; }
  bool IsCanceled() const { return GetStatus() == Status::Cancelled; }
  bool IsCompleted() const { return GetStatus() == Status::Completed; }
  // The signed-in user of a completed task (null otherwise, or when the SDK gave none).
  std::shared_ptr<const GoogleSignInUser> Result() const;
  // The failure of a faulted task.
  std::exception_ptr Exception() const;

  // Called once on an SDK thread when the SDK tells the task's end (at once when it has).
  void ContinueWith(std::function<void(const GoogleSignInTask&)> continuation);

 private:
  friend class GoogleSignInSdk;
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

class GoogleSignInSdk {
 public:
  enum class Outcome { Completed, Faulted, Cancelled, Pending, Held, Throws };
  enum class Call { Configure, SignIn, SignInSilently, SignOut };
  struct Script {
    Outcome outcome = Outcome::Completed;
    // The user of a completed sign-in; none: completed without a user.
    std::optional<GoogleSignInUser> user;
    // The failure's text (faulted tasks, throws).
    std::string failure;
  };

  static GoogleSignInSdk& DefaultInstance();
  ~GoogleSignInSdk();

  // The SDK's sign-in configuration; none until one is set.
  void SetConfiguration(GoogleSignInConfiguration configuration);
  const std::optional<GoogleSignInConfiguration>& Configuration() const { return configuration_; }

  // The next interactive and silent sign-ins, in order; unscripted ones are cancelled.
  void ScriptSignIn(Script script) { signIn_.push_back(std::move(script)); }
  void ScriptSilentSignIn(Script script) { silent_.push_back(std::move(script)); }

  std::shared_ptr<GoogleSignInTask> SignIn();
  std::shared_ptr<GoogleSignInTask> SignInSilently();
  void SignOut() { calls_.push_back(Call::SignOut); }
  // Ends the oldest held task as the script says (its continuation runs on an SDK thread).
  void FinishHeld(Script script);

  const std::vector<Call>& Calls() const { return calls_; }
  // Waits until every continuation told so far has returned.
  void WaitIdle() { threads_.WaitIdle(); }

 private:
  std::shared_ptr<GoogleSignInTask> Start(Call call, std::deque<Script>& scripts);
  void End(const std::shared_ptr<GoogleSignInTask>& task, const Script& script);

  std::optional<GoogleSignInConfiguration> configuration_;
  std::deque<Script> signIn_, silent_;
  std::deque<std::shared_ptr<GoogleSignInTask>> held_;
  std::vector<Call> calls_;
  SdkThreads threads_;
};

}  // namespace eng::sdk
