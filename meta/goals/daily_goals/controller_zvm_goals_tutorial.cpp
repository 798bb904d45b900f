/*
 * Runs a looping demonstration on one goal cell and one sample row. StartAnimation checks the
 * cell, pulses its checkmark and animates the row; the row's completion callback starts the reset
 * delay, AnimateReset fades the cell back, and that fade's callback starts the restart delay that
 * leads to StartAnimation again. Tweens and timers live in the element, so FinishTweeners can halt
 * the loop at whichever stage it has reached. The controller starts and stops the loop on
 * whichever element is displayed, and starts it only while isVisible is set.
 */
#include "meta/goals/daily_goals/controller_zvm_goals_tutorial.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"

namespace ZVM::Goals {

using TutorialEasing = KVX::KVXTweenerBase::TweenEasing;

// Copies the authored references and the index but not the tweens or timers, which start null in
// the clone. Sharing them would let one element end or stop the other's loop.
Elements_ZVM_Goals_Tutorial::Elements_ZVM_Goals_Tutorial(const Elements_ZVM_Goals_Tutorial& other)
    : eng::Cloneable<Elements_ZVM_Goals_Tutorial, Shell::Elements_ZVM_Paginated_Popup>(other),
      goalView(other.goalView),
      goalIncompleteParents(other.goalIncompleteParents),
      goalCompleteParents(other.goalCompleteParents),
      goalCompleteCheckmarks(other.goalCompleteCheckmarks),
      ANIMATED_GOAL_INDEX(other.ANIMATED_GOAL_INDEX) {}

// The copied references get remapped one by one, vectors included, so a new reference field has to
// be added both here and in the copy constructor.
void Elements_ZVM_Goals_Tutorial::RemapReferences(const eng::ObjectRemap& remap) {
  Shell::Elements_ZVM_Paginated_Popup::RemapReferences(remap);
  remap.Remap(goalView);
  for (auto& p : goalIncompleteParents) remap.Remap(p);
  for (auto& p : goalCompleteParents) remap.Remap(p);
  for (auto& p : goalCompleteCheckmarks) remap.Remap(p);
}

void Elements_ZVM_Goals_Tutorial::OnDestroy() {
  FinishTweeners();
  Shell::Elements_ZVM_Paginated_Popup::OnDestroy();
}

void Elements_ZVM_Goals_Tutorial::Init(Action onClose, Action onNext, Action onPrevious) {
  Shell::Elements_ZVM_Paginated_Popup::Init(std::move(onClose), std::move(onNext),
                                            std::move(onPrevious));
  if (View_ZVM_Goal* row = goalView.Get()) row->SetIsMuted(true);
}

// Empties the field before ending the tween, so a completion callback that stores a new tween in
// the same field is not wiped out afterwards.
void Elements_ZVM_Goals_Tutorial::End(TweenPtr& tween) {
  TweenPtr held = std::move(tween);
  tween.reset();
  if (held && held->tweenRunning()) held->EndTween(true, false);
}

bool Elements_ZVM_Goals_Tutorial::HasTimersRunning() const {
  auto running = [](const std::shared_ptr<KVX::KVXCountdownTimer>& t) {
    return t && t->currentState() == KVX::KVXTimerBase::States::Running;
  };
  return running(restartDelayTimer) || running(resetDelayTimer);
}

// The order matters because ending a tween may run its completion. The scale-up completion creates
// the scale-down tween, so scale-up ends first, and a reset fade's completion creates the restart
// timer, so timers are stopped last.
void Elements_ZVM_Goals_Tutorial::FinishTweeners() {
  End(completeFadeTweener);
  End(checkmarkScaleUpTweener);
  ResetCheckmarkScale();
  End(checkmarkScaleDownTweener);
  if (restartDelayTimer) restartDelayTimer->Stop();
  if (resetDelayTimer) resetDelayTimer->Stop();
}

void Elements_ZVM_Goals_Tutorial::ResetCheckmarkScale() {
  // A negative index becomes a huge unsigned value in this cast, so the single size comparison
  // rejects it too.
  const auto index = static_cast<std::size_t>(ANIMATED_GOAL_INDEX);
  if (index < goalCompleteCheckmarks.size()) {
    if (eng::Transform* mark = goalCompleteCheckmarks[index].Get())
      mark->SetLocalScale(eng::Vector3(1, 1, 1));
  }
}

void Elements_ZVM_Goals_Tutorial::StartAnimation() {
  if (ANIMATED_GOAL_INDEX < 0 ||
      ANIMATED_GOAL_INDEX >= static_cast<int32_t>(goalCompleteParents.size()))
    return;
  // Leftovers of an earlier pass are ended first, so calling this in mid-loop begins a new pass
  // instead of running two at once.
  FinishTweeners();
  View_ZVM_Goal* row = goalView.Get();
  if (row != nullptr) row->SetViewChecked(false);
  SetGoalBarChecked(ANIMATED_GOAL_INDEX, true, true, nullptr);
  AnimateCheckmarkScaleUpAndDown();
  if (row == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Goals_Tutorial> self(this);
  // The loop continues from the row's completion, not from the cell's fade, so without a row the
  // cell is checked once and stays that way.
  row->AnimateGoalCompletion([self] {
    if (!self) return;
    self->resetDelayTimer = std::make_shared<KVX::KVXCountdownTimer>(
        RESET_DELAY_TIME, rt::Delegate<void(KVX::KVXTimerBase*)>([self](KVX::KVXTimerBase*) {
          // A popup hidden during the delay ends the loop here, as nothing else schedules the next
          // pass.
          if (self && self->GetSceneObject()->ActiveInHierarchy()) self->AnimateReset();
        }));
    self->resetDelayTimer->Start();
  });
}

void Elements_ZVM_Goals_Tutorial::AnimateReset() {
  FinishTweeners();
  const eng::ObjPtr<Elements_ZVM_Goals_Tutorial> self(this);
  // The restart hangs on this callback, which runs only when the fade back completes.
  SetGoalBarChecked(ANIMATED_GOAL_INDEX, false, true, [self] {
    if (self) self->RestartAnimation();
  });
  if (View_ZVM_Goal* row = goalView.Get()) row->AnimateModelToNew(nullptr, nullptr);
}

void Elements_ZVM_Goals_Tutorial::RestartAnimation() {
  const eng::ObjPtr<Elements_ZVM_Goals_Tutorial> self(this);
  restartDelayTimer = std::make_shared<KVX::KVXCountdownTimer>(
      RESTART_DELAY_TIME, rt::Delegate<void(KVX::KVXTimerBase*)>([self](KVX::KVXTimerBase*) {
        if (self) self->StartAnimation();
      }));
  restartDelayTimer->Start();
}

void Elements_ZVM_Goals_Tutorial::StopAnimation() {
  // Tweens end before the cell is forced to unchecked, otherwise a fade's completion could later
  // switch the objects again.
  FinishTweeners();
  SetGoalBarChecked(ANIMATED_GOAL_INDEX, false, false, nullptr);
  if (View_ZVM_Goal* row = goalView.Get()) {
    row->CancelAnimateGoalCompletion(false);
    row->SetViewChecked(false);
  }
}

void Elements_ZVM_Goals_Tutorial::SetGoalBarChecked(int32_t index, bool achieved, bool animated,
                                                    Callback callback) {
  if (index < 0 || index >= static_cast<int32_t>(goalCompleteParents.size()) ||
      index >= static_cast<int32_t>(goalIncompleteParents.size())) {
    return;
  }
  eng::CanvasGroup* done = goalCompleteParents[index].Get();
  eng::SceneObject* notDone = goalIncompleteParents[index].Get();
  if (done == nullptr || notDone == nullptr) return;
  // A cell already in the wanted state returns without running the callback, as do the earlier
  // exits and the unanimated path below. Callers can't rely on it for anything but a finished
  // fade.
  if (done->GetSceneObject()->ActiveSelf() == achieved) return;
  if (!animated) {
    notDone->SetActive(!achieved);
    done->GetSceneObject()->SetActive(achieved);
    done->SetAlpha(achieved ? 1.0f : 0.0f);
    return;
  }
  // Both objects stay active during the fade and only the complete one changes alpha, so the
  // incomplete one shows through until the completion turns off the one not wanted.
  notDone->SetActive(true);
  done->GetSceneObject()->SetActive(true);
  done->SetAlpha(achieved ? 0.0f : 1.0f);
  const eng::ObjPtr<eng::CanvasGroup> doneRef(done);
  const eng::ObjPtr<eng::SceneObject> notDoneRef(notDone);
  completeFadeTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      achieved ? 0.0f : 1.0f, achieved ? 1.0f : 0.0f, done, CHECKMARK_FADE_DURATION, 0.0f,
      TutorialEasing::IOSEaseInOut, rt::Delegate<void()>([doneRef, notDoneRef, achieved, callback] {
        if (!doneRef || !notDoneRef) return;
        notDoneRef->SetActive(!achieved);
        doneRef->GetSceneObject()->SetActive(achieved);
        if (callback) callback();
      }));
  completeFadeTweener->Start();
}

void Elements_ZVM_Goals_Tutorial::AnimateCheckmarkScaleUpAndDown() {
  const auto index = static_cast<std::size_t>(ANIMATED_GOAL_INDEX);
  eng::Transform* mark =
      index < goalCompleteCheckmarks.size() ? goalCompleteCheckmarks[index].Get() : nullptr;
  if (mark == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Goals_Tutorial> self(this);
  const eng::ObjPtr<eng::Transform> markRef(mark);
  // The delay equals the fade duration, 0.33, so the mark starts growing as the fade ends, reaches
  // 1.5 at 0.33 + 0.16 = 0.49 and is back to 1 at about 0.65.
  checkmarkScaleUpTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
      eng::Vector3(1, 1, 1), eng::Vector3(1.5f, 1.5f, 1.5f), mark, false,
      CHECKMARK_SCALEUP_DURATION, CHECKMARK_SCALEUP_DELAY, TutorialEasing::Linear,
      rt::Delegate<void()>([self, markRef] {
        if (!self || !markRef) return;
        self->checkmarkScaleDownTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
            eng::Vector3(1.5f, 1.5f, 1.5f), eng::Vector3(1, 1, 1), markRef.Get(), false,
            CHECKMARK_SCALEDOWN_DURATION);
        self->checkmarkScaleDownTweener->Start();
      }));
  checkmarkScaleUpTweener->Start();
}

