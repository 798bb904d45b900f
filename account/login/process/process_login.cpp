#include "account/login/process/process_login.h"

#include "data/client/client_ports.h"
#include "engine/runtime/static_reset.h"
#include "services/plugins_provider.h"

namespace Corvel::Account {

using Shared::LOGIN_PLATFORM_TYPE;

namespace process_login {

std::shared_ptr<Plugins::ILoginPlugin> PluginOf(LOGIN_PLATFORM_TYPE type) {
  if (!Plugins::PluginsProvider::IsValidInstance()) return nullptr;
  return Plugins::PluginsProvider::Instance()->GetLoginPlugin(type);
}

std::unique_ptr<Process_Login>& Shared() {
  static std::unique_ptr<Process_Login> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  return instance;
}

class LoginPlatformSupportPort final : public Data::ILoginPlatformSupport {
 public:
  bool IsSupportedLogin_PlatformType(LOGIN_PLATFORM_TYPE platform) override {
    return Process_Login::Instance().IsSupportedLogin_PlatformType(platform);
  }
};

}  // namespace process_login

bool Login_Platform::IsSupportLoginPlatform(LOGIN_PLATFORM_TYPE type) {
  const auto plugin = process_login::PluginOf(type);
  return plugin && plugin->IsSupportLogin();
}

bool Login_Platform::IsLoggedIn(LOGIN_PLATFORM_TYPE type) {
  const auto plugin = process_login::PluginOf(type);
  return plugin && plugin->IsLoggedIn();
}

Process_Login& Process_Login::Instance() {
  auto& instance = process_login::Shared();
  if (!instance) instance = std::make_unique<Process_Login>();
  return *instance;
}

Process_Login::Process_Login(SettingsSource source) : source_(std::move(source)) {
  if (!source_) source_ = [] { return Settings_Login::Instance(); };
}

bool Process_Login::IsSupportedLogin_PlatformType(LOGIN_PLATFORM_TYPE type) const {
  bool offered = false;
  switch (type) {
    case LOGIN_PLATFORM_TYPE::PHONE:
    case LOGIN_PLATFORM_TYPE::EMAIL:
      offered = true;
      break;
    case LOGIN_PLATFORM_TYPE::APPLE:
    case LOGIN_PLATFORM_TYPE::GOOGLE:
    case LOGIN_PLATFORM_TYPE::FACEBOOK:
      offered = IsSupportedPlatform(type);
      break;
    default:
      return false;
  }
  if (!offered) return false;
  const std::shared_ptr<Settings_Login> settings = source_();
  return settings && settings->IsSupported(type);
}

void RegisterClientDataPorts() {
  Data::ClientPorts::SetLoginPlatformSupport(std::make_shared<process_login::LoginPlatformSupportPort>());
}

}  // namespace Corvel::Account
