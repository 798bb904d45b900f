// A panel shown or hidden by sliding it to a place defined relative to a container (the UI
// root, its parent or a chosen rectangle) and, optionally, fading a canvas group. Every call
// first completes the slide or wait still pending, so each call's callback runs exactly once:
// when its own animation ends or when a later call interrupts it. An animated call always
// calls back after the full duration, moved or not. Placements are worked out through the UI
// manager's canvas and camera (straight from the rectangles' corners while it has neither).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXToggleableContainer : public eng::Cloneable<KVXToggleableContainer> {
 public:
  enum class ContainerType : int32_t { RootCanvas = 0, Parent = 1, RectTransform = 2 };
  enum class ConstraintType : int32_t { Unconstrained = 0, Horizontal = 1, Vertical = 2 };

  struct ContainerConfig {
    ContainerType targetContainer = ContainerType::Parent;
    PivotPreset localPivot = PivotPreset::MiddleCenter;
    PivotPreset targetPivot = PivotPreset::MiddleCenter;
    ConstraintType constraint = ConstraintType::Unconstrained;
    eng::ObjPtr<eng::LayoutRect> targetRectTransform;
  };

  static constexpr float ROUNDING_ERROR = 0.001f;

  ContainerConfig showParameters;
  ContainerConfig hideParameters;
  float toggleAnimationDuration = 0.25f;
  eng::ObjPtr<eng::CanvasGroup> fadeCanvasGroup;

  bool isShowing() const { return isShowing_; }
  const std::shared_ptr<KVXTweenerBase>& toggleAnimation() const { return toggleAnimation_; }
  const std::shared_ptr<KVXTimerBase>& toggleTimer() const { return toggleTimer_; }

  void SetVisibility(bool shouldShow, bool animate,
                     KVXTweenerBase::OnTweenCompletedCallback callback);

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void FinishPending();
  eng::LayoutRect* FindContainer(const ContainerConfig& config) const;
  void OnSlideCompleted();
  void OnWaitCompleted(KVXTimerBase*);

  bool isShowing_ = false;
  std::shared_ptr<KVXTweenerBase> toggleAnimation_;
  std::shared_ptr<KVXTimerBase> toggleTimer_;
  // The callback of the pending slide or wait.
  KVXTweenerBase::OnTweenCompletedCallback pendingCallback_;
};

}  // namespace KVX
