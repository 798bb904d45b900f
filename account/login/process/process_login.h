// The sign-in process's answers about which login platforms this device offers: a provider
// (Apple, Google, Facebook) when its sign-in plug-in supports sign-in here, phone and e-mail
// always, and in every case only when the login settings switch the platform on. A guest is
// never a login platform.
#pragma once

#include <functional>
#include <memory>

#include "account/login/process/settings_login.h"
#include "net/protocol/account_records.h"

namespace Corvel::Account {

// The provider sign-in layer: the plug-ins of the three providers.
class Login_Platform {
 public:
  // A provider whose plug-in supports sign-in here; false for every other platform and for a
  // provider without a plug-in.
  static bool IsSupportLoginPlatform(Shared::LOGIN_PLATFORM_TYPE type);
  static bool IsLoggedIn(Shared::LOGIN_PLATFORM_TYPE type);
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

 private:
  SettingsSource source_;
};

// Fills the client data model's login-platform port with the shared process's answer.
void RegisterClientDataPorts();

}  // namespace Corvel::Account
