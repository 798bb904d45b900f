/*
 * Answers every scripted call at once with an already finished task, recording the call first so
 * that one which throws still appears in the order.
 */
#include "engine/sdk/sign_in_sdk.h"

#include "engine/runtime/exception.h"

namespace eng::sdk {

void SignInSdk::ScriptLogin(Outcome outcome, std::string userId) {
  login_ = outcome;
  nextUser_ = std::move(userId);
}

void SignInSdk::Initialize() {
  calls_.push_back(Call::Initialize);
  initialized_ = true;
}

eng::task::Task<bool> SignInSdk::LoginAsync() {
  calls_.push_back(Call::Login);
  switch (login_) {
    case Outcome::Succeed:
      // The stored id replaces the user even when it is empty: scripting Succeed without an id
      // drops the earlier user and answers false.
      userId_ = nextUser_;
      return eng::task::FromResult(!userId_.empty());
    case Outcome::Throw:
      return eng::task::Task<bool>::FromException(rt::InvalidOperationException("sign-in failed"));
    case Outcome::Fail:
      break;
  }
  return eng::task::FromResult(false);
}

eng::task::Task<bool> SignInSdk::LogoutAsync() {
  calls_.push_back(Call::Logout);
  userId_.clear();
  if (logout_ == Outcome::Throw) {
    return eng::task::Task<bool>::FromException(rt::InvalidOperationException("sign-out failed"));
  }
  return eng::task::FromResult(logout_ == Outcome::Succeed);
}

}  // namespace eng::sdk
