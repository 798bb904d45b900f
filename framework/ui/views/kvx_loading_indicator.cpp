/*
 * Counts running loading operations and keeps the input blocker and the visuals in step with that
 * count. The first StartLoading raises the blocker and starts the delay timer, and OnShowTimer
 * then asks the delegate to show the view, which switches the visuals on in ViewWillBeShown.
 * StopLoading ends one operation and CancelLoading ends them all. The delegate and the callbacks
 * may destroy the indicator, so both check a self pointer after calling them.
 */
#include "framework/ui/views/kvx_loading_indicator.h"

#include <utility>
#include <vector>

#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

void KVXLoadingIndicator::OnCreate() {
  if (eng::Button* button = cancelButton.Get()) {
    button->OnClick().AddListener(rt::Bind(this, &KVXLoadingIndicator::CancelLoading));
  }
  cancelable = true;
  // An operation that is already counted keeps its blocker and visuals.
  if (numLoadingOperations <= 0) {
    SetVisualsActive(false);
    SetInputBlockerActive(false);
  }
}

void KVXLoadingIndicator::SetVisualsActive(bool active) {
  if (eng::SceneObject* object = visuals.Get()) object->SetActive(active);
}

void KVXLoadingIndicator::SetInputBlockerActive(bool active) {
  if (eng::SceneObject* object = inputBlocker.Get()) object->SetActive(active);
}

void KVXLoadingIndicator::SetVisibility(bool visible) {
  if (setVisibilityDelegate) setVisibilityDelegate(visible);
}

void KVXLoadingIndicator::SetCancelButtonShown(bool shown) {
  if (eng::Button* button = cancelButton.Get()) button->GetSceneObject()->SetActive(shown);
}

uint32_t KVXLoadingIndicator::StartLoading(OnLoadingCancelled cancellationCallback, float showDelay,
                                           bool isCancelable) {
  GetSceneObject()->SetActive(true);
  GetTransform()->SetAsLastSibling();
  // Ids start at 1, which leaves 0 free to mean no operation; StopLoading ignores it.
  const uint32_t id = operationId++;
  // Only the first operation sets the delay. If it asks for 0.5 s and a second one joins asking
  // for 2 s, the visuals still appear after 0.5 s.
  if (numLoadingOperations <= 0) {
    if (showDelayTimer) showDelayTimer->Stop();
    showDelayTimer = std::make_shared<KVXCountdownTimer>(
        showDelay, rt::Bind(this, &KVXLoadingIndicator::OnShowTimer));
    if (KVXTimerManager::instance().Get() != nullptr) {
      showDelayTimer->Start();
    }
    SetInputBlockerActive(true);
  }
  cancellationCallbacks[id] = std::move(cancellationCallback);
  runningOperationIds.insert(id);
  ++numLoadingOperations;
  // One such operation blocks cancelling for all of them, as CancelLoading cannot end just some.
  if (!isCancelable) {
    cancelDisabledOperationIds.insert(id);
    cancelable = false;
    SetCancelButtonShown(false);
  }
  return id;
}

void KVXLoadingIndicator::OnShowTimer(KVXTimerBase* timer) {
  if (timer != showDelayTimer.get()) return;  // a timer replaced meanwhile
  showDelayTimer = nullptr;
  // The count matters because CancelLoading leaves the timer running, so it can fire with nothing
  // left to show.
  if (numLoadingOperations > 0) SetVisibility(true);
}

void KVXLoadingIndicator::StopLoading(uint32_t argOperationId) {
  if (argOperationId == 0) return;
  if (runningOperationIds.erase(argOperationId) == 0) return;
  if (numLoadingOperations <= 0) {
    numLoadingOperations = 0;
    return;
  }
  const eng::ObjPtr<KVXLoadingIndicator> self(this);
  --numLoadingOperations;
  if (numLoadingOperations == 0) {
    if (showDelayTimer) {
      showDelayTimer->SetTimerState(KVXTimerBase::States::Stop);
      showDelayTimer = nullptr;
    }
    SetVisibility(false);
    if (!self) return;
    SetInputBlockerActive(false);
  }
  auto found = cancellationCallbacks.find(argOperationId);
  // The callback also runs on a normal stop. Its entry is emptied first, so a later CancelLoading
  // skips it.
  if (found != cancellationCallbacks.end() && found->second) {
    OnLoadingCancelled callback = std::move(found->second);
    found->second = nullptr;
    callback();
    if (!self) return;
  }
  // Cancelling returns only with the last blocking operation: with 1 and 2 both blocking, stopping
  // 1 leaves 2 in the set, and stopping 2 restores the button.
  if (!cancelable && cancelDisabledOperationIds.erase(argOperationId) > 0 &&
      cancelDisabledOperationIds.empty()) {
    cancelable = true;
    SetCancelButtonShown(true);
  }
}

void KVXLoadingIndicator::CancelLoading() {
  if (!cancelable) return;
  const eng::ObjPtr<KVXLoadingIndicator> self(this);
  SetInputBlockerActive(false);
  SetVisibility(false);
  if (!self) return;
  // Taken out before the callbacks run: one may start a new operation, which must survive.
  std::map<uint32_t, OnLoadingCancelled> callbacks = std::move(cancellationCallbacks);
  cancellationCallbacks.clear();
  // Cleared before the callbacks too, so one that calls StopLoading with its own id is ignored.
  runningOperationIds.clear();
  numLoadingOperations = 0;
  for (auto& [id, callback] : callbacks) {
    if (!callback) continue;
    callback();
    if (!self) return;
  }
}

bool KVXLoadingIndicator::HandleBackButtonPressed() {
  CancelLoading();
  return true;
}

void KVXLoadingIndicator::ViewWillBeShown() {
  if (eng::LayoutRect* container = safeAreaContainer.Get()) {
    if (KVXUIManager* manager = KVXUIManager::instance().Get()) {
      manager->UpdateFullscreenRectTransformToSafeAreaSize(container);
    }
  }
  // Comes after the container is fitted to the safe area, so the visuals are not switched on at
  // the old size.
  SetVisualsActive(true);
}

void KVXLoadingIndicator::ViewWillBeDismissed() {
  SetVisualsActive(false);
  SetInputBlockerActive(false);
}

void KVXInputBlocker::BlockInput(bool) {
  if (eng::Graphic* graphic = inputBlocker.Get()) graphic->SetEnabled(true);
  GetTransform()->SetAsLastSibling();
}

void KVXInputBlocker::UnblockInput() {
  if (eng::Graphic* graphic = inputBlocker.Get()) graphic->SetEnabled(false);
}

}  // namespace KVX
