// The sign-in process's answers about which login platforms this device offers: a provider
// (Apple, Google, Facebook) when its sign-in plug-in supports sign-in here, phone and e-mail
// always, and in every case only when the login settings switch the platform on. A guest is
// never a login platform.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/login/process/manage_account.h"
#include "account/login/process/settings_login.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"

namespace Corvel::Account {

// The provider sign-in layer: the plug-ins of the three providers.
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
};

class Process_Login {
 public:
  using SettingsSource = std::function<std::shared_ptr<Settings_Login>()>;

  // The shared process, reading the login settings asset.
  static Process_Login& Instance();
  // source gives the login settings (Settings_Login::Instance() unless given).
  explicit Process_Login(SettingsSource source = {});

  bool IsSupportedPlatform(Shared::LOGIN_PLATFORM_TYPE type) const { return Login_Platform::IsSupportLoginPlatform(type); }
  bool IsSupportedLogin_PlatformType(Shared::LOGIN_PLATFORM_TYPE type) const;

  // The start-up sign-in: again with the last login when the device holds a session, else
  // the welcome-back query (which may open the welcome screen when openBack_Welcome). It
  // ends once the sign-in has been started; IsLoginComplete tells when it has succeeded.
  eng::task::Task<void> Login(bool openBack_Welcome);
  bool IsLoginComplete() const { return _manageAccount->IsSignInComplete(); }
  // Brings the account's accepted terms-of-use and privacy-policy versions and the stored
  // policy texts up to date, accepting newer versions with the server.
  eng::task::Task<void> TermsOfAgreeProcess();
  // Signs out (from the sign-in providers as well when withPlatform).
  void Logout(bool withPlatform);
  ManageAccount& Account() { return *_manageAccount; }

 private:
  static eng::task::Task<void> RunLogin(std::shared_ptr<ManageAccount> manage, bool openBack_Welcome);
  SettingsSource source_;
  std::shared_ptr<ManageAccount> _manageAccount = std::make_shared<ManageAccount>();
};

// Fills the client data model's login-platform port with the shared process's answer.
void RegisterClientDataPorts();

}  // namespace Corvel::Account
