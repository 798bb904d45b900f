// The bridge from other threads to the main thread: any thread hands over an action, which
// runs on the main thread during the manager's next DoUpdate (at once when handed over on
// the main thread itself). Actions run in the order they were queued; one that throws is
// logged and the next runs. The queue's lock is held while the queue drains, so an action
// must not wait for another thread that is itself queueing work.
#pragma once

#include <functional>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX {

class KVXThreadManager final : public KVXSingletonManagerBehaviour<KVXThreadManager> {
 public:
  using Action = std::function<void()>;

  // Any thread. A null action is ignored.
  static void ExecuteOnMainThread(Action action);

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

 protected:
  // The singleton step, then this thread becomes the main thread.
  void OnCreate() override;
};

}  // namespace KVX
