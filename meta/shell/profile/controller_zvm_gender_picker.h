// The popup that asks for the female or the male form of the player's progression title: a
// text and an image button for each, the text buttons labelled with the newest earned title's
// two names (default labels without one). A pick is reported to the caller's action, then
// the picker dismisses itself; the back key and the dimmer leave it open. The caller's action
// may destroy the picker.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/core/base/kvx_gender.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace KVX {
class KVXTMPButton;
}

namespace ZVM::Shell {

class Elements_ZVM_Gender_Picker
    : public eng::Cloneable<Elements_ZVM_Gender_Picker, KVX::KVXMultiLayoutElementBase> {
 public:
  using Picked = std::function<void(KVX::KVXGender)>;

  // Wires the four buttons (once) and gives the text buttons the default labels; a missing
  // button is logged and skipped.
  void Init();
  void GenderFemalePicked();
  void GenderMalePicked();
  // The label becomes the translated text when the button and its label are there.
  void SetButtonText(KVX::KVXTMPButton* button, const KVX::Localization::LocString& locString);
  void SetButtonFemaleText(const KVX::Localization::LocString& locString);
  void SetButtonMaleText(const KVX::Localization::LocString& locString);

  Picked genderPicked;
  eng::ObjPtr<KVX::KVXTMPButton> buttonFemale;
  eng::ObjPtr<KVX::KVXTMPButton> buttonImageFemale;
  eng::ObjPtr<KVX::KVXTMPButton> buttonMale;
  eng::ObjPtr<KVX::KVXTMPButton> buttonImageMale;
  KVX::Localization::LocKey defaultLocKeyFemale =
      KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_FEMALE");
  KVX::Localization::LocKey defaultLocKeyMale =
      KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_MALE");

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Picked_(KVX::KVXGender gender);
  bool wired_ = false;
};

class Controller_ZVM_Gender_Picker
    : public eng::Cloneable<Controller_ZVM_Gender_Picker,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Gender_Picker>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetGenderPickedCallback(std::function<void(KVX::KVXGender)> argCallback) {
    genderPickedCallback = std::move(argCallback);
  }
  // The caller's action, then the dismissal through the framework UI manager.
  void HandleGenderPicked(KVX::KVXGender pickedGender);

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::function<void(KVX::KVXGender)> genderPickedCallback;
  // The picker's own background dimmer, set with the template (may be absent).
  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;
  KVX::KVXBackgroundDimmer* dimmer() const { return bgDim.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Shell
