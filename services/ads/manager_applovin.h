// The advertising manager's plug-in for the ad-mediation network (engine/sdk/ad_mediation_sdk.h).
// It starts the network's SDK; once the SDK reports a successful start it makes one rewarded
// wrapper, one interstitial wrapper per configured unit (tried in order) and the banner
// wrapper, and shows the banner at the bottom centre. Each wrapper owns one ad unit: it loads
// at once, again after every show, and after a failed load waits 2, 4, 8, 16, 32, then 64 s of
// real time before the next try (a success starts the count again; a failure during a wait
// restarts the wait). Every paid impression goes to the analytics manager.
//
// A show answers false at once before the SDK has started (or after it failed to start) and
// when no ad is ready; a rewarded video answers true only when the reward came before the ad
// closed. The answer may destroy the plug-in: nothing touches it after. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/life_token.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/tasks/cancellation_token_source.h"
#include "services/manager_advertisement.h"

namespace Corvel::Plugins {

// The ad units of the application's advertising account (16 lowercase hexadecimal characters each).
struct AppLovinDefine {
  std::string RewardedAdUnitId = "5d2b1f0c7e3a9a41";
  std::vector<std::string> InterstitialAdUnitIds = {"a04c6e8f12b3d957", "c18e2a4b6d0f3975"};
  std::string BannerAdUnitId = "9f3e7d1c5b2a0864";
};

// A rewarded or interstitial ad unit: loads, shows and reloads with the backoff above. An
// interstitial wrapper answers only its own unit's callbacks; the rewarded one all of its format.
class ApplovinFullscreenAd {
 public:
  using Format = eng::sdk::AdMediationSdk::Format;
  ApplovinFullscreenAd(Format format, std::string adUnitId);
  ~ApplovinFullscreenAd();
  ApplovinFullscreenAd(const ApplovinFullscreenAd&) = delete;
  ApplovinFullscreenAd& operator=(const ApplovinFullscreenAd&) = delete;

  void Load();
  bool IsReady() const;
  // Shows the ready ad; false, with nothing shown, when none is ready.
  bool Show();
  // Stops listening, cancels a pending reload wait and resets the failure count.
  void Dispose();
  const std::string& AdUnitId() const { return _adUnitId; }
  int32_t RetryAttempt() const { return retryAttempt; }

  // The hooks, lists of handlers (none: raising does nothing); a handler may destroy the
  // wrapper or its owner.
  rt::Event<> OnUserEarnedReward;
  rt::Event<> OnAdLoaded;
  rt::Event<> OnAdClosed;
  rt::Event<const std::string&> OnAdFailedToLoad;
  rt::Event<const std::string&> OnAdFailedToShow;
  rt::Event<const eng::sdk::MediationAdInfo&> OnAdRevenuePaid;

 private:
  bool Mine(const std::string& unit) const {
    return format_ == Format::Rewarded || unit == _adUnitId;
  }
  void ScheduleReload();
  std::string Tag() const;

  Format format_;
  std::string _adUnitId;
  int32_t retryAttempt = 0;
  std::unique_ptr<eng::task::CancellationTokenSource> retryAttemptCancellation;
  int subscription_ = 0;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

class ApplovinBannerAd {
 public:
  explicit ApplovinBannerAd(std::string adUnitId);
  ~ApplovinBannerAd();
  ApplovinBannerAd(const ApplovinBannerAd&) = delete;
  ApplovinBannerAd& operator=(const ApplovinBannerAd&) = delete;
  // Creates the banner at the bottom centre on an opaque black background.
  void Load();
  void Show();
  void Hide();
  // Stops listening and destroys the banner.
  void Dispose();

  rt::Event<> OnAdLoaded;
  rt::Event<const std::string&> OnAdFailedToLoad;
  rt::Event<const eng::sdk::MediationAdInfo&> OnAdRevenuePaid;

 private:
  std::string _adUnitId;
  int subscription_ = 0;
};

class Manager_Applovin final : public IAdvertisementPlugin {
 public:
  explicit Manager_Applovin(AppLovinDefine units = {});
  ~Manager_Applovin() override;

  // Starts the SDK; always true (the start's report comes later).
  bool Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }
  void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) override;
  void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) override;
  bool IsAvailableRewardedAd() const override;
  // Answered by the rewarded wrapper's next load result.
  void LoadRewardedAd(std::function<void(bool)> onLoaded) override;
  void ShowBannerAd() override;
  void HideBannerAd() override;
  void OpenAdInspector() override;
  AdvertisementType ProviderType() const override { return AdvertisementType::AppLovin; }

  const std::vector<std::unique_ptr<ApplovinFullscreenAd>>& InterstitialAds() const {
    return interstitialAds_;
  }
  ApplovinFullscreenAd* RewardedAd() const { return rewardedAd_.get(); }
  ApplovinBannerAd* BannerAd() const { return bannerAd_.get(); }

  // The plug-in's handlers on the wrappers' hooks. Before the wrapper exists each only logs
  // ("[Manager_Applovin] ..."); the unregister operations take back the show and load handlers.
  void RegisterRewardedAdEvents();
  void UnRegisterRewardedAdEvents();
  void RegisterInterstitialAdEvents(ApplovinFullscreenAd* wrapper);
  void UnRegisterInterstitialAd(ApplovinFullscreenAd* wrapper);
  void RegisterBannerAdEvents();
  void UnRegisterBannerAdEvents();

 private:
  void SdkInitializationdEvent(bool success);
  void InitRewardedAd();
  void InitInterstitialAd();
  void InitBannerAd();
  // Hands the pending show its answer after clearing it; the answer may destroy the plug-in.
  void AnswerShow(bool result);
  void AnswerRetry(bool result);
  static void OnAdRevenuePaid(const eng::sdk::MediationAdInfo& info);
  enum class ApplovinLogType { Info = 0, Error = 1 };
  static void DebugLog(ApplovinLogType type, const std::string& text);

  // Made once; each answers only while the plug-in lives.
  struct Handlers {
    rt::Event<>::Handler earned, rewardedClosed, interstitialClosed, loaded;
    rt::Event<const std::string&>::Handler rewardedShowFailed, interstitialShowFailed, loadFailed;
    rt::Event<const eng::sdk::MediationAdInfo&>::Handler revenue;
  };
  Handlers handlers_;
  rt::LifeToken life_;

  AppLovinDefine units_;
  bool _isInitialized = false;
  bool _showAdComplete = false;
  std::function<void(bool)> _resultCallback;
  std::function<void(bool)> _retryCallback;
  std::unique_ptr<ApplovinFullscreenAd> rewardedAd_;
  std::vector<std::unique_ptr<ApplovinFullscreenAd>> interstitialAds_;
  std::unique_ptr<ApplovinBannerAd> bannerAd_;
  int initSubscription_ = 0;
};

struct Factory_Advertisement_Plugin {
  // The AppLovin plug-in; none for any other network.
  static std::shared_ptr<IAdvertisementPlugin> Create(AdvertisementType type);
};

}  // namespace Corvel::Plugins
