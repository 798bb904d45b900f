#include "meta/shell/ui/controller_zvm_hints_banner.h"

#include <algorithm>

#include "framework/core/kvx_timer.h"

namespace ZVM::Shell {

Controller_ZVM_Hints_Banner::~Controller_ZVM_Hints_Banner() { Stop(); }

void Controller_ZVM_Hints_Banner::Stop() {
  if (timer_) timer_->Stop();
  timer_.reset();
}

void Controller_ZVM_Hints_Banner::ShowBannerWithText(const std::string& text, float fadeInSeconds,
                                                     float displaySeconds, float fadeOutSeconds,
                                                     std::function<void()> onFadeOutComplete) {
  Stop();
  isShowing_ = true;
  text_ = text;
  if (recorder) recorder("ShowBannerWithText(" + text + ")");
  const float total = std::max(0.0f, fadeInSeconds) + std::max(0.0f, displaySeconds) + std::max(0.0f, fadeOutSeconds);
  timer_ = std::make_shared<KVX::KVXCountdownTimer>(
      total, [this, alive = life_.Watch(), done = std::move(onFadeOutComplete)](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        isShowing_ = false;
        timer_.reset();
        if (done) done();
      });
  timer_->Start();
}

void Controller_ZVM_Hints_Banner::CancelHintUI() {
  Stop();
  isShowing_ = false;
  if (recorder) recorder("CancelHintUI");
}

}  // namespace ZVM::Shell
