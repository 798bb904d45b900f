// The account operations of the start-up sign-in: the silent sign-in with the last used
// login, the welcome-back query of a device without a stored session, and the sign-in
// success with its ban check. Each sends one account request through the network wrapper,
// decides from the answer's error code what the player sees next and writes the result into
// the client data. Operations run on by themselves once started; their state is shared with
// them, so the object may go first.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"

namespace Corvel::Account {

class ManageAccount {
 public:
  ManageAccount();

  void StartSignInProcess() { _state->isSignInComplete = false; }
  void Logout() { _state->isSignInComplete = false; }
  void OnSignInComplete() { _state->isSignInComplete = true; }
  // The flag, and a held sign-in answer with a session key.
  bool IsSignInComplete() const;

  // The silent sign-in with the last login; true when the server signed the player in.
  eng::task::Task<bool> AutoSignIn(Shared::LOGIN_PLATFORM_TYPE loginPlatformType, std::string loginParam);
  // The welcome-back query for a device without a stored session.
  eng::task::Task<void> Back_Welcome(bool openBack_Welcome);

  // The sign-in answer applied to the client data, unless a ban stops the sign-in.
  static void OnSignInSuccess(const rt::Ref<Shared::Response_Login>& response, Shared::LOGIN_PLATFORM_TYPE type);
  // Applies the block record and opens the ban box for a login ban (1) or a
  // responsible-gaming block (4); true when such a ban stops the sign-in.
  static bool CheckBanUser(const Shared::Response_Login& response);

  struct State {
    bool isSignInComplete = false;
    bool isFirstLaunch = false;
  };

 private:
  static eng::task::Task<bool> RunAutoSignIn(std::shared_ptr<State> state, Shared::LOGIN_PLATFORM_TYPE type,
                                             std::string loginParam);
  static eng::task::Task<void> RunBack_Welcome(std::shared_ptr<State> state, bool openBack_Welcome);
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Corvel::Account
