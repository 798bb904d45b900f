// One button of a promotion tray: it shows the promotion the cross-promotion manager assigned
// to its placement tag (texture and title), sets itself up again whenever the manager
// announces its tag, and passes impressions, presses and reloads to the manager. Hidden while
// its tag has no promotion. buttonReady is raised after every set-up; a listener may destroy
// the button.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_event.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/widgets/kvx_button.h"

namespace KVX {
class KVXTweenSequencer;
class KVXTweenTracker;
}  // namespace KVX

namespace ZVM::CrossPromo::UI {

// The four moves of a button's pulse: up, down below its start, up again, back.
struct ButtonPulse {
  float delay = 0.0f;
  float height1 = 0.0f;
  float height2 = 0.0f;
  float dropHeight = 0.0f;
  float up1Duration = 0.0f;
  float up2Duration = 0.0f;
  float dropDuration = 0.0f;
  KVX::KVXTweenerBase::TweenEasing easing = KVX::KVXTweenerBase::TweenEasing::QuadOut;
};

class Button_ZVM_Cross_Promo : public eng::Cloneable<Button_ZVM_Cross_Promo> {
 public:
  std::string crossPromoTag;
  eng::ObjPtr<KVX::KVXTMPButton> button;
  eng::ObjPtr<eng::RawImage> image;
  std::shared_ptr<eng::Material> originalMaterial;
  eng::ObjPtr<eng::LayoutRect> buttonImageTransform;
  KVX::KVXEvent<Button_ZVM_Cross_Promo*> buttonReady;

  Button_ZVM_Cross_Promo() = default;
  // A copy listens to nothing until it is initialised.
  Button_ZVM_Cross_Promo(const Button_ZVM_Cross_Promo& other);

  // Nothing without a manager; else hidden, set up when ready, and listening to the manager.
  virtual void Init();
  // The manager has a promotion with a texture for the tag.
  virtual bool IsCrossPromoButtonReady() const;
  virtual void SetupCrossPromoButton();
  // Shows the image and the label with the texture and the title, in the original material.
  void SetImageAndTitle(std::shared_ptr<eng::Texture2D> texture, const std::string& title);
  void ImpressionAction();
  void ClickAction();
  void LoadNewPlacement();
  // Adds the image's pulse to the sequence, each move starting as the previous one ends, the
  // first after the pulse's delay; when the sequence is cleaned up (completed or cancelled) the
  // image is back where it started. Nothing without an image.
  void AnimateButtonPulse(KVX::KVXTweenSequencer& sequence, const ButtonPulse& pulse);
  // Ends the button's tweens at their end values, without their completions.
  void StopAllTweens();

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // Raises buttonReady; the button may be gone afterwards.
  void RaiseButtonReady();

 private:
  void HandleCrossPromoAdReady(const std::string& tag);
  void StopListening();

  rt::Delegate<void(std::string)> adReadyListener_;
  bool listening_ = false;
  std::shared_ptr<KVX::KVXTweenTracker> buttonTweenTracker_;
};

}  // namespace ZVM::CrossPromo::UI
