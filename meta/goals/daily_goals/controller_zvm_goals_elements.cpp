/*
 * Puts goal state on one layout and animates it: the rows, the cells of the goal bar, the bonus
 * cell, the scroll position and the buttons. Init wires the clicks, remembers the authored colours
 * and calls Refresh, which reads the goals manager and sets the cells without animation; the award
 * later moves the same cells with tweens. Running tweens and the bonus timer are kept in members
 * so that the cancel methods and OnDestroy can end them. Completions that touch scene objects hold
 * ObjPtr handles and test them first, since a part may be gone by the time they run.
 */
#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "meta/goals/daily_goals/controller_zvm_goals.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"

namespace ZVM::Goals {

namespace controller_zvm_goals_elements_detail {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using Alpha = KVX::Animations::KVXCanvasGroupAlphaTweener;
using Scale = KVX::Animations::KVXScaleTweener;
using GraphicColor = KVX::Animations::KVXUIGraphicColorTweener;

// Linear per channel and not clamped: t = 0 gives from, t = 1 gives to, and alpha going from 1 to
// 0 is 0.75 at t = 0.25.
eng::Color Blend(const eng::Color& from, const eng::Color& to, float t) {
  return eng::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                    from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
}

// The two glow lists may differ in length; an index past the end gives null, which AnimateGlowFX
// skips.
eng::Graphic* At(const std::vector<eng::ObjPtr<eng::Graphic>>& list, std::size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace controller_zvm_goals_elements_detail

namespace ged = controller_zvm_goals_elements_detail;

// Copies the authored parts, the colours and originalSizeDeltaY. Events, tweens and the timer are
// left out on purpose of the list and start empty, so a clone neither reports to the source's
// listeners nor ends the source's animations. A new authored field has to be added here by hand.
Elements_ZVM_Goals::Elements_ZVM_Goals(const Elements_ZVM_Goals& other)
    : eng::Cloneable<Elements_ZVM_Goals, KVX::KVXMultiLayoutElementBase>(other),
      textCountdownTimer(other.textCountdownTimer),
      bonusCompleteTimerTextColor(other.bonusCompleteTimerTextColor),
      bonusIncompleteTimerTextColor(other.bonusIncompleteTimerTextColor),
      bonusIncompleteBackground(other.bonusIncompleteBackground),
      goalProgressBarBackground(other.goalProgressBarBackground),
      goalProgressBarBackgroundColor(other.goalProgressBarBackgroundColor),
      bonusCompleteProgressBarColor(other.bonusCompleteProgressBarColor),
      goalScrollRect(other.goalScrollRect),
      goalIncompleteParents(other.goalIncompleteParents),
      goalCompleteParents(other.goalCompleteParents),
      goalCompleteCheckmarks(other.goalCompleteCheckmarks),
      bonusIncompleteParent(other.bonusIncompleteParent),
      bonusIncompleteAmountText(other.bonusIncompleteAmountText),
      bonusCompleteParent(other.bonusCompleteParent),
      bonusCompleteAmountText(other.bonusCompleteAmountText),
      _bonusCoinIconTransform(other._bonusCoinIconTransform),
      goalViews(other.goalViews),
      goalCompleteRadialGlows(other.goalCompleteRadialGlows),
      goalCompleteStarGlows(other.goalCompleteStarGlows),
      bonusCompleteRadialGlow(other.bonusCompleteRadialGlow),
      bonusCompleteStarGlow(other.bonusCompleteStarGlow),
      buttonDone(other.buttonDone),
      infoButton(other.infoButton),
      originalSizeDeltaY(other.originalSizeDeltaY) {}

// The copied handles still point at the source's objects until they pass through here. Each ObjPtr
// member, including those inside vectors, needs its line; one that is left out would make the
// clone drive the source's widget.
void Elements_ZVM_Goals::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(textCountdownTimer);
  remap.Remap(bonusIncompleteBackground);
  remap.Remap(goalProgressBarBackground);
  remap.Remap(goalScrollRect);
  for (auto& p : goalIncompleteParents) remap.Remap(p);
  for (auto& p : goalCompleteParents) remap.Remap(p);
  for (auto& p : goalCompleteRadialGlows) remap.Remap(p);
  for (auto& p : goalCompleteStarGlows) remap.Remap(p);
  remap.Remap(bonusCompleteRadialGlow);
  remap.Remap(bonusCompleteStarGlow);
  for (auto& p : goalCompleteCheckmarks) remap.Remap(p);
  remap.Remap(bonusIncompleteParent);
  remap.Remap(bonusIncompleteAmountText);
  remap.Remap(bonusCompleteParent);
  remap.Remap(bonusCompleteAmountText);
  remap.Remap(_bonusCoinIconTransform);
  for (auto& v : goalViews) remap.Remap(v);
  remap.Remap(buttonDone);
  remap.Remap(infoButton);
}

// Empties the member before ending the tween, because a completion may store a new tween in that
// same member or destroy the element. The local pointer keeps the tween alive during the call. A
// tween that is not running is simply dropped. toEnd moves the target to its end value, and
// withCompletion decides whether the completion runs.
void Elements_ZVM_Goals::End(TweenPtr& tween, bool toEnd, bool withCompletion) {
  TweenPtr held = std::move(tween);
  tween.reset();
  if (held && held->tweenRunning()) held->EndTween(toEnd, withCompletion);
}

// Ends the tweens where they are and without completions, so no callback reaches the controller
// from a layout being torn down. The timer is stopped as well, since its delegate would start a
// new cross-fade.
void Elements_ZVM_Goals::OnDestroy() {
  for (auto& t : cellTweeners_) End(t, false, false);
  for (auto& t : bonusTweeners_) End(t, false, false);
  for (auto& t : bonusGlowScaleTweeners) End(t, false, false);
  for (auto& t : bonusGlowGraphicColorTweeners) End(t, false, false);
  End(completeFadeTweener, false, false);
  End(checkmarkScaleUpTweener, false, false);
  End(checkmarkScaleDownTweener, false, false);
  End(scrollTweener, false, false);
  if (bonusFadeTimer) bonusFadeTimer->Stop();
  KVXMultiLayoutElementBase::OnDestroy();
}

void Elements_ZVM_Goals::Init() {
  if (eng::Button* done = buttonDone.Get()) {
    // Cleared first, so that a repeated Init leaves one listener on the button and a click
    // triggers the event once.
    done->OnClick().RemoveAllListeners();
    done->OnClick().AddListener(rt::Delegate<void()>([this] { onButtonDoneClicked.Trigger(); }));
  }
  if (eng::Button* info = infoButton.Get()) {
    info->OnClick().RemoveAllListeners();
    info->OnClick().AddListener(rt::Delegate<void()>([this] { onInfoButtonClicked.Trigger(); }));
  }
  Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
  const std::string bonus = std::to_string(manager != nullptr ? manager->bonusExperience() : 0);
  if (eng::Label* label = bonusIncompleteAmountText.Get()) label->SetText(bonus);
  if (eng::Label* label = bonusCompleteAmountText.Get()) label->SetText(bonus);
  // The authored colours have to be read before Refresh runs: if the bonus is already achieved,
  // Refresh paints the label and the bar in their completed colours, and those would then be
  // remembered as the incomplete ones.
  if (eng::Label* label = textCountdownTimer.Get())
    bonusIncompleteTimerTextColor = label->GetColor();
  if (eng::Graphic* bar = goalProgressBarBackground.Get())
    goalProgressBarBackgroundColor = bar->GetColor();
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) {
      // Rows report themselves by pointer; OnRowPlay and OnRowSkip turn that into the slot index
      // the controller listens for.
      row->onPlayClicked += rt::Bind(this, &Elements_ZVM_Goals::OnRowPlay);
      row->onSkipClicked += rt::Bind(this, &Elements_ZVM_Goals::OnRowSkip);
    }
  }
  Refresh();
}

