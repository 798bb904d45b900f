// What the account screens hand to the account operations: small read-only parameter
// objects. A callback may be empty and is then not called; the per-code callbacks run only
// after the error box of that code has closed.
#pragma once

#include <functional>
#include <string>

#include "data/items/profile_data.h"
#include "engine/runtime/date_time.h"
#include "net/protocol/account_records.h"
#include "net/protocol/error_code.h"

namespace Corvel::Account {

// RunRequestAuthCode turns this into one of three server requests; a value other than Auth or
// SignUp takes the plain request.
enum class Request_Auth_CodeType : int32_t { Default = 0, Auth = 1, SignUp = 2 };
// Selects the server request in RunVerifyEmail; VerifyOnly has no case of its own there and goes
// through the default branch.
enum class Verify_EmailType : int32_t { SignUp = 0, Password = 1, VerifyOnly = 2 };

class IIn_Account_Sign {
 public:
  using ErrorCallback = std::function<void(Shared::LOGIN_PLATFORM_TYPE, Shared::ErrorCode)>;
  virtual ~IIn_Account_Sign() = default;
  virtual Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const = 0;
  virtual std::string Param1() const = 0;
  virtual std::string Param2() const = 0;
  // When true, a completed sign-in goes on to the terms step and then the lobby reload, both
  // before the sign-in task ends.
  virtual bool ReloadLobby() const = 0;
  // Gets the platform and the server's code. It is not used when no response came, when a ban
  // stopped the sign-in, or for UNREG_ACCOUNT, which has its own popup.
  virtual ErrorCallback OnError() const = 0;
};

class IAccountProfile {
 public:
  virtual ~IAccountProfile() = default;
  virtual std::string Nickname() const = 0;
  virtual Item::ProfileData ProfileData() const = 0;
};

class ICeremonyProfile {
 public:
  virtual ~ICeremonyProfile() = default;
  virtual int32_t CeremonyIndex() const = 0;
  virtual int32_t CeremonySpecialIndex() const = 0;
};

// The profile inherited here is sent with the guest registration and, once that succeeds, written
// to the client data.
class IAccountRegister : public IAccountProfile {
 public:
  // Called for EXIST_DEVICE_GUEST_ACCOUNT only.
  virtual std::function<void()> OnExistGuestError() const = 0;
};

class IPlatform_Account_Add {
 public:
  virtual ~IPlatform_Account_Add() = default;
  virtual Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const = 0;
  virtual std::string Param1() const = 0;
  virtual std::string Param2() const = 0;
  virtual std::string AuthCode() const = 0;
  // Called for EXIST_PLATFORM_ID and EXIST_PLATFORM_USER alike, with the platform that was tried.
  virtual std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const = 0;
};

class IAccountSignUp : public IPlatform_Account_Add {
 public:
  // Sent in a request of its own after the sign-up, which does not wait for it.
  virtual rt::DateTime Birthday() const = 0;
};

class IFirst_Account_Add_Platform : public IPlatform_Account_Add {
 public:
  // Sent once the platform has been added; unlike the sign-up, the operation waits for this
  // request, but its result does not change the outcome.
  virtual rt::DateTime Birthday() const = 0;
};

class IAccountAuthCode {
 public:
  virtual ~IAccountAuthCode() = default;
  virtual Request_Auth_CodeType RequestType() const = 0;
  virtual Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const = 0;
  virtual std::string Param() const = 0;
};

class IAccountVerifyEmail {
 public:
  virtual ~IAccountVerifyEmail() = default;
  virtual std::string Email() const = 0;
  virtual std::string AuthCode() const = 0;
  virtual Verify_EmailType VerifyType() const = 0;
};

class IAccountChangePassword {
 public:
  virtual ~IAccountChangePassword() = default;
  virtual std::string Email() const = 0;
  virtual std::string VerifyId() const = 0;
  virtual std::string OldPassword() const = 0;
  virtual std::string NewPassword() const = 0;
  // Called for INVALID_PASSWORD.
  virtual std::function<void()> OnPasswordError() const = 0;
  // Called for SAME_PASSWORD.
  virtual std::function<void()> OnNewPasswordError() const = 0;
};

}  // namespace Corvel::Account
