// The goals tutorial: a paginated popup of the shell whose pages are authored, looping a
// sample of a goal being done while it is shown (a bar cell is checked while a sample row
// ticks itself off, then both reset and the loop starts again). Showing it tells the goals
// manager the tutorial was shown. The loop stops, with its timers, when the popup goes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "meta/goals/daily_goals/view_zvm_goal.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace eng {
class CanvasGroup;
}

namespace ZVM::Goals {

class Elements_ZVM_Goals_Tutorial
    : public eng::Cloneable<Elements_ZVM_Goals_Tutorial, Shell::Elements_ZVM_Paginated_Popup> {
 public:
  using Callback = std::function<void()>;
  using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr float RESTART_DELAY_TIME = 1.0f;
  static constexpr float RESET_DELAY_TIME = 1.5f;
  static constexpr float CHECKMARK_FADE_DURATION = 0.33f;
  static constexpr float CHECKMARK_SCALEUP_DURATION = 0.16f;
  static constexpr float CHECKMARK_SCALEUP_DELAY = 0.33f;
  static constexpr float CHECKMARK_SCALEDOWN_DURATION = 0.16f;

  Elements_ZVM_Goals_Tutorial() = default;
  Elements_ZVM_Goals_Tutorial(const Elements_ZVM_Goals_Tutorial& other);
  void OnDestroy() override;

  void Init(Action onClose, Action onNext, Action onPrevious) override;
  void StartAnimation();
  void StopAnimation();
  void AnimateReset();
  void RestartAnimation();
  void SetGoalBarChecked(int32_t index, bool achieved, bool animated, Callback callback);
  void AnimateCheckmarkScaleUpAndDown();
  void FinishTweeners();
  void ResetCheckmarkScale();
  bool HasTimersRunning() const;

  eng::ObjPtr<View_ZVM_Goal> goalView;
  std::vector<eng::ObjPtr<eng::SceneObject>> goalIncompleteParents;
  std::vector<eng::ObjPtr<eng::CanvasGroup>> goalCompleteParents;
  std::vector<eng::ObjPtr<eng::Transform>> goalCompleteCheckmarks;
  int32_t ANIMATED_GOAL_INDEX = 0;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static void End(TweenPtr& tween);
  TweenPtr completeFadeTweener;
  TweenPtr checkmarkScaleUpTweener;
  TweenPtr checkmarkScaleDownTweener;
  std::shared_ptr<KVX::KVXCountdownTimer> restartDelayTimer;
  std::shared_ptr<KVX::KVXCountdownTimer> resetDelayTimer;
};

class Controller_ZVM_Goals_Tutorial
    : public eng::Cloneable<Controller_ZVM_Goals_Tutorial, Shell::Controller_ZVM_Paginated_Popup> {
 public:
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void ViewWasShown() override;
  void ViewWasDismissed() override;
  Elements_ZVM_Goals_Tutorial* currentGoalsTutorialElement() const {
    return dynamic_cast<Elements_ZVM_Goals_Tutorial*>(currentlyDisplayedElement());
  }
  void StartTutorialAnimation();
  void StopTutorialAnimation();

  bool isVisible = false;
};

}  // namespace ZVM::Goals