void Elements_ZVM_Goals::OnRowPlay(View_ZVM_Goal* row) {
  onPlayClicked.Trigger(row->goalIndex());
}
void Elements_ZVM_Goals::OnRowSkip(View_ZVM_Goal* row) {
  onSkipClicked.Trigger(row->goalIndex());
}

void Elements_ZVM_Goals::Refresh() {
  if (!Manager_ZVM_Goals::IsGoalsEnabled()) return;
  Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
  // While old goals are still held they are the ones shown, so that their award can be played
  // before the new goals appear.
  const bool old = manager->hasOldGoals();
  bool allSeen = true;
  bool any = false;
  // Only AwardedAndSeen ticks a cell. A goal in Awarded stays unticked here because the award
  // sequence ticks it; states seen, seen, Awarded thus give two ticks and no bonus.
  for (std::size_t i = 0; i < goalViews.size(); ++i) {
    View_ZVM_Goal* row = goalViews[i].Get();
    if (row == nullptr) continue;
    auto goal = old ? manager->GetOldGoalAtIndex(row->goalIndex())
                    : manager->GetActiveGoalAtIndex(row->goalIndex());
    if (!goal) continue;
    any = true;
    row->LoadModelImmediate(goal);
    const bool seen = goal->currentGoalState() == ZVMGoal::GoalState::AwardedAndSeen;
    allSeen = allSeen && seen;
    SetGoalChecked(static_cast<int32_t>(i), seen, false);
  }
  // allSeen starts out true, so without the any flag an empty set of goals would show the bonus as
  // achieved.
  SetBonusAchieved(any && allSeen, false, nullptr);
}

