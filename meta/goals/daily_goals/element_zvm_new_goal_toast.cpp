/*
 * Plays the toast's hand-over to the goals button as a chain of stages: the controller's
 * OnAnimatedIn starts a delay timer, and from there the completion callback of each stage's last
 * tween starts the next. Stages hand their tweens to StartTweens, which keeps them in
 * currentTweens so that they can be ended from outside. CleanUpAnimations is the common exit, for
 * a finished run as for a broken one, and puts the moved parts back where the slide found them.
 * The controller measures the toolbar and pushes width and height position into whichever new-goal
 * layout is displayed.
 */
#include "meta/goals/daily_goals/element_zvm_new_goal_toast.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace element_zvm_new_goal_toast_detail {

using Easing = KVX::KVXTweenerBase::TweenEasing;

// The member pointer names the hook, so the manager, its hook set and the hook itself are all
// tested in one place. If one is missing, no sound is played and the caller goes on.
void Play(Shell::Hook_ZVM_Audio_Ptr Hooks_ZVM_Goal_Audio::*hook) {
  Manager_ZVM_Goals* goals = Manager_ZVM_Goals::instance().Get();
  if (goals == nullptr || !goals->audioHooks() || !((*goals->audioHooks()).*hook)) return;
  if (KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
    audio->PlayAudioHook((*goals->audioHooks()).*hook, nullptr, 0.0f, 1);
  }
}

// Position is the pivot, not the middle, so half the rectangle is added from its own offset. With
// a position x of 100, a rectangle from 0 with width 60 gives 130, and one from -30 gives 100. A
// plain transform yields its position, and z is never changed.
eng::Vector3 Centre(eng::Transform* t) {
  eng::Vector3 p = t->Position();
  if (auto* rect = dynamic_cast<eng::LayoutRect*>(t)) {
    const eng::Rect r = rect->GetRect();
    p.x += r.x + r.width / 2.0f;
    p.y += r.y + r.height / 2.0f;
  }
  return p;
}

}  // namespace element_zvm_new_goal_toast_detail

namespace ngd = element_zvm_new_goal_toast_detail;

// Takes over just the authored references and offsets. The target check mark, the placement
// values, the tweens, the timer and the saved positions start at their defaults, so a clone never
// shares a running animation with its source. A new authored field must be added here and, if it
// is a reference, in RemapReferences.
Element_ZVM_New_Goal_Toast::Element_ZVM_New_Goal_Toast(const Element_ZVM_New_Goal_Toast& other)
    : eng::Cloneable<Element_ZVM_New_Goal_Toast, Shell::Elements_ZVM_Toast>(other),
      checkImageTransform(other.checkImageTransform),
      maskContainer(other.maskContainer),
      textBar(other.textBar),
      checkCircle(other.checkCircle),
      yOffsetFromToolbar(other.yOffsetFromToolbar),
      xOffsetFromToolbar(other.xOffsetFromToolbar) {}

void Element_ZVM_New_Goal_Toast::RemapReferences(const eng::ObjectRemap& remap) {
  Shell::Elements_ZVM_Toast::RemapReferences(remap);
  remap.Remap(checkImageTransform);
  remap.Remap(maskContainer);
  remap.Remap(textBar);
  remap.Remap(checkCircle);
}

void Element_ZVM_New_Goal_Toast::OnDestroy() {
  if (delayTimer_) delayTimer_->Stop();
  // The list is moved to a local first, so nothing that runs while a tween ends can change the
  // vector being walked. Positions are not restored here, unlike in CleanUpAnimations.
  std::vector<TweenPtr> tweens = std::move(currentTweens);
  for (auto& t : tweens) {
    if (t && t->tweenRunning()) t->EndTween(false, false);
  }
  Shell::Elements_ZVM_Toast::OnDestroy();
}

// The canvas group is looked up on the clickable area's scene object, the same object whose
// transform is flown to the button. Null when either is absent, so callers test it.
eng::CanvasGroup* Element_ZVM_New_Goal_Toast::Body() const {
  auto* area = clickableArea.Get();
  return area != nullptr ? area->GetSceneObject()->GetComponent<eng::CanvasGroup>() : nullptr;
}

