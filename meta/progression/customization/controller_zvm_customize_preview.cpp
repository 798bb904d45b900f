/*
 * Splits the preview's apply into two steps with a timer between: the press shows the loading
 * indicator and starts the countdown, and its end applies the choices through their categories,
 * saves, closes and takes the indicator away. Configure comes first, as it hands the choices to
 * the layouts and keeps the copy that the apply reads. Button and timer callbacks hold the
 * controller by a checked handle, which the apply tests again after calls that may destroy the
 * controller. The indicator comes from a host in one shared slot, which may be empty.
 */
#include "meta/progression/customization/controller_zvm_customize_preview.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"

namespace ZVM::Customization::UI {

namespace controller_zvm_customize_preview {

Port_ZVM_Customize_Host*& Slot() {
  static Port_ZVM_Customize_Host* slot = nullptr;
  // The static initialiser registers the reset once, on the first call; the reset empties the slot
  // so that no host pointer outlives it.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

void Replace(const eng::ObjPtr<KVX::KVXButton>& button, std::function<void()> callback) {
  if (!button) return;
  button->OnClick().RemoveAllListeners();
  if (!callback) return;
  button->OnClick().AddListener([callback = std::move(callback)] {
    // Runs a copy, because the callback may replace this button's listeners or destroy the button,
    // and with them the function being executed.
    const std::function<void()> call = callback;
    call();
  });
}

}  // namespace controller_zvm_customize_preview

Port_ZVM_Customize_Host* Port_ZVM_Customize_Host::installed() {
  return controller_zvm_customize_preview::Slot();
}
void Port_ZVM_Customize_Host::Install(Port_ZVM_Customize_Host* host) {
  controller_zvm_customize_preview::Slot() = host;
}
void Port_ZVM_Customize_Host::Uninstall(const Port_ZVM_Customize_Host* host) {
  // A host that leaves late must not clear the slot of one installed after it.
  if (controller_zvm_customize_preview::Slot() == host)
    controller_zvm_customize_preview::Slot() = nullptr;
}

// ---- Elements ----

void Elements_ZVM_Customize_Preview::SetChoices(const Choices& choices) {
  CleanupResources();
  if (applyButton) applyButton->GetSceneObject()->SetActive(true);
  LoadPreviewForChoices(choices);
}

void Elements_ZVM_Customize_Preview::SetCancelButtonCB(std::function<void()> callback) {
  controller_zvm_customize_preview::Replace(cancelButton, std::move(callback));
}

void Elements_ZVM_Customize_Preview::SetApplyChangesButtonCB(std::function<void()> callback) {
  controller_zvm_customize_preview::Replace(applyButton, std::move(callback));
}

void Elements_ZVM_Customize_Preview::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(cancelButton);
  remap.Remap(applyButton);
}

// ---- Controller ----

void Controller_ZVM_Customize_Preview::Configure(Choices choices) {
  eng::ObjPtr<Controller_ZVM_Customize_Preview> self(this);
  ForEachLayout([&](Elements_ZVM_Customize_Preview* elements) {
    elements->SetChoices(choices);
    elements->SetCancelButtonCB([self] {
      if (self) self->OnCancelButtonPressed();
    });
    elements->SetApplyChangesButtonCB([self] {
      if (self) self->OnApplyButtonPressed();
    });
  });
  // Moved last, since the loop above still reads choices for each layout.
  displayedOptions = std::move(choices);
}

void Controller_ZVM_Customize_Preview::OnCancelButtonPressed() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_ZVM_Customize_Preview::OnApplyButtonPressed() {
  if (applyTimer_) return;  // an apply is under way
  Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed();
  const uint32_t operation = host != nullptr ? host->ShowLoadingIndicator() : 0;
  // Set before the timer starts, so that OnDestroy can stop the wait and dismiss this very
  // operation; without a host the id is 0.
  applyPending_ = true;
  applyOperation_ = operation;
  eng::ObjPtr<Controller_ZVM_Customize_Preview> self(this);
  applyTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      APPLY_DELAY_SECONDS,
      KVX::KVXTimerBase::OnTimerCompleteCallback([self, operation](KVX::KVXTimerBase*) {
        if (self) self->FinishApply(operation);
      }));
  applyTimer_->Start();
}

void Controller_ZVM_Customize_Preview::FinishApply(uint32_t operationId) {
  // Cleared first: a step below may destroy the preview, and OnDestroy would otherwise dismiss the
  // same indicator a second time.
  applyPending_ = false;
  eng::ObjPtr<Controller_ZVM_Customize_Preview> self(this);
  // A local copy, since displayedOptions goes with the preview if a category's Apply destroys it
  // in mid-loop.
  const Choices choices = displayedOptions;
  for (const auto& [category, option] : choices) {
    if (!category) continue;
    if (category->activeOption() != option) category->Apply(option);
    if (!self) break;
  }
  // Reached even when the loop stopped early, so the choices applied up to then are saved too.
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
    app->SaveApplicationState(true, false, true);
  if (self) OnCancelButtonPressed();
  // Uses the id passed in, not applyOperation_, so the indicator is dismissed even if the preview
  // no longer exists.
  if (Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed())
    host->DismissLoadingIndicator(operationId);
  if (!self) return;
  if (const std::function<void()> call = onOptionsAppliedCB) call();
}

void Controller_ZVM_Customize_Preview::OnDestroy() {
  if (applyPending_) {
    applyPending_ = false;
    if (applyTimer_) applyTimer_->Stop();
    if (Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed())
      host->DismissLoadingIndicator(applyOperation_);
  }
  KVXMultiLayoutUI::OnDestroy();
}

void Controller_ZVM_Customize_Preview::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Customize_Preview>::HandleLayoutChanged(currentLayout);
  ForEachLayout([&currentLayout](Elements_ZVM_Customize_Preview* elements) {
    elements->HandleLayoutChanged(currentLayout);
  });
}

void Controller_ZVM_Customize_Preview::ViewWasDismissed() {
  // Each element's OnDestroy calls CleanupResources as well, so an override must bear a second
  // call.
  ForEachLayout([](Elements_ZVM_Customize_Preview* elements) { elements->CleanupResources(); });
  eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Customize_Preview::HandleBackButtonPressed() {
  OnCancelButtonPressed();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Customize_Preview::GetPresentationParams() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Customize_Preview::GetPresentationTarget() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Customization::UI
