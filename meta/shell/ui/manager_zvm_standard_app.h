// The app manager of the games built on the standard shell, derived from the framework's app
// manager: start-up prompts with their one-frame retry, a sign-in scheduled for when the
// loading screen closes, the memory threshold for heavy features, and the answers the
// loading screen and the header ask for. A game derives its own app manager from it.
//
// It answers the loading screen's app port while it is the framework's app manager: the
// advertising wait is asked for until the first update has finished (the framework's
// first-update event is raised before that is noted, so a loading screen that hears the
// event still waits), no tracking popup, the scheduled sign-in, the banner re-check of the
// meta-game header, and the game UI hook, which a game's manager fills in.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/delegate.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"
#include "meta/shell/ui/prompt_zvm_terms_of_service_update.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

// The framework's social service as a scheduled sign-in uses it.
class ZVMSocialSignIn {
 public:
  virtual ~ZVMSocialSignIn() = default;
  virtual bool socialEnabled() const = 0;
  virtual void AuthenticateUser(bool silent) = 0;
};

// The scheduled sign-in over the framework's social manager, looked up at each call: a
// missing manager is a disabled service.
class ZVMFrameworkSocialSignIn final : public ZVMSocialSignIn {
 public:
  bool socialEnabled() const override;
  void AuthenticateUser(bool silent) override;
};

class Manager_ZVM_Standard_App : public KVX::KVXAppManager, public KVX::KVXLoadingScreenAppPort {
 public:
  static constexpr float DEFAULT_LOW_MEMORY_FEATURE_THRESHOLD = 4.0f;  // gigabytes

  // The framework app manager when it is a standard one, else null.
  static Manager_ZVM_Standard_App* zvmInstance();

  bool hasEverPerformedATTPromptStartupDelay() const {
    return hasEverPerformedATTPromptStartupDelay_;
  }
  bool userAuthenticationScheduled() const { return userAuthenticationScheduled_; }
  // The social service a scheduled sign-in goes to, the framework's unless a game or test
  // sets another before start; none: no sign-in happens.
  std::shared_ptr<ZVMSocialSignIn> socialManager;
  // Created at start.
  Popup_ZVM_Orientation_Setting_Removed* orientationSettingRemovedPopup() const {
    return orientationSettingRemovedPopup_.get();
  }
  Prompt_ZVM_Terms_Of_Service_Update* termsOfServicePrompt() const {
    return termsOfServicePrompt_.get();
  }

  // Restore codes a launch link carried before the first update; they stay once replayed.
  std::string pendingEventsHubRewardCollectionRestoreCode;
  std::string pendingEventsHubRewardCollectionRestoreHash;
  std::string pendingDailyStreakRestoreCode;
  std::string pendingDailyStreakRestoreHash;

  // The framework's link check, then the events-hub ("mrst", "mrsth") and daily-streak
  // ("kert", "kerth") restore codes of any link, valid or not: applied now after the first
  // update, else kept for it. The receivers check each code against its hash.
  void LaunchUrl(const std::string& launchUrl) override;
  void AttemptPendingRestore() override;

  void OnFirstUpdateFinished() override;
  virtual bool ShowStartupPrompts() { return false; }
  virtual bool AttemptToShowWeeklyEventStartupPrompts() { return false; }
  virtual bool ShouldPlayfieldBannerAdsBeEnabledForPlayer() { return true; }
  // The player's handedness as the views apply it; the game's app manager answers.
  virtual bool IsRightHandedMode() const { return true; }
  void AttemptToShowStartupPrompts();
  void DailyStreakHubStartupWasDismissed();
  void ScheduleUserAuthentication() { userAuthenticationScheduled_ = true; }
  bool DoesDeviceMeetMemoryFeatureThreshold() const;

  // The loading screen's questions.
  bool ShouldWaitForAdParamsToDismissLoadingScreen() override {
    return !hasEverPerformedATTPromptStartupDelay_;
  }
  bool AttemptToShowUserTrackingPopup(rt::Delegate<void()> onPopupDismissed,
                                      bool shouldShowPrePopup) override;
  void AuthenticateUserIfScheduled(bool authenticateFromLaunch, float argDelay) override;
  // The meta-game header's UpdateBannerAdVisibility, when the standard UI manager has a header.
  void UpdateHeaderBannerAdVisibility() override;
  void SetGameUIActive(bool) override {}

 protected:
  Manager_ZVM_Standard_App() = default;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStartupPromptTimer(KVX::KVXTimerBase* timer);
  void OnSignInTimer(KVX::KVXTimerBase* timer);

  std::unique_ptr<Prompt_ZVM_Terms_Of_Service_Update> termsOfServicePrompt_;
  std::unique_ptr<Popup_ZVM_Orientation_Setting_Removed> orientationSettingRemovedPopup_;
  bool hasEverPerformedATTPromptStartupDelay_ = false;
  bool userAuthenticationScheduled_ = false;
  bool signInSilent_ = false;
  std::shared_ptr<KVX::KVXTimerBase> startupPromptTimer_;
  std::shared_ptr<KVX::KVXTimerBase> signInTimer_;
};

}  // namespace ZVM::Shell
