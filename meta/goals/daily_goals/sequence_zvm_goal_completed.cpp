/*
 * Connects the step to the two ways out of the goals screen: StartSequence stores the completion
 * callback, obtains the screen and hooks both exits, after which Done runs that callback once and
 * closing to deal a game leaves it pending.
 */
#include "meta/goals/daily_goals/sequence_zvm_goal_completed.h"

#include "meta/goals/daily_goals/controller_zvm_goals.h"

namespace ZVM::Goals {

Sequence_ZVM_Goal_Completed::~Sequence_ZVM_Goal_Completed() = default;

void Sequence_ZVM_Goal_Completed::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  Controller_ZVM_Goals* screen = onGoalsUiRequested ? onGoalsUiRequested() : nullptr;
  screen_ = screen;
  if (screen == nullptr) return;
  // The screen may outlive this step: it reaches the step only while the step lives.
  std::weak_ptr<Sequence_ZVM_Goal_Completed> weak = weak_from_this();
  screen->SetDoneButtonCallback([weak] {
    if (auto self = weak.lock()) self->HandleDonePressed();
  });
  screen->onCloseToDealGoalGame += rt::Delegate<void()>([weak] {
    if (auto self = weak.lock()) self->HandleCloseToDealGoalGame();
  });
}

void Sequence_ZVM_Goal_Completed::HandleDonePressed() {
  // Taken out and cleared before the call, so a second press completes nothing and no member is
  // touched after the callback, which may release the step.
  std::function<void()> complete = std::move(onSequenceComplete);
  onSequenceComplete = nullptr;
  if (complete) complete();
}

void Sequence_ZVM_Goal_Completed::HandleCloseToDealGoalGame() {
  if (onGoalsGameDealt) onGoalsGameDealt();
}

}  // namespace ZVM::Goals
