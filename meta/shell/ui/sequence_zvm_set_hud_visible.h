// A step of a sequence queue that shows or hides the HUD through the standard UI manager and
// completes in the first update after it starts, without waiting for the HUD's animations.
// It cannot be skipped; cancelling and skipping do nothing.
#pragma once

#include <functional>

#include "framework/core/kvx_sequence_queue.h"

namespace ZVM::Shell {

class Sequence_ZVM_Set_Hud_Visible : public KVX::KVXISequence {
 public:
  explicit Sequence_ZVM_Set_Hud_Visible(bool argIsVisible) : setHudVisible(argIsVisible) {}

  bool canBeSkipped() const override { return canBeSkipped_; }
  bool canBeAutoSkipped() const override { return canBeAutoSkipped_; }
  // Keeps the completion and asks the standard UI manager (when there is one) for the HUD.
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override {
    (void)argPerformCallback;
    (void)argImmediate;
  }
  void SkipSequence() override {}
  float GetDuration() override { return 0.0f; }
  // Completes once, in the first update after the start; the completion may destroy this step.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}

  bool setHudVisible = false;
  bool hasTriggeredComplete = false;
  std::function<void()> triggerOnComplete;

 private:
  bool canBeSkipped_ = false;
  bool canBeAutoSkipped_ = false;
};

}  // namespace ZVM::Shell
