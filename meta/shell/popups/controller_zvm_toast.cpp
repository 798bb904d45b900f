/*
 * Fills a toast's layouts from a configuration record and slides the displayed one in and out.
 * Configuring stores both orientations' Y positions in each layout, so a later rotation only has
 * to apply the matching one. A slide is built as position and fade tweens, then handed to a
 * tracker kept in currentTweens. Starting a slide replaces that tracker, and stopping one detaches
 * it first, so completion callbacks can start another slide.
 */
#include "meta/shell/popups/controller_zvm_toast.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::Shell {

namespace controller_zvm_toast {

constexpr float kZeroPosition = 0.0001f;

// Tolerance test for a position that counts as unset: 0.00005 passes as zero, 0.5 does not.
bool IsZero(float value) {
  return std::fabs(value) < kZeroPosition;
}

bool ScreenIsPortrait() {
  if (KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get())
    return screen->isPortrait();
  // Without a screen manager the UI manager's layout decides, and anything other than Landscape
  // counts as portrait.
  return KVX::KVXUIManager::currentLayout.orientation !=
         KVX::KVXLayout::LayoutOrientations::Landscape;
}

}  // namespace controller_zvm_toast

// ---- Elements_ZVM_Toast ---------------------------------------------------------------------

void Elements_ZVM_Toast::ConfigToast(const Config_ZVM_Toast_Base& config, bool sizeToSafeArea) {
  SetToastText(config);
  SetToastImage(config);
  if (KVX::KVXTMPButton* area = clickableArea.Get()) {
    // The view is reused, so the previous record's listener must go first, or one tap would run
    // both callbacks. A record without a callback leaves none added.
    area->OnClick().RemoveAllListeners();
    if (config.tappedCB) {
      // Copied out of the record, so the listener does not depend on the record outliving this
      // call.
      const auto tapped = config.tappedCB;
      area->OnClick().AddListener(rt::Delegate<void()>([tapped] { tapped(); }));
    }
  }
  // Taken afresh from the record on each call, so the inset subtracted below does not build up
  // when the toast is configured again.
  portraitYPosition = config.portraitYPosition;
  landscapeYPosition = config.landscapeYPosition;
  if (sizeToSafeArea) {
    auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>();
    KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
    if (rect != nullptr && ui != nullptr) {
      // Only the vertical extent follows the safe area.
      const float width = rect->SizeDelta().x;
      const float x = rect->AnchoredPosition().x;
      ui->UpdateFullscreenRectTransformToSafeAreaSize(rect);
      rect->SetSizeDelta({width, rect->SizeDelta().y});
      rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
    const float bottom = KVX::KVXUIManager::safeAreaBottomOffset;
    // A position of 600 with an inset of 34 becomes 566. Zero is skipped because it means no
    // override; subtracting would turn it into a real position of -34.
    if (!controller_zvm_toast::IsZero(portraitYPosition)) portraitYPosition -= bottom;
    if (!controller_zvm_toast::IsZero(landscapeYPosition)) landscapeYPosition -= bottom;
  }
  UpdateToastYPosition();
}

void Elements_ZVM_Toast::SetToastText(const Config_ZVM_Toast_Base& config) {
  eng::Label* label = toastLabel.Get();
  if (label == nullptr) return;
  label->SetText(config.text);
  // Resetting the style before the underline test keeps an earlier record's underline off this
  // text.
  label->SetFontStyleNormal();
  if (config.tappedCB && config.shouldUnderlineTextIfTappable) label->SetUnderline(true);
}

void Elements_ZVM_Toast::SetToastImage(const Config_ZVM_Toast_Base& config) {
  eng::RawImage* image = toastIcon.Get();
  if (image == nullptr) return;
  const std::shared_ptr<eng::Texture2D> texture = config.icon ? config.icon->asset() : nullptr;
  if (!texture) {
    image->GetSceneObject()->SetActive(false);
    return;
  }
  image->GetSceneObject()->SetActive(true);
  image->SetTexture(texture);
  if (eng::LayoutElement* layout = toastIconLayout.Get();
      layout != nullptr && texture->Height() > 0) {
    // The casts keep the fraction: a 100 by 200 texture gives 0.5, where integer division would
    // give 0. At a preferred height of 60 the width becomes 30. The height check above prevents
    // division by zero.
    const float aspect =
        static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    layout->SetPreferredWidth(aspect * layout->PreferredHeight());
  }
}

void Elements_ZVM_Toast::UpdateToastYPosition() {
  eng::LayoutRect* area =
      clickableArea ? clickableArea->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  if (area == nullptr) return;
  const float y = controller_zvm_toast::ScreenIsPortrait() ? portraitYPosition : landscapeYPosition;
  // Leaves the area where it stands when this orientation has no position of its own.
  if (controller_zvm_toast::IsZero(y)) return;
  area->SetAnchoredPosition({area->AnchoredPosition().x, y});
}

// Lets a cloned layout refer to its own objects; a new object reference in this class needs a line
// here too.
void Elements_ZVM_Toast::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(clickableArea);
  remap.Remap(toastLabel);
  remap.Remap(toastIcon);
  remap.Remap(toastIconLayout);
}

