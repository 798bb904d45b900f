// The scene object that relays the application's pause (true) and resume (false) to the
// plug-ins and hosts their frame-loop routines. Kept across scene loads, made on first use.
//
//   int id = PluginHelperObject::Instance()->AddCallbackOnApplicationPause(
//       [](bool paused) { ... }, /*runOnce=*/true);
//
// Lasting callbacks run at every pause and resume in the order added; once-callbacks run at
// the next pause or resume only (the list is taken out before any runs, so one added
// meanwhile waits for the next). A callback may remove others or destroy the object: the
// rest of that pass is then skipped. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/life_token.h"
#include "foundation/core/singleton_mono.h"

namespace Plugins {

class PluginHelperObject final : public ::Util::Runtime::SingletonMono<PluginHelperObject> {
 public:
  using PauseCallback = std::function<void(bool)>;

  // Returns an id for RemoveCallbackOnApplicationPause.
  int AddCallbackOnApplicationPause(PauseCallback callback, bool runOnce);
  // Removes it from both lists; a once-callback already taken out for the pass under way
  // still runs.
  void RemoveCallbackOnApplicationPause(int id);

  static void RunCallback(bool value, const PauseCallback& action) {
    if (action) action(value);
  }
  // Takes the action out of the variable (clearing it), then calls it once.
  static void RunCallbackOnce(bool value, PauseCallback& action) {
    PauseCallback taken = std::move(action);
    action = nullptr;
    if (taken) taken(value);
  }

  void OnApplicationPause(bool paused) override;

 private:
  struct Entry {
    int id;
    PauseCallback callback;
  };
  std::vector<Entry> lasting_;
  std::vector<Entry> once_;
  int nextId_ = 0;
  rt::LifeToken life_;
};

}  // namespace Plugins