void Elements_ZVM_Goals::SetGoalChecked(int32_t index, bool achieved, bool animated) {
  // This also turns away negative indexes, which the size checks below would let through.
  if (GetGoalViewAtIndex(index) == nullptr) return;
  eng::CanvasGroup* done = index < static_cast<int32_t>(goalCompleteParents.size())
                               ? goalCompleteParents[index].Get()
                               : nullptr;
  eng::SceneObject* notDone = index < static_cast<int32_t>(goalIncompleteParents.size())
                                  ? goalIncompleteParents[index].Get()
                                  : nullptr;
  if (done == nullptr || notDone == nullptr) return;
  // The completed half's active flag stands for the current state. It is already set while a cell
  // fades in, so asking for the same state again does not restart the fade.
  if (done->GetSceneObject()->ActiveSelf() == achieved) return;
  if (!animated) {
    notDone->SetActive(!achieved);
    done->GetSceneObject()->SetActive(achieved);
    done->SetAlpha(achieved ? 1.0f : 0.0f);
    return;
  }
  // Both halves stay active during the fade, the completed one blending over the other; the
  // completion then leaves only one active. For achieved = false the alpha runs from 1 to 0 and
  // the incomplete half remains.
  notDone->SetActive(true);
  done->GetSceneObject()->SetActive(true);
  done->SetAlpha(achieved ? 0.0f : 1.0f);
  const eng::ObjPtr<eng::CanvasGroup> doneRef(done);
  const eng::ObjPtr<eng::SceneObject> notDoneRef(notDone);
  auto tween = ged::Alpha::GetPooledTween(achieved ? 0.0f : 1.0f, achieved ? 1.0f : 0.0f, done,
                                          CELL_FADE_DURATION, 0.0f, ged::Easing::IOSEaseInOut,
                                          rt::Delegate<void()>([doneRef, notDoneRef, achieved] {
                                            if (notDoneRef) notDoneRef->SetActive(!achieved);
                                            if (doneRef)
                                              doneRef->GetSceneObject()->SetActive(achieved);
                                          }));
  // Kept so that OnDestroy can end a fade that is still running.
  cellTweeners_.push_back(tween);
  tween->Start();
}

