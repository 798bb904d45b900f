// The attribution plug-in. The attribution service is not supported on this platform: the
// implementation never reaches an SDK and every operation answers at once, locally, with
// NotSupported or an empty value (IsOrganic true); an event is only logged as
// "# Appsflyer AddEvent Failed: NotSupported". CommandAsync and the task forms of the deep
// links answer from a worker. Main thread only.
#pragma once

#include <map>
#include <string>

#include "services/plugins/app_open_attribution.h"
#include "services/plugins/base_plugin.h"

namespace Plugins {
namespace Impl {

class AppsflyerImpl final : public PluginImpl,
                            public IAppEventPlugin,
                            public IDeepLinkPlugin,
                            public IDeviceInfoPlugin {
 public:
  bool IsSupported() override { return false; }
  bool IsInitialized() override { return Initialized(); }

  void AddEvent(const std::string& eventName, const EventParameters* parameters) override;

  void GetDirectDeepLink(DeepLinkCallback callback) override;
  eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() override;
  eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback callback) override;
  void GetDeferredDeepLink(DeepLinkCallback callback) override;
  eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() override;
  eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) override;
  void ResetData() override {}

  bool IsOrganic() override { return true; }
  std::string GetDeviceID() override { return {}; }
  std::string GetAdgroupID() override { return {}; }
  std::string GetCampaign() override { return {}; }
  std::string GetMediaSource() override { return {}; }

  void SetAppInviteOneLink() {}
  void GenerateUserInviteLink(const std::string&, const std::map<std::string, std::string>&) {}
  void AddListner(Corvel::Plugins::IAppsFlyerAppOpenAttribution*) {}
  void RemoveListner(Corvel::Plugins::IAppsFlyerAppOpenAttribution*) {}

  ResultPtr Initialize_Internal() { return MakeResult(ResultCode::NotSupported); }
  // NotSupported, NotInitialized or Success, in that order of checks; no link data.
  DeepLinkResultPtr GetDirectDeepLink_Internal() { return DeepLinkAnswer(); }
  DeepLinkResultPtr GetDeferredDeepLink_Internal() { return DeepLinkAnswer(); }

  // The class-wide initialised flag (nothing sets it on this platform).
  static bool& Initialized();

 protected:
  void InitializeImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override {
    return eng::task::FromResult(Initialize_Internal());
  }
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;

 private:
  ResultCode Reason();
  DeepLinkResultPtr DeepLinkAnswer();
};

}  // namespace Impl

// Not final: a build with a supported attribution service (and tests) put their link
// generation in a derived facade.
class AppsflyerPlugin : public BasePlugin,
                        public IAppEventPlugin,
                        public IDeepLinkPlugin,
                        public IDeviceInfoPlugin {
 public:
  AppsflyerPlugin() { SetImpl(std::make_shared<Impl::AppsflyerImpl>()); }

  void AddEvent(const std::string& eventName, const EventParameters* parameters) override {
    Attribution()->AddEvent(eventName, parameters);
  }
  void GetDirectDeepLink(DeepLinkCallback callback) override {
    Attribution()->GetDirectDeepLink(std::move(callback));
  }
  eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() override {
    return Attribution()->GetDirectDeepLinkAsync();
  }
  eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback callback) override {
    return Attribution()->GetDirectDeepLinkCoroutine(std::move(callback));
  }
  void GetDeferredDeepLink(DeepLinkCallback callback) override {
    Attribution()->GetDeferredDeepLink(std::move(callback));
  }
  eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() override {
    return Attribution()->GetDeferredDeepLinkAsync();
  }
  eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) override {
    return Attribution()->GetDeferredDeepLinkCoroutine(std::move(callback));
  }
  void ResetData() override { Attribution()->ResetData(); }
  bool IsOrganic() override { return Attribution()->IsOrganic(); }
  std::string GetDeviceID() override { return Attribution()->GetDeviceID(); }
  std::string GetAdgroupID() override { return Attribution()->GetAdgroupID(); }
  std::string GetCampaign() override { return Attribution()->GetCampaign(); }
  std::string GetMediaSource() override { return Attribution()->GetMediaSource(); }

  // Answered here, never by the implementation.
  void SetAppInviteOneLink() {}
  virtual void GenerateUserInviteLink(const std::string&,
                                      const std::map<std::string, std::string>&) {}
  virtual std::string GetInviteLink(const std::string&) { return {}; }
  void AddListner(Corvel::Plugins::IAppsFlyerAppOpenAttribution*) {}
  void RemoveListner(Corvel::Plugins::IAppsFlyerAppOpenAttribution*) {}
  std::string GetLastData_Conversion() { return {}; }
  std::string GetLastAppOpenAttribution() { return {}; }

 private:
  // Held for the call: a caller may drop the facade from inside an answer.
  std::shared_ptr<Impl::AppsflyerImpl> Attribution() {
    return std::static_pointer_cast<Impl::AppsflyerImpl>(Keep());
  }
};

}  // namespace Plugins
