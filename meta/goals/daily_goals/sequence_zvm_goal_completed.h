// Puts the goals screen into a chain of steps (the steps after a game): the step asks the host
// for the goals screen and ends when the player closes it with Done; when the player deals a
// goal game from it instead, the host is told and the step stays open. Held by a shared
// owner (the host's step queue): the screen reaches the step only while it lives.
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/object.h"
#include "framework/core/kvx_sequence_queue.h"

namespace ZVM::Goals {

class Controller_ZVM_Goals;

class Sequence_ZVM_Goal_Completed
    : public KVX::KVXISequence,
      public std::enable_shared_from_this<Sequence_ZVM_Goal_Completed> {
 public:
  Sequence_ZVM_Goal_Completed(std::function<Controller_ZVM_Goals*()> argOnGoalsUiRequested,
                              std::function<void()> argOnGoalsGameDealt)
      : onGoalsUiRequested(std::move(argOnGoalsUiRequested)),
        onGoalsGameDealt(std::move(argOnGoalsGameDealt)) {}
  ~Sequence_ZVM_Goal_Completed() override;

  bool canBeSkipped() const override { return false; }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool, bool) override {}
  void SkipSequence() override {}
  float GetDuration() { return std::numeric_limits<float>::max(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::function<void()> onSequenceComplete;
  std::function<Controller_ZVM_Goals*()> onGoalsUiRequested;
  std::function<void()> onGoalsGameDealt;

 private:
  void HandleDonePressed();
  void HandleCloseToDealGoalGame();
  eng::ObjPtr<Controller_ZVM_Goals> screen_;
};

}  // namespace ZVM::Goals
