// Advertisements through the advertising plug-in: an interstitial for a placement, awaited
// for whether it was shown. Without a plug-in, or on a platform without advertising, the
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

namespace Corvel::Plugins {

// The placements the game asks for by number; the dice game's free roll is 9.
enum class AdPlacement : int32_t { free_roll_dice = 9 };

class IAdvertisementPlugin {
 public:
  virtual ~IAdvertisementPlugin() = default;
  // Shows an interstitial; onClosed(true) once it was shown and closed, onClosed(false) when
  // none could be shown. onClosed is called exactly once, now or later.
  virtual void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) = 0;
};

class ScriptedAdvertisementPlugin final : public IAdvertisementPlugin {
 public:
  // Each request takes the next result; with none left it answers false. A held request
  // waits for Release.
  void ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) override;
  // Answers the oldest held request with the result.
  bool Release(bool result);

  std::deque<bool> results;
  bool holdRequests = false;
  std::vector<int32_t> placementsRequested;

 private:
  std::deque<std::function<void(bool)>> held_;
};

class Manager_Advertisement {
 public:
  static Manager_Advertisement& instance();

  void SetPlugin(std::shared_ptr<IAdvertisementPlugin> plugin) { plugin_ = std::move(plugin); }
  // Completes with whether the interstitial was shown; a plug-in that throws counts as not
  // shown. The task completes even when the manager's plug-in is replaced meanwhile.
  eng::task::Task<bool> ShowInterstitialAsync(int32_t placement);
  eng::task::Task<bool> ShowInterstitialAsync(AdPlacement placement) {
    return ShowInterstitialAsync(static_cast<int32_t>(placement));
  }

 private:
  std::shared_ptr<IAdvertisementPlugin> plugin_;
};

}  // namespace Corvel::Plugins
