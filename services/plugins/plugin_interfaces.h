// What the application asks of a platform plug-in. Every operation comes in up to three
// forms with the same meaning: a callback form (the callback is called once with the
// result; an empty callback silences the answer), a task form (completes with the result)
// and a routine form (a coroutine the caller runs on the frame loop, which waits while the
// SDK works and calls the callback before it ends; it is complete on return when it needs
// no wait). Failures come back as a ResultCode, not as exceptions; a plug-in unsupported on
// this platform answers NotSupported before any SDK is reached.
//
//   ResultPtr init = co_await plugin->InitializeAsync();
//   co_await plugin->LoginCoroutine([](const ResultPtr& r) { ... });
//
// Main thread only.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "services/plugins/plugin_result.h"

namespace Plugins {

using ResultCallback = std::function<void(const ResultPtr&)>;
using DeepLinkCallback = std::function<void(const DeepLinkResultPtr&)>;
using PluginArgs = std::vector<std::any>;
using EventParameters = std::map<std::string, std::any>;

class IPlugin {
 public:
  virtual ~IPlugin() = default;
  virtual bool IsSupported() = 0;
  virtual bool IsInitialized() = 0;
  virtual void Initialize(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> InitializeAsync() = 0;
  virtual eng::task::Task<void> InitializeCoroutine(ResultCallback callback) = 0;
  virtual void Register(PluginArgs args) = 0;
  virtual eng::task::Task<ResultPtr> CommandAsync(std::string command) = 0;
};

// A provider's sign-in plug-in (Apple, Google, Facebook, the game services) as the sign-in
// layer asks it: callers await LoginAsync and, on success, read LoginUser's user id.
class ILoginPlugin : public virtual IPlugin {
 public:
  // Whether sign-in with this provider works on this device.
  virtual bool IsSupportLogin() = 0;
  // The SDK holds a session or a user is held.
  virtual bool IsLoggedIn() = 0;
  // The current user; null while signed out (or when only the SDK holds the session).
  virtual std::shared_ptr<ILoginUser> LoginUser() = 0;
  virtual void Login(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> LoginAsync() = 0;
  virtual eng::task::Task<void> LoginCoroutine(ResultCallback callback) = 0;
  virtual void Logout(ResultCallback callback) = 0;
  virtual eng::task::Task<ResultPtr> LogoutAsync() = 0;
  virtual eng::task::Task<void> LogoutCoroutine(ResultCallback callback) = 0;
  virtual void Update() = 0;

  // The signed-in user's id; "" without a user.
  std::string LoginUserId() {
    const auto user = LoginUser();
    return user ? user->UserId() : std::string();
  }
};

class IAppEventPlugin : public virtual IPlugin {
 public:
  virtual void AddEvent(const std::string& eventName, const EventParameters* parameters) = 0;
};

class ICrashReportPlugin {
 public:
  virtual ~ICrashReportPlugin() = default;
  virtual bool SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void SetUserId(const std::string& identifier) = 0;
  virtual void LogException(const std::exception& failure) = 0;
};

class IDeepLinkPlugin : public virtual IPlugin {
 public:
  virtual void GetDirectDeepLink(DeepLinkCallback callback) = 0;
  virtual eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() = 0;
  virtual eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback callback) = 0;
  virtual void GetDeferredDeepLink(DeepLinkCallback callback) = 0;
  virtual eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() = 0;
  virtual eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) = 0;
  virtual void ResetData() = 0;
};

class IDeviceInfoPlugin : public virtual IPlugin {
 public:
  virtual bool IsOrganic() = 0;
  virtual std::string GetDeviceID() = 0;
  virtual std::string GetAdgroupID() = 0;
  virtual std::string GetCampaign() = 0;
  virtual std::string GetMediaSource() = 0;
};

class INotificatinPlugin : public virtual IPlugin {
 public:
  virtual std::string Token() = 0;
  virtual bool IsEnabled() = 0;
  virtual void SetEnable(bool enable) = 0;
};

class IAdvertisementPlugin : public virtual IPlugin {
 public:
  virtual void LoadRewardedAd(ResultCallback callback) = 0;
  virtual void ShowRewardedAd(ResultCallback callback) = 0;
};

}  // namespace Plugins
