// The reusable toast view: a multi-layout view (one Elements_ZVM_Toast per layout) that the
// toast system configures with a record, slides in and slides out. It never goes on the view
// stack and never takes the back button.
//
// Configuring a layout: the label shows the record's text, underlined only when the record
// can be tapped and asks for it; the icon takes the record's texture at the layout's preferred
// height (its width follows the texture's aspect); the clickable area calls the record's tap
// callback; the record's Y positions (0 keeps the template's) are lowered by the safe area's
// bottom inset and applied for the orientation on screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/config_zvm_toast_base.h"

namespace eng {
class Label;
class LayoutElement;
class RawImage;
}  // namespace eng

namespace ZVM::Shell {

class Elements_ZVM_Toast
    : public eng::Cloneable<Elements_ZVM_Toast, KVX::KVXMultiLayoutElementBase> {
 public:
  void ConfigToast(const Config_ZVM_Toast_Base& config) { ConfigToast(config, true); }
  virtual void ConfigToast(const Config_ZVM_Toast_Base& config, bool sizeToSafeArea);
  virtual float GetDesiredYPos() { return defaultToastYPos; }
  virtual float GetDesiredXPos() { return defaultToastXPos; }
  virtual void SetToastText(const Config_ZVM_Toast_Base& config);
  virtual void SetToastImage(const Config_ZVM_Toast_Base& config);
  // The record's Y position for the orientation on screen, when it is not 0.
  void UpdateToastYPosition();

  float defaultToastYPos = 600.0f;
  float defaultToastXPos = 0.0f;
  eng::ObjPtr<KVX::KVXTMPButton> clickableArea;
  eng::ObjPtr<eng::Label> toastLabel;
  eng::ObjPtr<eng::RawImage> toastIcon;
  eng::ObjPtr<eng::LayoutElement> toastIconLayout;
  float portraitYPosition = 0.0f;
  float landscapeYPosition = 0.0f;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Toast
    : public eng::Cloneable<Controller_ZVM_Toast, KVX::KVXMultiLayoutUI<Elements_ZVM_Toast>>,
      public KVX::KVXIPresentableUIView {
 public:
  enum class AnimationDirection : int32_t { In = 0, Out = 1 };
  using Tweener = std::shared_ptr<KVX::KVXTweenerBase>;

  // Every layout.
  void ConfigToast(const Config_ZVM_Toast_Base& config);
  virtual float tweenDuration() { return _tweenDuration; }
  virtual void AnimateIn();
  virtual void AnimateOut();
  virtual void OnAnimatedIn() {}
  virtual void OnAnimatedOut() {}
  // Stops the running slide without its completion.
  virtual void OnToastViewDismissed() { StopTweens(false); }
  // Stops the running slide, running its completion.
  void OnToastViewShown() { StopTweens(true); }

  // The slide of the layout on screen: the clickable area moves between below the screen and
  // its desired Y while its canvas group fades.
  std::vector<Tweener> GetSimpleToastAnimationTweens(AnimationDirection direction);
  // Replaces the running set.
  void StartTweens(const std::vector<Tweener>& tweens, rt::Delegate<void()> onComplete);
  void StartTweens(const Tweener& tween, rt::Delegate<void()> onComplete);
  void StopTweens(bool callOnComplete);
  bool HasRunningTweens() const { return currentTweens && currentTweens->HasActiveTweeners(); }

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // A toast never takes the back button.
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  // The base handling, then the record's Y position for the new layout.
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::shared_ptr<const eng::AnimationCurve> tweenCurve;
  float _tweenDuration = 0.3f;
  std::shared_ptr<KVX::KVXTweenTracker> currentTweens;
};

}  // namespace ZVM::Shell
