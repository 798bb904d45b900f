// The progression bar (the experience bar at the top of the game screens): a multi-layout
// screen with one elements view per layout. In this first version the bar has its layouts
// and its place in the frame loop only; its fill animation, title list and the calls the
// UI manager forwards to it come with the bar itself.
#pragma once

#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace ZVM::Progression::UI {

class Elements_ZVM_Progression : public eng::Cloneable<Elements_ZVM_Progression, KVX::KVXMultiLayoutElementBase> {};

class Controller_ZVM_Progression
    : public eng::Cloneable<Controller_ZVM_Progression, KVX::KVXMultiLayoutUI<Elements_ZVM_Progression>> {
 public:
  // The bar's per-frame step, run by the UI manager while progression is enabled. Nothing
  // animates yet, so there is nothing to advance.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
};

}  // namespace ZVM::Progression::UI
