// The new-goals toast: it slides in as a toast does, waits, slides its text bar aside, bounces
// its check mark and flies it into the goals button's check mark, which bounces too and gets
// its badge. Any view coming up stops the animation at its next stage (no badge then); a
// layout change stops it and places the toast anew. Placed above the toolbar (or, for a
// vertical toolbar, at the bottom safe-area inset), 40 higher; without a toolbar at 0.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "meta/shell/popups/controller_zvm_toast.h"

namespace eng {
class CanvasGroup;
class LayoutRect;
}  // namespace eng

namespace ZVM::Goals {

class Element_ZVM_New_Goal_Toast
    : public eng::Cloneable<Element_ZVM_New_Goal_Toast, Shell::Elements_ZVM_Toast> {
 public:
  using Callback = std::function<void()>;
  using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr float SLIDE_ANIMATION_DURATION = 1.0f / 3.0f;
  static constexpr float CHECK_BOUNCE_ANIMATION_DURATION = 7.0f / 30.0f;
  static constexpr float CHECK_RESET_ANIMATION_DURATION = 1.0f / 30.0f;
  static constexpr float POST_BOUNCE_DELAY = 0.05f;
  static constexpr float GO_TO_GOALBUTTON_ANIMATION_DURATION = 0.5f;
  static constexpr float ANIMATION_DELAY = 2.35f;
  static constexpr float FADE_DELAY = 0.4f;
  static constexpr float FADE_DURATION = 0.1f;

  Element_ZVM_New_Goal_Toast() = default;
  Element_ZVM_New_Goal_Toast(const Element_ZVM_New_Goal_Toast& other);
  void OnDestroy() override;

  void ConfigToast(const Shell::Config_ZVM_Toast_Base& config, bool sizeToSafeArea) override;
  float GetDesiredYPos() override { return yPos + yOffsetFromToolbar; }
  float GetDesiredXPos() override { return xPos + xOffsetFromToolbar; }
  void SetToastText(const Shell::Config_ZVM_Toast_Base& config) override;
  virtual void StartNewGoalBadgeAnimation();
  virtual void UpdateCheckMarkStatus() {}
  virtual void CleanUpAnimations();

  void SetDesiredWidth(float value) { desiredWidth = value; }
  void SetYPos(float value) { yPos = value; }
  void SetXPos(float value) { xPos = value; }
  void SetGoalCheckmarkTransform(eng::Transform* value) { goalCheckmark = value; }
  void StartNewGoalBadgeAnimationAfterDelay();
  bool shouldContinueAnimating() const;
  void BadgeGoalsButton();
  bool animating() const { return animating_; }

  eng::ObjPtr<eng::Transform> checkImageTransform;
  eng::ObjPtr<eng::LayoutRect> maskContainer;
  eng::ObjPtr<eng::Transform> textBar;
  eng::ObjPtr<eng::LayoutRect> checkCircle;
  float yOffsetFromToolbar = 40.0f;
  float xOffsetFromToolbar = 0.0f;
  eng::ObjPtr<eng::Transform> goalCheckmark;
  float desiredWidth = 0.0f;
  float yPos = 0.0f;
  float xPos = 0.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void DoSlideAnimation();
  void DoBounceAnimation(eng::Transform* target, Callback next);
  void DoMoveToGoalButtonAnimation();
  void BadgeAndEndAnimation();
  void StartTweens(std::vector<TweenPtr> tweens);
  eng::CanvasGroup* Body() const;

  bool animating_ = false;
  bool setOriginalPositions = false;
  eng::Vector3 containerMaskOriginalPosition;
  eng::Vector3 textBarOriginalPosition;
  eng::Vector3 checkCircleOriginalPosition;
  eng::Vector3 presentationTargetOriginalPosition;
  std::vector<TweenPtr> currentTweens;
  std::shared_ptr<KVX::KVXCountdownTimer> delayTimer_;
};

class Controller_ZVM_New_Goal_Toast
    : public eng::Cloneable<Controller_ZVM_New_Goal_Toast, Shell::Controller_ZVM_Toast> {
 public:
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoFirstUpdate() override;
  void AnimateIn() override;
  void OnAnimatedIn() override;
  void OnToastViewDismissed() override;

  void SetDesiredWidth(float value);
  void SetYPos(float value);
  void SetXPos(float value);
  float GetDefaultWidthForCurrentLayout() const;
  float GetDefaultYPosForCurrentLayout() const;
  Element_ZVM_New_Goal_Toast* currentElementAsNewGoal() const {
    return dynamic_cast<Element_ZVM_New_Goal_Toast*>(currentlyDisplayedElement());
  }

 private:
  void Place();
};

}  // namespace ZVM::Goals
