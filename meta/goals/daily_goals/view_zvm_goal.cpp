/*
 * Draws one goal onto a row of optional widgets and animates the row's changes. Loading stores the
 * goal and copies its values to the widgets at once, while a flip stores it at once but redraws
 * only when the row is folded flat. Each kind of animation keeps its tween in its own member, and
 * Stop clears that member before a new tween of that kind begins. Delegates that outlive a call
 * hold an ObjPtr to the row and test it, because a caller's callback may destroy the row.
 */
#include "meta/goals/daily_goals/view_zvm_goal.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/number_format.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"

namespace ZVM::Goals {

using Easing = KVX::KVXTweenerBase::TweenEasing;

// The fields are listed by hand: one left out compiles but takes its default in the copy. Without
// its entry, flipAnimationTime would be 0.36 whatever the source row had.
View_ZVM_Goal::View_ZVM_Goal(const View_ZVM_Goal& other)
    : eng::Cloneable<View_ZVM_Goal>(other),
      parentIncomplete(other.parentIncomplete),
      textDescription(other.textDescription),
      image(other.image),
      parentProgress(other.parentProgress),
      textProgress(other.textProgress),
      sliderProgress(other.sliderProgress),
      _coinIconTransform(other._coinIconTransform),
      textRewardQty(other.textRewardQty),
      buttonSkip(other.buttonSkip),
      buttonPlay(other.buttonPlay),
      parentComplete(other.parentComplete),
      textDescriptionComplete(other.textDescriptionComplete),
      imageComplete(other.imageComplete),
      textRewardComplete(other.textRewardComplete),
      parentCheckmarkScale(other.parentCheckmarkScale),
      flipRootTransform(other.flipRootTransform),
      flipAnimationTime(other.flipAnimationTime),
      _goalIndex(other._goalIndex),
      disableOverlay(other.disableOverlay),
      isMuted_(other.isMuted_) {}

// The copy constructor copies the references as they are, so each part reference it copies needs a
// line here to be redirected to the clone's own part. Plain values such as _goalIndex need none.
void View_ZVM_Goal::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(parentIncomplete);
  remap.Remap(textDescription);
  remap.Remap(image);
  remap.Remap(parentProgress);
  remap.Remap(textProgress);
  remap.Remap(sliderProgress);
  remap.Remap(_coinIconTransform);
  remap.Remap(textRewardQty);
  remap.Remap(buttonSkip);
  remap.Remap(buttonPlay);
  remap.Remap(parentComplete);
  remap.Remap(textDescriptionComplete);
  remap.Remap(imageComplete);
  remap.Remap(textRewardComplete);
  remap.Remap(parentCheckmarkScale);
  remap.Remap(flipRootTransform);
  remap.Remap(disableOverlay);
}

void View_ZVM_Goal::Start() {
  if (eng::Button* skip = buttonSkip.Get()) {
    // Existing listeners go first, so one click raises the event once. This also drops listeners
    // that other code put on the button before Start.
    skip->OnClick().RemoveAllListeners();
    skip->OnClick().AddListener(rt::Delegate<void()>([this] { onSkipClicked.Trigger(this); }));
  }
  if (eng::Button* play = buttonPlay.Get()) {
    play->OnClick().RemoveAllListeners();
    play->OnClick().AddListener(rt::Delegate<void()>([this] { onPlayClicked.Trigger(this); }));
  }
}

void View_ZVM_Goal::OnDestroy() {
  // Running tweens would write into parts that go with the row: end them silently.
  for (TweenPtr* tween : {&completeFadeTweener, &checkmarkScaleUpTweener,
                          &checkmarkScaleDownTweener, &overlayTweener, &flipTweener}) {
    Stop(*tween, false, false);
  }
  onSkipClicked.ClearAll();
  onPlayClicked.ClearAll();
}

// Empties the member before ending the tween, so a callback that stores a new tween there does not
// have it wiped afterwards. The local pointer keeps the old tween alive until EndTween returns. A
// null or finished tween is only released.
void View_ZVM_Goal::Stop(TweenPtr& tween, bool toEnd, bool withCompletion) {
  TweenPtr held = std::move(tween);
  tween.reset();
  if (held && held->tweenRunning()) held->EndTween(toEnd, withCompletion);
}

