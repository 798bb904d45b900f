/*
 * SetVisibility drives the rest: it settles earlier work, sets off the fade, works out where the
 * panel has to go, and then moves it at once, slides it, or just waits when it is already in
 * place. While a slide or wait runs, pendingCallback_ holds the caller's callback, and the
 * matching completion handler takes it out and invokes it. That callback may call SetVisibility
 * again or destroy the panel, which dictates the order of the steps in the handlers and in
 * SetVisibility.
 */
#include "framework/ui/widgets/kvx_toggleable_container.h"

#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

namespace kvx_toggleable_container_cpp {

// Reads the preset as a cell of a 3 × 3 grid numbered row by row from the top left: 0 gives fx 0
// and fy 1 (top left), 4 gives 0.5 and 0.5 (centre), 8 gives 1 and 0 (bottom right). Stepping
// along the rectangle's own edges keeps the point right when the rectangle is rotated or scaled.
eng::Vector3 PivotPoint(const eng::LayoutRect& rect, PivotPreset pivot) {
  const auto corners = rect.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const int32_t value = static_cast<int32_t>(pivot);
  const float fx = static_cast<float>(value % 3) * 0.5f;
  const float fy = 1.0f - static_cast<float>(value / 3) * 0.5f;
  const eng::Vector3 origin = corners[0];
  const eng::Vector3 right = corners[3] - corners[0];
  const eng::Vector3 up = corners[1] - corners[0];
  return origin + right * fx + up * fy;
}

// The world offset that moves the panel's pivot point onto the container's: through the UI
// manager's canvas and camera when it has both, else straight from the rectangles' corners.
eng::Vector3 AlignmentOffset(const eng::LayoutRect& panel, const eng::LayoutRect& container,
                             PivotPreset localPivot, PivotPreset targetPivot) {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (manager != nullptr) {
    const eng::Canvas* canvas = manager->GetUIRootCanvas().item1.Get();
    const eng::Camera* camera = manager->GetUiCamera();
    if (canvas != nullptr && camera != nullptr && manager->GetUiRoot() != nullptr &&
        KVXFrameworkManagerSlots::UI() != nullptr) {
      return RectTransformExtensions::AlignToContainer(panel, *canvas, *camera, container,
                                                       localPivot, targetPivot);
    }
  }
  // Target minus local, so adding the result to the panel's position makes the points meet: a
  // container point at x 300 and a panel point at x 100 give 200.
  return PivotPoint(container, targetPivot) - PivotPoint(panel, localPivot);
}

}  // namespace kvx_toggleable_container_cpp

void KVXToggleableContainer::FinishPending() {
  // The local copy keeps the tween alive for Remove, since OnSlideCompleted resets the member. No
  // member is touched after the completion, as the callback may have destroyed the panel.
  if (std::shared_ptr<KVXTweenerBase> slide = toggleAnimation_) {
    slide->EndTween(false, true);
    slide->Remove(false, false);
  } else if (std::shared_ptr<KVXTimerBase> wait = toggleTimer_) {
    wait->StopAndCallCompleteDelegate();
  }
}

void KVXToggleableContainer::OnSlideCompleted() {
  toggleAnimation_.reset();
  // The callback is moved out and the field cleared before the call: a callback that starts a new
  // animation stores its own there, and clearing afterwards would lose it. Invoke comes last
  // because the panel may not outlive it.
  const KVXTweenerBase::OnTweenCompletedCallback callback = std::move(pendingCallback_);
  pendingCallback_ = nullptr;
  callback.Invoke();
}

// Counterpart of OnSlideCompleted for a call that had nothing to move, with the same order of
// steps for the same reasons.
void KVXToggleableContainer::OnWaitCompleted(KVXTimerBase*) {
  toggleTimer_.reset();
  const KVXTweenerBase::OnTweenCompletedCallback callback = std::move(pendingCallback_);
  pendingCallback_ = nullptr;
  callback.Invoke();
}

// A bad configuration is logged and falls back to the UI root. The result is null when there is no
// UI manager to supply that root, so the caller has to check it.
eng::LayoutRect* KVXToggleableContainer::FindContainer(const ContainerConfig& config) const {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  eng::LayoutRect* root = manager != nullptr ? manager->GetUiRoot() : nullptr;
  switch (config.targetContainer) {
    case ContainerType::RootCanvas:
      return root;
    case ContainerType::Parent: {
      eng::SceneObject* parent = GetSceneObject()->Parent();
      if (parent == nullptr) {
        KVXLogger::LogError("Target container is set to parent but parent transform is null");
        return root;
      }
      return eng::LayoutRect::Of(parent);
    }
    case ContainerType::RectTransform:
      if (!config.targetRectTransform) {
        KVXLogger::LogError(
            "Target container is set to RectTransform but Target RectTransform is null");
        return root;
      }
      return config.targetRectTransform.Get();
  }
  KVXLogger::LogErrorFormat("Unsupported ContainerType: {0}",
                            static_cast<int32_t>(config.targetContainer));
  return root;
}

