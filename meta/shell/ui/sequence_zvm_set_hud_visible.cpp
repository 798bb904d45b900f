/*
 * Applies the HUD setting at the start and leaves completion to the next update, so StartSequence
 * must run before DoUpdate has a callback to call.
 */
#include "meta/shell/ui/sequence_zvm_set_hud_visible.h"

#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

void Sequence_ZVM_Set_Hud_Visible::StartSequence(std::function<void()> argOnComplete) {
  triggerOnComplete = std::move(argOnComplete);
  if (Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance())
    ui->SetHUDVisible(setHudVisible);
}

void Sequence_ZVM_Set_Hud_Visible::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  (void)argTimeVals;
  // Without a callback the flag stays unset, so one supplied later still runs.
  if (hasTriggeredComplete || !triggerOnComplete) return;
  hasTriggeredComplete = true;
  // Moved out first: the completion may end this step's life.
  std::function<void()> complete = std::move(triggerOnComplete);
  triggerOnComplete = nullptr;
  complete();
}

}  // namespace ZVM::Shell
