// The level-up dialog as the shell meets it, least so far: a multi-layout, dimmed view handed
// the level reached, the reward picture and text and a done callback. Its labels, pictures,
// celebration and title refresh come with the dialog itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Texture2D;
}

namespace ZVM::Progression::UI {

class Elements_ZVM_Level_Up : public eng::Cloneable<Elements_ZVM_Level_Up, KVX::KVXMultiLayoutElementBase> {};

class Controller_ZVM_Level_Up
    : public eng::Cloneable<Controller_ZVM_Level_Up, KVX::KVXMultiLayoutUI<Elements_ZVM_Level_Up>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void SetData(uint32_t argLevel, std::shared_ptr<eng::Texture2D> argRewardTexture, std::string argRewardText,
               std::function<void()> argOnDone) {
    level = argLevel;
    rewardTexture = std::move(argRewardTexture);
    rewardText = std::move(argRewardText);
    handleDismissedCallback = std::move(argOnDone);
  }
  // The Done button: the done callback, which may destroy this dialog.
  void OnDoneButtonPressed() {
    const std::function<void()> callback = handleDismissedCallback;
    if (callback) callback();
  }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements_ZVM_Level_Up* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements_ZVM_Level_Up* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  uint32_t level = 0;
  std::shared_ptr<eng::Texture2D> rewardTexture;
  std::string rewardText;
  std::function<void()> handleDismissedCallback;
};

}  // namespace ZVM::Progression::UI
