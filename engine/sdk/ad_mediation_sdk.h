// Stand-in for the ad-mediation network's SDK: the start-up and its report, per-unit rewarded
// and interstitial loads, readiness and shows, banners (create at a position, background
// colour, show, hide, destroy), revenue records and the network's debug screen. Nothing is
// fetched or shown: every call is recorded in order ("LoadRewardedAd:<unit>", ...), and tests
// or the headless client play the network's side with the Deliver calls, which raise the
// subscribed callbacks of the ad format. rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng::sdk {

// The network's record of an ad: its unit, format, network, revenue (USD) and precision.
struct MediationAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string RevenuePrecision;
  double Revenue = 0;
  // "unit/format/network/revenue/precision".
  std::string ToString() const;
};

struct MediationError {
  int Code = 0;
  std::string Message;
  // "code: message".
  std::string ToString() const;
};

class AdMediationSdk {
 public:
  enum class Format { Rewarded, Interstitial, Banner };
  enum class BannerPosition { TopCenter, BottomCenter };

  // The callbacks of one ad format; each carries the unit it concerns. Any may be empty.
  struct Callbacks {
    std::function<void(const std::string&, const MediationAdInfo&)> loaded;
    std::function<void(const std::string&, const MediationError&)> loadFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> displayed;
    std::function<void(const std::string&, const MediationError&, const MediationAdInfo&)>
        displayFailed;
    std::function<void(const std::string&, const MediationAdInfo&)> hidden;
    std::function<void(const std::string&, const MediationAdInfo&)> revenuePaid;
    std::function<void(const std::string&, const MediationAdInfo&)> rewardReceived;
  };

  // Subscriptions are told in the order made; one removed while a callback runs is not told.
  static int Subscribe(Format format, Callbacks callbacks);
  static void Unsubscribe(int subscription);
  static int SubscribeSdkInitialized(std::function<void(bool)> handler);
  static void UnsubscribeSdkInitialized(int subscription);

  // The application's calls.
  static void InitializeSdk();
  static bool IsInitialized();
  static void ShowMediationDebugger();
  static void LoadRewardedAd(const std::string& unit);
  static bool IsRewardedAdReady(const std::string& unit);
  static void ShowRewardedAd(const std::string& unit);
  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit);
  static void CreateBanner(const std::string& unit, BannerPosition position);
  static void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static void DestroyBanner(const std::string& unit);

  // The network's side played by the stand-in itself, as a network whose interstitial test ad
  // is always in stock: the start reports success, each interstitial load delivers the ad and
  // each show displays it and closes it. Each answer lands on a later frame, through the
  // main-thread queue, as a real network's callbacks do; the Deliver calls still work beside it.
  // Rewarded ads stay unanswered unless ServeTestRewardedAds says otherwise: nothing is granted
  // for an ad nobody watched.
  static void ServeTestInterstitials(bool serve);
  // The network's side of rewarded ads played by the stand-in, as a network slow to fill them:
  // each rewarded load is filled fillSeconds of unscaled frame time after it was asked (on a
  // later frame even for 0), and each show of a filled unit is displayed, watched to its reward
  // and closed on a later frame. A negative fillSeconds stops serving them; a fill still
  // pending then is never delivered.
  static void ServeTestRewardedAds(double fillSeconds);

  // What the application asked, oldest first.
  static const std::vector<std::string>& Calls();
  static int CountCalls(const std::string& call);
  static void ClearCalls();

  // The network's side. A start report sets IsInitialized to its answer. A load marks the unit
  // ready; a show (or a failed display) marks it not ready.
  static void ReportSdkInitialized(bool success);
  static void DeliverLoaded(Format format, const std::string& unit);
  static void DeliverLoadFailed(Format format, const std::string& unit, const std::string& message);
  static void DeliverDisplayed(Format format, const std::string& unit);
  static void DeliverDisplayFailed(Format format, const std::string& unit,
                                   const std::string& message);
  static void DeliverHidden(Format format, const std::string& unit);
  static void DeliverReward(const std::string& unit);
  static void DeliverRevenue(Format format, const MediationAdInfo& info);
};

}  // namespace eng::sdk
