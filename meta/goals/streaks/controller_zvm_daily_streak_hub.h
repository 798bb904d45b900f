// The daily streak's hub screen as the shell meets it, least so far: a multi-layout, dimmed
// view configured with where it was opened from and what runs when the player closes it.
// Its calendar, counters and freeze flight come with the streak's own screens.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

namespace ZVM::Goals {

class Elements_ZVM_Daily_Streak_Hub
    : public eng::Cloneable<Elements_ZVM_Daily_Streak_Hub, KVX::KVXMultiLayoutElementBase> {};

class Controller_ZVM_Daily_Streak_Hub
    : public eng::Cloneable<Controller_ZVM_Daily_Streak_Hub, KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Hub>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void Configure(DailyStreakHubEntryPoint argEntryPoint, std::function<void()> argOnDismiss) {
    entryPoint = argEntryPoint;
    onViewDismissed = std::move(argOnDismiss);
  }
  // The close button: the dismissal callback, which may destroy this screen.
  void OnCloseButtonPressed() {
    const std::function<void()> callback = onViewDismissed;
    if (callback) callback();
  }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements_ZVM_Daily_Streak_Hub* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements_ZVM_Daily_Streak_Hub* layout = currentlyDisplayedElement();
    return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  DailyStreakHubEntryPoint entryPoint = DailyStreakHubEntryPoint::PlayMenu;
  bool freezeAnimationsStarted = false;
  bool hasScreenSizeChanged = false;
  std::function<void()> onViewDismissed;
};

}  // namespace ZVM::Goals
