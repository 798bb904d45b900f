// The spine of the client framework: the one engine object whose per-frame entry runs the
// framework. Frame 1 runs the system checks only; the next frame loads the saved state and
// runs every manager's first update; from then on each frame runs the timer, app screen,
// input, tween and UI managers in that order (kvx_framework_manager_slots.h), then the
// frame-rate limiter and tracker. It saves the framework's data on pause, on loss of focus
// (Android API level above 30) and on quit, at most once per second of real time; it receives
// launch links and deep links, answers the Android back key, and tells a fresh install or a
// new version apart (KVXAppSessionInfo).
//
// Abstract: a game's app manager derives from it and overrides the virtual operations.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/nullable.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX {

class KVXTimerBase;

enum class KVXEnvType : int32_t { Local = 0, Dev = 1, Test = 2, Stage = 3, Prod = 4 };

class KVXAppManager : public KVXSingletonBehaviour<KVXAppManager> {
 public:
  static constexpr float MIN_SECONDS_BETWEEN_SAVES = 1.0f;
  static constexpr float DEBUG_TIME_SCALE = 0.25f;
  static constexpr float DEBUG_FAST_TIME_SCALE = 4.0f;
  static constexpr float MAX_GAME_STEP_SECONDS = 0.2f;
  static constexpr std::string_view ENABLED_VQES_ANALYTICS_FOR_SESSION_KEY =
      "EnabledVQESAnalyticsForSession";
  static constexpr std::string_view STORE_PUBLISHER_URL = "market://search?q=pub:CorvelGames";

  using OnApplicationFocusChanged = rt::Delegate<void(bool argHaveFocus)>;

  // The maker's web domain accepted for https launch links, and its web and social pages.
  // Settings with these defaults; rt::StaticReset restores them.
  static constexpr std::string_view DEFAULT_MAKER_WEB_DOMAIN = "corvelgames.com";
  static constexpr std::string_view DEFAULT_MAKER_WEBSITE_URL = "https://www.corvelgames.com";
  static constexpr std::string_view DEFAULT_MAKER_FACEBOOK_URL =
      "https://www.facebook.com/corvelgames";
  static const std::string& makerWebDomain();
  static void SetMakerWebDomain(std::string value);
  static const std::string& makerWebsiteUrl();
  static void SetMakerWebsiteUrl(std::string value);
  static const std::string& makerFacebookUrl();
  static void SetMakerFacebookUrl(std::string value);

  static bool DEBUG();
  static void SetDEBUG(bool value);
  static KVXEnvType ENV();
  static void SetENV(KVXEnvType value);
  static const char* EnvName(KVXEnvType value);

  bool UseDebugKeys() const { return _useDebugKeys; }
  void SetUseDebugKeys(bool value) { _useDebugKeys = value; }
  bool UseDebugGestures() const { return _useDebugGestures; }
  float debugTimeScale() const { return _debugTimeScale; }
  // Also sets the engine's time scale.
  void SetDebugTimeScale(float value);
  rt::DateTime cachedDateTimeForFrame() const { return cachedDateTimeForFrame_; }
  bool isPaused() const { return isPaused_; }
  void SetIsPaused(bool value) { isPaused_ = value; }
  KVXFrameRateLimiter* frameRateLimiter() const { return _frameRateLimiter.get(); }
  KVXFrameRateTracker& frameRateTrackerRef() { return frameRateTracker; }
  bool FirstUpdatePerformed() const { return hasDoFirstUpdateBeenCalled; }
  bool haveSystemChecksBeenCompletedFlag() const { return haveSystemChecksBeenCompleted; }
  double timeOfLastSaveSeconds() const { return timeOfLastSave; }
  bool savingIsAllowedFlag() const { return savingIsAllowed; }
  int32_t numFramesBeforeMemoryCleanupCount() const { return numFramesBeforeMemoryCleanup; }
  const rt::NStr& lastLaunchUrlValue() const { return lastLaunchUrl; }

  // Non-virtual operations.
  void OnDeepLinkActivated(const std::string& link);
  void SaveApplicationState(bool ignoreMinTimeBetweenSavesRule, bool ignoreInitializedRule,
                            bool saveCloudData);
  void LoadApplicationState();
  static bool IsValidLaunchUrl(const rt::NStr& argUrl);
  std::string GetVersionDescriptionLabel() const;
  static void NavigateToCorvelgamesWebsite();
  static void NavigateToFacebookLikePage();
  static void NavigateToCorvelgamesStorePage();
  void DeleteLocalData(bool argAllowSavingAfter);
  void DeleteThirdPartyData() {}
  void SetSavingIsAllowed(bool argAllowSaving) { savingIsAllowed = argAllowSaving; }

