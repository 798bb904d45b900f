/*
 * Connects one button to the cross-promotion manager. Init hides the button, fills it at once if
 * its promotion is ready and subscribes to CrossPromoAdReady; each later announcement of the same
 * tag repeats the set-up, which ends by raising buttonReady. Activation and listeners can destroy
 * the button in the middle of a method, so the code keeps a self pointer and tests it before
 * touching members again. The pulse tweens have a tracker of their own, and OnDestroy ends both
 * them and the subscription.
 */
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace ZVM::CrossPromo::UI {

// Leaves buttonReady, the stored listener with its flag and the tween tracker at their defaults,
// so a copy shares neither subscribers nor running tweens with its source.
Button_ZVM_Cross_Promo::Button_ZVM_Cross_Promo(const Button_ZVM_Cross_Promo& other)
    : eng::Cloneable<Button_ZVM_Cross_Promo>(other),
      crossPromoTag(other.crossPromoTag),
      button(other.button),
      image(other.image),
      originalMaterial(other.originalMaterial),
      buttonImageTransform(other.buttonImageTransform) {}

void Button_ZVM_Cross_Promo::Init() {
  Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get();
  if (manager == nullptr) return;
  // Taken before any set-up, because SetImageAndTitle puts this material back and
  // AnimateButtonPulse does nothing without the transform.
  if (eng::RawImage* picture = image.Get()) {
    buttonImageTransform = picture->GetSceneObject()->GetComponent<eng::LayoutRect>();
    originalMaterial = picture->GetMaterial();
  }
  const eng::ObjPtr<Button_ZVM_Cross_Promo> self(this);
  GetSceneObject()->SetActive(false);
  if (!self) return;
  if (IsCrossPromoButtonReady()) {
    SetupCrossPromoButton();
    if (!self) return;
  }
  // A second Init would otherwise overwrite the stored delegate while the old one is still
  // subscribed, and the old one could no longer be removed.
  StopListening();
  adReadyListener_ = rt::Delegate<void(std::string)>([self](std::string tag) {
    if (self) self->HandleCrossPromoAdReady(tag);
  });
  // Fetched again because the set-up above runs buttonReady listeners, which can do anything
  // before control returns here.
  if (Manager_ZVM_Cross_Promo* still = Manager_ZVM_Cross_Promo::instance().Get()) {
    still->CrossPromoAdReady += adReadyListener_;
    listening_ = true;
  }
}

bool Button_ZVM_Cross_Promo::IsCrossPromoButtonReady() const {
  Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get();
  return manager != nullptr && manager->IsCrossPromoAdReady(crossPromoTag);
}

void Button_ZVM_Cross_Promo::SetupCrossPromoButton() {
  const eng::ObjPtr<Button_ZVM_Cross_Promo> self(this);
  if (IsCrossPromoButtonReady()) {
    // Used below without a null test: the readiness check returns true only when a manager exists,
    // and an override has to keep that promise.
    Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get();
    GetSceneObject()->SetActive(true);
    if (!self) return;
    if (eng::RawImage* picture = image.Get())
      picture->SetTexture(manager->GetCrossPromoSpotImage(crossPromoTag));
    if (KVX::KVXTMPButton* press = button.Get()) {
      if (eng::Label* label = press->label.Get())
        label->SetText(manager->GetCrossPromoButtonText(crossPromoTag));
      // Set-up runs again on each announcement of the tag; without the removal one press would
      // report several clicks. It also drops listeners added to this button elsewhere.
      press->OnClick().RemoveAllListeners();
      press->OnClick().AddListener(rt::Delegate<void()>([self] {
        if (self) self->ClickAction();
      }));
    }
  } else {
    GetSceneObject()->SetActive(false);
    if (!self) return;
  }
  // Raised after the hidden outcome too, so a listener must not take it to mean that a promotion
  // is showing.
  RaiseButtonReady();
}

void Button_ZVM_Cross_Promo::RaiseButtonReady() {
  buttonReady.Trigger(this);
}

void Button_ZVM_Cross_Promo::SetImageAndTitle(std::shared_ptr<eng::Texture2D> texture,
                                              const std::string& title) {
  if (eng::RawImage* picture = image.Get()) {
    picture->GetSceneObject()->SetActive(true);
    picture->SetTexture(std::move(texture));
    picture->SetMaterial(originalMaterial);
  }
  if (KVX::KVXTMPButton* press = button.Get()) {
    if (eng::Label* label = press->label.Get()) {
      label->GetSceneObject()->SetActive(true);
      label->SetText(title);
    }
  }
}

void Button_ZVM_Cross_Promo::ImpressionAction() {
  if (Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get()) {
    manager->CrossPromoSpotImpression(crossPromoTag);
  }
}

void Button_ZVM_Cross_Promo::ClickAction() {
  if (Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get()) {
    manager->CrossPromoAdClick(crossPromoTag);
  }
}

void Button_ZVM_Cross_Promo::LoadNewPlacement() {
  if (Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get()) {
    manager->ReloadCrossPromoAd(crossPromoTag);
  }
}

void Button_ZVM_Cross_Promo::HandleCrossPromoAdReady(const std::string& tag) {
  if (tag == crossPromoTag) SetupCrossPromoButton();
}

void Button_ZVM_Cross_Promo::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get()) {
    manager->CrossPromoAdReady -= adReadyListener_;
  }
}