void Elements_ZVM_Goals::SetBonusAchieved(bool achieved, bool animated, Callback callback) {
  eng::CanvasGroup* complete = bonusCompleteParent.Get();
  eng::SceneObject* incomplete = bonusIncompleteParent.Get();
  const bool completeShown = complete != nullptr && complete->GetSceneObject()->ActiveSelf();
  const bool incompleteShown = incomplete != nullptr && incomplete->ActiveSelf();
  // Returns only when both halves already agree. Midway through a cross-fade both are active, so a
  // call with achieved = true finds true and true, goes on, and can settle the state. The award
  // step's cleanup relies on this after a skip.
  if (completeShown == achieved && incompleteShown != achieved) return;
  const eng::Color timerColor =
      achieved ? bonusCompleteTimerTextColor : bonusIncompleteTimerTextColor;
  const eng::Color barColor =
      achieved ? bonusCompleteProgressBarColor : goalProgressBarBackgroundColor;
  // The immediate path writes each part directly and runs the callback before returning.
  if (!animated) {
    if (incomplete != nullptr) incomplete->SetActive(!achieved);
    if (complete != nullptr) {
      complete->GetSceneObject()->SetActive(achieved);
      complete->SetAlpha(achieved ? 1.0f : 0.0f);
    }
    if (eng::CanvasGroup* background = bonusIncompleteBackground.Get())
      background->SetAlpha(achieved ? 0.0f : 1.0f);
    if (eng::Label* label = textCountdownTimer.Get()) label->SetColor(timerColor);
    if (eng::Graphic* bar = goalProgressBarBackground.Get()) bar->SetColor(barColor);
    if (callback) callback();
    return;
  }
  if (incomplete != nullptr) incomplete->SetActive(true);
  const eng::ObjPtr<eng::SceneObject> incompleteRef(incomplete);
  const eng::ObjPtr<eng::CanvasGroup> completeRef(complete);
  if (complete != nullptr) {
    complete->GetSceneObject()->SetActive(true);
    auto fade = ged::Alpha::GetPooledTween(
        achieved ? 0.0f : 1.0f, achieved ? 1.0f : 0.0f, complete, CELL_FADE_DURATION, 0.0f,
        ged::Easing::IOSEaseInOut, rt::Delegate<void()>([incompleteRef, completeRef, achieved] {
          if (incompleteRef) incompleteRef->SetActive(!achieved);
          if (completeRef) completeRef->GetSceneObject()->SetActive(achieved);
        }));
    bonusTweeners_.push_back(fade);
    fade->Start();
  }
  // The incomplete background runs opposite to the completed cell: as that goes from 0 to 1, this
  // goes from 1 to 0.
  if (eng::CanvasGroup* background = bonusIncompleteBackground.Get()) {
    auto fade =
        ged::Alpha::GetPooledTween(achieved ? 1.0f : 0.0f, achieved ? 0.0f : 1.0f, background,
                                   CELL_FADE_DURATION, 0.0f, ged::Easing::IOSEaseInOut);
    bonusTweeners_.push_back(fade);
    fade->Start();
  }
  // The timer text and the bar blend to their new colours with the fades; the callback runs
  // when they have landed.
  const eng::ObjPtr<eng::Label> timerRef(textCountdownTimer.Get());
  const eng::ObjPtr<eng::Graphic> barRef(goalProgressBarBackground.Get());
  // The blend starts from the colours now on screen, not the authored ones, so a change that comes
  // in the middle of another does not jump.
  const eng::Color timerFrom = timerRef ? timerRef->GetColor() : timerColor;
  const eng::Color barFrom = barRef ? barRef->GetColor() : barColor;
  // One tween from 0 to 1 drives both colours, which keeps them in step and gives a single point
  // at which to run the callback.
  auto colours = KVX::Animations::KVXFloatValueTweener::GetPooledTween(
      0.0f, 1.0f,
      rt::Delegate<void(float)>(
          [timerRef, barRef, timerFrom, timerColor, barFrom, barColor](float t) {
            if (timerRef) timerRef->SetColor(ged::Blend(timerFrom, timerColor, t));
            if (barRef) barRef->SetColor(ged::Blend(barFrom, barColor, t));
          }),
      CELL_FADE_DURATION, 0.0f, ged::Easing::IOSEaseInOut,
      rt::Delegate<void()>([timerRef, barRef, timerColor, barColor, callback] {
        if (timerRef) timerRef->SetColor(timerColor);
        if (barRef) barRef->SetColor(barColor);
        if (callback) callback();
      }));
  bonusTweeners_.push_back(colours);
  colours->Start();
}

