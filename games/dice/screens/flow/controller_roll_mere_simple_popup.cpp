/*
 * Wires the two-button popup, fills pages of the paged popup and runs the fades of the hint strip.
 * A click travels from the engine button to the layout's handler, on to the controller's handler
 * and into Clicked, which runs the caller's action and then dismisses the popup. The banner holds
 * one tween per direction, and a new fade removes the earlier one of its own direction before it
 * starts. Callbacks may destroy the object that runs them, so the code checks a handle or life
 * token before touching members again.
 */
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace Rollmere {

// ---- Simple popup -------------------------------------------------------------------------------

void Elements_Roll_Mere_Simple_Popup::Init() {
  // A second call must not add the listeners again, or one click would run the action twice.
  if (wired_) return;
  wired_ = true;
  const eng::ObjPtr<Elements_Roll_Mere_Simple_Popup> self(this);
  if (eng::Button* left = leftButton.Get()) {
    left->OnClick().AddListener([self] {
      if (self) self->HandleLeftButtonClicked();
    });
  }
  if (eng::Button* right = rightButton.Get()) {
    right->OnClick().AddListener([self] {
      if (self) self->HandleRightButtonClicked();
    });
  }
}

void Elements_Roll_Mere_Simple_Popup::HandleLeftButtonClicked() {
  // The local copy keeps the callable alive while it runs, even if it sets a new action on this
  // view.
  if (const Action action = OnLeftButtonClicked) action();
}

void Elements_Roll_Mere_Simple_Popup::HandleRightButtonClicked() {
  if (const Action action = OnRightButtonClicked) action();
}

void Elements_Roll_Mere_Simple_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(leftButton);
  remap.Remap(rightButton);
}

void Controller_Roll_Mere_Simple_Popup::Init(const KVX::KVXLayout& currentLayout,
                                             const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Simple_Popup> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Simple_Popup>::Init(currentLayout, supportedLayouts);
  // The handle was taken before the base Init, so this check can tell whether the popup survived
  // that call.
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Simple_Popup* layout) {
    layout->Init();
    // The lambda calls the controller's method instead of holding a copy of its action, so an
    // action set or replaced after Init still takes effect in the layouts.
    layout->SetOnLeftButtonClicked([self] {
      if (self) self->LeftButtonClicked();
    });
    layout->SetOnRightButtonClicked([self] {
      if (self) self->RightButtonClicked();
    });
  });
}

void Controller_Roll_Mere_Simple_Popup::Clicked(const Action& action) {
  // The parameter refers to one of this popup's own fields and may dangle once the action has run;
  // from then on only this handle is consulted. With no action set, the popup simply closes.
  const eng::ObjPtr<Controller_Roll_Mere_Simple_Popup> self(this);
  // Copied: the action may replace it or destroy this popup.
  if (const Action copy = action) copy();
  if (self) self->Dismiss();
}

void Controller_Roll_Mere_Simple_Popup::LeftButtonClicked() {
  Clicked(OnLeftButtonClicked);
}
void Controller_Roll_Mere_Simple_Popup::RightButtonClicked() {
  Clicked(OnRightButtonClicked);
}