void KVXToggleableContainer::SetVisibility(bool shouldShow, bool animate,
                                           KVXTweenerBase::OnTweenCompletedCallback callback) {
  eng::ObjPtr<KVXToggleableContainer> self(this);
  FinishPending();
  if (!self) return;  // the earlier callback destroyed the panel
  // Holds the state last asked for, already while the panel is still moving.
  isShowing_ = shouldShow;
  // A duration of 0.001 s or less counts as not animated, so the change is made at once.
  const bool animated = animate && toggleAnimationDuration > ROUNDING_ERROR;

  // The fade has no completion callback: the slide or wait of the same duration decides when the
  // caller is told.
  if (eng::CanvasGroup* group = fadeCanvasGroup.Get()) {
    const float targetAlpha = shouldShow ? 1.0f : 0.0f;
    if (animated) {
      Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
          group->Alpha(), targetAlpha, group, toggleAnimationDuration, 0.0f,
          KVXTweenerBase::TweenEasing::IOSEaseInOut, nullptr, KVXTweenerBase::PlayStyle::Once)
          ->Start();
    } else {
      group->SetAlpha(targetAlpha);
    }
  }

  const ContainerConfig& config = shouldShow ? showParameters : hideParameters;
  eng::LayoutRect* container = FindContainer(config);
  eng::LayoutRect* panel = eng::LayoutRect::Of(GetSceneObject());
  eng::Transform* transform = GetTransform();
  const eng::Vector3 current = transform->Position();
  // Starting from the current position means that without a container or a panel rectangle the
  // distance is 0 and nothing moves.
  eng::Vector3 target = current;
  if (container != nullptr && panel != nullptr) {
    const eng::Vector3 offset = kvx_toggleable_container_cpp::AlignmentOffset(
        *panel, *container, config.localPivot, config.targetPivot);
    // A constraint keeps the other axes where they are: from (100, 100, 0) with an offset of (200,
    // -50, 0), Horizontal gives (300, 100, 0) and Vertical (100, 50, 0).
    switch (config.constraint) {
      case ConstraintType::Unconstrained:
        target = current + offset;
        break;
      case ConstraintType::Horizontal:
        target = {current.x + offset.x, current.y, current.z};
        break;
      case ConstraintType::Vertical:
        target = {current.x, current.y + offset.y, current.z};
        break;
    }
  }
  const float distance = (current - target).Magnitude();

  if (!animated) {
    if (distance > ROUNDING_ERROR) transform->SetPosition(target);
    // Runs before SetVisibility returns, and nothing of the panel is used after it.
    callback.Invoke();
    return;
  }
  // Stored before the slide or timer starts, because the completion handlers take it from this
  // field.
  pendingCallback_ = std::move(callback);
  if (distance > ROUNDING_ERROR) {
    auto slide = Animations::KVXPositionTweener::GetPooledTween(
        current, target, transform, true, toggleAnimationDuration, 0.0f,
        KVXTweenerBase::TweenEasing::IOSEaseInOut,
        rt::Bind(this, &KVXToggleableContainer::OnSlideCompleted), KVXTweenerBase::PlayStyle::Once);
    toggleAnimation_ = slide;
    slide->Start();
    return;
  }
  // Already in place: a timer stands in for the slide, so that the callback still comes after the
  // full duration and any fade has its time.
  auto wait = std::make_shared<KVXCountdownTimer>(
      toggleAnimationDuration, rt::Bind(this, &KVXToggleableContainer::OnWaitCompleted));
  toggleTimer_ = wait;
  wait->Start();
}

// Pending work is dropped without its callback: nothing is left to call back into.
void KVXToggleableContainer::OnDestroy() {
  if (toggleAnimation_) {
    // Detached before the removal, so that the tween can no longer reach OnSlideCompleted on a
    // panel being destroyed.
    toggleAnimation_->ClearOnTweenCompleted();
    toggleAnimation_->Remove(false, false);
  }
  if (toggleTimer_) toggleTimer_->Stop();
  toggleAnimation_.reset();
  toggleTimer_.reset();
  pendingCallback_ = nullptr;
}

// Covers the object references of the panel and of both configurations; one added later needs its
// own line here.
void KVXToggleableContainer::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(fadeCanvasGroup);
  remap.Remap(showParameters.targetRectTransform);
  remap.Remap(hideParameters.targetRectTransform);
}

}  // namespace KVX
