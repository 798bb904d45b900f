// The daily streak's end-of-game screen as the shell meets it, least so far: a multi-layout,
// dimmed view configured with what runs once it is done. Its counters, calendar, celebration
// and freeze award come with the streak's own screens.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace ZVM::Goals {

class Elements_ZVM_Daily_Streak_End_Game
    : public eng::Cloneable<Elements_ZVM_Daily_Streak_End_Game, KVX::KVXMultiLayoutElementBase> {};

class Controller_ZVM_Daily_Streak_End_Game
    : public eng::Cloneable<Controller_ZVM_Daily_Streak_End_Game,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_End_Game>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void Configure(std::function<void()> argOnDone) { viewDismissCallback = std::move(argOnDone); }
  // The screen has played out: the done callback, which may destroy this screen.
  void HandleDone() {
    const std::function<void()> callback = viewDismissCallback;
    if (callback) callback();
  }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements_ZVM_Daily_Streak_End_Game* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements_ZVM_Daily_Streak_End_Game* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::function<void()> viewDismissCallback;
};

}  // namespace ZVM::Goals