void Controller_ZVM_Goals_Tutorial::ViewWasShown() {
  Shell::Controller_ZVM_Paginated_Popup::ViewWasShown();
  // Set before the start call below, which does nothing while the flag is false.
  isVisible = true;
  if (Manager_ZVM_Goals* goals = Manager_ZVM_Goals::instance().Get())
    goals->OnGoalsTutorialWasShown();
  StartTutorialAnimation();
}

void Controller_ZVM_Goals_Tutorial::StartTutorialAnimation() {
  if (!isVisible) return;
  if (Elements_ZVM_Goals_Tutorial* shown = currentGoalsTutorialElement()) shown->StartAnimation();
}

void Controller_ZVM_Goals_Tutorial::ViewWasDismissed() {
  // Cleared first, so a layout change arriving after dismissal cannot start the loop again.
  isVisible = false;
  StopTutorialAnimation();
  Shell::Controller_ZVM_Paginated_Popup::ViewWasDismissed();
}

void Controller_ZVM_Goals_Tutorial::StopTutorialAnimation() {
  if (Elements_ZVM_Goals_Tutorial* shown = currentGoalsTutorialElement()) shown->StopAnimation();
}

// The base call may change which element is displayed, so the loop is stopped on the old one
// before it and started on the current one after it. While the popup is not visible, the start is
// a no-op.
void Controller_ZVM_Goals_Tutorial::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  StopTutorialAnimation();
  Shell::Controller_ZVM_Paginated_Popup::HandleLayoutChanged(currentLayout);
  StartTutorialAnimation();
}

}  // namespace ZVM::Goals