void View_ZVM_Goal::LoadModelImmediate(std::shared_ptr<ZVMGoal> argGoal) {
  _model = std::move(argGoal);
  ReloadViewFromModel();
}

// Missing parts are skipped. Without a goal the widgets keep their last content, and only the
// choice of panel below is updated.
void View_ZVM_Goal::ReloadViewFromModel() {
  if (_model) {
    const std::string description = _model->GetGoalDisplayDescription(false);
    // The incomplete and done panels both get the same text, picture and reward, so switching or
    // fading between them needs no reload.
    for (eng::Label* label : {textDescription.Get(), textDescriptionComplete.Get()}) {
      if (label == nullptr) continue;
      label->SetAlignment(eng::HorizontalTextAlignment::Left, eng::VerticalTextAlignment::Top);
      label->SetText(description);
    }
    const bool hasImage = _model->HasImage();
    const std::shared_ptr<eng::Texture2D> texture = hasImage ? _model->GetImage() : nullptr;
    for (eng::RawImage* picture : {image.Get(), imageComplete.Get()}) {
      if (picture == nullptr) continue;
      picture->GetSceneObject()->SetActive(hasImage);
      // Without an image the texture is null, which clears the previous goal's picture.
      ApplyTextureToImage(texture, picture);
    }
    if (eng::SceneObject* progress = parentProgress.Get())
      progress->SetActive(_model->showProgressBar());
    const int32_t cur = _model->GetProgressCurValue(false);
    const int32_t max = _model->GetProgressMaxValue();
    if (eng::Label* label = textProgress.Get()) {
      label->SetText(KVX::Localization::LocStringExtentions::Format(
          KVX::Localization::LocKeyFromName("ZVM_PROGRESS_LABEL_FORMAT"), cur, max));
    }
    if (KVX::KVXHorizontalFill* fill = sliderProgress.Get()) {
      // The cast comes before the division, as integers would turn 3 of 4 into 0 instead of 0.75.
      // A maximum of 0 gives an empty bar, and 5 of 4 is clamped to a full one.
      const float ratio = max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f;
      fill->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
    }
    // The bonus counts only for a premium goal: 50 XP with a bonus of 25 shows 75 if premium,
    // otherwise 50.
    const int32_t reward =
        _model->xpAwarded() + (_model->isPremiumGoal ? _model->premiumXpBonus() : 0);
    const std::string rewardText =
        rt::ToString(reward, "N0", *KVX::Localization::KVXLocalization::currentCulture());
    for (eng::Label* label : {textRewardQty.Get(), textRewardComplete.Get()}) {
      if (label != nullptr) label->SetText(rewardText);
    }
  }
  // Any state other than AwardedAndSeen, or no goal at all, shows the incomplete panel.
  SetViewChecked(_model && _model->currentGoalState() == ZVMGoal::GoalState::AwardedAndSeen);
}

void View_ZVM_Goal::ApplyTextureToImage(const std::shared_ptr<eng::Texture2D>& texture,
                                        eng::RawImage* picture) {
  if (picture == nullptr) return;
  picture->SetTexture(texture);
  // Also keeps the division below from a zero height. The layout width then stays as it was.
  if (!texture || texture->Height() <= 0) return;
  eng::LayoutElement* layout = picture->GetSceneObject()->GetComponent<eng::LayoutElement>();
  auto* rect = picture->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (layout == nullptr || rect == nullptr) return;
  // The height is fixed and the width follows the texture: a rect 100 high with a 200 by 50
  // texture becomes 400 wide.
  const float width = rect->GetRect().height * static_cast<float>(texture->Width()) /
                      static_cast<float>(texture->Height());
  layout->SetPreferredWidth(width);
  // The minimum is set along with the preferred width, so a layout group short of space does not
  // squeeze the picture out of proportion.
  layout->SetMinWidth(width);
}

