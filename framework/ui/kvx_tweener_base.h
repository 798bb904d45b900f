// What the tween manager advances: a tweener stepped once per frame with the frame's time
// values until it reports completion. The framework's tweeners derive from it.
#pragma once

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

class KVXTweenerBase : public KVXIUpdatable {
 public:
  void DoUpdate(KVXTimeVals timeVals) override = 0;
  void DoFirstUpdate() override {}
  virtual bool IsComplete() const = 0;

  // A running tween of this kind keeps the frame-rate limiter from lowering the frame rate.
  bool blockFrameRateLimiter = true;
};

}  // namespace KVX
