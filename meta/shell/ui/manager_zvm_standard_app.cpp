#include "meta/shell/ui/manager_zvm_standard_app.h"

#include <cmath>

#include "engine/platform/device_info.h"
#include "framework/core/kvx_timer.h"
#include "meta/shell/ui/controller_zvm_header.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

Manager_ZVM_Standard_App* Manager_ZVM_Standard_App::zvmInstance() {
  return dynamic_cast<Manager_ZVM_Standard_App*>(KVX::KVXAppManager::instance().Get());
}

void Manager_ZVM_Standard_App::OnCreate() {
  KVX::KVXAppManager::OnCreate();
  KVX::KVXLoadingScreenAppPort::Fill([]() -> KVX::KVXLoadingScreenAppPort* { return zvmInstance(); });
}

void Manager_ZVM_Standard_App::OnDestroy() {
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
  startupPromptTimer_ =
      std::make_shared<KVX::KVXFrameTimer>(1, rt::Bind(this, &Manager_ZVM_Standard_App::OnStartupPromptTimer));
  startupPromptTimer_->Start();
}

void Manager_ZVM_Standard_App::DailyStreakHubStartupWasDismissed() {
  startupPromptTimer_ =
      std::make_shared<KVX::KVXCountdownTimer>(0.2f, rt::Bind(this, &Manager_ZVM_Standard_App::OnStartupPromptTimer));
  startupPromptTimer_->Start();
}

void Manager_ZVM_Standard_App::OnStartupPromptTimer(KVX::KVXTimerBase*) {
  startupPromptTimer_.reset();
  ShowStartupPrompts();
}

bool Manager_ZVM_Standard_App::DoesDeviceMeetMemoryFeatureThreshold() const {
  const int threshold = static_cast<int>(std::nearbyint(DEFAULT_LOW_MEMORY_FEATURE_THRESHOLD * 1024.0f));
  return eng::DeviceInfo::systemMemorySize() >= threshold;
}

bool Manager_ZVM_Standard_App::AttemptToShowUserTrackingPopup(rt::Delegate<void()>, bool) { return false; }

void Manager_ZVM_Standard_App::UpdateHeaderBannerAdVisibility() {
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  Controller_ZVM_Header* header = ui != nullptr ? ui->header() : nullptr;
  if (header != nullptr) header->UpdateBannerAdVisibility();
}

void Manager_ZVM_Standard_App::AuthenticateUserIfScheduled(bool authenticateFromLaunch, float argDelay) {
  if (!userAuthenticationScheduled_ || socialManager == nullptr || !socialManager->socialEnabled()) return;
  userAuthenticationScheduled_ = false;
  signInSilent_ = authenticateFromLaunch;
  signInTimer_ =
      std::make_shared<KVX::KVXCountdownTimer>(argDelay, rt::Bind(this, &Manager_ZVM_Standard_App::OnSignInTimer));
  signInTimer_->Start();
}

void Manager_ZVM_Standard_App::OnSignInTimer(KVX::KVXTimerBase*) {
  signInTimer_.reset();
  if (socialManager != nullptr) socialManager->AuthenticateUser(signInSilent_);
}

}  // namespace ZVM::Shell
