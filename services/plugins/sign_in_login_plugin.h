// The sign-in plug-in of a provider over its SDK (the engine's sign-in stand-in here): what the
// login process asks of a provider, answered by the SDK. Installed per provider through
// PluginsProvider::SetLoginPlugin.
//
//   provider->SetLoginPlugin(LOGIN_PLATFORM_TYPE::GOOGLE, std::make_shared<SignInLoginPlugin>(googleSdk));
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/sign_in_sdk.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

class SignInLoginPlugin final : public ILoginPlugin {
 public:
  explicit SignInLoginPlugin(std::shared_ptr<eng::sdk::SignInSdk> sdk) : sdk_(std::move(sdk)) {}

  bool IsSupportLogin() override { return sdk_->IsSupported(); }
  bool IsLoggedIn() override { return sdk_->IsLoggedIn(); }
  bool IsInitialized() override { return sdk_->IsInitialized(); }
  eng::task::Task<bool> LoginAsync() override { return sdk_->LoginAsync(); }
  eng::task::Task<void> LogoutAsync() override;
  std::string LoginUserId() override { return sdk_->UserId(); }

  const std::shared_ptr<eng::sdk::SignInSdk>& Sdk() const { return sdk_; }

 private:
  std::shared_ptr<eng::sdk::SignInSdk> sdk_;
};

}  // namespace Corvel::Plugins
