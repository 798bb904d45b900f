// The platform game-service sign-ins (Play Games, Game Center). Neither is supported on this
// platform: through the sign-in interface every initialise, sign-in and sign-out answers
// NotSupported before the implementation is reached, CommandAsync answers Success (from a
// worker), and no user is ever held or stored. Called directly, Play Games' own
// initialisation answers NotSupported and its sign-out Success; Game Center's the reverse.
// Main thread only.
#pragma once

#include <string>

#include "services/plugins/base_plugin.h"
#include "services/plugins/plugin_settings.h"

namespace Plugins {

enum class GooglePlayGamesSignInType { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

namespace Impl {

// What both game services share; Game Center and Play Games differ in their two answers.
class GameServiceImpl : public LoginPluginImpl {
 public:
  bool IsSupported() override { return false; }
  bool IsInitialized() override { return false; }

  virtual ResultPtr Initialize_Internal() = 0;
  virtual ResultPtr Logout_Internal() = 0;

 protected:
  bool IsPlatformLoggedIn() override { return false; }
  void LoginImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LoginAsyncImpl() override;
  eng::task::Task<void> LoginCoroutineImpl(ResultCallback callback) override;
  void LogoutImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> LogoutAsyncImpl() override;
  eng::task::Task<void> LogoutCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;
};

class GooglePlayGamesImpl final : public GameServiceImpl {
 public:
  ResultPtr Initialize_Internal() override { return MakeResult(ResultCode::NotSupported); }
  ResultPtr Logout_Internal() override { return MakeResult(ResultCode::Success); }
  eng::task::Task<void> AutoLogin() { return eng::task::CompletedTask(); }

  // The implementation's own initialisation (what the guard would reach).
  void Initialize_Direct(ResultCallback callback) { InitializeImpl(std::move(callback)); }
  eng::task::Task<ResultPtr> InitializeAsync_Direct() { return InitializeAsyncImpl(); }
  eng::task::Task<ResultPtr> LogoutAsync_Direct() { return LogoutAsyncImpl(); }

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  std::shared_ptr<Plugins::LoginUser> GetLoginUser() override {
    return ClassWideLoginUser<GooglePlayGamesImpl>();
  }
  void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) override {
    ClassWideLoginUser<GooglePlayGamesImpl>() = std::move(user);
  }
  std::string LocalLoginUserKey() override { return "GooglePlayGames.Login"; }
  bool SupportLoginWithLocalData() override;
};

class AppleGameCenterImpl final : public GameServiceImpl {
 public:
  ResultPtr Initialize_Internal() override { return MakeResult(ResultCode::Success); }
  ResultPtr Logout_Internal() override { return MakeResult(ResultCode::NotSupported); }
  void AutoLogin() {}

  void Initialize_Direct(ResultCallback callback) { InitializeImpl(std::move(callback)); }
  eng::task::Task<ResultPtr> InitializeAsync_Direct() { return InitializeAsyncImpl(); }
  eng::task::Task<ResultPtr> LogoutAsync_Direct() { return LogoutAsyncImpl(); }

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  std::shared_ptr<Plugins::LoginUser> GetLoginUser() override {
    return ClassWideLoginUser<AppleGameCenterImpl>();
  }
  void SetLoginUser(std::shared_ptr<Plugins::LoginUser> user) override {
    ClassWideLoginUser<AppleGameCenterImpl>() = std::move(user);
  }
  std::string LocalLoginUserKey() override { return "AppleGameCenter.Login"; }
  bool SupportLoginWithLocalData() override;
};

}  // namespace Impl

class GooglePlayGamesPlugin final : public BaseLoginPlugin {
 public:
  GooglePlayGamesPlugin() { SetImpl(std::make_shared<Impl::GooglePlayGamesImpl>()); }
};

class AppleGameCenterPlugin final : public BaseLoginPlugin {
 public:
  AppleGameCenterPlugin() { SetImpl(std::make_shared<Impl::AppleGameCenterImpl>()); }
};

}  // namespace Plugins