void Element_ZVM_New_Goal_Toast::ConfigToast(const Shell::Config_ZVM_Toast_Base& config,
                                             bool sizeToSafeArea) {
  (void)sizeToSafeArea;
  Elements_ZVM_Toast::ConfigToast(config, false);
  if (auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>()) {
    const float own = rect->GetRect().width;
    // The width is reached by scaling evenly, so the height grows with it: an own width of 400 and
    // a desired 600 give 1.5 on both axes. A desired width of 0, as without a toolbar, or an empty
    // rectangle leaves the scale at 1.
    const float scale = own > 0.0f && desiredWidth > 0.0f ? desiredWidth / own : 1.0f;
    rect->SetLocalScale(eng::Vector3(scale, scale, 1.0f));
  }
  // A config of another type leaves the earlier target in place.
  if (const auto* goals = dynamic_cast<const Config_ZVM_New_Goals_Toast*>(&config))
    goalCheckmark = goals->targetGoalsIcon;
}

void Element_ZVM_New_Goal_Toast::SetToastText(const Shell::Config_ZVM_Toast_Base& config) {
  if (eng::Label* label = toastLabel.Get()) label->SetText(config.text);
}

// Asked between stages, not during them. A missing UI manager counts as no view showing.
bool Element_ZVM_New_Goal_Toast::shouldContinueAnimating() const {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  return animating_ && (ui == nullptr || !ui->WillAnyViewBeShowing());
}

// Replaces the running stage: old tweens are ended before the new ones are stored and started, so
// two stages never drive the same parts together.
void Element_ZVM_New_Goal_Toast::StartTweens(std::vector<TweenPtr> tweens) {
  std::vector<TweenPtr> old = std::move(currentTweens);
  for (auto& t : old) {
    if (t && t->tweenRunning()) t->EndTween(true, false);
  }
  currentTweens = std::move(tweens);
  for (auto& t : currentTweens) t->Start();
}

void Element_ZVM_New_Goal_Toast::StartNewGoalBadgeAnimationAfterDelay() {
  // Set before the wait begins, so that a CleanUpAnimations during the delay already counts as
  // breaking off an animation. Calling this again stops the earlier timer and starts the wait
  // anew.
  animating_ = true;
  if (delayTimer_) delayTimer_->Stop();
  const eng::ObjPtr<Element_ZVM_New_Goal_Toast> self(this);
  delayTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      ANIMATION_DELAY, rt::Delegate<void(KVX::KVXTimerBase*)>([self](KVX::KVXTimerBase*) {
        if (self) self->StartNewGoalBadgeAnimation();
      }));
  delayTimer_->Start();
}

void Element_ZVM_New_Goal_Toast::StartNewGoalBadgeAnimation() {
  if (!shouldContinueAnimating()) {
    CleanUpAnimations();
    return;
  }
  DoSlideAnimation();
}

