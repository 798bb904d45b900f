// The view that covers the screen while loading operations run. Each operation is started
// with StartLoading (which returns its id) and ended with StopLoading(id). Touches are
// blocked at once; the visuals show, through the visibility action, only when the first
// operation's delay has passed and some operation still runs. Cancellable operations end
// together through the cancel button or the back button.
//
//   const uint32_t id = indicator->StartLoading([] { ... }, 0.5f, true);
//   ...
//   indicator->StopLoading(id);   // runs the callback stored for id once
//
// Ids not running (never issued, already stopped, or ended by CancelLoading) are ignored, so a
// late or repeated stop cannot take the blocker down under another running operation.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace KVX {

class KVXLoadingIndicator : public eng::Cloneable<KVXLoadingIndicator>,
                            public KVXIPresentableUIView {
 public:
  using OnLoadingCancelled = std::function<void()>;
  static constexpr float DEFAULT_DISPLAY_DELAY = 0.5f;
  static constexpr uint32_t OPERATION_ID_START_INDEX = 1;

  uint32_t StartLoading(OnLoadingCancelled cancellationCallback, float showDelay,
                        bool isCancelable);
  void StopLoading(uint32_t argOperationId);
  void CancelLoading();
  void SetVisualsActive(bool active);
  void SetInputBlockerActive(bool active);
  bool LoadingFrameRateBlocker() const { return numLoadingOperations > 0; }

  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override {}
  // Cancels what may be cancelled; always handled.
  bool HandleBackButtonPressed() override;
  const KVXPresentationParams* GetPresentationParams() override { return presentationParams.get(); }
  eng::Transform* GetPresentationTarget() override { return presentationTarget.Get(); }
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  int numLoadingOperations = 0;
  uint32_t operationId = OPERATION_ID_START_INDEX;
  eng::ObjPtr<eng::SceneObject> inputBlocker;
  eng::ObjPtr<eng::SceneObject> visuals;
  eng::ObjPtr<eng::LayoutRect> safeAreaContainer;
  eng::ObjPtr<eng::Button> cancelButton;
  eng::ObjPtr<eng::Transform> presentationTarget;
  std::shared_ptr<KVXPresentationParams> presentationParams;
  std::map<uint32_t, OnLoadingCancelled> cancellationCallbacks;
  std::function<void(bool)> setVisibilityDelegate;
  std::shared_ptr<KVXCountdownTimer> showDelayTimer;
  bool cancelable = true;
  std::set<uint32_t> cancelDisabledOperationIds;
  // Issued by StartLoading, cleared by StopLoading and CancelLoading.
  std::set<uint32_t> runningOperationIds;

 protected:
  void OnCreate() override;

 private:
  void OnShowTimer(KVXTimerBase* timer);
  void SetVisibility(bool visible);
  void SetCancelButtonShown(bool shown);
};

// Swallows touches on request with a graphic that catches them.
class KVXInputBlocker : public eng::Cloneable<KVXInputBlocker> {
 public:
  // Enables the blocker and lies above its siblings; the argument has no effect.
  void BlockInput(bool showGraphic);
  void UnblockInput();

  eng::ObjPtr<eng::Graphic> inputBlocker;

 protected:
  void OnCreate() override { UnblockInput(); }
};

}  // namespace KVX
