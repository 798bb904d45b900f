// The login process: the one object through which the start-up states sign the player in,
// bring the accepted terms versions up to date, and through which every screen opens an
// account popup or runs an account operation. It owns the provider sign-in layer and the
// account operations; where a provider (Apple, Google, Facebook) is involved it signs in with
// the provider first and hands the provider's user id on. Which platforms the device offers:
// a provider when its plug-in supports sign-in here, phone and e-mail always, and in every
// case only when the login settings switch the platform on; a guest never.
//
// Provider user ids, e-mail addresses, phone numbers, passwords and codes are never logged:
// warnings name only the provider type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/account_params.h"
#include "account/login/process/manage_account.h"
#include "account/login/process/settings_login.h"
#include "engine/tasks/task.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/account_records.h"

namespace Corvel::Account {

// The provider sign-in layer over the plug-ins of the three providers. A missing plug-in is
// not supported, not signed in, gives no user and its logout does nothing.
class Login_Platform {
 public:
  // A provider whose plug-in supports sign-in here; false for every other platform and for a
  // provider without a plug-in.
  static bool IsSupportLoginPlatform(Shared::LOGIN_PLATFORM_TYPE type);
  static bool IsLoggedIn(Shared::LOGIN_PLATFORM_TYPE type);

  // Closes a provider session that the device's login record does not know (for Facebook,
  // Google and Apple together, or for one provider).
  static eng::task::Task<void> Initialize();
  static eng::task::Task<void> Initialize(Shared::LOGIN_PLATFORM_TYPE type);
  // The provider's user id after its sign-in; "" when there is no user.
  static eng::task::Task<std::string> Login(Shared::LOGIN_PLATFORM_TYPE type);
  static eng::task::Task<void> Logout(Shared::LOGIN_PLATFORM_TYPE type);
  // Starts the three providers' logouts without waiting.
  static void Logout();
  // The device's last login: its type and key (a provider's key is its current user's id, a
  // guest's is empty); false when there is no usable one.
  static bool TryGetLastLoginInfo(Shared::LOGIN_PLATFORM_TYPE& type, std::string& key);

  // A screen's sign-in parameters with a provider's user id as the login key.
  class In_Account_Sign final : public IIn_Account_Sign {
   public:
    In_Account_Sign(std::shared_ptr<const IIn_Account_Sign> signIn, std::string userId)
        : _userId(std::move(userId)), _signIn(std::move(signIn)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return _signIn->LoginPlatformType();
    }
    std::string Param1() const override { return _userId; }
    std::string Param2() const override { return {}; }
    bool ReloadLobby() const override { return _signIn->ReloadLobby(); }
    ErrorCallback OnError() const override { return _signIn->OnError(); }

   private:
    std::string _userId;
    std::shared_ptr<const IIn_Account_Sign> _signIn;
  };

  // A screen's platform-add parameters with a provider's user id as the login key.
  class Platform_Account_Add final : public IPlatform_Account_Add {
   public:
    Platform_Account_Add(std::shared_ptr<const IPlatform_Account_Add> addPlatform,
                         std::string userId)
        : _userId(std::move(userId)), _addPlatform(std::move(addPlatform)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return _addPlatform->LoginPlatformType();
    }
    std::string Param1() const override { return _userId; }
    std::string Param2() const override { return {}; }
    std::string AuthCode() const override { return {}; }
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
      return _addPlatform->OnExistLoginKeyError();
    }

   private:
    std::string _userId;
    std::shared_ptr<const IPlatform_Account_Add> _addPlatform;
  };

  // A first platform add's parameters with a provider's user id as the login key: the
  // platform-add adapter over the same object, with the wrapped object's birthday.
  class First_Account_Add_Platform final : public IFirst_Account_Add_Platform {
   public:
    First_Account_Add_Platform(std::shared_ptr<const IFirst_Account_Add_Platform> addPlatform,
                               std::string userId)
        : _base(addPlatform, std::move(userId)), _addPlatform(std::move(addPlatform)) {}
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return _base.LoginPlatformType();
    }
    std::string Param1() const override { return _base.Param1(); }
    std::string Param2() const override { return _base.Param2(); }
    std::string AuthCode() const override { return _base.AuthCode(); }
    std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
      return _base.OnExistLoginKeyError();
    }
    rt::DateTime Birthday() const override { return _addPlatform->Birthday(); }

   private:
    Platform_Account_Add _base;
    std::shared_ptr<const IFirst_Account_Add_Platform> _addPlatform;
  };
};

class Process_Login {
 public:
  using SettingsSource = std::function<std::shared_ptr<Settings_Login>()>;

  // The shared process, reading the login settings asset.
  static Process_Login& Instance();
  // source gives the login settings (Settings_Login::Instance() unless given).
  explicit Process_Login(SettingsSource source = {});
  ~Process_Login();
  Process_Login(const Process_Login&) = delete;
  Process_Login& operator=(const Process_Login&) = delete;

