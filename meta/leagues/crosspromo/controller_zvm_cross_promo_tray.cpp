#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"

#include <utility>

#include "framework/core/kvx_timer.h"

namespace ZVM::CrossPromo {

Controller_ZVM_Cross_Promo_Tray::Controller_ZVM_Cross_Promo_Tray(const Controller_ZVM_Cross_Promo_Tray& other)
    : eng::Cloneable<Controller_ZVM_Cross_Promo_Tray>(other), blockingArea(other.blockingArea) {}

void Controller_ZVM_Cross_Promo_Tray::SetTrayReady() {
  isTrayReady_ = true;
  const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> self(this);
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& callback : waiting) {
    if (callback) callback();
    if (!self) return;
  }
}

void Controller_ZVM_Cross_Promo_Tray::RegisterCallbackForWhenTrayIsReady(std::function<void()> callback) {
  if (!callback) return;
  if (isTrayReady_) {
    callback();
    return;
  }
  waiting_.push_back(std::move(callback));
}

void Controller_ZVM_Cross_Promo_Tray::ToggleTrayVisible() {
  isOpen_ = !isOpen_;
  if (moving_) moving_->Stop();
  moving_ = std::make_shared<KVX::KVXCountdownTimer>(TOGGLE_SECONDS,
                                                     rt::Bind(this, &Controller_ZVM_Cross_Promo_Tray::OnMoved));
  moving_->Start();
}

void Controller_ZVM_Cross_Promo_Tray::OnMoved(KVX::KVXTimerBase*) { moving_.reset(); }

void Controller_ZVM_Cross_Promo_Tray::ForceCloseTray() {
  if (moving_) moving_->Stop();
  moving_.reset();
  isOpen_ = false;
}

bool Controller_ZVM_Cross_Promo_Tray::IsTrayBlockingInput(const eng::Vector2& screenPoint) const {
  return isOpen_ && !moving_ && blockingArea.Contains(screenPoint);
}

void Controller_ZVM_Cross_Promo_Tray::OnDestroy() {
  if (moving_) moving_->Stop();
  moving_.reset();
}

}  // namespace ZVM::CrossPromo
