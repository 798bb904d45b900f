// Advertisements through the advertising plug-in: an interstitial for a placement, awaited
// for whether it was shown, and a rewarded video, awaited for whether it was watched to its
// reward. Every request is logged to the analytics manager ("advertisement", and
// "complete_ad" for a completed view); a rewarded video mutes the game music while it runs and
// credits the daily ad-watching cash mission when earned; interstitials of the mini-game group
// (level_up, mini_game) stay 60 s apart from the close of the last one, a skipped one answering
// true without showing or logging anything. Without a plug-in, or with one whose SDK has not
// started, the answer is false at once. One show (or retry-load) at a time: a second request
// while one is pending answers false at once and the first stays pending.
//
// The scripted plug-in stands in for the advertising service in the headless client and in
// tests: it answers each request with the next scripted result. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/client/ad_placements.h"
#include "engine/runtime/date_time.h"
#include "engine/tasks/task.h"
#include "services/plugins/plugin_result.h"

namespace Corvel::Plugins {

// The interstitial placements; the dice game's free roll is 9.
using AdPlacement = InterstitialAdPlacement;

// How a rewarded video ended: watched to its reward, not shown (none ready, no plug-in, a
// failure), or closed by the player before the reward.
enum class RewardedVideoOutcome : int32_t { Completed = 0, Failed = 1, Skipped = 2 };

class IAdvertisementPlugin {
 public:
  virtual ~IAdvertisementPlugin() = default;
  // Starts the network's SDK; false when the plug-in is unusable.
  virtual bool Initialize() { return true; }
  // Whether the network's SDK finished starting; requests fail at once before.
  virtual bool IsInitialized() const { return true; }
  // Shows an interstitial; onClosed(true) once it was shown and closed, onClosed(false) when
  // none could be shown. onClosed is called exactly once, now or later.
  virtual void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) = 0;
  // Shows a rewarded video; onClosed(true) once it was watched to the reward, onClosed(false)
  // when it was skipped or none could be shown. onClosed is called exactly once.
  virtual void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) = 0;
  // Whether a rewarded video is loaded and ready.
  virtual bool IsAvailableRewardedAd() const { return false; }
  // Answers once when the next rewarded load ends; true when it loaded.
  virtual void LoadRewardedAd(std::function<void(bool)> onLoaded) {
    onLoaded(IsAvailableRewardedAd());
  }
  virtual void ShowBannerAd() {}
  virtual void HideBannerAd() {}
  // The network's own test and debug screen.
  virtual void OpenAdInspector() {}
  // The network it serves.
  virtual AdvertisementType ProviderType() const { return AdvertisementType::None; }
  // A rewarded video answered with its outcome, exactly once. A network that cannot tell a
  // skip from a failure answers through ShowRewardedVideo: watched is Completed, else Failed.
  virtual void ShowRewardedVideoWithOutcome(int32_t placement,
                                            std::function<void(RewardedVideoOutcome)> onClosed) {
    ShowRewardedVideo(placement, [onClosed = std::move(onClosed)](bool watched) {
      onClosed(watched ? RewardedVideoOutcome::Completed : RewardedVideoOutcome::Failed);
    });
  }
};

class ScriptedAdvertisementPlugin final : public IAdvertisementPlugin {
 public:
  // Answers initializeResult and counts the starts.
  bool Initialize() override {
    ++initializeCount;
    return initializeResult;
  }
  bool IsInitialized() const override { return sdkStarted; }
  // Each request takes the next result; with none left it answers false. A held request
  // waits for Release.
  void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) override;
  // Each video takes the next rewarded result; with none left it answers false (not
  // watched). Held as the interstitials are.
  void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) override;
  bool IsAvailableRewardedAd() const override { return rewardedReady; }
  // Answers rewardedReady, or is held like the shows.
  void LoadRewardedAd(std::function<void(bool)> onLoaded) override;
  // Answers the oldest held request, interstitial or video, with the result. The plug-in may
  // be destroyed by what the answer resumes.
  bool Release(bool result);

  std::deque<bool> results;
  std::deque<bool> rewardedResults;
  bool holdRequests = false;
  bool initializeResult = true;
  bool sdkStarted = true;
  bool rewardedReady = false;
  int initializeCount = 0;
  int loadRequests = 0;
  std::vector<int32_t> placementsRequested;
  std::vector<int32_t> rewardedPlacementsRequested;

  // A video asked for with its outcome takes the next scripted outcome; with none left it
  // answers as ShowRewardedVideo would (Completed for a true result, else Failed). Held
  // requests wait for ReleaseOutcome, which answers the oldest of them.
  void ShowRewardedVideoWithOutcome(int32_t placement,
                                    std::function<void(RewardedVideoOutcome)> onClosed) override;
  bool ReleaseOutcome(RewardedVideoOutcome outcome);
  std::deque<RewardedVideoOutcome> rewardedOutcomes;

 private:
  std::deque<std::function<void(RewardedVideoOutcome)>> heldOutcomes_;
  void Answer(std::deque<bool>& scripted, std::function<void(bool)> onClosed);
  std::deque<std::function<void(bool)>> held_;
};