void View_ZVM_Goal::SetViewChecked(bool isAchieved) {
  if (eng::SceneObject* incomplete = parentIncomplete.Get()) incomplete->SetActive(!isAchieved);
  if (eng::CanvasGroup* complete = parentComplete.Get()) {
    // The alpha is set along with the active flag because the done animation starts this panel at
    // 0, and an interrupted fade can leave it in between.
    complete->SetAlpha(isAchieved ? 1.0f : 0.0f);
    complete->GetSceneObject()->SetActive(isAchieved);
  }
}

void View_ZVM_Goal::SetViewEnabled(bool enabled, bool animate) {
  eng::CanvasGroup* overlay = disableOverlay.Get();
  if (overlay == nullptr) return;
  eng::SceneObject* object = overlay->GetSceneObject();
  // The overlay's active flag stands for the disabled state. Enabling a row whose overlay is
  // already inactive returns here, so repeated calls start no new fade.
  if (enabled == !object->ActiveSelf()) return;
  Stop(overlayTweener, false, false);
  if (enabled) {
    if (!animate) {
      overlay->SetAlpha(0.0f);
      object->SetActive(false);
      return;
    }
    // The delegate holds the overlay's object by ObjPtr and tests it, since it runs after the
    // fade. The object is switched off only then, as it must stay active to be seen fading.
    const eng::ObjPtr<eng::SceneObject> target(object);
    overlayTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, overlay, OVERLAY_FADE_DURATION, 0.0f, Easing::Linear,
        rt::Delegate<void()>([target] {
          if (target) target->SetActive(false);
        }));
    overlayTweener->Start();
    return;
  }
  object->SetActive(true);
  if (!animate) {
    overlay->SetAlpha(1.0f);
    return;
  }
  // Starts from transparent, so the overlay does not show for a moment at the alpha it had before.
  overlay->SetAlpha(0.0f);
  overlayTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      0.0f, 1.0f, overlay, OVERLAY_FADE_DURATION, 0.0f, Easing::Linear);
  overlayTweener->Start();
}

// A muted row, or one inactive in the hierarchy, plays nothing; a missing hook or audio manager is
// passed over too.
void View_ZVM_Goal::PlayHook(const Shell::Hook_ZVM_Audio_Ptr& hook) {
  if (!hook || isMuted_ || !GetSceneObject()->ActiveInHierarchy()) return;
  if (KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
  }
}

// The model changes at once, so model() already returns the new goal while the first half of the
// flip still shows the old one.
void View_ZVM_Goal::AnimateModelToNew(std::shared_ptr<ZVMGoal> argNewGoal, Callback argCallback) {
  const eng::ObjPtr<View_ZVM_Goal> self(this);
  if (!self) return;
  // Read before the move below, which leaves argNewGoal empty.
  const bool isPremium = argNewGoal && argNewGoal->isPremiumGoal;
  if (argNewGoal) _model = std::move(argNewGoal);
  // A flip still running ends first and gives Play and Skip back, so this one remembers the
  // states they had before any flip.
  Stop(flipTweener, false, false);
  // The member is emptied before the call, because the earlier flip's callback runs inside it and
  // may start another flip that fills the member again. If stopping the tween has already finished
  // that flip, its done flag makes this call do nothing.
  if (Callback end = std::exchange(flipEnd_, nullptr)) end();
  if (!self) return;
  // A missing button reads as false here, and the setters skip it later.
  const bool playWas = buttonPlay && buttonPlay->Interactable();
  const bool skipWas = buttonSkip && buttonSkip->Interactable();
  SetButtonsInteractable(false);
  // Play and Skip come back before the callback runs, so the callback can still change them or
  // destroy the row.
  auto restore = [self, playWas, skipWas, argCallback] {
    if (!self) return;
    self->SetPlayButtonInteractable(playWas);
    self->SetSkipButtonInteractable(skipWas);
    if (argCallback) argCallback();
  };
  if (eng::Transform* flip = flipRootTransform.Get()) {
    const float half = flipAnimationTime / 2.0f;
    const eng::ObjPtr<eng::Transform> target(flip);
    // However the flip ends, finished or cleaned up before (stopped by a new flip, the row
    // destroyed), Play and Skip come back once.
    struct FlipState {
      // Tells the first tween's cleanup whether that tween reached its end or was cut short.
      bool secondHalf = false;
      bool done = false;
    };
    auto state = std::make_shared<FlipState>();
    // Owns the shared state rather than reading it from the row, so it can still be called once
    // the row is gone; restore then does nothing.
    auto finish = [state, restore] {
      if (state->done) return;
      state->done = true;
      restore();
    };
    flipEnd_ = finish;
    // Each half takes half of flipAnimationTime: 0.36 s gives 0.18 s to fold the height to 0 and
    // 0.18 s to open it again.
    flipTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
        eng::Vector3(1, 1, 1), eng::Vector3(1, 0, 1), flip, false, half, 0.0f, Easing::Linear,
        rt::Delegate<void()>([self, target, half, state, finish] {
          // Set before anything else, so the first tween's cleanup does not give the buttons back
          // while the second half is still to come.
          state->secondHalf = true;
          if (!self) {
            finish();
            return;
          }
          // The height scale is 0 here, so the change of content is not visible.
          self->ReloadViewFromModel();
          self->flipTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
              eng::Vector3(1, 0, 1), eng::Vector3(1, 1, 1), target.Get(), false, half, 0.0f,
              Easing::Linear, rt::Delegate<void()>(finish));
          // Finish is both the completion and the cleanup of this half, which covers a normal end
          // and a stop alike. The done flag lets only the first call act.
          self->flipTweener->AddOnTweenCleanup(KVX::KVXTweenerBase::OnTweenCleanupCallback(
              [finish](KVX::KVXTweenerBase*) { finish(); }));
          self->flipTweener->Start();
        }));
    flipTweener->AddOnTweenCleanup(
        KVX::KVXTweenerBase::OnTweenCleanupCallback([state, finish](KVX::KVXTweenerBase*) {
          if (!state->secondHalf) finish();
        }));
    flipTweener->Start();
  } else {
    // Without a part to flip, the content changes and the callback runs before this method goes
    // on.
    ReloadViewFromModel();
    restore();
    if (!self) return;
  }
  if (Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get()) {
    if (const auto& hooks = manager->audioHooks())
      PlayHook(isPremium ? hooks->premiumGoalFlip : hooks->goalFlip);
  }
}

