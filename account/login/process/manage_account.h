// The account operations: the one place where the client talks to the game server about
// accounts. Each sends one account request through the network wrapper, decides from the
// answer's error code what the player sees next (nothing when the wrapper already reported
// a lost answer, else the error box of the code, then the operation's own reaction once the
// box has closed) and writes the result into the client data only after a success. A sign-in
// whose answer carries a login ban or a responsible-gaming block applies nothing, answers
// false and leaves the sign-in incomplete: the ban box stays up until its OK quits. Each
// completed sign-in reports the login to the analytics (a guest registration reports itself
// first); a sign-in that reloads the lobby resets the attribution's conversion data.
//
// Operations run on by themselves once started; their state and parameter objects are
// shared with them, so the object and the caller may go first.
#pragma once

#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"

namespace Corvel::Account {

class ManageAccount {
 public:
  // The login's one-shot watcher of the lobby record (login_event_sender.h).
  class LoginEventSender;

  ManageAccount();

  void StartSignInProcess() { _state->isSignInComplete = false; }
  void Logout() { _state->isSignInComplete = false; }
  void OnSignInComplete() { _state->isSignInComplete = true; }
  // The flag, and a held sign-in answer with a session key.
  bool IsSignInComplete() const;
  bool IsFirstLaunch() const { return _state->isFirstLaunch; }

  // The silent sign-in with the last login; true when the server signed the player in.
  eng::task::Task<bool> AutoSignIn(Shared::LOGIN_PLATFORM_TYPE loginPlatformType,
                                   std::string loginParam);
  // The welcome-back query for a device without a stored session.
  eng::task::Task<void> Back_Welcome(bool openBack_Welcome);

  // The guest registration.
  eng::task::Task<void> Register(std::shared_ptr<const IAccountRegister> param);
  eng::task::Task<bool> SignIn(std::shared_ptr<const IIn_Account_Sign> param);
  eng::task::Task<bool> SignUp(std::shared_ptr<const IAccountSignUp> param);
  eng::task::Task<bool> UnregistCancel(Shared::LOGIN_PLATFORM_TYPE loginPlatformType,
                                       std::string ulid);
  // Started and not awaited by its callers.
  eng::task::Task<void> Unregist(std::string email);
  eng::task::Task<bool> ChangeProfile(std::shared_ptr<const IAccountProfile> param);
  eng::task::Task<bool> ChangeCeremony(std::shared_ptr<const ICeremonyProfile> param);
  eng::task::Task<bool> UpdateBirthday(rt::DateTime birthday);
  eng::task::Task<bool> Platform_Add(std::shared_ptr<const IPlatform_Account_Add> param);
  eng::task::Task<bool> Platform_AddFirst(std::shared_ptr<const IFirst_Account_Add_Platform> param);
  // The records as received (empty when the answer was lost); nothing is shown on failure.
  eng::task::Task<rt::Ref<Shared::Request_Auth_Code>> RequestAuthCode(
      std::shared_ptr<const IAccountAuthCode> param);
  eng::task::Task<rt::Ref<Shared::Verify_Email>> VerifyEmail(
      std::shared_ptr<const IAccountVerifyEmail> param);
  eng::task::Task<bool> ChangePassword(std::shared_ptr<const IAccountChangePassword> param);
  eng::task::Task<bool> GetMemberInfo();
  eng::task::Task<bool> SetMemberInfo(rt::Ref<Shared::MemberInfo> memberInfo);
  eng::task::Task<bool> CheckEmail(std::string email);
  eng::task::Task<bool> CheckPlatform(Shared::LOGIN_PLATFORM_TYPE loginPlatformType,
                                      std::string loginParam);
  eng::task::Task<bool> CheckAuthCode(Shared::LOGIN_PLATFORM_TYPE loginPlatformType,
                                      std::string authCode);

  // The sign-in answer applied to the client data, then the login reported to the analytics
  // (with whether this run registered the guest); false, with nothing applied or reported,
  // when a ban stops the sign-in.
  static bool OnSignInSuccess(const rt::Ref<Shared::Response_Login>& response,
                              Shared::LOGIN_PLATFORM_TYPE type, bool firstLaunch);
  // A LoginEventSender on the lobby record, then the login and the signed-in account's id to
  // the analytics and conversion services.
  static void SendLoginEvent(bool firstLaunch);
  // Applies the block record and opens the ban box for a login ban (1) or a
  // responsible-gaming block (4); true when such a ban stops the sign-in.
  static bool CheckBanUser(const Shared::Response_Login& response);
  // A random default ceremony item id among the default ceremony items; 0 without one.
  static int32_t GetRandomCeremonyIndex();

  struct State {
    bool isSignInComplete = false;
    bool isFirstLaunch = false;
  };

 private:
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Corvel::Account
