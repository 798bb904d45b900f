// Sign in with Apple through Firebase Authentication's federated provider. Initialising
// starts the shared Firebase start-up and restores the stored user when both auto-login
// flags are on (a restored user counts as signed in; the server checks the id); a login
// signs in with the provider (scopes "email" and "name" as the settings ask) and takes the
// Apple entry of the Firebase user (else the user itself) with its ID token. The task form
// has no time limit until the app has gone to the background and come back: from that first
// return the sign-in has TaskTimeoutMs to finish. Tokens are never logged. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/firebase_auth_sdk.h"
#include "services/plugins/base_plugin.h"
#include "services/plugins/plugin_settings.h"

namespace Plugins {
namespace Impl {

class AppleSignInImpl final : public LoginPluginImpl {
 public:
  static constexpr const char* ProviderId = "apple.com";

  bool IsSupported() override { return true; }
  // Firebase Authentication is at hand (after a successful Firebase start-up).
  bool IsInitialized() override { return Auth() != nullptr; }
  bool IsSupportLogin() override;

  static std::vector<std::string> GetLoginScopes();
  static eng::sdk::FederatedOAuthProviderData CreateProvider();
  // The result's Firebase user seen through its Apple entry; none without a user.
  static std::optional<eng::sdk::FirebaseUserInfo> GetUser(
      const std::shared_ptr<eng::sdk::FirebaseUser>& user);
  static std::shared_ptr<Plugins::LoginUser> CreateLoginUser(const eng::sdk::SignInResult* result,
                                                             const std::string& token);
  ResultPtr HandleFirInitializeResult(const ResultPtr& result);
  void AutoLogin();
  ResultPtr Logout_Internal();

  // The class-wide Firebase Authentication instance; null until set.
  static eng::sdk::FirebaseAuth*& Auth();

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string) override {
    return eng::task::FromResult(MakeResult(ResultCode::Success));
  }

  std::shared_ptr<Plugins::LoginUser> GetLoginUser() override {
    return ClassWideLoginUser<AppleSignInImpl>();
  }
  void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) override {
    ClassWideLoginUser<AppleSignInImpl>() = std::move(user);
  }
  std::string LocalLoginUserKey() override { return "AppleSignIn.Login"; }
  bool IsPlatformLoggedIn() override { return GetLoginUser() != nullptr; }
  bool SupportLoginWithLocalData() override;

  void LoginImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LoginAsyncImpl() override;
  eng::task::Task<void> LoginCoroutineImpl(ResultCallback callback) override;
  void LogoutImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LogoutAsyncImpl() override {
    return eng::task::FromResult(Logout_Internal());
  }
  eng::task::Task<void> LogoutCoroutineImpl(ResultCallback callback) override;

 private:
  static const AppleSignInSettings& Settings();
  // The result when the ID token came, the failure otherwise; the user is set either way.
  static eng::task::Task<ResultPtr> CreateLoginResult(eng::sdk::SignInResult result);
  static eng::task::Task<ResultPtr> SignInAwaited(
      std::shared_ptr<eng::sdk::AuthTask<eng::sdk::SignInResult>> signIn);
  static eng::task::Task<void> LoginThen(
      std::shared_ptr<eng::sdk::AuthTask<eng::sdk::SignInResult>> signIn, ResultCallback callback);
};

}  // namespace Impl

class AppleSignInPlugin final : public BaseLoginPlugin {
 public:
  AppleSignInPlugin() { SetImpl(std::make_shared<Impl::AppleSignInImpl>()); }
};

}  // namespace Plugins