// ---- Controller_ZVM_Toast -------------------------------------------------------------------

void Controller_ZVM_Toast::ConfigToast(const Config_ZVM_Toast_Base& config) {
  ForEachLayout([&config](Elements_ZVM_Toast* layout) { layout->ConfigToast(config); });
}

std::vector<Controller_ZVM_Toast::Tweener> Controller_ZVM_Toast::GetSimpleToastAnimationTweens(
    AnimationDirection direction) {
  std::vector<Tweener> tweens;
  Elements_ZVM_Toast* layout = currentlyDisplayedElement();
  if (layout == nullptr || !layout->clickableArea) return tweens;
  eng::SceneObject* areaObject = layout->clickableArea->GetSceneObject();
  auto* rect = areaObject->GetComponent<eng::LayoutRect>();
  if (rect == nullptr) return tweens;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const float height = ui != nullptr ? ui->CalculateViewSize(rect).y : rect->GetRect().height;
  // With a height of 120 and the default desired position, sliding in runs from -120 to 600, and
  // sliding out runs back.
  const eng::Vector2 offScreen{layout->GetDesiredXPos(), -height};
  const eng::Vector2 shown{layout->GetDesiredXPos(), layout->GetDesiredYPos()};
  const bool in = direction == AnimationDirection::In;
  const float duration = tweenDuration();
  tweens.push_back(KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      in ? offScreen : shown, in ? shown : offScreen, rect, duration, 0.0f,
      KVX::KVXTweenerBase::TweenEasing::Linear, nullptr, KVX::KVXTweenerBase::PlayStyle::Once,
      tweenCurve));
  if (auto* group = areaObject->GetComponent<eng::CanvasGroup>()) {
    // Fading out starts at the current alpha, so a toast caught at 0.4 fades from 0.4 instead of
    // flashing to full first.
    tweens.push_back(KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
        in ? 0.0f : group->Alpha(), in ? 1.0f : 0.0f, group, duration, 0.0f,
        KVX::KVXTweenerBase::TweenEasing::Linear, nullptr, KVX::KVXTweenerBase::PlayStyle::Once,
        tweenCurve));
  }
  return tweens;
}

void Controller_ZVM_Toast::AnimateIn() {
  // The callback holds an object pointer and checks it, because the view may be gone when the
  // slide ends.
  const eng::ObjPtr<Controller_ZVM_Toast> self(this);
  StartTweens(GetSimpleToastAnimationTweens(AnimationDirection::In), rt::Delegate<void()>([self] {
                if (Controller_ZVM_Toast* view = self.Get()) view->OnAnimatedIn();
              }));
}

void Controller_ZVM_Toast::AnimateOut() {
  const eng::ObjPtr<Controller_ZVM_Toast> self(this);
  StartTweens(GetSimpleToastAnimationTweens(AnimationDirection::Out), rt::Delegate<void()>([self] {
                if (Controller_ZVM_Toast* view = self.Get()) view->OnAnimatedOut();
              }));
}

void Controller_ZVM_Toast::StartTweens(const std::vector<Tweener>& tweens,
                                       rt::Delegate<void()> onComplete) {
  // The replaced slide is stopped without asking for its completion, so it does not report an end
  // it never reached.
  StopTweens(false);
  currentTweens = KVX::KVXTweenTracker::Create();
  currentTweens->onAllTweensComplete = std::move(onComplete);
  currentTweens->TrackTweeners(tweens);
  currentTweens->StartAllTweens(false);
}

void Controller_ZVM_Toast::StartTweens(const Tweener& tween, rt::Delegate<void()> onComplete) {
  std::vector<Tweener> tweens;
  // A null tween becomes an empty set.
  if (tween) tweens.push_back(tween);
  StartTweens(tweens, std::move(onComplete));
}

void Controller_ZVM_Toast::StopTweens(bool callOnComplete) {
  // The tracker is moved to a local before stopping. A completion run by the stop may start new
  // tweens, and clearing currentTweens afterwards would drop them. The local also keeps the
  // tracker alive during the call.
  const std::shared_ptr<KVX::KVXTweenTracker> tracker = std::move(currentTweens);
  currentTweens.reset();
  if (tracker) tracker->StopAllTweens(callOnComplete, true, false);
}

const KVX::KVXPresentationParams* Controller_ZVM_Toast::GetPresentationParams() {
  Elements_ZVM_Toast* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Toast::GetPresentationTarget() {
  Elements_ZVM_Toast* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Toast::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Toast> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  // The base handling may destroy the view, so it is checked before any member is used.
  if (!self) return;
  if (Elements_ZVM_Toast* layout = currentlyDisplayedElement()) layout->UpdateToastYPosition();
}

}  // namespace ZVM::Shell