void Elements_ZVM_Goals::ScrollToGoalAtIndex(int32_t index, bool animated, Callback callback,
                                             bool alwaysDelay) {
  eng::ScrollView* scroll = goalScrollRect.Get();
  View_ZVM_Goal* row = GetGoalViewAtIndex(index);
  eng::LayoutRect* content = scroll != nullptr ? scroll->Content() : nullptr;
  auto* item = row != nullptr ? row->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  // With nothing to scroll the callback still runs, so a sequence step waiting on it can go on.
  if (content == nullptr || item == nullptr) {
    if (callback) callback();
    return;
  }
  const eng::Vector2 p0 = content->AnchoredPosition();
  // The target is found by really moving the content there: p0 is saved beforehand and p1 is where
  // it ends up. The unanimated path has nothing further to do.
  const eng::Vector2 p1 =
      KVX::ScrollRectExtensions::AutoPositionToItem(*scroll, *item, eng::Vector2(0, 0), true);
  const float dx = p1.x - p0.x;
  const float dy = p1.y - p0.y;
  // Compares the squared distance with 1, so moves shorter than one unit are not animated: dy =
  // 0.8 gives 0.64 and ends at once, dy = 30 gives 900 and is tweened. alwaysDelay uses the tween
  // even for no distance, so the callback then comes after SCROLL_DURATION.
  if (alwaysDelay || (animated && dx * dx + dy * dy >= 1.0f)) {
    // Undoes the measuring move so that the tween starts from where the player last saw the list.
    content->SetAnchoredPosition(p0);
    End(scrollTweener, false, false);
    // The completion has to recognise its own tween, which does not exist yet when the lambda is
    // built; this box is filled in before Start. It holds a weak pointer, because a strong one
    // would make the tween own itself through its completion.
    auto tween = std::make_shared<std::weak_ptr<KVX::KVXTweenerBase>>();
    const eng::ObjPtr<Elements_ZVM_Goals> self(this);
    scrollTweener = KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
        p0, p1, content, SCROLL_DURATION, 0.0f, ged::Easing::IOSEaseInOut,
        rt::Delegate<void()>([self, tween, callback] {
          // Clears the member only if it still holds this tween, so a late completion cannot drop
          // a newer scroll.
          if (self && self->scrollTweener == tween->lock()) self->scrollTweener.reset();
          if (callback) callback();
        }));
    *tween = scrollTweener;
    scrollTweener->Start();
    return;
  }
  if (callback) callback();
}

void Elements_ZVM_Goals::CancelScrollToGoalAtIndex(int32_t index, bool performCallback) {
  (void)index;
  // A layout has one scroll tween whichever row it heads for, so the index plays no part. The list
  // jumps to the target instead of stopping halfway, and performCallback decides whether the
  // waiting callback runs.
  if (scrollTweener && !scrollTweener->tweenCompleted()) End(scrollTweener, true, performCallback);
  scrollTweener.reset();
}

bool Elements_ZVM_Goals::IsScrolling() const {
  return scrollTweener && !scrollTweener->tweenCompleted();
}

void Elements_ZVM_Goals::AnimateFlipToGoal(int32_t index, std::shared_ptr<ZVMGoal> goal,
                                           Callback callback) {
  if (View_ZVM_Goal* row = GetGoalViewAtIndex(index)) {
    // The row takes over the callback; when there is no row it runs at once, so whoever counts on
    // the flip is not left waiting.
    row->AnimateModelToNew(std::move(goal), std::move(callback));
  } else if (callback) {
    callback();
  }
}

View_ZVM_Goal* Elements_ZVM_Goals::GetGoalViewAtIndex(int32_t index) const {
  // Out-of-range indexes and destroyed rows both come back as null, so callers test the result
  // instead of checking the range.
  if (index < 0 || index >= static_cast<int32_t>(goalViews.size())) return nullptr;
  return goalViews[index].Get();
}

void Elements_ZVM_Goals::SetAllButtonsInteractable(bool interactable) {
  SetDoneButtonInteractable(interactable);
  SetViewButtonsInteractable(interactable);
  SetInfoButtonInteractable(interactable);
  // Dragging the list is locked along with the buttons, so the player cannot scroll a row away
  // while input is off.
  if (eng::ScrollView* scroll = goalScrollRect.Get()) scroll->SetVertical(interactable);
}

void Elements_ZVM_Goals::SetDoneButtonInteractable(bool interactable) {
  if (eng::Button* done = buttonDone.Get()) done->SetInteractable(interactable);
}

bool Elements_ZVM_Goals::GetDoneButtonInteractable() const {
  eng::Button* done = buttonDone.Get();
  // A missing button counts as not interactable.
  return done != nullptr && done->Interactable();
}

void Elements_ZVM_Goals::SetInfoButtonInteractable(bool interactable) {
  if (eng::Button* info = infoButton.Get()) info->SetInteractable(interactable);
}

void Elements_ZVM_Goals::SetViewButtonsInteractable(bool interactable) {
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) row->SetButtonsInteractable(interactable);
  }
}

