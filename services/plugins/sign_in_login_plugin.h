// The sign-in plug-in of a provider over the engine's generic sign-in stand-in: what the
// login process asks of a provider, answered by that SDK with no guard of its own (a
// headless run and the account flows' tests install it per provider through
// PluginsProvider::SetLoginPlugin). Login answers Success or Failed; the user is the SDK's
// current user id.
//
//   provider->SetLoginPlugin(LOGIN_PLATFORM_TYPE::GOOGLE,
//   std::make_shared<SignInLoginPlugin>(googleSdk));
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/sign_in_sdk.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

class SignInLoginPlugin final : public ILoginPlugin {
 public:
  explicit SignInLoginPlugin(std::shared_ptr<eng::sdk::SignInSdk> sdk) : sdk_(std::move(sdk)) {}

  bool IsSupported() override { return sdk_->IsSupported(); }
  bool IsInitialized() override { return sdk_->IsInitialized(); }
  void Initialize(::Plugins::ResultCallback callback) override;
  eng::task::Task<::Plugins::ResultPtr> InitializeAsync() override;
  eng::task::Task<void> InitializeCoroutine(::Plugins::ResultCallback callback) override;
  void Register(::Plugins::PluginArgs) override {}
  eng::task::Task<::Plugins::ResultPtr> CommandAsync(std::string command) override;

  bool IsSupportLogin() override { return sdk_->IsSupported(); }
  bool IsLoggedIn() override { return sdk_->IsLoggedIn(); }
  std::shared_ptr<::Plugins::ILoginUser> LoginUser() override;
  void Login(::Plugins::ResultCallback callback) override;
  eng::task::Task<::Plugins::ResultPtr> LoginAsync() override;
  eng::task::Task<void> LoginCoroutine(::Plugins::ResultCallback callback) override;
  void Logout(::Plugins::ResultCallback callback) override;
  eng::task::Task<::Plugins::ResultPtr> LogoutAsync() override;
  eng::task::Task<void> LogoutCoroutine(::Plugins::ResultCallback callback) override;
  void Update() override {}

  const std::shared_ptr<eng::sdk::SignInSdk>& Sdk() const { return sdk_; }

 private:
  std::shared_ptr<eng::sdk::SignInSdk> sdk_;
};

}  // namespace Corvel::Plugins
