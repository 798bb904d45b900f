// A sign-in provider SDK's stand-in (one per provider: Apple, Google, Facebook): whether the
// device supports it, whether it has been initialised, its current user, and the sign-in and
// sign-out calls, each scripted to succeed, fail or throw, with every call recorded in order.
// A successful sign-in makes the scripted next user the current one; a sign-out (even a
// failed one) leaves no user. Only the user id is kept: no token is ever held.
//
//   auto google = std::make_shared<eng::sdk::SignInSdk>();
//   google->SetSupported(true);
//   google->ScriptLogin(eng::sdk::SignInSdk::Outcome::Succeed, "g-user-1");
//   bool ok = co_await google->LoginAsync();   // true; UserId() == "g-user-1"
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace eng::sdk {

class SignInSdk {
 public:
  enum class Outcome { Succeed, Fail, Throw };
  enum class Call { Initialize, Login, Logout };

  bool IsSupported() const { return supported_; }
  void SetSupported(bool value) { supported_ = value; }
  bool IsInitialized() const { return initialized_; }
  void SetInitialized(bool value) { initialized_ = value; }
  // The current user's id; "" without a user.
  const std::string& UserId() const { return userId_; }
  bool IsLoggedIn() const { return !userId_.empty(); }
  // A user signed in already (a session left from an earlier run).
  void SetSignedInUser(std::string userId) { userId_ = std::move(userId); }

  // The next sign-ins: Succeed signs in `userId`; Fail leaves the user as it was; Throw
  // completes the call with rt::InvalidOperationException.
  void ScriptLogin(Outcome outcome, std::string userId = {});
  void ScriptLogout(Outcome outcome) { logout_ = outcome; }

  // Marks the SDK initialised.
  void Initialize();
  eng::task::Task<bool> LoginAsync();
  eng::task::Task<bool> LogoutAsync();

  // Every call, in order.
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  bool supported_ = false;
  bool initialized_ = true;
  std::string userId_;
  Outcome login_ = Outcome::Fail;
  std::string nextUser_;
  Outcome logout_ = Outcome::Succeed;
  std::vector<Call> calls_;
};

}  // namespace eng::sdk
