/*
 * Shows interstitial and rewarded ads through one replaceable plug-in and reports the outcome as a
 * result code or an awaitable task. The plug-in must have been started before it is used. A show
 * request marks itself pending, then hands the plug-in a finish closure that acts once: it clears
 * the mark, does the bookkeeping and answers the caller. The show paths share one pending mark and
 * the two load retries share another, so a second request fails instead of queueing. Closures may
 * outlive the manager and touch it only while its liveness flag exists. A scripted plug-in
 * supplies prepared or held answers.
 */
#include "services/manager_advertisement.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "services/manager_analytics.h"

namespace Corvel::Plugins {

namespace manager_advertisement {

// Returns the slot itself, so callers can fill or empty it. The static registered is initialised
// once, so the reset is registered once however often this runs.
std::unique_ptr<Manager_Advertisement>& Instance() {
  static std::unique_ptr<Manager_Advertisement> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  return instance;
}

// Kept apart from the manager, so DestroyInstance leaves the host in place. It is null until
// SetHost is called, and the show methods check for that.
std::shared_ptr<IAdvertisementHost>& Host() {
  static std::shared_ptr<IAdvertisementHost> host;
  static const bool registered = rt::StaticReset::Register([] { host.reset(); });
  (void)registered;
  return host;
}

// Unscaled time keeps the result independent of the game's time scale. The subtraction happens in
// double before narrowing, so a small difference between large clock readings keeps its precision:
// 100030.75 - 100000.25 gives 30.5.
float Elapsed(double start) {
  return static_cast<float>(eng::Time::UnscaledTime() - start);
}

}  // namespace manager_advertisement

// The placement is recorded before answering, so it is on the list even while the answer is held.
void ScriptedAdvertisementPlugin::ShowInterstitial(int32_t placement,
                                                   std::function<void(bool)> onClosed) {
  placementsRequested.push_back(placement);
  Answer(results, std::move(onClosed));
}

void ScriptedAdvertisementPlugin::ShowRewardedVideo(int32_t placement,
                                                    std::function<void(bool)> onClosed) {
  rewardedPlacementsRequested.push_back(placement);
  Answer(rewardedResults, std::move(onClosed));
}

// A held load goes into the same queue as held shows, so Release answers both kinds in order of
// arrival.
void ScriptedAdvertisementPlugin::LoadRewardedAd(std::function<void(bool)> onLoaded) {
  ++loadRequests;
  if (holdRequests) {
    held_.push_back(std::move(onLoaded));
    return;
  }
  onLoaded(rewardedReady);
}

// Holding takes nothing from the script; the answer then comes from Release. An exhausted script
// answers false: with {true, false}, three calls give true, false, false.
void ScriptedAdvertisementPlugin::Answer(std::deque<bool>& scripted,
                                         std::function<void(bool)> onClosed) {
  if (holdRequests) {
    held_.push_back(std::move(onClosed));
    return;
  }
  bool result = false;
  if (!scripted.empty()) {
    result = scripted.front();
    // Removed before the callback runs, so a callback that requests another ad gets the next
    // result.
    scripted.pop_front();
  }
  onClosed(result);
}

// Answers the oldest held request and returns false when none waits. The callback leaves the queue
// first, since it may add a request or release another.
bool ScriptedAdvertisementPlugin::Release(bool result) {
  if (held_.empty()) return false;
  std::function<void(bool)> onClosed = std::move(held_.front());
  held_.pop_front();
  onClosed(result);
  return true;
}

// Gives the group that shares a cooldown and its length in seconds. Level_up and mini_game share
// one, so showing either starts the wait for both; 0 means no cooldown.
std::pair<InterstitialAdGroup, int32_t> AdsDefines::GetInterstitialAdGroup(
    InterstitialAdPlacement placement) {
  if (placement == InterstitialAdPlacement::level_up ||
      placement == InterstitialAdPlacement::mini_game) {
    return {InterstitialAdGroup::MiniGame, 60};
  }
  return {InterstitialAdGroup::None, 0};
}

// Creates the manager on first use and again after DestroyInstance, so a reference must not be
// kept across that call.
Manager_Advertisement& Manager_Advertisement::instance() {
  auto& instance = manager_advertisement::Instance();
  if (!instance) instance = std::make_unique<Manager_Advertisement>();
  return *instance;
}

void Manager_Advertisement::DestroyInstance() {
  manager_advertisement::Instance().reset();
}

// Closures still held by a plug-in have only a weak pointer to alive_. Once the manager is gone it
// can't be locked, and they answer without touching the manager.
Manager_Advertisement::~Manager_Advertisement() {
  *alive_ = false;
}

void Manager_Advertisement::SetHost(std::shared_ptr<IAdvertisementHost> host) {
  manager_advertisement::Host() = std::move(host);
}

// Returns an owning copy, which keeps the plug-in alive during a call even if plugin_ is replaced
// meanwhile.
std::shared_ptr<IAdvertisementPlugin> Manager_Advertisement::UsablePlugin() const {
  if (!plugin_ || !plugin_->IsInitialized()) return nullptr;
  return plugin_;
}

// The flag is set before the plug-in runs, so a nested initialisation doesn't start it twice; it
// records an attempt, not a success. An exception counts as not started, and a replacement
// installed during the call is kept.
bool Manager_Advertisement::StartPlugin() {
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
  return started;
}

// The task is already complete on return. For a later call, true means only that a start was
// attempted before.
eng::task::Task<bool> Manager_Advertisement::InitializeAsync() {
  if (_isInitialized) return eng::task::FromResult(true);
  return eng::task::FromResult(StartPlugin());
}

// Later calls don't start the plug-in again but report whether one is still held. The callback
// runs before this returns.
void Manager_Advertisement::Initialize(ResultCallback callback) {
  const bool kept = _isInitialized ? plugin_ != nullptr : StartPlugin();
  if (callback)
    callback(kept ? ::Plugins::ResultCode::Success : ::Plugins::ResultCode::NotSupported);
}

// Request is a pointer to the interface method to call, so both kinds of ad share these checks. No
// plug-in gives NotSupported; one that isn't initialised, or a show already pending, gives Failed.
void Manager_Advertisement::ShowThroughPlugin(Request request, int32_t placement,
                                              ResultCallback callback) {
  using ::Plugins::ResultCode;
  auto answer = [callback = std::move(callback)](ResultCode code) {
    if (callback) callback(code);
  };
  if (!plugin_) return answer(ResultCode::NotSupported);
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin || showPending_) return answer(ResultCode::Failed);
  // Set before the call because the plug-in may answer inside it; setting it afterwards would
  // leave the mark on for good.
  showPending_ = true;
  // Shared through a pointer because std::function copies the closure; a plain bool would let each
  // copy answer once.
  auto answered = std::make_shared<bool>(false);
  auto finish = [answer, answered, alive = std::weak_ptr<bool>(alive_), self = this](bool shown) {
    if (*answered) return;
    *answered = true;
    // Cleared before answering, so the callback can request another ad at once.
    if (alive.lock()) self->showPending_ = false;
    answer(shown ? ResultCode::Success : ResultCode::Failed);
  };
  try {
    ((*plugin).*request)(placement, finish);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    // Does nothing if the plug-in had already answered before throwing.
    finish(false);
  }
}

