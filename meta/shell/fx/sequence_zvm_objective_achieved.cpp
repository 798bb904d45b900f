/*
 * Runs the header's objective animation as one step, and calls the completion callback straight
 * away when the header is absent or goes away before the animation starts.
 */
#include "meta/shell/fx/sequence_zvm_objective_achieved.h"

#include <utility>

#include "engine/core/object.h"
#include "meta/shell/ui/controller_zvm_header.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Objectives {

void Sequence_ZVM_Objective_Achieved::StartSequence(std::function<void()> argOnComplete) {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  Shell::Controller_ZVM_Header* header = ui != nullptr ? ui->header() : nullptr;
  if (header == nullptr) {
    if (argOnComplete) argOnComplete();
    return;
  }
  const eng::ObjPtr<Shell::Controller_ZVM_Header> live(header);
  header->SetObjectiveDisplayAchievedState(true);
  if (!live) {
    if (argOnComplete) argOnComplete();
    return;
  }
  header->PlayObjectiveCompleteAnimation([live, onComplete = std::move(argOnComplete)] {
    // Either call on the header can destroy it, so it is checked again before the next one; the
    // callback runs even when it is gone.
    if (live) live->CleanUpObjectiveCompleteAnimation();
    if (live) live->SetObjectiveContainerVisibility(true);
    if (onComplete) onComplete();
  });
}

}  // namespace ZVM::Objectives