void Controller_Roll_Mere_Simple_Popup::Dismiss() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Simple_Popup::GetPresentationParams() {
  // Parameters and target both come from the layout on display, so the two getters return null
  // when there is none.
  Elements_Roll_Mere_Simple_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Simple_Popup::GetPresentationTarget() {
  Elements_Roll_Mere_Simple_Popup* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// ---- Info popup ---------------------------------------------------------------------------------

void Controller_Roll_Mere_Info_Popup::SetTextOnPage(const std::string& text, int page) {
  ForEachLayout([&](ZVM::Shell::Elements_ZVM_Paginated_Popup* layout) {
    const auto& pages = layout->GetPages();
    // Pages count from 0: with three pages, 2 is the last, while 3 or -1 leaves the layout alone.
    // The check is made per layout, as their page counts may differ, and the return ends only this
    // layout's turn.
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    if (ZVM::Shell::Page_ZVM_Paginated_Popup* shown = pages[static_cast<size_t>(page)].Get())
      shown->SetPageText(text);
  });
}

// ---- Modular hint banner ------------------------------------------------------------------------

Banner_Roll_Mere_Modular_Hint::Banner_Roll_Mere_Modular_Hint(
    const Banner_Roll_Mere_Modular_Hint& other)
    : Cloneable(other),
      hintTextTMP(other.hintTextTMP),
      bgImage(other.bgImage),
      hintFadeTarget(other.hintFadeTarget) {}

void Banner_Roll_Mere_Modular_Hint::SetHintText(const std::string& text) {
  if (eng::Label* label = hintTextTMP.Get()) label->SetText(text);
}

void Banner_Roll_Mere_Modular_Hint::ShowBannerWithText(const std::string& text,
                                                       float fadeInDuration, float showTime,
                                                       float fadeOutDuration,
                                                       Action onTweenCompleted) {
  SetHintText(text);
  ShowBanner(fadeInDuration, showTime, fadeOutDuration, std::move(onTweenCompleted));
}

void Banner_Roll_Mere_Modular_Hint::ShowBanner(float fadeInDuration, float showTime,
                                               float fadeOutDuration, Action onTweenCompleted) {
  using Easing = KVX::KVXTweenerBase::TweenEasing;
  const auto alive = life_.Watch();
  if (eng::CanvasGroup* target = hintFadeTarget.Get()) {
    // Zeroed at once, so that the banner does not appear at the alpha of an earlier showing when
    // it is activated at the end.
    target->SetAlpha(0.0f);
    if (fadeInTweener) fadeInTweener->Remove(false, false);
    auto tween = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        0.0f, 1.0f, target, fadeInDuration, 0.0f, Easing::IOSEaseInOut);
    tween->AddOnTweenCleanup([this, alive](KVX::KVXTweenerBase* done) {
      // The token is tested first because the captured this may be gone. The comparison lets a
      // late clean-up of a replaced tween pass without dropping its successor.
      if (!alive.expired() && fadeInTweener.get() == done) fadeInTweener.reset();
    });
    // Stored before Start, so that a clean-up reached during Start finds the tween in the field
    // and can release it.
    fadeInTweener = tween;
    tween->Start();
    if (alive.expired()) return;
  }
  // The delay counts from now, so it includes the fade-in: with 0.3 s of fade-in and 2 s of show
  // time, the fade-out begins after 2.3 s. A negative duration schedules no fade-out, and the
  // completion is then not run.
  if (fadeOutDuration >= 0.0f)
    HideBanner(fadeOutDuration, fadeInDuration + showTime, std::move(onTweenCompleted));
  if (alive.expired()) return;
  GetSceneObject()->SetActive(true);
}

void Banner_Roll_Mere_Modular_Hint::HideBanner(float duration, float delay,
                                               Action onTweenCompleted) {
  using Easing = KVX::KVXTweenerBase::TweenEasing;
  eng::CanvasGroup* target = hintFadeTarget.Get();
  // With no fade target there is nothing to fade, so the completion is not run either.
  if (target == nullptr) return;
  const auto alive = life_.Watch();
  if (fadeOutTweener) fadeOutTweener->Remove(false, false);
  auto tween = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      1.0f, 0.0f, target, duration, delay, Easing::IOSEaseInOut,
      rt::Delegate<void()>([done = std::move(onTweenCompleted)] {
        // The callback may destroy the banner.
        if (done) done();
      }));
  tween->blockFrameRateLimiter = false;
  // Same rule as for the fade-in: only the tween still held in the field is released.
  tween->AddOnTweenCleanup([this, alive](KVX::KVXTweenerBase* finished) {
    if (!alive.expired() && fadeOutTweener.get() == finished) fadeOutTweener.reset();
  });
  fadeOutTweener = tween;
  tween->Start();
}

void Banner_Roll_Mere_Modular_Hint::CancelHintUI() {
  // Taken first: a removal may reach the clean-up above.
  auto fadeIn = std::move(fadeInTweener);
  // A moved-from shared_ptr is null, so a clean-up reached by the removals below finds no match
  // and leaves the fields alone. The locals keep both tweens alive until those calls return.
  auto fadeOut = std::move(fadeOutTweener);
  if (fadeIn) fadeIn->Remove(false, false);
  if (fadeOut) fadeOut->Remove(false, false);
  GetSceneObject()->SetActive(false);
}

// Stops both fades as CancelHintUI does, but leaves the scene object's active state alone.
void Banner_Roll_Mere_Modular_Hint::OnDestroy() {
  auto fadeIn = std::move(fadeInTweener);
  auto fadeOut = std::move(fadeOutTweener);
  if (fadeIn) fadeIn->Remove(false, false);
  if (fadeOut) fadeOut->Remove(false, false);
}

// The copy constructor leaves out the tweens and the life token, so a copy starts with no running
// fade and has only these three references to remap.
void Banner_Roll_Mere_Modular_Hint::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(hintTextTMP);
  remap.Remap(bgImage);
  remap.Remap(hintFadeTarget);
}

}  // namespace Rollmere
