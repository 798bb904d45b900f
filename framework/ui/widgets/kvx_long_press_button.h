// Buttons that also report a long press: held for longPressTime seconds of game time the
// button fires onLongPress once, then ignores presses, exits and clicks for longPressTimeout
// seconds, so the release that ends the hold gives no click. A release before longPressTime
// cancels the long press. Dragging off KVXLongPressButton cancels it too; on
// KVXLongPressTMPButton only an exit with pointer movement does.
#pragma once

#include <memory>

#include "framework/core/kvx_timer.h"
#include "framework/ui/widgets/kvx_button.h"

namespace KVX {

namespace kvx_long_press_detail {

// The long-press state shared by both button kinds.
template <class ButtonBase>
class LongPressOf : public ButtonBase {
 public:
  LongPressOf() = default;
  // A copy starts without a running timer.
  LongPressOf(const LongPressOf& other)
      : ButtonBase(other),
        onLongPress(other.onLongPress),
        longPressTime(other.longPressTime),
        longPressTimeout(other.longPressTimeout) {}

  eng::UIEvent<> onLongPress;
  float longPressTime = 0.75f;
  float longPressTimeout = 0.1f;
  bool timedOut() const { return timedOut_; }

  // Stops the running timer; its completion never runs.
  void CancelTimer() {
    if (timer_) timer_->SetCurrentState(KVXTimerBase::States::Stop);
    timer_.reset();
  }
  void LongPress() {
    timedOut_ = true;
    lockout_ = std::make_shared<KVXCountdownTimer>(longPressTimeout,
                                                   rt::Bind(this, &LongPressOf::EndTimeout));
    lockout_->Start();
    onLongPress.Invoke();
  }

  void OnPointerDown(eng::PointerEventData& data) override {
    if (timedOut_) return;
    ButtonBase::OnPointerDown(data);
    CancelTimer();
    timer_ = std::make_shared<KVXCountdownTimer>(longPressTime,
                                                 rt::Bind(this, &LongPressOf::OnHoldTimer));
    timer_->Start();
  }
  void OnPointerUp(eng::PointerEventData& data) override {
    ButtonBase::OnPointerUp(data);
    if (!timedOut_) CancelTimer();
  }
  void OnPointerClick(eng::PointerEventData& data) override {
    if (!timedOut_) ButtonBase::OnPointerClick(data);
  }

 protected:
  void OnDestroy() override {
    CancelTimer();
    if (lockout_) lockout_->SetCurrentState(KVXTimerBase::States::Stop);
    ButtonBase::OnDestroy();
  }

 private:
  void OnHoldTimer(KVXTimerBase*) {
    timer_.reset();
    LongPress();
  }
  void EndTimeout(KVXTimerBase*) { timedOut_ = false; }

  std::shared_ptr<KVXTimerBase> timer_;
  std::shared_ptr<KVXTimerBase> lockout_;
  bool timedOut_ = false;
};

}  // namespace kvx_long_press_detail

class KVXLongPressButton
    : public eng::Cloneable<KVXLongPressButton, kvx_long_press_detail::LongPressOf<KVXButton>> {
 public:
  void OnPointerExit(eng::PointerEventData& data) override;
};

class KVXLongPressTMPButton
    : public eng::Cloneable<KVXLongPressTMPButton,
                            kvx_long_press_detail::LongPressOf<KVXTMPButton>> {
 public:
  void OnPointerExit(eng::PointerEventData& data) override;
};

}  // namespace KVX