  bool IsSupportedPlatform(Shared::LOGIN_PLATFORM_TYPE type) const {
    return ::Corvel::Account::Login_Platform::IsSupportLoginPlatform(type);
  }
  bool IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE type) const;
  // The provider's user id after its sign-in; "" for a type that is no supported provider.
  static eng::task::Task<std::string> Login_Platform(Shared::LOGIN_PLATFORM_TYPE type);
  // Starts the provider's logout for a supported provider; nothing otherwise.
  static void PlatformLogout(Shared::LOGIN_PLATFORM_TYPE type);

  // The start-up sign-in: again with the last login when the device holds a session, else
  // the welcome-back query (which may open the welcome screen when openBack_Welcome). It
  // ends once the sign-in has been started; IsLoginComplete tells when it has succeeded.
  eng::task::Task<void> Login(bool openBack_Welcome);
  bool IsLoginComplete() const { return _manageAccount->IsSignInComplete(); }
  static bool IsSignIn();
  // Brings the stored policy texts up to date and, when the server has a newer terms of use or
  // privacy policy, accepts the newer versions on the player's behalf, with no popup: the held
  // account records them and AcceptTOUNPP sends the versions the server named.
  eng::task::Task<void> TermsOfAgreeProcess();
  // Signs out (from the sign-in providers as well when withPlatform).
  void Logout(bool withPlatform);
  ManageAccount& Account() { return *_manageAccount; }

  // Account operations; a provider platform signs in with its provider first (no user:
  // false, nothing sent).
  eng::task::Task<bool> SignIn(std::shared_ptr<const IIn_Account_Sign> param);
  eng::task::Task<bool> Platform_Add(std::shared_ptr<const IPlatform_Account_Add> param);
  eng::task::Task<bool> Platform_AddFirst(std::shared_ptr<const IFirst_Account_Add_Platform> param);
  eng::task::Task<bool> SignUp(std::shared_ptr<const IAccountSignUp> param);
  // The guest registration; then whether the player is signed in.
  eng::task::Task<bool> Register(std::shared_ptr<const IAccountRegister> param);
  eng::task::Task<bool> ChangeProfile(std::shared_ptr<const IAccountProfile> param);
  eng::task::Task<bool> ChangeCeremony(std::shared_ptr<const ICeremonyProfile> param);
  // True at once, with no call, while a member record is held.
  eng::task::Task<bool> GetMemberInfo();
  // Forwarded unchanged to the account operations.
  eng::task::Task<bool> ChangePassword(std::shared_ptr<const IAccountChangePassword> param) {
    return _manageAccount->ChangePassword(std::move(param));
  }
  eng::task::Task<rt::Ref<Shared::Verify_Email>> VerifyEmail(
      std::shared_ptr<const IAccountVerifyEmail> param) {
    return _manageAccount->VerifyEmail(std::move(param));
  }
  eng::task::Task<rt::Ref<Shared::Request_Auth_Code>> RequestAuthCode(
      std::shared_ptr<const IAccountAuthCode> param) {
    return _manageAccount->RequestAuthCode(std::move(param));
  }
  eng::task::Task<bool> SetMemberInfo(rt::Ref<Shared::MemberInfo> memberInfo) {
    return _manageAccount->SetMemberInfo(std::move(memberInfo));
  }
  eng::task::Task<bool> CheckEmail(std::string email) {
    return _manageAccount->CheckEmail(std::move(email));
  }
  eng::task::Task<bool> CheckPlatform(Shared::LOGIN_PLATFORM_TYPE type, std::string loginParam) {
    return _manageAccount->CheckPlatform(type, std::move(loginParam));
  }
  eng::task::Task<bool> CheckAuthCode(Shared::LOGIN_PLATFORM_TYPE type, std::string authCode) {
    return _manageAccount->CheckAuthCode(type, std::move(authCode));
  }
  // After a guest's save-account popup: a member enters the lobby again.
  eng::task::Task<void> AfterSaveAccountProcess();

  // Popup openers (base layer). The sign-up and save-account popups refuse a member, the
  // password change an account without e-mail, with rt::InvalidOperationException.
  eng::task::Task<void> OpenRegister();
  eng::task::Task<bool> OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose,
                                   rt::Ref<Shared::Back_Welcome> welcomeBackData);
  eng::task::Task<bool> OpenSignUp();
  eng::task::Task<void> OpenSaveAccount(bool emailOnly);
  eng::task::Task<void> OpenChangePassword(std::vector<UIBase*> owners);
  eng::task::Task<void> OpenFirstChangeProfile();
  eng::task::Task<bool> OpenUnregistCancel(Shared::LOGIN_PLATFORM_TYPE type, rt::DateTime unregTime,
                                           std::string ulid);
  eng::task::Task<void> OpenConnectedAccounts(std::vector<UIBase*> owners);
  eng::task::Task<void> OpenPersonalInfo(std::vector<UIBase*> owners);
  // The member record first (its answer is not looked at), then the account screen.
  eng::task::Task<void> OpenAccountSetting(std::vector<UIBase*> owners);
  eng::task::Task<std::string> OpenFindPassword();
  // The warning, then the address; a confirmed address starts the deletion request.
  eng::task::Task<void> OpenUnregist();
  // The welcome-back popup with the server's record ("Back_Welcome"); ends when it closes.
  eng::task::Task<void> OpenWelcomeback(rt::Ref<Shared::Back_Welcome> welcome);
  // The profile change popup; ends when it closes.
  eng::task::Task<void> OpenChangeProfile();
  // The e-mail verification popup over the owner windows; ends when it closes.
  eng::task::Task<void> OpenVerifyEmail(std::vector<UIBase*> owners);
  // The unregistration-complete popup with the deletion time ("EndTime"); ends when it closes.
  eng::task::Task<void> OpenUnregistComplete(rt::DateTime unregTime);
  // Closes every open sign-in and account-entry screen (on the way to the logout state).
  void ClearUI();

  // The account watch: a provider signed in that the login account lacks is signed out.
  void OnLoginAccountChanged();

 private:
  static eng::task::Task<void> RunLogin(std::shared_ptr<ManageAccount> manage,
                                        bool openBack_Welcome);
  class AccountWatch;
  SettingsSource source_;
  std::shared_ptr<ManageAccount> _manageAccount = std::make_shared<ManageAccount>();
  std::shared_ptr<AccountWatch> watch_;
};

// Fills the client data model's login-platform port with the shared process's answer.
void RegisterClientDataPorts();

}  // namespace Corvel::Account