  // Virtual operations.
  virtual void DoSystemChecks();
  virtual void DoFirstUpdate();
  virtual void OnFirstUpdateFinished();
  virtual void InitializeABTestManager() {}
  virtual void RegisterFrameRateLimiterBlockers();
  virtual void DoUpdate(KVXTimeVals argTimeVals);
  virtual void OnResume() {}
  virtual void OnPause() {}
  virtual void OnAndroidBackButtonPressed();
  virtual void OnAndroidBackButtonReleased() {}
  virtual void OnUnitySplashScreenDismissed() = 0;
  virtual void OnAllAnalyticsInitialized() { UpdateCrashReporterKeyValues(); }
  virtual void UpdateCrashReporterKeyValues() {}
  virtual std::string GetAppTitle() = 0;
  virtual std::string GetAppStoreID() = 0;
  virtual void Source_Launch(const std::string& argSource_Launch) = 0;
  virtual void HandleLaunchFromNotification() = 0;
  virtual void LaunchUrl(const std::string& launchUrl);
  virtual void AttemptPendingRestore() {}
  virtual void PerformResourcesCleanup();
  virtual void ScheduleMemoryCleanup(int32_t numFrames) {
    numFramesBeforeMemoryCleanup = numFrames;
  }
  virtual void HandleSaveFailure_Load(std::string argFailType, std::string argFailDesc);
  virtual void SaveMyData(KVXIStorageWriter* argWriter);
  virtual void LoadMyData(KVXIStorageReader* argReader);
  virtual void MergeNewDataFromCloud(KVXIStorageReader*, KVXIStorageReader*) {}
  virtual void OnFreshInstall() {}
  virtual void OnNewVersion() {}

  int32_t debugTimeDaysOffset = 0;
  int32_t debugTimeHoursOffset = 0;
  int32_t debugTimeMinutesOffset = 0;
  int32_t debugTimeSecondsOffset = 0;
  KVXEvent<std::string> OnLaunchedWithSource;
  KVXEvent<std::string> OnLaunchedWithUrl;
  KVXEvent<> onFirstUpdateFinished;
  OnApplicationFocusChanged OnApplicationFocusChangedEvt;
  KVXPlatformSchemeStrings vqesApplicationName;
  std::string VQES_ANALYTICS_TRAFFIC_ENABLED_ADPARAM = "VQESAnalyticsTrafficEnabled";

 protected:
  KVXAppManager();

  // Engine hooks.
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool haveFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Lets a subclass that waits for something in DoSystemChecks finish the checks later.
  void SetSystemChecksCompleted() { haveSystemChecksBeenCompleted = true; }

 private:
  // False when a manager's first update destroyed this app manager.
  bool RunManagerFirstUpdates();
  void OnLaunchFramesPassed(KVXTimerBase* argTimer);
  void ResetFrameRateLimiterTimer();
  void ResetFrameRateLimiterTimerAt(eng::Vector2) { ResetFrameRateLimiterTimer(); }
  bool TweenBlocksFrameRate();
  void SubscribeToSaveFailures(bool subscribe);

  bool _useDebugKeys = true;
  bool _useDebugGestures = true;
  float _debugTimeScale = 1.0f;
  rt::DateTime cachedDateTimeForFrame_;
  int32_t numFramesBeforeMemoryCleanup = -1;
  rt::NStr lastLaunchUrl;
  bool isPaused_ = false;
  std::unique_ptr<KVXFrameRateLimiter> _frameRateLimiter;
  KVXFrameRateTracker frameRateTracker;
  bool doSystemsNeedToBeChecked = true;
  bool haveSystemChecksBeenCompleted = false;
  bool hasDoFirstUpdateBeenCalled = false;
  // Real seconds since start-up, kept in double so that the one-second rule does not fail
  // by a rounding error on a save exactly one second after the last.
  double timeOfLastSave = -1.0;
  bool unitySplashScreenDismissed = false;
  bool savingIsAllowed = true;
  bool deepLinkSubscribed = false;
};

}  // namespace KVX
