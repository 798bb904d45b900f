/*
 * Extends the framework's app manager with startup prompts, delayed sign-in and the restore codes
 * carried by launch links. Several overrides call the framework's version first and then test a
 * tracked pointer, since that call may destroy the manager. A restore that arrives before the
 * first update waits in the pending strings for AttemptPendingRestore, while prompts and sign-in
 * wait on timers that call back into this manager.
 */
#include "meta/shell/ui/manager_zvm_standard_app.h"

#include <cmath>

#include "engine/platform/device_info.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/services/support/kvx_social_manager.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/ui/controller_zvm_header.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

namespace ZVM::Shell {

// Null when there is no app manager or the current one is of another kind, so callers have to test
// it.
Manager_ZVM_Standard_App* Manager_ZVM_Standard_App::zvmInstance() {
  return dynamic_cast<Manager_ZVM_Standard_App*>(KVX::KVXAppManager::instance().Get());
}

void Manager_ZVM_Standard_App::OnCreate() {
  KVX::KVXAppManager::OnCreate();
  // The port receives a lookup instead of a pointer, so each use of it resolves the instance of
  // that moment.
  KVX::KVXLoadingScreenAppPort::Fill(
      []() -> KVX::KVXLoadingScreenAppPort* { return zvmInstance(); });
}

bool ZVMFrameworkSocialSignIn::socialEnabled() const {
  KVX::Social::KVXSocialManager* social = KVX::Social::KVXSocialManager::instance().Get();
  return social != nullptr && social->socialEnabled();
}

void ZVMFrameworkSocialSignIn::AuthenticateUser(bool silent) {
  KVX::Social::KVXSocialManager* social = KVX::Social::KVXSocialManager::instance().Get();
  if (social != nullptr) social->AuthenticateUser(nullptr, silent);
}

void Manager_ZVM_Standard_App::Start() {
  const eng::ObjPtr<Manager_ZVM_Standard_App> self(this);
  KVX::KVXAppManager::Start();
  if (!self) return;
  termsOfServicePrompt_ = std::make_unique<Prompt_ZVM_Terms_Of_Service_Update>();
  orientationSettingRemovedPopup_ = std::make_unique<Popup_ZVM_Orientation_Setting_Removed>();
  // A sign-in provider assigned before Start is kept; the framework one is only the fallback.
  if (socialManager == nullptr) socialManager = std::make_shared<ZVMFrameworkSocialSignIn>();
}

namespace manager_zvm_standard_app {

// Both the code and its hash, or nothing.
bool ReadRestore(const std::string& url, const char* codeName, const char* hashName,
                 std::string& code, std::string& hash) {
  // The outputs are written only when both parameters are present and not empty. LaunchUrl reuses
  // the same two strings for both restores, and this all-or-nothing rule keeps a code from being
  // paired with another restore's hash.
  const rt::NStr codeValue = KVX::KVXUtil::GetUrlParamByName(codeName, url);
  const rt::NStr hashValue = KVX::KVXUtil::GetUrlParamByName(hashName, url);
  if (codeValue.IsNullOrEmpty() || hashValue.IsNullOrEmpty()) return false;
  code = codeValue.Value();
  hash = hashValue.Value();
  return true;
}

}  // namespace manager_zvm_standard_app

using manager_zvm_standard_app::ReadRestore;

void Manager_ZVM_Standard_App::LaunchUrl(const std::string& launchUrl) {
  const eng::ObjPtr<Manager_ZVM_Standard_App> self(this);
  KVX::KVXAppManager::LaunchUrl(launchUrl);
  if (!self) return;
  std::string code;
  std::string hash;
  if (ZVM::Events::Manager_ZVM_Events_Hub::IsFeatureAvailable() &&
      ReadRestore(launchUrl, "mrst", "mrsth", code, hash)) {
    // One link may carry both restores, and each is handled separately. Before the first update
    // the pair is only stored, and a later link replaces it; when the hub feature is unavailable
    // the pair is dropped.
    if (FirstUpdatePerformed()) {
      ZVM::Events::Manager_ZVM_Events_Hub::instance().Get()->AttemptRewardCollectionRestoreFromUrl(
          code, hash);
      if (!self) return;
    } else {
      pendingEventsHubRewardCollectionRestoreCode = code;
      pendingEventsHubRewardCollectionRestoreHash = hash;
    }
  }
  if (ReadRestore(launchUrl, "kert", "kerth", code, hash)) {
    // Without a streak the restore is refused (and logged) now rather than kept.
    if (FirstUpdatePerformed() || Port_ZVM_Shell_Daily_Streak::installed() == nullptr) {
      Port_ZVM_Shell_Daily_Streak::RestoreStreakFromUrl(code, hash);
    } else {
      pendingDailyStreakRestoreCode = code;
      pendingDailyStreakRestoreHash = hash;
    }
  }
}

void Manager_ZVM_Standard_App::AttemptPendingRestore() {
  const eng::ObjPtr<Manager_ZVM_Standard_App> self(this);
  KVX::KVXAppManager::AttemptPendingRestore();
  if (!self) return;
  // Copied first: a receiver may destroy this manager.
  const std::string hubCode = pendingEventsHubRewardCollectionRestoreCode;
  const std::string hubHash = pendingEventsHubRewardCollectionRestoreHash;
  const std::string streakCode = pendingDailyStreakRestoreCode;
  const std::string streakHash = pendingDailyStreakRestoreHash;
  // Availability is asked again because it may have changed since the link was stored.
  if (ZVM::Events::Manager_ZVM_Events_Hub::IsFeatureAvailable() && !hubCode.empty() &&
      !hubHash.empty()) {
    ZVM::Events::Manager_ZVM_Events_Hub::instance().Get()->AttemptRewardCollectionRestoreFromUrl(
        hubCode, hubHash);
    if (!self) return;
  }
  if (!streakCode.empty() && !streakHash.empty())
    Port_ZVM_Shell_Daily_Streak::RestoreStreakFromUrl(streakCode, streakHash);
}

void Manager_ZVM_Standard_App::OnDestroy() {
  // Both timers are bound to this manager, so they are stopped and released before the framework's
  // teardown.
  for (std::shared_ptr<KVX::KVXTimerBase>* timer : {&startupPromptTimer_, &signInTimer_}) {
    if (*timer) (*timer)->SetCurrentState(KVX::KVXTimerBase::States::Stop);
    timer->reset();
  }
  KVX::KVXAppManager::OnDestroy();
}

void Manager_ZVM_Standard_App::OnFirstUpdateFinished() {
  const eng::ObjPtr<Manager_ZVM_Standard_App> self(this);
  KVX::KVXAppManager::OnFirstUpdateFinished();
  if (self) hasEverPerformedATTPromptStartupDelay_ = true;
}

void Manager_ZVM_Standard_App::AttemptToShowStartupPrompts() {
  if (FirstUpdatePerformed()) {
    ShowStartupPrompts();
    return;
  }
  // Waits one frame, after which the callback shows the prompts without asking again whether the
  // first update has run.
  startupPromptTimer_ = std::make_shared<KVX::KVXFrameTimer>(
      1, rt::Bind(this, &Manager_ZVM_Standard_App::OnStartupPromptTimer));
  startupPromptTimer_->Start();
}

void Manager_ZVM_Standard_App::DailyStreakHubStartupWasDismissed() {
  startupPromptTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      0.2f, rt::Bind(this, &Manager_ZVM_Standard_App::OnStartupPromptTimer));
  startupPromptTimer_->Start();
}