void Manager_Advertisement::ShowRewardedAd(ResultCallback callback) {
  ShowThroughPlugin(&IAdvertisementPlugin::ShowRewardedVideo,
                    static_cast<int32_t>(RewardedPlacement::etc), std::move(callback));
}

void Manager_Advertisement::ShowInterstitialAd(ResultCallback callback) {
  ShowThroughPlugin(&IAdvertisementPlugin::ShowInterstitial,
                    static_cast<int32_t>(InterstitialAdPlacement::etc), std::move(callback));
}

// Answers Success at once when an ad is ready. Its pending mark is separate from the show mark, so
// loading can go on while an ad is open.
void Manager_Advertisement::RetryLoadRewaredAd(ResultCallback callback) {
  using ::Plugins::ResultCode;
  auto answer = [callback = std::move(callback)](ResultCode code) {
    if (callback) callback(code);
  };
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin || retryPending_) return answer(ResultCode::Failed);
  bool ready = false;
  try {
    ready = plugin->IsAvailableRewardedAd();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return answer(ResultCode::Failed);
  }
  if (ready) return answer(ResultCode::Success);
  retryPending_ = true;
  auto answered = std::make_shared<bool>(false);
  auto finish = [answer, answered, alive = std::weak_ptr<bool>(alive_), self = this](bool loaded) {
    if (*answered) return;
    *answered = true;
    if (alive.lock()) self->retryPending_ = false;
    answer(loaded ? ResultCode::Success : ResultCode::Failed);
  };
  try {
    plugin->LoadRewardedAd(finish);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    finish(false);
  }
}

