#include "services/plugins/sign_in_login_plugin.h"

namespace Corvel::Plugins {

namespace sign_in_login_plugin {

// The SDK is held until its sign-out has answered; the answer itself is not looked at.
eng::task::Task<void> SignOut(std::shared_ptr<eng::sdk::SignInSdk> sdk) { co_await sdk->LogoutAsync(); }

}  // namespace sign_in_login_plugin

eng::task::Task<void> SignInLoginPlugin::LogoutAsync() { return sign_in_login_plugin::SignOut(sdk_); }

}  // namespace Corvel::Plugins
