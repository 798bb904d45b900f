/*
 * Picks the UpdateChecker that answers the loading screen and wraps the screen's callback for it;
 * if none is found, a small task reports false instead.
 */
#include "appcore/services/update_check_loading_step.h"

#include <utility>

#include "appcore/services/update_checker.h"
#include "engine/core/scene_object.h"

namespace Corvel {

namespace {

// Takes the callback by value, so the coroutine's frame owns it however late the task runs.
eng::task::Task<void> ContinueWithoutACheck(KVX::KVXIUpdateCheck::UpdateCheckCallback callback) {
  callback.Invoke(false);
  co_return;
}

}  // namespace

eng::task::Task<void> UpdateCheckLoadingStep::CheckForUpdates(UpdateCheckCallback callback) {
  UpdateChecker* dialog = checker.Get();
  if (dialog == nullptr) dialog = GetSceneObject()->GetComponent<UpdateChecker>();
  if (dialog == nullptr) return ContinueWithoutACheck(std::move(callback));
  return dialog->CheckForUpdates(
      [callback = std::move(callback)](bool needUpdate) { callback.Invoke(needUpdate); });
}

void UpdateCheckLoadingStep::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(checker);
}

}  // namespace Corvel
