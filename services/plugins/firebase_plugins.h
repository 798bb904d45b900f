// The Firebase plug-ins. FirebasePluginImpl is the shared Firebase start-up: one dependency
// check of the SDK per process, one initialisation state every Firebase plug-in object reads
// (None, Processing, then Success or Failed, which are final). The analytics, crash-report
// and push-message plug-ins are not supported on this platform: their guards answer
// NotSupported, events and crash keys are dropped, the push token stays "".
//
// The SDK answers its check on a thread of its own; the answer is brought to the frame
// thread before the state changes or a callback runs. A check slower than 10000 ms, or
// one that throws, leaves the state Failed, so no later request waits; a check that ends
// after the time-out is logged and ignored.
//
//   ResultPtr r = co_await FirebasePluginImpl().InitializeAsync();   // null while another runs
//
// Main thread only.
#pragma once

#include <string>

#include "engine/sdk/firebase_sdk.h"
#include "foundation/core/util.h"
#include "services/plugins/base_plugin.h"

namespace Plugins {
namespace Impl {

enum class InitState { None = 0, Processing = 1, Success = 2, Failed = 3 };
std::string ToString(InitState state);

class FirebasePluginImpl : public PluginImpl {
 public:
  static constexpr int kCheckTimeoutMs = 10000;

  bool IsSupported() override { return true; }
  bool IsInitialized() override { return CurrentInitState() == InitState::Success; }

  // The process-wide state (tests start each with None).
  static InitState& CurrentInitState();
  // Verbose when the plug-in settings are in debug mode, else errors only.
  static void SetDebugLevel();
  // Available: Success; otherwise Failed with the status as payload.
  static ResultPtr HandleInitializeResult(eng::sdk::DependencyStatus status);

 protected:
  // Starts the routine form on the plug-in host object.
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override { return SharedInitializeAsync(); }
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;

  static eng::task::Task<ResultPtr> SharedInitializeAsync();
  // The routine form (no time-out): by the state, answers at once, waits for another
  // plug-in's check to end, or starts the check and ends (the answer follows later).
  eng::task::Task<void> SharedInitializeCoroutine(ResultCallback callback);

 private:
  static void StartCheck(ResultCallback callback);
};

class FirebaseAnalyticsImpl final : public FirebasePluginImpl, public IAppEventPlugin {
 public:
  bool IsSupported() override { return false; }
  void AddEvent(const std::string&, const EventParameters*) override {}
};

class FirebaseCrashlyticsImpl final : public FirebasePluginImpl, public ICrashReportPlugin {
 public:
  bool IsSupported() override { return false; }
  bool SetCustomKey(const std::string&, const std::string&) override { return true; }
  void Log(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void LogException(const std::exception&) override {}
};

class FirebaseMessagingImpl final : public FirebasePluginImpl, public INotificatinPlugin {
 public:
  static constexpr const char* kPushPreference = "sz_firebase_msg_push";

  bool IsSupported() override { return false; }
  std::string Token() override { return LastToken(); }
  // The stored push preference; true when never stored.
  bool IsEnabled() override;
  // Writes nothing.
  void SetEnable(bool) override {}
  // "{base}_live_{suffix}" (Live), "{base}_qa_{suffix}" (QA), "{base}_dev_{suffix}"
  // otherwise; the sub-suffix in place of the suffix when asked.
  std::string GetTopic(bool subSuffix) const {
    return GetTopic(subSuffix, ::Util::Runtime::Util::GetEnumBuildType());
  }
  std::string GetTopic(bool subSuffix, ::Util::Runtime::Util::eBuildType buildType) const;
  eng::task::Task<void> GetTokenAsync() { return eng::task::CompletedTask(); }

  static std::string& LastToken();

 protected:
  // Three texts: the topic's base, suffix and sub-suffix; then logs the registration.
  void RegisterImpl(PluginArgs args) override;
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  // "GetTokenAsync" asks for the token; every command answers Success at once.
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;

 private:
  std::string topicBase_, topicSuffix_, topicSubSuffix_;
};

}  // namespace Impl

class FirebaseAnalyticsPlugin final : public BasePlugin, public IAppEventPlugin {
 public:
  FirebaseAnalyticsPlugin() { SetImpl(std::make_shared<Impl::FirebaseAnalyticsImpl>()); }
  void AddEvent(const std::string& eventName, const EventParameters* parameters) override {
    As<IAppEventPlugin>(Keep()).AddEvent(eventName, parameters);
  }
};

class FirebaseCrashlyticsPlugin final : public BasePlugin, public ICrashReportPlugin {
 public:
  FirebaseCrashlyticsPlugin() { SetImpl(std::make_shared<Impl::FirebaseCrashlyticsImpl>()); }
  bool SetCustomKey(const std::string& key, const std::string& value) override {
    return As<ICrashReportPlugin>(Keep()).SetCustomKey(key, value);
  }
  void Log(const std::string& message) override { As<ICrashReportPlugin>(Keep()).Log(message); }
  void SetUserId(const std::string& identifier) override {
    As<ICrashReportPlugin>(Keep()).SetUserId(identifier);
  }
  void LogException(const std::exception& failure) override {
    As<ICrashReportPlugin>(Keep()).LogException(failure);
  }
};

class FirebaseMessagingPlugin final : public BasePlugin, public INotificatinPlugin {
 public:
  FirebaseMessagingPlugin() { SetImpl(std::make_shared<Impl::FirebaseMessagingImpl>()); }
  std::string Token() override { return As<INotificatinPlugin>(Keep()).Token(); }
  bool IsEnabled() override { return As<INotificatinPlugin>(Keep()).IsEnabled(); }
  void SetEnable(bool enable) override { As<INotificatinPlugin>(Keep()).SetEnable(enable); }
  std::string GetTopic(bool subSuffix) {
    return As<Impl::FirebaseMessagingImpl>(Keep()).GetTopic(subSuffix);
  }
};

}  // namespace Plugins
