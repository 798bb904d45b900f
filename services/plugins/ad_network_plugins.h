// The facade's two advertising plug-ins (AdMob and a rewarded-video network). Neither is
// supported on this platform: the guards answer NotSupported to every initialisation, a load
// or show answers NotSupported before it returns, CommandAsync answers Success (from a
// worker). The rewarded-video network's SDK event handlers log their event and report it to
// the pending request's listener, when one is set. Main thread only.
#pragma once

#include <string>

#include "services/plugins/base_plugin.h"

namespace Plugins {
namespace Impl {

// What both unsupported ad networks share.
class UnsupportedAdNetworkImpl : public PluginImpl {
 public:
  bool IsSupported() override { return false; }
  bool IsInitialized() override { return false; }
  void Initialize_Internal(const ResultCallback& callback) {
    if (callback) callback(MakeResult(ResultCode::NotSupported));
  }

 protected:
  void InitializeImpl(ResultCallback callback) override { Initialize_Internal(callback); }
  eng::task::Task<ResultPtr> InitializeAsyncImpl() override;
  eng::task::Task<void> InitializeCoroutineImpl(ResultCallback callback) override;
  eng::task::Task<ResultPtr> CommandAsyncImpl(std::string command) override;
};

class GoogleAdmobImpl final : public UnsupportedAdNetworkImpl {};

class VideoAdsImpl final : public UnsupportedAdNetworkImpl, public IAdvertisementPlugin {
 public:
  void LoadRewardedAd(ResultCallback callback) override {
    if (callback) callback(MakeResult(ResultCode::NotSupported));
  }
  void ShowRewardedAd(ResultCallback callback) override {
    if (callback) callback(MakeResult(ResultCode::NotSupported));
  }
  void CreateHelperObject() {}

  // The SDK's events: "#VideoAdsImpl OnInitialize = {code} : {message}" and the like; a show
  // reports Success only for the pending ad unit.
  void HandleInitialize(ResultCode resultCode, const std::string& message);
  void HandleLoadAds(ResultCode resultCode, const std::string& adUnitId,
                     const std::string& message);
  void HandleShowAds(ResultCode resultCode, const std::string& adUnitId,
                     const std::string& message);

  // The pending request's ad unit and listener (nothing in this client sets them).
  std::string adUnitId;
  std::function<void(const Result&)> resultCallback;
};

}  // namespace Impl

class GoogleAdmobPlugin final : public BasePlugin {
 public:
  GoogleAdmobPlugin() { SetImpl(std::make_shared<Impl::GoogleAdmobImpl>()); }
};

class VideoAdsPlugin final : public BasePlugin, public IAdvertisementPlugin {
 public:
  VideoAdsPlugin() { SetImpl(std::make_shared<Impl::VideoAdsImpl>()); }
  void LoadRewardedAd(ResultCallback callback) override {
    As<IAdvertisementPlugin>(Keep()).LoadRewardedAd(std::move(callback));
  }
  void ShowRewardedAd(ResultCallback callback) override {
    As<IAdvertisementPlugin>(Keep()).ShowRewardedAd(std::move(callback));
  }
};

}  // namespace Plugins