// True means shown or skipped for the cooldown. After a level_up ad closes at 12:00:00, a
// mini_game request at 12:00:59 returns true without an ad or a log entry; at 12:01:00 the end no
// longer lies after now, and the ad is requested.
eng::task::Task<bool> Manager_Advertisement::ShowInterstitialAsync(int32_t placement) {
  const auto named = static_cast<InterstitialAdPlacement>(placement);
  const auto [group, cooldown] = AdsDefines::GetInterstitialAdGroup(named);
  if (cooldown > 0) {
    const auto last = _interstitialAdCDDict.find(group);
    if (last != _interstitialAdCDDict.end() &&
        last->second.AddSeconds(cooldown) > rt::DateTime::Now()) {
      return eng::task::FromResult(true);
    }
  }
  if (showPending_) return eng::task::FromResult(false);
  const std::string name = rt::ToString(named);
  // Logged before the plug-in is looked up, so requests that find none are logged too.
  Manager_Analytics::LogEvent_ShowAd(name, ShowAdsType::interstitial);
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin) return eng::task::FromResult(false);
  showPending_ = true;
  eng::task::TaskCompletionSource<bool> source;
  eng::task::Task<bool> task = source.Task();
  const double start = eng::Time::UnscaledTime();
  auto answered = std::make_shared<bool>(false);
  auto finish = [source, answered, alive = std::weak_ptr<bool>(alive_), self = this, group, name,
                 start](bool shown) mutable {
    if (*answered) return;
    *answered = true;
    if (alive.lock()) {
      self->showPending_ = false;
      // The cooldown runs from the moment the ad reports back, and a failed show leaves the
      // earlier time unchanged.
      if (shown) self->_interstitialAdCDDict[group] = rt::DateTime::Now();
    }
    if (shown)
      Manager_Analytics::LogEvent_ShowAdCompleted(name, manager_advertisement::Elapsed(start),
                                                  ShowAdsType::interstitial);
    // Completed last, so code resumed by it finds the pending mark and the cooldown already
    // updated.
    source.TrySetResult(shown);
  };
  try {
    plugin->ShowInterstitial(placement, finish);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    finish(false);
  }
  return task;
}

// A request refused for a pending show returns before touching the music; unmuting on its way out
// would disturb the ad that is open.
eng::task::Task<bool> Manager_Advertisement::ShowRewardedVideoAsync(RewardedPlacement placement) {
  if (showPending_) return eng::task::FromResult(false);
  const std::shared_ptr<IAdvertisementHost> host = manager_advertisement::Host();
  if (host) host->SetGameBgmMute(true);
  const std::string name = rt::ToString(placement);
  Manager_Analytics::LogEvent_ShowAd(name, ShowAdsType::reward);
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin) {
    if (host) host->SetGameBgmMute(false);
    return eng::task::FromResult(false);
  }
  showPending_ = true;
  eng::task::TaskCompletionSource<bool> source;
  eng::task::Task<bool> task = source.Task();
  const double start = eng::Time::UnscaledTime();
  auto answered = std::make_shared<bool>(false);
  // Capturing the host means the one that was muted is also unmuted, even if SetHost replaces it
  // or the manager is destroyed meanwhile.
  auto finish = [source, answered, host, alive = std::weak_ptr<bool>(alive_), self = this, name,
                 start](bool earned) mutable {
    if (*answered) return;
    *answered = true;
    if (alive.lock()) self->showPending_ = false;
    if (earned) {
      if (host) host->CreditWatchedAdvertisement();
      Manager_Analytics::LogEvent_ShowAdCompleted(name, manager_advertisement::Elapsed(start),
                                                  ShowAdsType::reward);
    }
    if (host) host->SetGameBgmMute(false);
    source.TrySetResult(earned);
  };
  try {
    plugin->ShowRewardedVideo(static_cast<int32_t>(placement), finish);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    finish(false);
  }
  return task;
}

namespace manager_advertisement {

// Holds no manager: the retry's pending mark is cleared through the liveness flag.
eng::task::Task<bool> RetryWait(eng::task::Task<bool> loaded, std::function<void()> clearPending) {
  // The load was requested before this wait, so the two overlap: a load taking 0.3 is reported at
  // 1.0, and one taking 2.5 at 2.5, not 3.5.
  co_await eng::task::Delay(1.0);
  const bool ready = co_await loaded;
  // Cleared only after both waits, so further retries are refused during the delay as well.
  clearPending();
  co_return ready;
}

}  // namespace manager_advertisement

