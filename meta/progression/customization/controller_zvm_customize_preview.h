// The customisation preview: shows a set of chosen options (one per category) and, on apply,
// puts in force each one not already active through its category, saves the application
// state and closes, half a second later, under the loading indicator. Cancel (or back)
// closes it and applies nothing.
//
//   preview->Configure({{backgrounds, chosenBackground}});
//   preview->SetOptionsAppliedCB([] { ... });
//   ui->ShowView(preview);
//
// Callbacks (the host's, a category's apply) may destroy the preview: it stops there.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/customization/category_zvm_customization.h"

namespace eng {
class SceneObject;
}

namespace KVX {
class KVXButton;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM::Customization::UI {

using Choices = std::vector<std::pair<std::shared_ptr<Category_ZVM_Customization>, OptionPtr>>;

// What the preview asks of the game shell: its loading indicator.
class Port_ZVM_Customize_Host {
 public:
  virtual ~Port_ZVM_Customize_Host() = default;
  static Port_ZVM_Customize_Host* installed();
  static void Install(Port_ZVM_Customize_Host* host);
  static void Uninstall(const Port_ZVM_Customize_Host* host);

  virtual uint32_t ShowLoadingIndicator() = 0;
  virtual void DismissLoadingIndicator(uint32_t operationId) = 0;
  // The shell's default button tap (a picker tab change).
  virtual void PlayButtonTapSound() {}
  // A copy of the shell's standard badge under parent (a picker tab), or none.
  virtual eng::SceneObject* CreateStandardBadge(eng::SceneObject* parent) {
    (void)parent;
    return nullptr;
  }
};

class Elements_ZVM_Customize_Preview
    : public eng::Cloneable<Elements_ZVM_Customize_Preview, KVX::KVXMultiLayoutElementBase> {
 public:
  // Releases what was shown, shows the apply button and the new choices.
  void SetChoices(const Choices& choices);
  // Each replaces the button's earlier listeners.
  void SetCancelButtonCB(std::function<void()> callback);
  void SetApplyChangesButtonCB(std::function<void()> callback);
  virtual void HandleLayoutChanged(const KVX::KVXLayout& layout) { (void)layout; }
  // A game's preview shows the choices and releases them.
  virtual void LoadPreviewForChoices(const Choices& choices) { (void)choices; }
  virtual void CleanupResources() {}
  void OnDestroy() override { CleanupResources(); }

  eng::ObjPtr<KVX::KVXButton> cancelButton;
  eng::ObjPtr<KVX::KVXButton> applyButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Customize_Preview
    : public eng::Cloneable<Controller_ZVM_Customize_Preview,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Customize_Preview>>,
      public KVX::KVXIPresentableUIView {
 public:
  static constexpr float APPLY_DELAY_SECONDS = 0.5f;

  void Configure(Choices choices);
  void SetOptionsAppliedCB(std::function<void()> callback) {
    onOptionsAppliedCB = std::move(callback);
  }
  void OnCancelButtonPressed();
  void OnApplyButtonPressed();
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoFirstUpdate() override {}

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  // A preview that goes while its apply still waits applies nothing and takes the loading
  // indicator of that apply away.
  void OnDestroy() override;

  std::function<void()> onOptionsAppliedCB;
  Choices displayedOptions;

 private:
  void FinishApply(uint32_t operationId);
  std::shared_ptr<KVX::KVXTimerBase> applyTimer_;
  bool applyPending_ = false;
  uint32_t applyOperation_ = 0;
};

}  // namespace ZVM::Customization::UI
