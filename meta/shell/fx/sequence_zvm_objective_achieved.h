// The winning-sequence step of a reached objective: the header's strip shows the objective as
// achieved and plays its completion; when that ends the strip is cleaned up and shown again
// and the sequence goes on. It can be neither skipped nor timed. Without the standard UI's
// header the sequence goes on at once.
#pragma once

#include <functional>

#include "meta/shell/fx/base_zvm_winning_sequence.h"

namespace ZVM::Objectives {

class Sequence_ZVM_Objective_Achieved : public Shell::Base_ZVM_Winning_Sequence {
 public:
  bool canBeSkipped() const override { return false; }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool argPerformCallback, bool argImmediate) override {
    (void)argPerformCallback;
    (void)argImmediate;
  }
  float GetDuration() override { return 0.0f; }
};

}  // namespace ZVM::Objectives