void Manager_ZVM_Standard_App::OnStartupPromptTimer(KVX::KVXTimerBase*) {
  // Released before the prompts are shown, so a timer started from there is not cleared
  // afterwards.
  startupPromptTimer_.reset();
  ShowStartupPrompts();
}

bool Manager_ZVM_Standard_App::DoesDeviceMeetMemoryFeatureThreshold() const {
  // Scales the threshold by 1024 and rounds it to a whole number: 1.5 would give 1536, and a
  // device reporting exactly 1536 passes.
  const int threshold =
      static_cast<int>(std::nearbyint(DEFAULT_LOW_MEMORY_FEATURE_THRESHOLD * 1024.0f));
  return eng::DeviceInfo::systemMemorySize() >= threshold;
}

bool Manager_ZVM_Standard_App::AttemptToShowUserTrackingPopup(rt::Delegate<void()>, bool) {
  // Shows nothing and does not call the delegate, so a caller must go by the false result.
  return false;
}

void Manager_ZVM_Standard_App::UpdateHeaderBannerAdVisibility() {
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  Controller_ZVM_Header* header = ui != nullptr ? ui->header() : nullptr;
  if (header != nullptr) header->UpdateBannerAdVisibility();
}

void Manager_ZVM_Standard_App::AuthenticateUserIfScheduled(bool authenticateFromLaunch,
                                                           float argDelay) {
  // The schedule is used up only when sign-in can go ahead; with social features disabled it stays
  // set for a later call. Once cleared, further calls during the delay do nothing.
  if (!userAuthenticationScheduled_ || socialManager == nullptr || !socialManager->socialEnabled())
    return;
  userAuthenticationScheduled_ = false;
  signInSilent_ = authenticateFromLaunch;
  signInTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      argDelay, rt::Bind(this, &Manager_ZVM_Standard_App::OnSignInTimer));
  signInTimer_->Start();
}

void Manager_ZVM_Standard_App::OnSignInTimer(KVX::KVXTimerBase*) {
  signInTimer_.reset();
  // The provider is tested again because it may have been removed during the delay.
  if (socialManager != nullptr) socialManager->AuthenticateUser(signInSilent_);
}

}  // namespace ZVM::Shell
