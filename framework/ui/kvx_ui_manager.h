// The framework's view stack, as far as the app manager drives it: the displayed views in
// display order (the last is on top), the frame step, the animation question and the back
// button. After its first update it follows the app screen manager's size changes and hands
// each to the views at the next update.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/kvx_ui_view.h"

namespace KVX {

class KVXUIManager : public KVXSingletonManagerBehaviour<KVXUIManager>, public KVXUIManagerPort {
 public:
  void DoFirstUpdate() override;
  void DoUpdate(KVXTimeVals argTimeVals) override;
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}
  bool IsViewAnimating() override;
  // False when no view is displayed or a view is animating; else the top view's answer.
  bool OnAndroidBackButtonPressed() override;
  eng::LayoutRect* uiRoot() override { return uiRootRect.Get(); }

  void DisplayView(std::shared_ptr<KVXUIView> view);
  void RemoveView(const std::shared_ptr<KVXUIView>& view);
  int DisplayedViewCount() const { return static_cast<int>(displayedViews.size()); }

  eng::ObjPtr<eng::LayoutRect> uiRootRect;
  int lastScreenWidth = -1;
  int lastScreenHeight = -1;

 protected:
  void OnDestroy() override;

 private:
  void HandleScreenSizeChanged(int32_t width, int32_t height);

  std::vector<std::shared_ptr<KVXUIView>> displayedViews;
  bool layoutChangePending = false;
  bool subscribedToScreen = false;
};

}  // namespace KVX