void Element_ZVM_New_Goal_Toast::DoSlideAnimation() {
  eng::LayoutRect* container = maskContainer.Get();
  eng::Transform* bar = textBar.Get();
  eng::LayoutRect* circle = checkCircle.Get();
  auto* area = clickableArea.Get();
  // The slide needs all four parts. If one is missing the run ends here without a badge, whereas a
  // missing part in the flight stage still sets it.
  if (container == nullptr || bar == nullptr || circle == nullptr || area == nullptr) {
    CleanUpAnimations();
    return;
  }
  // The start positions must be read before any tween moves the parts. The first three are local
  // and the last is a world position, and CleanUpAnimations writes them back in the same spaces.
  containerMaskOriginalPosition = container->LocalPosition();
  textBarOriginalPosition = bar->LocalPosition();
  checkCircleOriginalPosition = circle->LocalPosition();
  presentationTargetOriginalPosition =
      area->GetSceneObject()->GetComponent<eng::Transform>()->Position();
  // Until this is set the saved vectors hold nothing usable, and CleanUpAnimations leaves the
  // positions alone.
  setOriginalPositions = true;
  const float x0 = containerMaskOriginalPosition.x;
  const float x1 = container->GetRect().width / 2.0f;
  // Twice the container's own travel. With x0 at 50 and a width of 300, x1 is 150 and shift 200:
  // the container moves 100 to the right, the circle 200 to the right and the bar 200 to the left.
  const float shift = 2.0f * (x1 - x0);
  using Position = KVX::Animations::KVXPositionTweener;
  const eng::ObjPtr<Element_ZVM_New_Goal_Toast> self(this);
  eng::Vector3 containerEnd = containerMaskOriginalPosition;
  containerEnd.x = x1;
  eng::Vector3 circleEnd = checkCircleOriginalPosition;
  circleEnd.x += shift;
  eng::Vector3 barEnd = textBarOriginalPosition;
  barEnd.x -= shift;
  // The three tweens last equally long, and just the last carries the callback, so the next stage
  // is started once.
  StartTweens({Position::GetPooledTween(containerMaskOriginalPosition, containerEnd, container,
                                        false, SLIDE_ANIMATION_DURATION),
               Position::GetPooledTween(checkCircleOriginalPosition, circleEnd, circle, false,
                                        SLIDE_ANIMATION_DURATION),
               Position::GetPooledTween(
                   textBarOriginalPosition, barEnd, bar, false, SLIDE_ANIMATION_DURATION, 0.0f,
                   ngd::Easing::Linear, rt::Delegate<void()>([self] {
                     if (!self || !self->shouldContinueAnimating()) {
                       if (self) self->CleanUpAnimations();
                       return;
                     }
                     self->DoBounceAnimation(self->checkImageTransform.Get(), [self] {
                       if (self) self->DoMoveToGoalButtonAnimation();
                     });
                   }))});
}

// Swells the target to 1.35 times its scale, shrinks it to 0.8 and returns it to the scale it had
// on entry. Without a target, next runs at once, so a missing picture does not break the chain.
void Element_ZVM_New_Goal_Toast::DoBounceAnimation(eng::Transform* target, Callback next) {
  if (target == nullptr) {
    if (next) next();
    return;
  }
  const eng::Vector3 s = target->LocalScale();
  const float half = CHECK_BOUNCE_ANIMATION_DURATION / 2.0f;
  using Scale = KVX::Animations::KVXScaleTweener;
  const eng::ObjPtr<Element_ZVM_New_Goal_Toast> self(this);
  // The three tweens are started together and follow one another through their delays: up from 0
  // to 7/60 s, down until 14/60 s, and back to normal until 16/60 s, when the callback runs.
  StartTweens(
      {Scale::GetPooledTween(s, s * 1.35f, target, false, half, 0.0f, ngd::Easing::QuadIn),
       Scale::GetPooledTween(s * 1.35f, s * 0.8f, target, false, half, half, ngd::Easing::QuadOut),
       Scale::GetPooledTween(s * 0.8f, s, target, false, CHECK_RESET_ANIMATION_DURATION,
                             CHECK_BOUNCE_ANIMATION_DURATION, ngd::Easing::Linear,
                             rt::Delegate<void()>([self, next] {
                               if (!self) return;
                               if (!self->shouldContinueAnimating()) {
                                 self->CleanUpAnimations();
                                 return;
                               }
                               if (next) next();
                             }))});
}

