// Facebook over the Facebook SDK: sign-in with the read or publish permissions of the
// settings (an empty list asks for the SDK's defaults), the session found at start (or the
// stored user when both auto-login flags are on), app events once the SDK is initialised,
// and app links (direct and deferred). A logout answers Success even when the SDK's log out
// threw (the local user is cleared all the same). No time limit is put on a sign-in (the
// SDK ends its screens with a cancel). Main thread only.
//
//   auto facebook = std::make_shared<Plugins::FacebookPlugin>([](bool shown) { ... });
//   co_await facebook->InitializeAsync();
//   ResultPtr r = co_await facebook->LoginAsync(FacebookPermissionType::Read);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/facebook_sdk.h"
#include "services/plugins/base_plugin.h"
#include "services/plugins/plugin_settings.h"

namespace Plugins {

enum class FacebookPermissionType { Read = 0, Publish = 1 };

namespace Impl {

class FacebookImpl final : public LoginPluginImpl, public IAppEventPlugin, public IDeepLinkPlugin {
 public:
  explicit FacebookImpl(std::function<void(bool)> hideGameCallback = {})
      : hideGameCallback_(std::move(hideGameCallback)) {}

  const std::function<void(bool)>& HideGameCallback() const { return hideGameCallback_; }
  void SetPermissionType(FacebookPermissionType type) { permissionType_ = type; }

  bool IsSupported() override { return true; }
  bool IsInitialized() override { return eng::sdk::FacebookSdk::Shared().IsInitialized(); }
  bool IsSupportLogin() override;

  void AddEvent(const std::string& eventName, const EventParameters* parameters) override;
  void GetDirectDeepLink(DeepLinkCallback callback) override;
  eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() override;
  eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback callback) override;
  void GetDeferredDeepLink(DeepLinkCallback callback) override;
  eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() override;
  eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) override;
  void ResetData() override {}

  void AutoLogin();
  ResultPtr Logout_Internal();
  // The user of the SDK's objects; none when all three are missing.
  static std::shared_ptr<Plugins::LoginUser> CreateLoginUser(
      std::shared_ptr<const eng::sdk::FacebookAccessToken> access,
      std::shared_ptr<const eng::sdk::FacebookAuthenticationToken> auth,
      std::shared_ptr<const eng::sdk::FacebookProfile> profile);
  static ResultPtr HandleLoginResult(std::shared_ptr<const eng::sdk::FacebookLoginResult> result);
  static DeepLinkResultPtr HandleDeeplinkResult(
      std::shared_ptr<const eng::sdk::FacebookAppLinkResult> result);

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;

  std::shared_ptr<Plugins::LoginUser> GetLoginUser() override {
    return ClassWideLoginUser<FacebookImpl>();
  }
  void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) override {
    ClassWideLoginUser<FacebookImpl>() = std::move(user);
  }
  std::string LocalLoginUserKey() override { return "Facebook.Login"; }
  bool IsPlatformLoggedIn() override { return eng::sdk::FacebookSdk::Shared().IsLoggedIn(); }
  bool SupportLoginWithLocalData() override;

  void LoginImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LoginAsyncImpl() override;
  eng::task::Task<void> LoginCoroutineImpl(ResultCallback callback) override;
  void LogoutImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LogoutAsyncImpl() override;
  eng::task::Task<void> LogoutCoroutineImpl(ResultCallback callback) override;

 private:
  static const FacebookSettings& Settings();
  void AppLink(bool direct, DeepLinkCallback callback);

  std::function<void(bool)> hideGameCallback_;
  FacebookPermissionType permissionType_ = FacebookPermissionType::Read;
};

}  // namespace Impl

class FacebookPlugin final : public BaseLoginPlugin,
                             public IAppEventPlugin,
                             public IDeepLinkPlugin {
 public:
  FacebookPlugin() : FacebookPlugin(nullptr) {}
  explicit FacebookPlugin(std::function<void(bool)> hideGameCallback) {
    SetImpl(std::make_shared<Impl::FacebookImpl>(std::move(hideGameCallback)));
    SetPermissionType(FacebookPermissionType::Read);
  }

  void SetPermissionType(FacebookPermissionType type) { Facebook()->SetPermissionType(type); }
  void Login(FacebookPermissionType type, ResultCallback callback) {
    SetPermissionType(type);
    BaseLoginPlugin::Login(std::move(callback));
  }
  eng::task::Task<ResultPtr> LoginAsync(FacebookPermissionType type) {
    SetPermissionType(type);
    return BaseLoginPlugin::LoginAsync();
  }
  eng::task::Task<void> LoginCoroutine(FacebookPermissionType type, ResultCallback callback) {
    SetPermissionType(type);
    return BaseLoginPlugin::LoginCoroutine(std::move(callback));
  }
  using BaseLoginPlugin::Login;
  using BaseLoginPlugin::LoginAsync;
  using BaseLoginPlugin::LoginCoroutine;

  void AddEvent(const std::string& eventName, const EventParameters* parameters) override {
    Facebook()->AddEvent(eventName, parameters);
  }
  void GetDirectDeepLink(DeepLinkCallback callback) override {
    Facebook()->GetDirectDeepLink(std::move(callback));
  }
  eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() override {
    return Facebook()->GetDirectDeepLinkAsync();
  }
  eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback callback) override {
    return Facebook()->GetDirectDeepLinkCoroutine(std::move(callback));
  }
  void GetDeferredDeepLink(DeepLinkCallback callback) override {
    Facebook()->GetDeferredDeepLink(std::move(callback));
  }
  eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() override {
    return Facebook()->GetDeferredDeepLinkAsync();
  }
  eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) override {
    return Facebook()->GetDeferredDeepLinkCoroutine(std::move(callback));
  }
  void ResetData() override { Facebook()->ResetData(); }

 private:
  // Held for the call: a caller may drop the facade from inside an answer.
  std::shared_ptr<Impl::FacebookImpl> Facebook() {
    return std::static_pointer_cast<Impl::FacebookImpl>(Keep());
  }
};

}  // namespace Plugins
