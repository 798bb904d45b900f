// The implementation layer's bases. PluginImpl holds the initialisation guard every plug-in
// shares; LoginPluginImpl adds the sign-in bookkeeping and the local login-user store. A
// derived class talks to its SDK through the *Impl hooks, which the guards reach only when
// the plug-in is supported (and, for sign-in, initialised and in the right state).
//
// The local login-user store keeps one entry per provider under
// "{application id}.Corvel.Plugins.{LocalLoginUserKey}": the JSON text of the user's
// accessToken, userId, email, userName, imageUrl and authToken, in the platform's protected
// store (the tokens never rest in the plain settings). An entry an older build left in the
// plain settings moves to the protected store at the next load, whatever the store switch.
//
// Every task and routine form checks that the plug-in is still alive after each wait: a
// plug-in destroyed while its SDK works completes the caller's task, but touches nothing.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/life_token.h"
#include "engine/runtime/static_reset.h"
#include "services/plugins/plugin_interfaces.h"

namespace Plugins::Impl {

class PluginImpl : public virtual IPlugin {
 public:
  // NotSupported when unsupported, Success when already initialised (no payload), else the
  // implementation's own answer.
  void Initialize(ResultCallback callback) final;
  eng::task::Task<ResultPtr> InitializeAsync() final;
  eng::task::Task<void> InitializeCoroutine(ResultCallback callback) final;
  void Register(PluginArgs args) override { RegisterImpl(std::move(args)); }
  eng::task::Task<ResultPtr> CommandAsync(std::string command) final {
    return CommandAsyncImpl(std::move(command));
  }

  // false and NotSupported when unsupported; false and Success when initialised already;
  // else true and Success.
  bool CanTryInitialize(ResultCode& failedReason);
  // false and NotSupported, false and NotInitialized, else true and Success.
  bool CanUsePlugin(ResultCode& failedReason);

 protected:
  virtual void RegisterImpl(PluginArgs) {}
  virtual void InitializeImpl(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> InitializeAsyncImpl() = 0;
  virtual eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) = 0;

  // Expires when the plug-in is destroyed.
  std::weak_ptr<const void> Alive() const { return life_.Watch(); }

 private:
  bool GuardInitialize(ResultCode& answer);
  rt::LifeToken life_;
};

class LoginPluginImpl : public PluginImpl, public virtual ILoginPlugin {
 public:
  void RegisterImpl(PluginArgs) override {}
  bool IsSupportLogin() override { return IsSupported(); }
  void Update() override {}

  bool IsLoggedIn() final;
  std::shared_ptr<ILoginUser> LoginUser() final { return GetLoginUser(); }

  // Refused: NotSupported, NotInitialized, or Success with the current user as payload when
  // signed in already. Allowed: the implementation's answer, and on success the held user
  // saved (callback form: before the caller's callback; routine form: after it); a failed
  // sign-in holds and saves no user.
  void Login(ResultCallback callback) final;
  eng::task::Task<ResultPtr> LoginAsync() final;
  eng::task::Task<void> LoginCoroutine(ResultCallback callback) final;
  // Refused: NotSupported, NotInitialized, NotLoggedIn. Allowed: the implementation's answer;
  // whatever it says, the user is cleared and the local entry deleted afterwards.
  void Logout(ResultCallback callback) final;
  eng::task::Task<ResultPtr> LogoutAsync() final;
  eng::task::Task<void> LogoutCoroutine(ResultCallback callback) final;

  bool CanTryLogin(ResultCode& failedReason);
  bool CanTryLogout(ResultCode& failedReason);
  bool CanUsePluginWithLogin(ResultCode& failedReason);

  // The stored user when the store is on and the entry holds an object with a userId; any
  // other entry is deleted. Null otherwise.
  std::shared_ptr<Plugins::LoginUser> LoadLocalLoginUser();
  // Store on: writes the user's text when it changed; a failure deletes the entry instead.
  void SaveLocalLoginUser(const std::shared_ptr<Plugins::LoginUser>& loginUser);
  // Store on: deletes the entry.
  void RemoveLocalLoginUser();
  // "{application id}.Corvel.Plugins.{baseKey}".
  static std::string GetLocalLoginUserKey(const std::string& baseKey);
  // The stored text of a user (members in the order above, empty strings for empty fields).
  static std::string ToStoredText(const Plugins::LoginUser& user);

 protected:
  virtual std::shared_ptr<Plugins::LoginUser> GetLoginUser() = 0;
  virtual void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) = 0;
  virtual std::string LocalLoginUserKey() = 0;
  // The SDK itself reports a signed-in user.
  virtual bool IsPlatformLoggedIn() = 0;
  // The local login-user store is on for this provider.
  virtual bool SupportLoginWithLocalData() = 0;
  virtual void LoginImpl(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> LoginAsyncImpl() = 0;
  virtual eng::task::Task<void> LoginCoroutineImpl(ResultCallback callback) = 0;
  virtual void LogoutImpl(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> LogoutAsyncImpl() = 0;
  virtual eng::task::Task<void> LogoutCoroutineImpl(ResultCallback callback) = 0;

 private:
  ResultPtr RefusedLogin(ResultCode reason);
  // True for a successful sign-in; a failed one is left holding no user.
  bool KeepUserOf(const ResultPtr& result);
  void SaveHeldUser();
  void ClearUser();
};

// The current user of one implementation class, shared by every object of that class
// (tests start each with none).
template <class Tag>
std::shared_ptr<Plugins::LoginUser>& ClassWideLoginUser() {
  static std::shared_ptr<Plugins::LoginUser> user;
  static const bool registered = rt::StaticReset::Register([] { user.reset(); });
  (void)registered;
  return user;
}

}  // namespace Plugins::Impl
