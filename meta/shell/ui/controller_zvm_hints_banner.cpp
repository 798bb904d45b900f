/*
 * Runs a hint banner through fade-in, hold and fade-out, either with two alpha tweens or, without
 * a fade target or tween manager, with one countdown of the same total length. Both routes end in
 * FadedOut, which clears the showing flag and then runs the caller's callback. Showing and
 * cancelling both go through Stop first, so the tweens or countdown of an earlier text do not run
 * on beside the new one. View references are looked up again at each use and may be empty.
 */
#include "meta/shell/ui/controller_zvm_hints_banner.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"

namespace ZVM::Shell {

// The base remaps its own references first. Both fields need a line here so that a cloned layout
// points at its own strip and label.
void Elements_ZVM_Hints_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(hintBanner);
  remap.Remap(hintLabel);
}

Controller_ZVM_Hints_Banner::~Controller_ZVM_Hints_Banner() {
  Stop();
}

// Empties each handle before stopping what it held, so code reached from the stop finds no running
// fade here. It leaves isShowing_ alone; the callers set that themselves.
void Controller_ZVM_Hints_Banner::Stop() {
  if (const auto timer = std::move(timer_)) timer->Stop();
  timer_.reset();
  for (std::shared_ptr<KVX::KVXTweenerBase>* fade : {&fadeInTweener, &fadeOutTweener}) {
    const std::shared_ptr<KVX::KVXTweenerBase> running = std::move(*fade);
    fade->reset();
    if (running) running->Remove(false, false);
  }
}

Elements_ZVM_Hints_Banner* Controller_ZVM_Hints_Banner::Displayed() const {
  if (Elements_ZVM_Hints_Banner* shown = displayedLayout.Get()) return shown;
  for (const auto& layout : layouts) {
    if (Elements_ZVM_Hints_Banner* made = layout.Get()) return made;
  }
  return nullptr;
}

// The flag goes down before the callback, because the callback may show another text or destroy
// this controller.
void Controller_ZVM_Hints_Banner::FadedOut(const std::function<void()>& done) {
  isShowing_ = false;
  if (done) done();
}

void Controller_ZVM_Hints_Banner::ShowBannerWithText(const std::string& text, float fadeInSeconds,
                                                     float displaySeconds, float fadeOutSeconds,
                                                     std::function<void()> onFadeOutComplete) {
  using Easing = KVX::KVXTweenerBase::TweenEasing;
  Stop();
  isShowing_ = true;
  text_ = text;
  SetHintText(text);
  if (recorder) recorder("ShowBannerWithText(" + text + ")");
  // Activating the object can run other components' code, which may destroy this controller, so
  // the token is taken before and tested after.
  const auto alive = life_.Watch();
  if (eng::SceneObject* object = bannerObject.Get()) object->SetActive(true);
  if (alive.expired()) return;
  const float fadeIn = std::max(0.0f, fadeInSeconds);
  const float shown = std::max(0.0f, displaySeconds);
  eng::CanvasGroup* target = hintFadeTarget.Get();
  if (target != nullptr && KVX::KVXTweenManager::instance().Get() != nullptr) {
    target->SetAlpha(0.0f);
    fadeInTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        0.0f, 1.0f, target, fadeIn, 0.0f, Easing::IOSEaseInOut, rt::Delegate<void()>([this, alive] {
          if (!alive.expired()) fadeInTweener.reset();
        }));
    fadeInTweener->Start();
    // The callback is dropped on this path and isShowing_ stays true until a cancel or a later
    // show.
    if (fadeOutSeconds < 0.0f) return;
    // Both tweens start now and the second waits out the first: with 0.3 s fade-in, 2 s display
    // and 0.5 s fade-out, its delay is 2.3 s.
    fadeOutTweener = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, target, fadeOutSeconds, fadeIn + shown, Easing::IOSEaseInOut,
        rt::Delegate<void()>([this, alive, done = std::move(onFadeOutComplete)] {
          if (alive.expired()) return;
          // The handle is released before the callback runs, since a callback that shows a new
          // text stores its own tween in the same member.
          fadeOutTweener.reset();
          FadedOut(done);
        }));
    fadeOutTweener->blockFrameRateLimiter = false;
    fadeOutTweener->Start();
    return;
  }
  if (fadeOutSeconds < 0.0f) return;
  // With times 0.3, 2 and 0.5 the countdown lasts 2.8 s, the moment at which the tweens would have
  // ended.
  timer_ = std::make_shared<KVX::KVXCountdownTimer>(
      fadeIn + shown + fadeOutSeconds,
      [this, alive, done = std::move(onFadeOutComplete)](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        timer_.reset();
        FadedOut(done);
      });
  timer_->Start();
}

void Controller_ZVM_Hints_Banner::CancelHintUI() {
  Stop();
  isShowing_ = false;
  if (recorder) recorder("CancelHintUI");
  if (eng::SceneObject* object = bannerObject.Get()) object->SetActive(false);
}

void Controller_ZVM_Hints_Banner::SetHintText(const std::string& text) {
  for (const auto& layout : layouts) {
    if (Elements_ZVM_Hints_Banner* made = layout.Get(); made != nullptr && made->hintLabel)
      made->hintLabel->SetText(text);
  }
}

// Old references are cleared first, so a null view leaves the banner detached rather than tied to
// the previous one.
void Controller_ZVM_Hints_Banner::AttachView(View_ZVM_Hints_Banner* view) {
  layouts.clear();
  displayedLayout = nullptr;
  bannerObject = nullptr;
  hintFadeTarget = nullptr;
  if (view == nullptr) return;
  view->ForEachLayout([this](Elements_ZVM_Hints_Banner* layout) { layouts.emplace_back(layout); });
  displayedLayout = view->currentlyDisplayedElement();
  bannerObject = view->GetSceneObject();
  hintFadeTarget = view->GetSceneObject()->GetComponent<eng::CanvasGroup>();
  // A text shown before the view existed appears on its labels now.
  if (!text_.empty()) SetHintText(text_);
}

// Moves the hidden layouts too, so a layout change keeps the banner in place.
void Controller_ZVM_Hints_Banner::SetCanvasPosition(const eng::Vector2& position) {
  for (const auto& layout : layouts) {
    Elements_ZVM_Hints_Banner* made = layout.Get();
    if (made == nullptr) continue;
    if (auto* rect = made->GetSceneObject()->GetComponent<eng::LayoutRect>())
      rect->SetAnchoredPosition(position);
  }
}

eng::Vector2 Controller_ZVM_Hints_Banner::GetCanvasPosition() const {
  Elements_ZVM_Hints_Banner* shown = Displayed();
  if (shown == nullptr) return eng::Vector2(0, 0);
  auto* rect = shown->GetSceneObject()->GetComponent<eng::LayoutRect>();
  return rect != nullptr ? rect->AnchoredPosition() : eng::Vector2(0, 0);
}

void Controller_ZVM_Hints_Banner::SetWidth(float width) {
  Elements_ZVM_Hints_Banner* shown = Displayed();
  if (shown == nullptr || !shown->hintBanner) return;
  if (auto* rect = shown->hintBanner->GetSceneObject()->GetComponent<eng::LayoutRect>()) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

float Controller_ZVM_Hints_Banner::GetHeight() const {
  Elements_ZVM_Hints_Banner* shown = Displayed();
  if (shown == nullptr || !shown->hintBanner) return 0.0f;
  auto* rect = shown->hintBanner->GetSceneObject()->GetComponent<eng::LayoutRect>();
  return rect != nullptr ? rect->GetRect().height : 0.0f;
}

}  // namespace ZVM::Shell
