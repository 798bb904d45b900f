#include "framework/core/kvx_vibration_throttle.h"

#include "framework/core/base/kvx_date_time.h"

namespace KVX {

KVXVibrationThrottle::KVXVibrationThrottle(int32_t argThrottleLimit, float argMaxTime)
    : throttleLimit(argThrottleLimit), throttleDuration(rt::TimeSpan::FromSeconds(argMaxTime)) {}

void KVXVibrationThrottle::Vibrate(VibrationStyle vibrationStyle) {
  const rt::DateTime now = KVXDateTime::Now();
  for (std::size_t i = callTimestamps.size(); i-- > 0;) {
    if (now - callTimestamps[i] > throttleDuration) {
      callTimestamps.erase(callTimestamps.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (static_cast<int32_t>(callTimestamps.size()) >= throttleLimit) return;
  callTimestamps.push_back(now);
  if (KVXVibrationManager* manager = KVXVibrationManager::instance().Get())
    manager->Vibrate(vibrationStyle);
}

}  // namespace KVX