// What the advertisement manager asks of the layers above it, filled at start-up: the game
// music's mute while a video runs and the daily ad-watching cash mission.
class IAdvertisementHost {
 public:
  virtual ~IAdvertisementHost() = default;
  virtual void SetGameBgmMute(bool mute) = 0;
  // UpdateCashMission(WatchAdvertisementsDaily, 1, false).
  virtual void CreditWatchedAdvertisement() = 0;
};

struct AdsDefines {
  // The group of an interstitial placement and its cooldown in whole seconds (MiniGame 60).
  static std::pair<InterstitialAdGroup, int32_t> GetInterstitialAdGroup(
      InterstitialAdPlacement placement);
};

class Manager_Advertisement {
 public:
  static Manager_Advertisement& instance();
  // Drops the manager; the next instance() makes a fresh one. Pending requests still complete.
  static void DestroyInstance();

  void SetPlugin(std::shared_ptr<IAdvertisementPlugin> plugin) { plugin_ = std::move(plugin); }
  // Whether a plug-in is installed (started or not).
  bool HasPlugin() const { return plugin_ != nullptr; }
  static void SetHost(std::shared_ptr<IAdvertisementHost> host);
  // Starts the plug-in once per run: true when it started and is kept; false when there is
  // none, or it refused or threw (it is then dropped: later requests answer false). Once the
  // start has reported, every later call completes at once with true.
  eng::task::Task<bool> InitializeAsync();

  // The callback forms, each answering exactly once with a result code (the callback may
  // destroy the manager). No analytics, music or mission here: the awaitable forms add them.
  using ResultCallback = std::function<void(::Plugins::ResultCode)>;
  // Starts the plug-in as InitializeAsync does: Success when one is kept, NotSupported when
  // none is. Called again after the start, it answers the same without starting anything.
  void Initialize(ResultCallback callback);
  // A rewarded video (Success when the reward was earned and the ad closed) or an
  // interstitial (Success once shown and closed): NotSupported without a plug-in, Failed when
  // its network has not started, while another show is pending, when it throws or the ad
  // fails or closes early.
  void ShowRewardedAd(ResultCallback callback);
  void ShowInterstitialAd(ResultCallback callback);
  // Failed without a started plug-in or while another retry is pending; Success at once when
  // a rewarded video is ready; otherwise the next rewarded load's answer.
  void RetryLoadRewaredAd(ResultCallback callback);
  bool IsInitialized() const { return _isInitialized; }
  // Completes with whether the interstitial was shown (or skipped in its group's cooldown); a
  // plug-in that throws counts as not shown. The task completes even when the manager or its
  // plug-in is dropped meanwhile.
  eng::task::Task<bool> ShowInterstitialAsync(int32_t placement);
  eng::task::Task<bool> ShowInterstitialAsync(AdPlacement placement) {
    return ShowInterstitialAsync(static_cast<int32_t>(placement));
  }
  // Completes with whether the video was watched to its reward; no plug-in, one not started,
  // or one that throws counts as not watched. Completes as the interstitial does.
  eng::task::Task<bool> ShowRewardedVideoAsync(RewardedPlacement placement);
  // The same request answered with its outcome; ShowRewardedVideoAsync's true is Completed.
  // Only a completed video credits the watched advertisement and logs "complete_ad".
  eng::task::Task<RewardedVideoOutcome> ShowRewardedVideoOutcomeAsync(RewardedPlacement placement);
  // True when a rewarded video is ready after 1 s of game time, or becomes ready; false when the
  // load failed or no started plug-in exists.
  eng::task::Task<bool> RetryLoadRewardedVideoAsync();
  void ShowBannerAd();
  void HideBannerAd();
  void OpenAdInspector();
  // The network of the plug-in in use; None without one.
  AdvertisementType CurrentProvider() const {
    return plugin_ ? plugin_->ProviderType() : AdvertisementType::None;
  }
  AdvertisementType CurrentAdsSupply() const { return CurrentProvider(); }

  ~Manager_Advertisement();

 private:
  using Request = void (IAdvertisementPlugin::*)(int32_t, std::function<void(bool)>);
  std::shared_ptr<IAdvertisementPlugin> UsablePlugin() const;
  // Starts the plug-in once; whether one is kept.
  bool StartPlugin();
  // A show through the plug-in's request, answered once with Success or Failed.
  void ShowThroughPlugin(Request request, int32_t placement, ResultCallback callback);
  std::shared_ptr<IAdvertisementPlugin> plugin_;
  bool _isInitialized = false;
  bool showPending_ = false;
  bool retryPending_ = false;
  std::map<InterstitialAdGroup, rt::DateTime> _interstitialAdCDDict;
  // Whether this manager still exists, for answers that come after it was dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::Plugins