void Elements_ZVM_Goals::SetSkipButtonsVisible(bool visible) {
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) row->SetSkipButtonVisible(visible);
  }
}

void Elements_ZVM_Goals::SetPlayButtonsVisible(bool visible) {
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) row->SetPlayButtonVisible(visible);
  }
}

void Elements_ZVM_Goals::SetSpriteAssetForDescText(
    const std::shared_ptr<eng::SpriteAsset>& sprites) {
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) row->SetSpriteAssetForDescText(sprites);
  }
}

void Elements_ZVM_Goals::SetTimeLeftSB(const std::string& builder) {
  if (eng::Label* label = textCountdownTimer.Get()) label->SetText(builder);
}

void Elements_ZVM_Goals::CleanUpGoalImageData() {
  for (const auto& view : goalViews) {
    if (View_ZVM_Goal* row = view.Get()) row->CleanUpImageData();
  }
}

// Runs three things side by side: the cell fades in over 0.33 s, the checkmark grows and shrinks,
// and the row plays its own animation. Only the row's animation carries the callback, so the step
// lasts as long as the row does. The index must be zero or more.
void Elements_ZVM_Goals::AnimateGoalCompletion(int32_t index, Callback callback) {
  eng::CanvasGroup* done = index < static_cast<int32_t>(goalCompleteParents.size())
                               ? goalCompleteParents[index].Get()
                               : nullptr;
  eng::SceneObject* notDone = index < static_cast<int32_t>(goalIncompleteParents.size())
                                  ? goalIncompleteParents[index].Get()
                                  : nullptr;
  if (done != nullptr) {
    // Made transparent before it is activated, so that the completed cell does not flash at full
    // strength.
    done->SetAlpha(0.0f);
    done->GetSceneObject()->SetActive(true);
    const eng::ObjPtr<eng::SceneObject> notDoneRef(notDone);
    End(completeFadeTweener, false, false);
    completeFadeTweener = ged::Alpha::GetPooledTween(
        0.0f, 1.0f, done, 0.33f, 0.0f, ged::Easing::Linear, rt::Delegate<void()>([notDoneRef] {
          if (notDoneRef) notDoneRef->SetActive(false);
        }));
    completeFadeTweener->Start();
  }
  eng::Transform* mark = index < static_cast<int32_t>(goalCompleteCheckmarks.size())
                             ? goalCompleteCheckmarks[index].Get()
                             : nullptr;
  if (mark != nullptr) {
    const eng::ObjPtr<eng::Transform> markRef(mark);
    const eng::ObjPtr<Elements_ZVM_Goals> self(this);
    End(checkmarkScaleUpTweener, false, false);
    End(checkmarkScaleDownTweener, false, false);
    // The mark waits 0.33 s for the cell to finish fading in, grows for 0.16 s and shrinks for
    // 0.16 s, ending at about 0.65 s. The shrink is created in the completion and stored in its
    // own member so that a cancel can find it.
    checkmarkScaleUpTweener = ged::Scale::GetPooledTween(
        eng::Vector3(1, 1, 1), eng::Vector3(1.5f, 1.5f, 1.5f), mark, false, 0.16f, 0.33f,
        ged::Easing::Linear, rt::Delegate<void()>([self, markRef] {
          if (!self || !markRef) return;
          self->checkmarkScaleDownTweener =
              ged::Scale::GetPooledTween(eng::Vector3(1.5f, 1.5f, 1.5f), eng::Vector3(1, 1, 1),
                                         markRef.Get(), false, 0.16f, 0.0f, ged::Easing::Linear);
          self->checkmarkScaleDownTweener->Start();
        }));
    checkmarkScaleUpTweener->Start();
  }
  if (View_ZVM_Goal* row = GetGoalViewAtIndex(index)) {
    row->AnimateGoalCompletion(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void Elements_ZVM_Goals::CancelAnimateGoalCompletion(int32_t index, bool performCallback) {
  const eng::ObjPtr<Elements_ZVM_Goals> self(this);
  // Ended with its completion, because that is what hides the incomplete half.
  if (completeFadeTweener && completeFadeTweener->tweenRunning())
    End(completeFadeTweener, true, true);
  if (checkmarkScaleUpTweener && checkmarkScaleUpTweener->tweenRunning()) {
    // Ended without its completion, which would start the shrink. That leaves the mark at 1.5, so
    // the scale is put back to 1 by hand; a shrink already under way ends at 1 by itself.
    End(checkmarkScaleUpTweener, true, false);
    if (index < static_cast<int32_t>(goalCompleteCheckmarks.size())) {
      if (eng::Transform* mark = goalCompleteCheckmarks[index].Get())
        mark->SetLocalScale(eng::Vector3(1, 1, 1));
    }
  }
  End(checkmarkScaleDownTweener, true, false);
  // The fade's completion has run by now, so the element is checked before its rows are used.
  if (!self) return;
  if (View_ZVM_Goal* row = GetGoalViewAtIndex(index))
    row->CancelAnimateGoalCompletion(performCallback);
}

void Elements_ZVM_Goals::AnimateGlowFX(eng::Graphic* radialGlow, eng::Graphic* starGlow,
                                       float animLength, float delay) {
  const eng::Color opaque(1, 1, 1, 1);
  const eng::Color clear(1, 1, 1, 0);
  struct Glow {
    eng::Graphic* graphic;
    eng::Vector3 fromScale;
    eng::Vector3 toScale;
    float growLength;
    float fadeLength;
  };
  // With animLength 0.5 and delay 0.16, the radial glow grows from 0.16 to 0.49 s and fades from
  // 0.32 to 0.48 s; the star grows from 0.16 to 0.66 s and fades from 0.32 to 0.65 s. Each fade
  // finishes just before its growth, so a glow is hidden while still moving.
  const Glow glows[] = {
      {radialGlow, eng::Vector3(1, 1, 1), eng::Vector3(6, 6, 1), 0.66f * animLength,
       0.32f * animLength},
      {starGlow, eng::Vector3(0, 0, 0), eng::Vector3(4, 4, 1), animLength, 0.66f * animLength},
  };
  for (const Glow& glow : glows) {
    if (glow.graphic == nullptr) continue;
    const eng::ObjPtr<eng::Graphic> ref(glow.graphic);
    auto grow =
        ged::Scale::GetPooledTween(glow.fromScale, glow.toScale, glow.graphic->GetTransform(),
                                   false, glow.growLength, delay, ged::Easing::IOSEaseInOut);
    // The reset waits for the growth to begin, after the delay. Done right here, it would leave
    // the glow standing on screen until its turn came.
    grow->AddOnTweenBegan(
        KVX::KVXTweenerBase::OnTweenBeganCallback([ref, from = glow.fromScale, opaque] {
          if (!ref) return;
          ref->GetTransform()->SetLocalScale(from);
          ref->SetColor(opaque);
          ref->GetSceneObject()->SetActive(true);
        }));
    auto fade = ged::GraphicColor::GetPooledTween(
        opaque, clear, glow.graphic, glow.fadeLength, delay + 0.32f * animLength,
        ged::Easing::IOSEaseInOut, rt::Delegate<void()>([ref] {
          if (ref) ref->GetSceneObject()->SetActive(false);
        }));
    // Growths and fades are kept in separate lists because a cancel ends them differently: only
    // the fades run their completions.
    bonusGlowScaleTweeners.push_back(grow);
    bonusGlowGraphicColorTweeners.push_back(fade);
    grow->Start();
    fade->Start();
  }
}

// Glows run along the bar from slot to slot, 0.16 s apart: 0, 0.16 and 0.32 s for three slots. The
// bonus cell's pair follows at 0.916 s and lasts 0.66 s. The callback runs when the bonus cell's
// cross-fade has landed, not after the glows.
void Elements_ZVM_Goals::AnimateBonusAchieved(Callback callback) {
  for (std::size_t i = 0;
       i < std::max(goalCompleteRadialGlows.size(), goalCompleteStarGlows.size()); ++i) {
    AnimateGlowFX(ged::At(goalCompleteRadialGlows, i), ged::At(goalCompleteStarGlows, i), 0.5f,
                  0.16f * static_cast<float>(i));
  }
  AnimateGlowFX(bonusCompleteRadialGlow.Get(), bonusCompleteStarGlow.Get(), 0.66f, 0.916f);
  for (std::size_t i = 0; i < goalCompleteCheckmarks.size(); ++i) {
    eng::Transform* mark = goalCompleteCheckmarks[i].Get();
    if (mark == nullptr) continue;
    // Each mark follows its slot's glow by 0.083 s. The mark at index 2 starts at 0.403 s, is
    // largest at 0.563 s and is back to normal at 0.723 s.
    const float delay = 0.16f * static_cast<float>(i) + 0.083f;
    const eng::ObjPtr<eng::Transform> markRef(mark);
    const eng::ObjPtr<Elements_ZVM_Goals> self(this);
    auto up = ged::Scale::GetPooledTween(
        eng::Vector3(1, 1, 1), eng::Vector3(1.5f, 1.5f, 1.5f), mark, false, 0.16f, delay,
        ged::Easing::Linear, rt::Delegate<void()>([self, markRef] {
          if (!self || !markRef) return;
          auto down =
              ged::Scale::GetPooledTween(eng::Vector3(1.5f, 1.5f, 1.5f), eng::Vector3(1, 1, 1),
                                         markRef.Get(), false, 0.16f, 0.0f, ged::Easing::Linear);
          // Added when the growth ends, so a cancel during the shrink finds it too.
          self->bonusTweeners_.push_back(down);
          down->Start();
        }));
    bonusTweeners_.push_back(up);
    up->Start();
  }
  if (bonusFadeTimer) bonusFadeTimer->Stop();
  const eng::ObjPtr<Elements_ZVM_Goals> self(this);
  // The cross-fade starts at 0.66 s and takes 1.083 s, so the cell is complete at about 1.743 s.
  // The timer is kept so that a cancel before 0.66 s can stop it from starting the fade.
  bonusFadeTimer = std::make_shared<KVX::KVXCountdownTimer>(
      0.66f, rt::Delegate<void(KVX::KVXTimerBase*)>([self, callback](KVX::KVXTimerBase*) {
        if (self) self->SetBonusAchieved(true, true, callback);
      }));
  bonusFadeTimer->Start();
  Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
  // The sound is tied to being active in the hierarchy, so a hidden layout stays silent.
  if (manager != nullptr && manager->audioHooks() && manager->audioHooks()->goalBonus &&
      GetSceneObject()->ActiveInHierarchy()) {
    if (KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
      audio->PlayAudioHook(manager->audioHooks()->goalBonus, nullptr, 0.0f, 1);
    }
  }
}

void Elements_ZVM_Goals::CancelAnimateBonusAchieved(bool useOnCompleteCallback) {
  const eng::ObjPtr<Elements_ZVM_Goals> self(this);
  // Each list is moved out before its tweens are ended, so a tween added by a callback cannot
  // disturb the loop.
  std::vector<TweenPtr> tweens = std::move(bonusTweeners_);
  bonusTweeners_.clear();
  // Ended at their final values but without completions, so a cell caught in its cross-fade keeps
  // both halves active. The award step's cleanup calls SetBonusAchieved(true, false, nullptr)
  // next, which hides the incomplete half.
  for (auto& tween : tweens) End(tween, true, false);
  std::vector<TweenPtr> grows = std::move(bonusGlowScaleTweeners);
  bonusGlowScaleTweeners.clear();
  for (auto& tween : grows) End(tween, true, false);
  // The fades end with their completions: the glows are hidden.
  std::vector<TweenPtr> fades = std::move(bonusGlowGraphicColorTweeners);
  bonusGlowGraphicColorTweeners.clear();
  for (auto& tween : fades) End(tween, true, true);
  if (!self) return;
  for (const auto& mark : goalCompleteCheckmarks) {
    // A mark stopped while growing was left at 1.5, as its shrink never started.
    if (eng::Transform* t = mark.Get()) t->SetLocalScale(eng::Vector3(1, 1, 1));
  }
  // Handled last, after the tween lists are emptied: completing the timer calls SetBonusAchieved
  // with animation, and the tweens this adds must not be ended by the loops above. The member is
  // emptied first, so the delegate finds no old timer there.
  if (bonusFadeTimer) {
    std::shared_ptr<KVX::KVXCountdownTimer> timer = std::move(bonusFadeTimer);
    bonusFadeTimer.reset();
    if (useOnCompleteCallback) {
      timer->StopAndCallCompleteDelegate();
    } else {
      timer->Stop();
    }
  }
}

}  // namespace ZVM::Goals
