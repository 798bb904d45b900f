// The results screen shown at the end of a game: a multi-layout view on the UI stack with one
// elements view per layout. In this first version the screen has its layouts and its place
// on the stack (shown and dismissed with the displayed layout's presentation); its rows and
// buttons come with the results screen itself.
#pragma once

#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace ZVM::Shell {

class Elements_ZVM_Results : public eng::Cloneable<Elements_ZVM_Results, KVX::KVXMultiLayoutElementBase> {};

class Controller_ZVM_Results : public eng::Cloneable<Controller_ZVM_Results, KVX::KVXMultiLayoutUI<Elements_ZVM_Results>>,
                               public KVX::KVXIPresentableUIView {
 public:
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // The screen keeps the back button from the views below it.
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
  void DoFirstUpdate() override {}
};

}  // namespace ZVM::Shell
