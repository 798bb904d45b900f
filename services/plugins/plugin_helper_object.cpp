/*
 * Keeps pause callbacks in two lists that share one id counter, and runs the lasting ones before
 * the once-only ones. Callbacks may change the lists or destroy the object, so a pass walks local
 * lists and looks at the life token after each call before it touches a member again.
 */
#include "services/plugins/plugin_helper_object.h"

#include <algorithm>

namespace Plugins {

int PluginHelperObject::AddCallbackOnApplicationPause(PauseCallback callback, bool runOnce) {
  const int id = ++nextId_;
  (runOnce ? once_ : lasting_).push_back({id, std::move(callback)});
  return id;
}

void PluginHelperObject::RemoveCallbackOnApplicationPause(int id) {
  const auto same = [id](const Entry& entry) { return entry.id == id; };
  std::erase_if(lasting_, same);
  std::erase_if(once_, same);
}

void PluginHelperObject::OnApplicationPause(bool paused) {
  const auto alive = life_.Watch();
  // Each lasting callback still registered when its turn comes.
  const std::vector<Entry> lasting = lasting_;
  for (const Entry& entry : lasting) {
    // A callback removed earlier in this pass is still in the copy, so the live list decides.
    const bool listed = std::any_of(lasting_.begin(), lasting_.end(),
                                    [&](const Entry& e) { return e.id == entry.id; });
    if (!listed) continue;
    if (entry.callback) entry.callback(paused);
    if (alive.expired()) return;
  }
  std::vector<Entry> once = std::move(once_);
  once_.clear();
  for (const Entry& entry : once) {
    if (entry.callback) entry.callback(paused);
    if (alive.expired()) return;
  }
}

}  // namespace Plugins
