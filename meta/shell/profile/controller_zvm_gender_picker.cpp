/*
 * Turns a press on one of four buttons into one report of the chosen gender, then closes the
 * popup. A press runs through the layout's Picked_ to the action the controller put there, and on
 * to HandleGenderPicked, which calls the caller's callback before it asks the UI manager for the
 * dismissal. Since that callback may destroy the picker, the controller is reached through object
 * pointers that are checked again after calls that could end it.
 */
#include "meta/shell/profile/controller_zvm_gender_picker.h"

#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace ZVM::Shell {

void Elements_ZVM_Gender_Picker::Init() {
  using Self = Elements_ZVM_Gender_Picker;
  // One row per button. A null label marks an image button, which gets no text.
  struct Wire {
    eng::ObjPtr<KVX::KVXTMPButton>* button;
    void (Self::*picked)();
    const KVX::Localization::LocKey* label;
    const char* name;
  };
  const Wire wires[] = {
      {&buttonFemale, &Self::GenderFemalePicked, &defaultLocKeyFemale, "buttonFemale"},
      {&buttonMale, &Self::GenderMalePicked, &defaultLocKeyMale, "buttonMale"},
      {&buttonImageFemale, &Self::GenderFemalePicked, nullptr, "buttonImageFemale"},
      {&buttonImageMale, &Self::GenderMalePicked, nullptr, "buttonImageMale"}};
  for (const Wire& wire : wires) {
    KVX::KVXTMPButton* button = wire.button->Get();
    if (button == nullptr) {
      KVX::KVXLogger::LogError(std::string("[Elements_ZVM_Gender_Picker]: Reference to ") +
                               wire.name + " Is Missing!");
      continue;
    }
    // Init may run again, and a second listener would report one press twice.
    if (!wired_) button->OnClick().AddListener(rt::Bind(this, wire.picked));
    // The default labels are written again on every Init, so texts from a title must be set after
    // it.
    if (wire.label != nullptr) SetButtonText(button, KVX::Localization::LocString(*wire.label));
  }
  // The flag covers all four buttons at once, so they must be in place before the first Init: one
  // assigned later gets no listener.
  wired_ = true;
}

void Elements_ZVM_Gender_Picker::GenderFemalePicked() {
  Picked_(KVX::KVXGender::Female);
}
void Elements_ZVM_Gender_Picker::GenderMalePicked() {
  Picked_(KVX::KVXGender::Male);
}

void Elements_ZVM_Gender_Picker::Picked_(KVX::KVXGender gender) {
  const Picked picked = genderPicked;  // the action may replace or destroy this view
  if (picked) picked(gender);
}

void Elements_ZVM_Gender_Picker::SetButtonText(KVX::KVXTMPButton* button,
                                               const KVX::Localization::LocString& locString) {
  if (button == nullptr || !button->label) return;
  button->label->SetText(KVX::Localization::LocStringExtentions::Get(locString));
}

void Elements_ZVM_Gender_Picker::SetButtonFemaleText(
    const KVX::Localization::LocString& locString) {
  SetButtonText(buttonFemale.Get(), locString);
}

void Elements_ZVM_Gender_Picker::SetButtonMaleText(const KVX::Localization::LocString& locString) {
  SetButtonText(buttonMale.Get(), locString);
}

// A clone starts with pointers to the original's buttons, and this turns them to the clone's own.
// A new button field needs its line here, or the copy would act on the original.
void Elements_ZVM_Gender_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(buttonFemale);
  remap.Remap(buttonImageFemale);
  remap.Remap(buttonMale);
  remap.Remap(buttonImageMale);
}

void Controller_ZVM_Gender_Picker::Init(const KVX::KVXLayout& currentLayout,
                                        const KVX::KVXLayout& supportedLayouts) {
  // Taken before the base Init, after which this picker may no longer exist.
  const eng::ObjPtr<Controller_ZVM_Gender_Picker> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Gender_Picker* layout) {
    // The action holds a checked pointer and not a bare this, so a press that comes after the
    // picker has gone does nothing.
    layout->genderPicked = [self](KVX::KVXGender gender) {
      if (Controller_ZVM_Gender_Picker* picker = self.Get()) picker->HandleGenderPicked(gender);
    };
    layout->Init();
    const auto* progression = ZVM::Progression::Manager_ZVM_Progression::instance().Get();
    const ZVM::Progression::Data_ZVM_Title* title =
        progression != nullptr ? progression->GetNewestTitleForLevel(progression->playerLevel)
                               : nullptr;
    // Without a progression manager or an earned title, the default labels from layout->Init stay.
    if (title != nullptr) {
      layout->SetButtonFemaleText(title->femaleTitleId);
      layout->SetButtonMaleText(title->maleTitleId);
    }
  });
}

void Controller_ZVM_Gender_Picker::HandleGenderPicked(KVX::KVXGender pickedGender) {
  const eng::ObjPtr<Controller_ZVM_Gender_Picker> self(this);
  // The callback is copied because it may replace the stored one or destroy the picker while it
  // runs.
  const std::function<void(KVX::KVXGender)> callback = genderPickedCallback;
  if (callback) callback(pickedGender);
  // If the callback destroyed the picker there is nothing left to dismiss, and this must not be
  // used again.
  if (!self) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

// Null while no layout is displayed, so callers must allow for it; the same holds for the target
// below.
const KVX::KVXPresentationParams* Controller_ZVM_Gender_Picker::GetPresentationParams() {
  Elements_ZVM_Gender_Picker* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Gender_Picker::GetPresentationTarget() {
  Elements_ZVM_Gender_Picker* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Gender_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(bgDim);
}

}  // namespace ZVM::Shell