void View_ZVM_Goal::AnimateGoalCompletion(Callback argCallback) {
  const eng::ObjPtr<View_ZVM_Goal> self(this);
  // Kept in a member so that the normal end and CancelAnimateGoalCompletion can both claim it. A
  // second call during the animation replaces it, and the earlier callback is then not run.
  completionCallback_ = std::make_shared<Callback>(std::move(argCallback));
  if (eng::CanvasGroup* complete = parentComplete.Get()) {
    complete->SetAlpha(0.0f);
    complete->GetSceneObject()->SetActive(true);
    Stop(completeFadeTweener, false, false);
    completeFadeTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        0.0f, 1.0f, complete, COMPLETE_FADE_DURATION, 0.0f, Easing::Linear,
        rt::Delegate<void()>([self] {
          // The incomplete panel is hidden only after the fade, so the row is not blank while the
          // done panel is still transparent.
          if (self && self->parentIncomplete) self->parentIncomplete->SetActive(false);
        }));
    completeFadeTweener->Start();
  }
  auto runCallback = [self] {
    if (!self || !self->completionCallback_) return;
    // Moved into a local first: the callback runs at most once, and it stays alive even if it
    // destroys the row.
    const std::shared_ptr<Callback> held = std::move(self->completionCallback_);
    if (*held) (*held)();
  };
  eng::Transform* mark = parentCheckmarkScale.Get();
  // With no check mark to wait for, the callback runs right away, while the fade may still be
  // running.
  if (mark == nullptr) {
    runCallback();
    return;
  }
  const eng::ObjPtr<eng::Transform> target(mark);
  Stop(checkmarkScaleUpTweener, false, false);
  Stop(checkmarkScaleDownTweener, false, false);
  const float pop = CHECKMARK_POP_SCALE;
  checkmarkScaleUpTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
      eng::Vector3(1, 1, 1), eng::Vector3(pop, pop, pop), mark, false, CHECKMARK_SCALE_DURATION,
      CHECKMARK_SCALE_DELAY, Easing::Linear, rt::Delegate<void()>([self, target, pop, runCallback] {
        if (!self) return;
        Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
        const auto hooks = manager != nullptr ? manager->audioHooks() : nullptr;
        // The sound belongs to the row's position: with four entries, indexes 0 to 3 play one and
        // others stay silent. It plays when the mark is at its largest.
        if (hooks && self->_goalIndex >= 0 &&
            self->_goalIndex < static_cast<int32_t>(hooks->goalAwarded.size())) {
          self->PlayHook(hooks->goalAwarded[self->_goalIndex]);
        }
        self->checkmarkScaleDownTweener = KVX::Animations::KVXScaleTweener::GetPooledTween(
            eng::Vector3(pop, pop, pop), eng::Vector3(1, 1, 1), target.Get(), false,
            CHECKMARK_SCALE_DURATION, 0.0f, Easing::Linear, rt::Delegate<void()>(runCallback));
        self->checkmarkScaleDownTweener->Start();
      }));
  checkmarkScaleUpTweener->Start();
}

