/*
 * Connects the advertising SDK to the game's plug-in interface. When the SDK reports that it has
 * initialised, the manager builds one wrapper for the rewarded ad, one per interstitial unit and
 * one for the banner. A wrapper turns SDK callbacks into events, and the fullscreen ones load
 * themselves again after closing or failing. The manager's handlers turn those events into a
 * single yes or no for the caller, kept in one slot for a show and another for a load. Handlers
 * may destroy the object that raised the event, so liveness is checked before it is touched again.
 */
#include "services/ads/manager_applovin.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "services/manager_analytics.h"

namespace Corvel::Plugins {

namespace manager_applovin {

// Waits the backoff in real time and loads again unless the wait was cancelled or the wrapper
// has gone. Holds only the wrapper's liveness, never the wrapper.
eng::task::Task<void> ReloadAfter(double seconds, eng::task::CancellationToken token,
                                  std::weak_ptr<bool> life, ApplovinFullscreenAd* wrapper) {
  // Any standard exception out of the wait, cancellation included, ends the task quietly without a
  // reload.
  try {
    co_await eng::task::Delay(seconds, eng::task::DelayType::Realtime, token);
  } catch (const std::exception&) {
    co_return;
  }
  // Cancellation can arrive just as the wait completes, so the token is read again. The wrapper is
  // a bare pointer here and may be followed only after its liveness has been confirmed.
  if (token.IsCancellationRequested() || life.expired()) co_return;
  wrapper->Load();
}

}  // namespace manager_applovin

using ApplovinSdk = eng::sdk::AdMediationSdk;

// Subscribes first and loads last, so the outcome of the very first load already finds its
// callbacks. They capture this object, which is why the subscription has to end with it.
ApplovinFullscreenAd::ApplovinFullscreenAd(Format format, std::string adUnitId)
    : format_(format), _adUnitId(std::move(adUnitId)) {
  ApplovinSdk::Callbacks callbacks;
  callbacks.loaded = [this](const std::string& unit, const eng::sdk::MediationAdInfo&) {
    // Subscriptions are made per format and not per unit, so with several interstitial units each
    // wrapper also hears about the others' ads and must skip them.
    if (!Mine(unit)) return;
    if (format_ == Format::Rewarded) {
      eng::Log::Info(std::string("[广告]-Applovin 加载成功, Ready: ") +
                     (ApplovinSdk::IsRewardedAdReady(unit) ? "True" : "False"));
    } else {
      eng::Log::Info("[插页广告]-Applovin 加载成功 : " + unit);
    }
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    retryAttempt = 0;
    OnAdLoaded.Invoke();
  };
  callbacks.loadFailed = [this](const std::string& unit, const eng::sdk::MediationError& error) {
    if (!Mine(unit)) return;
    if (format_ == Format::Rewarded) {
      eng::Log::Info("[广告]-Applovin 加载失败: " + error.Message);
    } else {
      eng::Log::Info("[插页广告]-Applovin 加载失败: " + unit + ", 失败信息: " + error.Message);
    }
    // A handler of the event may destroy this wrapper. The weak copy lives on the stack, so it can
    // still be asked afterwards, when reading a member no longer would be allowed.
    const std::weak_ptr<bool> life = life_;
    OnAdFailedToLoad.Invoke(error.ToString());
    if (!life.expired()) ScheduleReload();
  };
  callbacks.displayed = [this](const std::string& unit, const eng::sdk::MediationAdInfo&) {
    if (Mine(unit)) eng::Log::Info(Tag() + "开始展示");
  };
  callbacks.displayFailed = [this](const std::string& unit, const eng::sdk::MediationError& error,
                                   const eng::sdk::MediationAdInfo&) {
    if (!Mine(unit)) return;
    eng::Log::Info(Tag() + "展示失败: " + error.Message);
    // Guards the same way as a failed load, but loads again at once: it was the showing that
    // failed, so there is no backoff.
    const std::weak_ptr<bool> life = life_;
    OnAdFailedToShow.Invoke(error.ToString());
    if (!life.expired()) Load();
  };
  callbacks.hidden = [this](const std::string& unit, const eng::sdk::MediationAdInfo&) {
    if (!Mine(unit)) return;
    eng::Log::Info(format_ == Format::Rewarded ? "[广告] 关闭广告"
                                               : "[插页广告]-Applovin 关闭广告");
    // The closed ad is used up, so the next one is requested straight away, provided the handlers
    // left the wrapper alive.
    const std::weak_ptr<bool> life = life_;
    OnAdClosed.Invoke();
    if (!life.expired()) Load();
  };
  callbacks.revenuePaid = [this](const std::string& unit, const eng::sdk::MediationAdInfo& info) {
    if (!Mine(unit)) return;
    eng::Log::Info(
        (format_ == Format::Rewarded ? "[广告] 变现价值: " : "[插页广告]-Applovin 变现价值: ") +
        info.ToString());
    OnAdRevenuePaid.Invoke(info);
  };
  // The reward callback is set only for rewarded ads; for interstitials it stays empty.
  if (format_ == Format::Rewarded) {
    callbacks.rewardReceived = [this](const std::string&, const eng::sdk::MediationAdInfo&) {
      eng::Log::Info("[广告] 获得广告奖励");
      OnUserEarnedReward.Invoke();
    };
  }
  subscription_ = ApplovinSdk::Subscribe(format_, std::move(callbacks));
  Load();
}

ApplovinFullscreenAd::~ApplovinFullscreenAd() {
  Dispose();
}

std::string ApplovinFullscreenAd::Tag() const {
  return format_ == Format::Rewarded ? "[广告]-Applovin " : "[插页广告]-Applovin ";
}

void ApplovinFullscreenAd::Load() {
  if (format_ == Format::Rewarded) {
    ApplovinSdk::LoadRewardedAd(_adUnitId);
  } else {
    ApplovinSdk::LoadInterstitial(_adUnitId);
  }
}

bool ApplovinFullscreenAd::IsReady() const {
  return format_ == Format::Rewarded ? ApplovinSdk::IsRewardedAdReady(_adUnitId)
                                     : ApplovinSdk::IsInterstitialReady(_adUnitId);
}

// False means that no ad was ready and nothing was asked of the SDK, so no event will follow and
// the caller must answer for itself. True only means that the request was passed on; the result
// comes through the events.
bool ApplovinFullscreenAd::Show() {
  if (!IsReady()) return false;
  if (format_ == Format::Rewarded) {
    ApplovinSdk::ShowRewardedAd(_adUnitId);
  } else {
    ApplovinSdk::ShowInterstitial(_adUnitId);
  }
  return true;
}

void ApplovinFullscreenAd::ScheduleReload() {
  retryAttempt += 1;
  // The delay doubles with each failure in a row and stops growing at the sixth: 2, 4, 8, 16, 32
  // and then 64 seconds. Capping the exponent also keeps the shift within range however long the
  // failures go on.
  const double delay = static_cast<double>(1 << std::min(6, retryAttempt));
  // Cancelling the previous wait keeps at most one reload pending per wrapper.
  if (retryAttemptCancellation) retryAttemptCancellation->Cancel();
  retryAttemptCancellation = std::make_unique<eng::task::CancellationTokenSource>();
  // The task runs on its own and may outlast the wrapper, so it gets the liveness token along with
  // the pointer.
  eng::task::Forget(
      manager_applovin::ReloadAfter(delay, retryAttemptCancellation->Token(), life_, this));
}

// May be called more than once, as happens when the manager disposes a wrapper and its destructor
// follows. Zero stands for no subscription, and cancelling stops a waiting reload.
void ApplovinFullscreenAd::Dispose() {
  if (subscription_ != 0) ApplovinSdk::Unsubscribe(subscription_);
  subscription_ = 0;
  if (retryAttemptCancellation) retryAttemptCancellation->Cancel();
  retryAttemptCancellation.reset();
  retryAttempt = 0;
}

ApplovinBannerAd::ApplovinBannerAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {
  ApplovinSdk::Callbacks callbacks;
  callbacks.loaded = [this](const std::string&, const eng::sdk::MediationAdInfo&) {
    eng::Log::Info("[横幅广告]-Applovin 加载成功");
    OnAdLoaded.Invoke();
  };
  callbacks.loadFailed = [this](const std::string&, const eng::sdk::MediationError& error) {
    eng::Log::Info("[横幅广告]-Applovin 加载失败: " + error.Message);
    // A failed banner load is only reported; unlike the fullscreen wrapper, this one schedules no
    // reload.
    OnAdFailedToLoad.Invoke(error.ToString());
  };
  callbacks.revenuePaid = [this](const std::string&, const eng::sdk::MediationAdInfo& info) {
    eng::Log::Info("[横幅广告]-Applovin 变现价值: " + info.ToString());
    OnAdRevenuePaid.Invoke(info);
  };
  subscription_ = ApplovinSdk::Subscribe(ApplovinSdk::Format::Banner, std::move(callbacks));
  Load();
}

ApplovinBannerAd::~ApplovinBannerAd() {
  Dispose();
}

void ApplovinBannerAd::Load() {
  ApplovinSdk::CreateBanner(_adUnitId, ApplovinSdk::BannerPosition::BottomCenter);
  ApplovinSdk::SetBannerBackgroundColor(_adUnitId, 0, 0, 0, 1);
}

void ApplovinBannerAd::Show() {
  ApplovinSdk::ShowBanner(_adUnitId);
}
void ApplovinBannerAd::Hide() {
  ApplovinSdk::HideBanner(_adUnitId);
}

void ApplovinBannerAd::Dispose() {
  // The subscription id doubles as the mark of a live banner, so a second call returns before the
  // banner would be destroyed again.
  if (subscription_ == 0) return;
  ApplovinSdk::Unsubscribe(subscription_);
  subscription_ = 0;
  ApplovinSdk::DestroyBanner(_adUnitId);
}

Manager_Applovin::Manager_Applovin(AppLovinDefine units) : units_(std::move(units)) {
  // Wraps a handler body so that it does nothing once the manager has gone, since an event may
  // still hold a copy of the handler.
  auto guarded = [alive = life_.Watch()](auto body) {
    return [alive, body](auto&&... args) {
      if (!alive.expired()) body(args...);
    };
  };
  // The handlers are kept as members because removing one from an event needs the same handler
  // that was added. Earning the reward only sets a flag; the caller is answered when the ad
  // closes, with true only if the flag was set by then.
  handlers_.earned = rt::Event<>::Handler(guarded([this] { _showAdComplete = true; }));
  handlers_.rewardedClosed = rt::Event<>::Handler(guarded([this] { AnswerShow(_showAdComplete); }));
  // An interstitial has no reward to earn, so closing it counts as success.
  handlers_.interstitialClosed = rt::Event<>::Handler(guarded([this] { AnswerShow(true); }));
  handlers_.loaded = rt::Event<>::Handler(guarded([this] { AnswerRetry(true); }));
  handlers_.rewardedShowFailed = rt::Event<const std::string&>::Handler(
      guarded([this](const std::string&) { AnswerShow(false); }));
  handlers_.interstitialShowFailed = handlers_.rewardedShowFailed;
  handlers_.loadFailed = rt::Event<const std::string&>::Handler(
      guarded([this](const std::string&) { AnswerRetry(false); }));
  // Needs no guard: it captures nothing and calls a static method.
  handlers_.revenue = rt::Event<const eng::sdk::MediationAdInfo&>::Handler(
      [](const eng::sdk::MediationAdInfo& info) { Manager_Applovin::OnAdRevenuePaid(info); });
}

void Manager_Applovin::DebugLog(ApplovinLogType type, const std::string& text) {
  if (type == ApplovinLogType::Error) {
    eng::Log::Error("[Manager_Applovin] " + text);
  } else {
    eng::Log::Info("[Manager_Applovin] " + text);
  }
}

void Manager_Applovin::RegisterRewardedAdEvents() {
  if (!rewardedAd_) {
    DebugLog(ApplovinLogType::Info, "Rewarded: 不应该在初始化激励广告之前监听事件！");
    return;
  }
  rewardedAd_->OnUserEarnedReward += handlers_.earned;
  rewardedAd_->OnAdClosed += handlers_.rewardedClosed;
  rewardedAd_->OnAdFailedToShow += handlers_.rewardedShowFailed;
  rewardedAd_->OnAdLoaded += handlers_.loaded;
  rewardedAd_->OnAdFailedToLoad += handlers_.loadFailed;
  rewardedAd_->OnAdRevenuePaid += handlers_.revenue;
}

void Manager_Applovin::UnRegisterRewardedAdEvents() {
  if (!rewardedAd_) {
    DebugLog(ApplovinLogType::Error, "Rewarded: 不应该在初始化激励广告之前卸载监听事件！");
    return;
  }
  rewardedAd_->OnUserEarnedReward -= handlers_.earned;
  rewardedAd_->OnAdClosed -= handlers_.rewardedClosed;
  rewardedAd_->OnAdFailedToShow -= handlers_.rewardedShowFailed;
  rewardedAd_->OnAdLoaded -= handlers_.loaded;
  rewardedAd_->OnAdFailedToLoad -= handlers_.loadFailed;
}

// Load results are not connected for interstitials, so a caller waiting on a load is answered by
// the rewarded ad alone.
void Manager_Applovin::RegisterInterstitialAdEvents(ApplovinFullscreenAd* wrapper) {
  if (!wrapper) {
    DebugLog(ApplovinLogType::Error, "InterstitialAd: 不应该在初始化插屏广告之前监听事件！");
    return;
  }
  wrapper->OnAdClosed += handlers_.interstitialClosed;
  wrapper->OnAdFailedToShow += handlers_.interstitialShowFailed;
  wrapper->OnAdRevenuePaid += handlers_.revenue;
}

void Manager_Applovin::UnRegisterInterstitialAd(ApplovinFullscreenAd* wrapper) {
  if (!wrapper) {
    DebugLog(ApplovinLogType::Error, "InterstitialAd: 不应该在初始化插屏广告之前卸载监听事件！");
    return;
  }
  wrapper->OnAdClosed -= handlers_.interstitialClosed;
  wrapper->OnAdFailedToShow -= handlers_.interstitialShowFailed;
}

void Manager_Applovin::RegisterBannerAdEvents() {
  if (!bannerAd_) {
    DebugLog(ApplovinLogType::Error, "BannerAd: 不应该在初始化横幅广告之前监听事件！");
    return;
  }
  bannerAd_->OnAdRevenuePaid += handlers_.revenue;
}

void Manager_Applovin::UnRegisterBannerAdEvents() {
  if (!bannerAd_) {
    DebugLog(ApplovinLogType::Error, "BannerAd: 不应该在初始化横幅广告之前监听事件！");
    return;
  }
  bannerAd_->OnAdRevenuePaid -= handlers_.revenue;
}

Manager_Applovin::~Manager_Applovin() {
  // The callback captures this manager, so it must be withdrawn before the object goes away.
  if (initSubscription_ != 0) ApplovinSdk::UnsubscribeSdkInitialized(initSubscription_);
}

// True means only that initialisation was requested; the ads are made later, when the SDK reports
// success. Waiting callbacks are dropped without being called. A repeated call keeps the existing
// subscription, so one report is not handled twice.
bool Manager_Applovin::Initialize() {
  _isInitialized = false;
  _showAdComplete = false;
  _resultCallback = nullptr;
  _retryCallback = nullptr;
  if (initSubscription_ == 0) {
    initSubscription_ = ApplovinSdk::SubscribeSdkInitialized(
        [this](bool success) { SdkInitializationdEvent(success); });
  }
  ApplovinSdk::InitializeSdk();
  return true;
}

// Success can be reported again after another Initialize, so the three set-up methods below first
// take down what they built before.
void Manager_Applovin::SdkInitializationdEvent(bool success) {
  if (!success) {
    _isInitialized = false;
    return;
  }
  _isInitialized = true;
  eng::Log::Info("[Manager_Applovin] Initialized");
  InitRewardedAd();
  InitInterstitialAd();
  InitBannerAd();
}

void Manager_Applovin::InitRewardedAd() {
  if (rewardedAd_) {
    // The handlers come off and the wrapper is disposed before its replacement is built, so the
    // old ad can no longer answer for a new show.
    UnRegisterRewardedAdEvents();
    rewardedAd_->Dispose();
    rewardedAd_.reset();
  }
  rewardedAd_ = std::make_unique<ApplovinFullscreenAd>(ApplovinFullscreenAd::Format::Rewarded,
                                                       units_.RewardedAdUnitId);
  RegisterRewardedAdEvents();
}

void Manager_Applovin::InitInterstitialAd() {
  for (const auto& wrapper : interstitialAds_) {
    UnRegisterInterstitialAd(wrapper.get());
    wrapper->Dispose();
  }
  interstitialAds_.clear();
  // The order of the unit ids is kept, and it decides which ad is preferred when several are
  // ready.
  for (const std::string& unit : units_.InterstitialAdUnitIds) {
    auto wrapper =
        std::make_unique<ApplovinFullscreenAd>(ApplovinFullscreenAd::Format::Interstitial, unit);
    RegisterInterstitialAdEvents(wrapper.get());
    interstitialAds_.push_back(std::move(wrapper));
  }
}

void Manager_Applovin::InitBannerAd() {
  if (bannerAd_) {
    UnRegisterBannerAdEvents();
    bannerAd_->Dispose();
    bannerAd_.reset();
  }
  bannerAd_ = std::make_unique<ApplovinBannerAd>(units_.BannerAdUnitId);
  RegisterBannerAdEvents();
  // The banner is shown as soon as it exists, without waiting for a caller to ask.
  bannerAd_->Show();
}

// Empties the slot before calling, so the callback may start another show and store its own
// callback without losing it. A second event for the same show then finds nothing to call. The
// result is passed by value, so clearing the flag does not change it.
void Manager_Applovin::AnswerShow(bool result) {
  std::function<void(bool)> callback = std::move(_resultCallback);
  _resultCallback = nullptr;
  _showAdComplete = false;
  if (callback) callback(result);
}

void Manager_Applovin::AnswerRetry(bool result) {
  std::function<void(bool)> callback = std::move(_retryCallback);
  _retryCallback = nullptr;
  if (callback) callback(result);
}

// The placement number is not used. A callback still waiting from an earlier show is dropped
// uncalled, and onClosed must hold a function, because it is called unchecked when there is no ad.
void Manager_Applovin::ShowRewardedVideo(int32_t, std::function<void(bool)> onClosed) {
  _resultCallback = nullptr;
  if (!rewardedAd_) {
    onClosed(false);
    return;
  }
  // A reward left over from an earlier ad must not count for this one. The callback is stored
  // before showing, so that an event raised during the call already finds it.
  _showAdComplete = false;
  _resultCallback = std::move(onClosed);
  if (!rewardedAd_->Show()) AnswerShow(false);
}

void Manager_Applovin::ShowInterstitial(int32_t, std::function<void(bool)> onClosed) {
  _resultCallback = nullptr;
  // Takes the first ready ad in the order of the configured units; with none ready the caller
  // hears false immediately.
  const auto ready =
      std::find_if(interstitialAds_.begin(), interstitialAds_.end(),
                   [](const std::unique_ptr<ApplovinFullscreenAd>& ad) { return ad->IsReady(); });
  if (ready == interstitialAds_.end()) {
    onClosed(false);
    return;
  }
  _showAdComplete = false;
  _resultCallback = std::move(onClosed);
  // Show asks for readiness once more, and a refusal there raises no event, so the answer has to
  // be given here.
  if (!(*ready)->Show()) AnswerShow(false);
}

bool Manager_Applovin::IsAvailableRewardedAd() const {
  return rewardedAd_ && rewardedAd_->IsReady();
}

// Starts no load itself: the wrapper loads on its own, and its next success or failure answers
// this callback. A later call replaces one that is still waiting.
void Manager_Applovin::LoadRewardedAd(std::function<void(bool)> onLoaded) {
  _retryCallback = std::move(onLoaded);
}

void Manager_Applovin::ShowBannerAd() {
  if (bannerAd_) bannerAd_->Show();
}

void Manager_Applovin::HideBannerAd() {
  if (bannerAd_) bannerAd_->Hide();
}

void Manager_Applovin::OpenAdInspector() {
  if (!ApplovinSdk::IsInitialized()) {
    eng::Log::Error("[Manager_Applovin] SDK 未初始化");
    return;
  }
  eng::Log::Info("[Manager_Applovin] 打开测试工具");
  ApplovinSdk::ShowMediationDebugger();
}

void Manager_Applovin::OnAdRevenuePaid(const eng::sdk::MediationAdInfo& info) {
  // The fields are filled by position, so their order here must match the order in which the
  // struct declares them.
  Manager_Analytics::LogAdRevenue(AdRevenueInfo{
      info.Revenue, info.RevenuePrecision, info.NetworkName, info.AdFormat, info.AdUnitIdentifier});
}

// Only one network has a plug-in here; the other types, None included, get null, which callers
// have to expect.
std::shared_ptr<IAdvertisementPlugin> Factory_Advertisement_Plugin::Create(AdvertisementType type) {
  if (type == AdvertisementType::AppLovin) return std::make_shared<Manager_Applovin>();
  return nullptr;
}

}  // namespace Corvel::Plugins
