// Google sign-in over the Google Sign-In SDK. Initialising configures the SDK from the
// plug-in settings and, with SupportAutoLogin, tries a silent sign-in, falling back to the
// locally stored user when SupportAutoLoginWithLocalData is on too (a restored user counts
// as signed in; the server checks the id). A login runs the SDK's interactive sign-in; the
// user's ID token becomes accessToken and its server auth code authToken, neither is ever
// logged. The SDK answers on a thread of its own: every answer is brought to the frame
// thread before the user is set or a callback runs. No time limit is put on a sign-in (the
// SDK ends its chooser with a cancel). Main thread only.
//
//   auto google = std::make_shared<Plugins::GoogleSignInPlugin>();
//   co_await google->InitializeAsync();
//   ResultPtr r = co_await google->LoginAsync();   // Success, Cancelled or PluginError
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/google_sign_in_sdk.h"
#include "services/plugins/base_plugin.h"
#include "services/plugins/plugin_settings.h"

namespace Plugins {
namespace Impl {

class GoogleSignInImpl final : public LoginPluginImpl {
 public:
  bool IsSupported() override { return true; }
  // The SDK holds a sign-in configuration.
  bool IsInitialized() override;
  bool IsSupportLogin() override;

  ResultPtr Initialize_Internal();
  // The silent sign-in at start-up; never fails.
  eng::task::Task<void> AutoLogin();
  void HandleAutoLoginFailed();
  ResultPtr Logout_Internal();
  static std::shared_ptr<Plugins::LoginUser> CreateLoginUser(
      std::shared_ptr<const eng::sdk::GoogleSignInUser> user);

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;

  std::shared_ptr<Plugins::LoginUser> GetLoginUser() override {
    return ClassWideLoginUser<GoogleSignInImpl>();
  }
  void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) override {
    ClassWideLoginUser<GoogleSignInImpl>() = std::move(user);
  }
  std::string LocalLoginUserKey() override { return "GoogleSignIn.Login"; }
  bool IsPlatformLoggedIn() override { return GetLoginUser() != nullptr; }
  bool SupportLoginWithLocalData() override;

  void LoginImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LoginAsyncImpl() override;
  eng::task::Task<void> LoginCoroutineImpl(ResultCallback callback) override;
  void LogoutImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LogoutAsyncImpl() override;
  eng::task::Task<void> LogoutCoroutineImpl(ResultCallback callback) override;

 private:
  static const GoogleSignInSettings& Settings();
  eng::task::Task<ResultPtr> InitializeThenAutoLogin();
  // The login answer for a finished SDK task, setting the user when it completed.
  ResultPtr AnswerFor(const eng::sdk::GoogleSignInTask& task, bool logged);
};

}  // namespace Impl

class GoogleSignInPlugin final : public BaseLoginPlugin {
 public:
  GoogleSignInPlugin() { SetImpl(std::make_shared<Impl::GoogleSignInImpl>()); }
};

}  // namespace Plugins
