// A front to the vibration manager that drops requests beyond a number per time window. A
// request counts once accepted, even when the manager then declines to vibrate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/kvx_vibration_manager.h"

namespace KVX {

class KVXVibrationThrottle {
 public:
  KVXVibrationThrottle(int32_t argThrottleLimit, float argMaxTime);

  void Vibrate(VibrationStyle vibrationStyle);

  int32_t throttleLimit;
  // Local times of accepted requests, oldest first.
  std::vector<rt::DateTime> callTimestamps;
  rt::TimeSpan throttleDuration;
};

}  // namespace KVX
