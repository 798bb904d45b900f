// Advertisements through the advertising plug-in: an interstitial for a placement, awaited
// for whether it was shown, and a rewarded video, awaited for whether it was watched to its
// reward. Without a plug-in, or on a platform without advertising, the
// answer is false at once. The scripted plug-in stands in for the advertising service in the
// headless client and in tests: it answers each request with the next scripted result.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/task.h"
#include "services/ad_placements.h"

namespace Corvel::Plugins {

// The interstitial placements; the dice game's free roll is 9.
using AdPlacement = InterstitialAdPlacement;

class IAdvertisementPlugin {
 public:
  virtual ~IAdvertisementPlugin() = default;
  // Starts the network's SDK; false when the plug-in is unusable.
  virtual bool Initialize() { return true; }
  // Shows an interstitial; onClosed(true) once it was shown and closed, onClosed(false) when
  // none could be shown. onClosed is called exactly once, now or later.
  virtual void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) = 0;
  // Shows a rewarded video; onClosed(true) once it was watched to the reward, onClosed(false)
  // when it was skipped or none could be shown. onClosed is called exactly once.
  virtual void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) = 0;
  // The network it serves.
  virtual AdvertisementType ProviderType() const { return AdvertisementType::None; }
};

class ScriptedAdvertisementPlugin final : public IAdvertisementPlugin {
 public:
  // Answers initializeResult and counts the starts.
  bool Initialize() override {
    ++initializeCount;
    return initializeResult;
  }
  // Each request takes the next result; with none left it answers false. A held request
  // waits for Release.
  void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) override;
  // Each video takes the next rewarded result; with none left it answers false (not
  // watched). Held as the interstitials are.
  void ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) override;
  // Answers the oldest held request, interstitial or video, with the result. The plug-in may
  // be destroyed by what the answer resumes.
  bool Release(bool result);

  std::deque<bool> results;
  std::deque<bool> rewardedResults;
  bool holdRequests = false;
  bool initializeResult = true;
  int initializeCount = 0;
  std::vector<int32_t> placementsRequested;
  std::vector<int32_t> rewardedPlacementsRequested;

 private:
  void Answer(std::deque<bool>& scripted, std::function<void(bool)> onClosed);
  std::deque<std::function<void(bool)>> held_;
};

class Manager_Advertisement {
 public:
  static Manager_Advertisement& instance();

  void SetPlugin(std::shared_ptr<IAdvertisementPlugin> plugin) { plugin_ = std::move(plugin); }
  // Starts the plug-in once per run: true when it started and is kept; false when there is
  // none, or it refused or threw (it is then dropped: later requests answer false). Once the
  // start has reported, every later call completes at once with true.
  eng::task::Task<bool> InitializeAsync();
  bool IsInitialized() const { return _isInitialized; }
  // Completes with whether the interstitial was shown; a plug-in that throws counts as not
  // shown. The task completes even when the manager's plug-in is replaced meanwhile.
  eng::task::Task<bool> ShowInterstitialAsync(int32_t placement);
  eng::task::Task<bool> ShowInterstitialAsync(AdPlacement placement) {
    return ShowInterstitialAsync(static_cast<int32_t>(placement));
  }
  // Completes with whether the video was watched to its reward; no plug-in, or one that
  // throws, counts as not watched. As the interstitial, it completes when the plug-in is
  // replaced meanwhile.
  eng::task::Task<bool> ShowRewardedVideoAsync(RewardedPlacement placement);
  // The network of the plug-in in use; None without one.
  AdvertisementType CurrentProvider() const { return plugin_ ? plugin_->ProviderType() : AdvertisementType::None; }

 private:
  using Request = void (IAdvertisementPlugin::*)(int32_t, std::function<void(bool)>);
  eng::task::Task<bool> Show(Request request, int32_t placement);
  std::shared_ptr<IAdvertisementPlugin> plugin_;
  bool _isInitialized = false;
};

}  // namespace Corvel::Plugins