void Element_ZVM_New_Goal_Toast::DoMoveToGoalButtonAnimation() {
  ngd::Play(&Hooks_ZVM_Goal_Audio::newGoalsFlyUp);
  auto* area = clickableArea.Get();
  eng::Transform* body =
      area != nullptr ? area->GetSceneObject()->GetComponent<eng::Transform>() : nullptr;
  eng::Transform* target = goalCheckmark.Get();
  eng::LayoutRect* circle = checkCircle.Get();
  // With nothing to fly or nowhere to fly to, the flight is skipped but the button still gets its
  // badge.
  if (body == nullptr || target == nullptr || circle == nullptr) {
    BadgeAndEndAnimation();
    return;
  }
  const eng::Vector3 start = body->Position();
  // The whole body is moved by the distance between the two centres, so it is the circle, not the
  // body's pivot, that lands on the target.
  const eng::Vector3 delta = ngd::Centre(target) - ngd::Centre(circle);
  eng::Vector3 end = start + delta;
  end.z = start.z - circle->Position().z + target->Position().z;
  // Control point of a quadratic curve that covers most of the vertical way first. From (0, 0) to
  // (400, 800) it is (100, 600), and halfway through, at t = 0.5, the body is at (150, 500).
  const eng::Vector3 control(start.x + 0.25f * (end.x - start.x),
                             start.y + 0.75f * (end.y - start.y), end.z);
  const eng::ObjPtr<eng::Transform> bodyRef(body);
  const eng::ObjPtr<Element_ZVM_New_Goal_Toast> self(this);
  auto flight = KVX::Animations::KVXFloatValueTweener::GetPooledTween(
      0.0f, 1.0f, rt::Delegate<void(float)>([bodyRef, start, control, end](float t) {
        if (!bodyRef) return;
        const float u = 1.0f - t;
        bodyRef->SetPosition(start * (u * u) + control * (2.0f * u * t) + end * (t * t));
      }),
      GO_TO_GOALBUTTON_ANIMATION_DURATION, POST_BOUNCE_DELAY, ngd::Easing::QuadOut,
      rt::Delegate<void()>([self] {
        if (!self) return;
        // The flight's end goes on without asking shouldContinueAnimating; the bounce it starts
        // asks when it is over.
        self->UpdateCheckMarkStatus();
        self->DoBounceAnimation(self->goalCheckmark.Get(), [self] {
          if (self) self->BadgeAndEndAnimation();
        });
      }));
  std::vector<TweenPtr> tweens{flight};
  if (eng::CanvasGroup* group = Body()) {
    // The flight runs from 0.05 to 0.55 s and the fade from 0.4 to 0.5 s, so the body is invisible
    // shortly before it arrives.
    tweens.push_back(KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, group, FADE_DURATION, FADE_DELAY));
  }
  StartTweens(std::move(tweens));
}

void Element_ZVM_New_Goal_Toast::BadgeGoalsButton() {
  if (Manager_ZVM_Goals* goals = Manager_ZVM_Goals::instance().Get())
    goals->SetGoalsButtonBadged(true);
}

void Element_ZVM_New_Goal_Toast::BadgeAndEndAnimation() {
  const eng::ObjPtr<Element_ZVM_New_Goal_Toast> self(this);
  BadgeGoalsButton();
  // The badge call runs code outside this class, so the toast is tested again before its members
  // are touched.
  if (self) CleanUpAnimations();
}

void Element_ZVM_New_Goal_Toast::CleanUpAnimations() {
  // After a full run the flight has already called UpdateCheckMarkStatus, so an override must bear
  // being called twice.
  if (animating_) UpdateCheckMarkStatus();
  animating_ = false;
  if (delayTimer_) delayTimer_->Stop();
  // By now animating_ is false and the list is empty. Should ending a slide or bounce tween run
  // its callback, it finds shouldContinueAnimating false and starts no further stage.
  std::vector<TweenPtr> tweens = std::move(currentTweens);
  currentTweens.clear();
  for (auto& t : tweens) {
    if (t && t->tweenRunning()) t->EndTween(true, false);
  }
  // Hides the body even if no slide had begun.
  if (eng::CanvasGroup* group = Body()) group->SetAlpha(0.0f);
  if (!setOriginalPositions) return;
  if (eng::LayoutRect* container = maskContainer.Get())
    container->SetLocalPosition(containerMaskOriginalPosition);
  if (eng::Transform* bar = textBar.Get()) bar->SetLocalPosition(textBarOriginalPosition);
  if (eng::LayoutRect* circle = checkCircle.Get())
    circle->SetLocalPosition(checkCircleOriginalPosition);
  if (auto* area = clickableArea.Get())
    area->GetSceneObject()->GetComponent<eng::Transform>()->SetPosition(
        presentationTargetOriginalPosition);
}

