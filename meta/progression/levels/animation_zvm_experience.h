// The experience header of the result screen: "+" and the XP earned over the results, with
// the bonus lines. The shell's UI manager makes it from its template at its first update and
// initialises it; its layout hooks and frame steps do nothing (one view serves every layout).
// In this first version it has the view's life-cycle only; the texts and clips come with the
// header itself.
#pragma once

#include "engine/core/component.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace ZVM::Progression::Animations {

class Animation_ZVM_Experience : public eng::Cloneable<Animation_ZVM_Experience>,
                                 public KVX::KVXIMultiLayoutUI,
                                 public virtual KVX::KVXIUpdatable {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override {
    (void)currentLayout;
    (void)supportedLayouts;
  }
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override { (void)currentLayout; }
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
  void DoFirstUpdate() override {}
  bool ShouldDoSafeAreaDim() const { return false; }
};

}  // namespace ZVM::Progression::Animations
