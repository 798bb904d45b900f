/*
 * Shows the victory view, runs its animation or a plain timer, then hides the view and reports
 * completion. StartSequence fills the texts through ShowVictoryUI and hands over to
 * StartAnimation, where reduced mode takes the timer and full mode a pooled tween; both end in
 * OnAnimationComplete. Calls into the view can destroy this sequence or the view, so the code
 * watches life_ and looks the view up again before going on.
 */
#include "meta/shell/fx/sequence_zvm_victory_animation.h"

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"

namespace ZVM::Shell {

Sequence_ZVM_Victory_Animation::Sequence_ZVM_Victory_Animation(
    Animation_ZVM_Victory* argVictoryUI, std::string argHeaderText, std::string argSubheaderText,
    bool argGotNewRecord, bool argReducedAnim, ZVM_Int_Tuple argStandardFont,
    ZVM_Int_Tuple argSmallFont)
    : victoryUI(argVictoryUI),
      headerText(std::move(argHeaderText)),
      subheaderText(std::move(argSubheaderText)),
      gotNewRecord(argGotNewRecord),
      standardFontSize(argStandardFont),
      smallFontSize(argSmallFont),
      useReducedAnimMode(argReducedAnim) {}

Sequence_ZVM_Victory_Animation::~Sequence_ZVM_Victory_Animation() {
  // Stops whichever is still running, as both hold callbacks that capture this object.
  if (reduceAnimTimer) reduceAnimTimer->Stop();
  if (sequenceTweener) sequenceTweener->Remove(true, false);
}

void Sequence_ZVM_Victory_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  const auto alive = life_.Watch();
  ShowVictoryUI();
  if (alive.expired()) return;
  StartAnimation();
}

void Sequence_ZVM_Victory_Animation::ShowVictoryUI() {
  Animation_ZVM_Victory* view = victoryUI.Get();
  if (view == nullptr) return;
  // Activating the object can run code that destroys the view, so the raw pointer is used further
  // only if this handle still holds.
  const eng::ObjPtr<Animation_ZVM_Victory> shown(view);
  view->GetSceneObject()->SetActive(true);
  if (!shown) return;
  const auto color = gotNewRecord ? Animation_ZVM_Victory::VictoryColor::Blue
                                  : Animation_ZVM_Victory::VictoryColor::Golden;
  view->SetHeaderText(headerText, color, standardFontSize.item1, standardFontSize.item2);
  view->SetSubheaderText(subheaderText, color, smallFontSize.item1, smallFontSize.item2);
}

float Sequence_ZVM_Victory_Animation::GetDuration() {
  Animation_ZVM_Victory* view = victoryUI.Get();
  return view != nullptr && view->victoryAnimationClip() ? view->victoryAnimationClip()->Length()
                                                         : 0.0f;
}

void Sequence_ZVM_Victory_Animation::StartAnimation() {
  Animation_ZVM_Victory* view = victoryUI.Get();
  const auto alive = life_.Watch();
  if (useReducedAnimMode) {
    if (view != nullptr) view->ShowForReducedAnimations();
    if (alive.expired()) return;
    reduceAnimTimer = std::make_shared<KVX::KVXCountdownTimer>(
        GetDuration(), [this, alive](KVX::KVXTimerBase* timer) {
          // The expiry test comes first, since reduceAnimTimer belongs to this object; the
          // comparison then ignores a timer that has been replaced or cancelled.
          if (alive.expired() || timer != reduceAnimTimer.get()) return;
          reduceAnimTimer.reset();
          OnAnimationComplete();
        });
    if (KVX::KVXTimerManager::instance().Get() != nullptr) reduceAnimTimer->Start();
    return;
  }
  if (view != nullptr) view->ShowForFullAnimations();
  if (alive.expired()) return;
  // Looked up again because the view may have gone during the call above; without a view or an
  // animation the sequence completes at once.
  view = victoryUI.Get();
  if (view == nullptr || view->victoryAnimation() == nullptr) {
    OnAnimationComplete();
    return;
  }
  sequenceTweener = KVX::Animations::KVXTesselAnimationTweener::GetPooledTween(
      view->victoryAnimation(), view->victoryAnimationClip(), 0.0f,
      KVX::KVXTweenerBase::TweenEasing::Linear, rt::Delegate<void()>([this, alive] {
        if (alive.expired()) return;
        sequenceTweener.reset();
        OnAnimationComplete();
      }));
  if (sequenceTweener) sequenceTweener->Start();
}

void Sequence_ZVM_Victory_Animation::OnAnimationComplete() {
  if (Animation_ZVM_Victory* view = victoryUI.Get()) view->GetSceneObject()->SetActive(false);
  // Moved out and cleared before the call, so the callback runs once and may restart or destroy
  // this sequence; no member is touched after it.
  const std::function<void()> done = std::move(onSequenceComplete);
  onSequenceComplete = nullptr;
  if (done) done();
}

void Sequence_ZVM_Victory_Animation::CancelSequence(bool, bool) {
  if (const auto tween = std::move(sequenceTweener)) tween->Remove(true, false);
  sequenceTweener.reset();
  // Taking the timer out of the member first makes its callback fail the comparison in
  // StartAnimation, should stopping it trigger one.
  if (const auto timer = std::move(reduceAnimTimer)) timer->Stop();
  reduceAnimTimer.reset();
  if (Animation_ZVM_Victory* view = victoryUI.Get()) view->GetSceneObject()->SetActive(false);
}

}  // namespace ZVM::Shell