// Ready, loaded and failed all pass through RetryWait, which clears the mark. Only the early
// refusal returns without the delay.
eng::task::Task<bool> Manager_Advertisement::RetryLoadRewardedVideoAsync() {
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin || retryPending_) return eng::task::FromResult(false);
  retryPending_ = true;
  eng::task::TaskCompletionSource<bool> source;
  eng::task::Task<bool> loaded = source.Task();
  try {
    if (plugin->IsAvailableRewardedAd()) {
      source.TrySetResult(true);
    } else {
      plugin->LoadRewardedAd([source](bool ok) mutable { source.TrySetResult(ok); });
    }
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    source.TrySetResult(false);
  }
  return manager_advertisement::RetryWait(std::move(loaded),
                                          [alive = std::weak_ptr<bool>(alive_), self = this] {
                                            if (alive.lock()) self->retryPending_ = false;
                                          });
}

void Manager_Advertisement::ShowBannerAd() {
  if (const auto plugin = UsablePlugin()) plugin->ShowBannerAd();
}

void Manager_Advertisement::HideBannerAd() {
  if (const auto plugin = UsablePlugin()) plugin->HideBannerAd();
}

// Needs only a plug-in to be present, not an initialised one, unlike the banner calls.
void Manager_Advertisement::OpenAdInspector() {
  if (const auto plugin = plugin_) plugin->OpenAdInspector();
}

// ---- Rewarded videos with their three outcomes ------------------------------------------------

void ScriptedAdvertisementPlugin::ShowRewardedVideoWithOutcome(
    int32_t placement, std::function<void(RewardedVideoOutcome)> onClosed) {
  // With nothing scripted and no holding, the interface's own version takes over and this method
  // records no placement itself. Past this point the script can be empty only while holding, which
  // returns before front() is read.
  if (rewardedOutcomes.empty() && !holdRequests) {
    IAdvertisementPlugin::ShowRewardedVideoWithOutcome(placement, std::move(onClosed));
    return;
  }
  rewardedPlacementsRequested.push_back(placement);
  if (holdRequests) {
    // Held separately from the bool callbacks, so ReleaseOutcome answers these and Release
    // doesn't.
    heldOutcomes_.push_back(std::move(onClosed));
    return;
  }
  const RewardedVideoOutcome outcome = rewardedOutcomes.front();
  rewardedOutcomes.pop_front();
  onClosed(outcome);
}

bool ScriptedAdvertisementPlugin::ReleaseOutcome(RewardedVideoOutcome outcome) {
  if (heldOutcomes_.empty()) return false;
  std::function<void(RewardedVideoOutcome)> onClosed = std::move(heldOutcomes_.front());
  heldOutcomes_.pop_front();
  onClosed(outcome);
  return true;
}

// Follows the same steps as ShowRewardedVideoAsync but passes the plug-in's outcome on unchanged.
// A pending show, an unusable plug-in and an exception all give Failed.
eng::task::Task<RewardedVideoOutcome> Manager_Advertisement::ShowRewardedVideoOutcomeAsync(
    RewardedPlacement placement) {
  if (showPending_) return eng::task::FromResult(RewardedVideoOutcome::Failed);
  const std::shared_ptr<IAdvertisementHost> host = manager_advertisement::Host();
  if (host) host->SetGameBgmMute(true);
  const std::string name = rt::ToString(placement);
  Manager_Analytics::LogEvent_ShowAd(name, ShowAdsType::reward);
  const std::shared_ptr<IAdvertisementPlugin> plugin = UsablePlugin();
  if (!plugin) {
    if (host) host->SetGameBgmMute(false);
    return eng::task::FromResult(RewardedVideoOutcome::Failed);
  }
  showPending_ = true;
  eng::task::TaskCompletionSource<RewardedVideoOutcome> source;
  eng::task::Task<RewardedVideoOutcome> task = source.Task();
  const double start = eng::Time::UnscaledTime();
  auto answered = std::make_shared<bool>(false);
  auto finish = [source, answered, host, alive = std::weak_ptr<bool>(alive_), self = this, name,
                 start](RewardedVideoOutcome outcome) mutable {
    if (*answered) return;
    *answered = true;
    if (alive.lock()) self->showPending_ = false;
    // Only Completed earns the credit and the completion log; the music is restored for every
    // outcome.
    if (outcome == RewardedVideoOutcome::Completed) {
      if (host) host->CreditWatchedAdvertisement();
      Manager_Analytics::LogEvent_ShowAdCompleted(name, manager_advertisement::Elapsed(start),
                                                  ShowAdsType::reward);
    }
    if (host) host->SetGameBgmMute(false);
    source.TrySetResult(outcome);
  };
  try {
    plugin->ShowRewardedVideoWithOutcome(static_cast<int32_t>(placement), finish);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    finish(RewardedVideoOutcome::Failed);
  }
  return task;
}

}  // namespace Corvel::Plugins
