#include "services/manager_advertisement.h"

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/task_completion_source.h"

namespace Corvel::Plugins {

namespace {
std::unique_ptr<Manager_Advertisement> g_advertisement_instance;
const bool g_advertisement_registered = rt::StaticReset::Register([] { g_advertisement_instance.reset(); });
}  // namespace

void ScriptedAdvertisementPlugin::ShowInterstitial(int32_t placement, std::function<void(bool)> onClosed) {
  placementsRequested.push_back(placement);
  Answer(results, std::move(onClosed));
}

void ScriptedAdvertisementPlugin::ShowRewardedVideo(int32_t placement, std::function<void(bool)> onClosed) {
  rewardedPlacementsRequested.push_back(placement);
  Answer(rewardedResults, std::move(onClosed));
}

void ScriptedAdvertisementPlugin::Answer(std::deque<bool>& scripted, std::function<void(bool)> onClosed) {
  if (holdRequests) {
    held_.push_back(std::move(onClosed));
    return;
  }
  bool result = false;
  if (!scripted.empty()) {
    result = scripted.front();
    scripted.pop_front();
  }
  onClosed(result);
}

bool ScriptedAdvertisementPlugin::Release(bool result) {
  if (held_.empty()) return false;
  std::function<void(bool)> onClosed = std::move(held_.front());
  held_.pop_front();
  onClosed(result);
  return true;
}

Manager_Advertisement& Manager_Advertisement::instance() {
  (void)g_advertisement_registered;
  if (!g_advertisement_instance) g_advertisement_instance = std::make_unique<Manager_Advertisement>();
  return *g_advertisement_instance;
}

eng::task::Task<bool> Manager_Advertisement::InitializeAsync() {
  if (_isInitialized) return eng::task::FromResult(true);
  _isInitialized = true;
  // Held across the call: the plug-in may replace itself while it starts.
  const std::shared_ptr<IAdvertisementPlugin> plugin = plugin_;
  bool started = false;
  if (plugin) {
    try {
      started = plugin->Initialize();
    } catch (const std::exception& failure) {
      eng::Log::Exception(failure);
    }
  }
  // An unusable plug-in is not kept.
  if (!started && plugin_ == plugin) plugin_.reset();
  return eng::task::FromResult(started);
}

eng::task::Task<bool> Manager_Advertisement::ShowInterstitialAsync(int32_t placement) {
  return Show(&IAdvertisementPlugin::ShowInterstitial, placement);
}

eng::task::Task<bool> Manager_Advertisement::ShowRewardedVideoAsync(RewardedPlacement placement) {
  return Show(&IAdvertisementPlugin::ShowRewardedVideo, static_cast<int32_t>(placement));
}

eng::task::Task<bool> Manager_Advertisement::Show(Request request, int32_t placement) {
  eng::task::TaskCompletionSource<bool> source;
  eng::task::Task<bool> task = source.Task();
  // The plug-in may be dropped while the advertisement shows: hold it for the call.
  std::shared_ptr<IAdvertisementPlugin> plugin = plugin_;
  if (!plugin) {
    source.TrySetResult(false);
    return task;
  }
  try {
    ((*plugin).*request)(placement, [source](bool shown) mutable { source.TrySetResult(shown); });
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    source.TrySetResult(false);
  }
  return task;
}

}  // namespace Corvel::Plugins