void Button_ZVM_Cross_Promo::AnimateButtonPulse(KVX::KVXTweenSequencer& sequence,
                                                const ButtonPulse& pulse) {
  eng::LayoutRect* target = buttonImageTransform.Get();
  if (target == nullptr) return;
  using KVX::Animations::KVXAnchoredPositionTweener;
  // Base of all four moves and the position restored at cleanup, so the image should be at rest
  // when the pulse is added.
  const eng::Vector2 start = target->AnchoredPosition();
  const eng::Vector2 up1 = start + eng::Vector2(0.0f, pulse.height1);
  const eng::Vector2 down = start - eng::Vector2(0.0f, pulse.dropHeight);
  const eng::Vector2 up2 = start + eng::Vector2(0.0f, pulse.height2);
  const float second = pulse.delay + pulse.up1Duration;
  const float third = second + pulse.dropDuration;
  const float fourth = third + pulse.up2Duration;
  if (!buttonTweenTracker_) buttonTweenTracker_ = KVX::KVXTweenTracker::Create();
  for (const auto& move : {KVXAnchoredPositionTweener::GetPooledTween(
                               start, up1, target, pulse.up1Duration, pulse.delay, pulse.easing),
                           KVXAnchoredPositionTweener::GetPooledTween(
                               up1, down, target, pulse.dropDuration, second, pulse.easing),
                           KVXAnchoredPositionTweener::GetPooledTween(
                               down, up2, target, pulse.up2Duration, third, pulse.easing),
                           KVXAnchoredPositionTweener::GetPooledTween(
                               up2, start, target, pulse.dropDuration, fourth, pulse.easing)}) {
    sequence.AddTweener(move);
    buttonTweenTracker_->TrackTweener(move);
  }
  // The cleanup callback holds this pointer and not the button, so it can still run after either
  // is gone.
  const eng::ObjPtr<eng::LayoutRect> image(target);
  sequence.onSequenceCleanup +=
      KVX::KVXTweenSequencer::SequenceCompleteCallback([image, start](bool, bool) {
        if (eng::LayoutRect* rect = image.Get()) rect->SetAnchoredPosition(start);
      });
}

void Button_ZVM_Cross_Promo::StopAllTweens() {
  if (!buttonTweenTracker_) return;
  // Moved out first, so the member is already null while the tweens stop: a nested call returns at
  // once and the next pulse creates a new tracker.
  const std::shared_ptr<KVX::KVXTweenTracker> tracker = std::move(buttonTweenTracker_);
  tracker->StopAllTweens(false, true, false);
}

void Button_ZVM_Cross_Promo::OnDestroy() {
  StopAllTweens();
  StopListening();
}

void Button_ZVM_Cross_Promo::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(button);
  remap.Remap(image);
  remap.Remap(buttonImageTransform);
}

}  // namespace ZVM::CrossPromo::UI