// The controller.

namespace element_zvm_new_goal_toast_detail {

Shell::Controller_ZVM_Toolbar* Toolbar() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr ? ui->toolbar() : nullptr;
}

bool IsVertical(Shell::Controller_ZVM_Toolbar* bar) {
  Shell::Elements_ZVM_Toolbar* layout = bar != nullptr ? bar->currentlyDisplayedElement() : nullptr;
  return layout != nullptr && layout->IsVerticalToolbar();
}

}  // namespace element_zvm_new_goal_toast_detail

float Controller_ZVM_New_Goal_Toast::GetDefaultWidthForCurrentLayout() const {
  Shell::Controller_ZVM_Toolbar* bar = ngd::Toolbar();
  if (bar == nullptr) return 0.0f;
  // A vertical toolbar's long side is its height, so that serves as the width. IsVertical is true
  // only with a displayed element, which makes the access valid.
  if (ngd::IsVertical(bar)) return bar->currentlyDisplayedElement()->GetHeight();
  return bar->GetWidth();
}

float Controller_ZVM_New_Goal_Toast::GetDefaultYPosForCurrentLayout() const {
  Shell::Controller_ZVM_Toolbar* bar = ngd::Toolbar();
  if (bar == nullptr) return 0.0f;
  if (ngd::IsVertical(bar)) return KVX::KVXUIManager::safeAreaBottomOffset;
  // A toolbar was found through this same manager, so the instance is not null here.
  return Shell::Manager_ZVM_Standard_UI::zvmInstance()->GetToolbarTop();
}

// The three setters write straight to the displayed layout and keep nothing in the controller.
// With no new-goal layout displayed the value is lost, which is why Place runs again after a
// layout change.
void Controller_ZVM_New_Goal_Toast::SetDesiredWidth(float value) {
  if (auto* layout = currentElementAsNewGoal()) layout->SetDesiredWidth(value);
}
void Controller_ZVM_New_Goal_Toast::SetYPos(float value) {
  if (auto* layout = currentElementAsNewGoal()) layout->SetYPos(value);
}
void Controller_ZVM_New_Goal_Toast::SetXPos(float value) {
  if (auto* layout = currentElementAsNewGoal()) layout->SetXPos(value);
}

void Controller_ZVM_New_Goal_Toast::Place() {
  SetDesiredWidth(GetDefaultWidthForCurrentLayout());
  SetYPos(GetDefaultYPosForCurrentLayout());
}

void Controller_ZVM_New_Goal_Toast::DoFirstUpdate() {
  Shell::Controller_ZVM_Toast::DoFirstUpdate();
  Place();
}

void Controller_ZVM_New_Goal_Toast::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  // The order matters: the cleanup reaches the element displayed before the base call, and Place
  // the one displayed after it.
  if (auto* layout = currentElementAsNewGoal()) layout->CleanUpAnimations();
  Shell::Controller_ZVM_Toast::HandleLayoutChanged(currentLayout);
  Place();
}

void Controller_ZVM_New_Goal_Toast::AnimateIn() {
  ngd::Play(&Hooks_ZVM_Goal_Audio::newGoalsNotify);
  Shell::Controller_ZVM_Toast::AnimateIn();
}

void Controller_ZVM_New_Goal_Toast::OnAnimatedIn() {
  if (auto* layout = currentElementAsNewGoal()) layout->StartNewGoalBadgeAnimationAfterDelay();
}

void Controller_ZVM_New_Goal_Toast::OnToastViewDismissed() {
  // Stops the timer and tweens before the base class handles the dismissal, while the layout can
  // still be reached.
  if (auto* layout = currentElementAsNewGoal()) layout->CleanUpAnimations();
  Shell::Controller_ZVM_Toast::OnToastViewDismissed();
}

}  // namespace ZVM::Goals