// Brings the row to its finished look at once. The waiting callback is run or dropped as
// performCallback says.
void View_ZVM_Goal::CancelAnimateGoalCompletion(bool performCallback) {
  const eng::ObjPtr<View_ZVM_Goal> self(this);
  // Ended with its completion, since that is what hides the incomplete panel.
  if (completeFadeTweener && completeFadeTweener->tweenRunning())
    Stop(completeFadeTweener, true, true);
  if (!self) return;
  const bool upRunning = checkmarkScaleUpTweener && checkmarkScaleUpTweener->tweenRunning();
  const bool downRunning = checkmarkScaleDownTweener && checkmarkScaleDownTweener->tweenRunning();
  // With no check mark tween running there is nothing left to cut short, so no callback runs from
  // here.
  if (!upRunning && !downRunning) return;
  // Ended without its completion, which would play the award sound and start the shrinking tween.
  if (upRunning) Stop(checkmarkScaleUpTweener, true, false);
  // Jumping the growing tween to its end leaves the mark at 1.5, so its scale is put back to 1.
  if (eng::Transform* mark = parentCheckmarkScale.Get()) mark->SetLocalScale(eng::Vector3(1, 1, 1));
  Stop(checkmarkScaleDownTweener, true, false);
  // Taken out of the row before it is called, as the callback may destroy the row.
  const std::shared_ptr<Callback> held = std::move(completionCallback_);
  if (performCallback && held && *held) (*held)();
}

void View_ZVM_Goal::SetButtonsInteractable(bool interactable) {
  SetPlayButtonInteractable(interactable);
  SetSkipButtonInteractable(interactable);
}

void View_ZVM_Goal::SetPlayButtonInteractable(bool interactable) {
  if (eng::Button* play = buttonPlay.Get()) play->SetInteractable(interactable);
}

void View_ZVM_Goal::SetSkipButtonInteractable(bool interactable) {
  if (eng::Button* skip = buttonSkip.Get()) skip->SetInteractable(interactable);
}

// Switches the button's whole object on or off; whether it can be pressed is a separate setting
// that stays as it was.
void View_ZVM_Goal::SetPlayButtonVisible(bool visible) {
  if (eng::Button* play = buttonPlay.Get()) play->GetSceneObject()->SetActive(visible);
}

void View_ZVM_Goal::SetSkipButtonVisible(bool visible) {
  if (eng::Button* skip = buttonSkip.Get()) skip->GetSceneObject()->SetActive(visible);
}

void View_ZVM_Goal::SetSpriteAssetForDescText(std::shared_ptr<eng::SpriteAsset> sprites) {
  for (eng::Label* label : {textDescription.Get(), textDescriptionComplete.Get()}) {
    if (label != nullptr) label->SetSpriteAsset(sprites);
  }
}

// Null when the check mark is missing or its object has no LayoutRect, so callers must test the
// result.
eng::LayoutRect* View_ZVM_Goal::checkmarkRect() const {
  eng::Transform* mark = parentCheckmarkScale.Get();
  return mark != nullptr ? mark->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
}

// Only forwards to the goal: the row keeps its model, and its pictures are not changed here.
void View_ZVM_Goal::CleanUpImageData() {
  if (_model) _model->CleanUpImageData();
}

}  // namespace ZVM::Goals
