#include "app/services/manager_vibration.h"

namespace Corvel::App {

void Manager_Vibration::Vibrate(int32_t strength, int64_t milliseconds) {
  if (!vibrator_) return;
  auto vibrator = vibrator_;  // the vibrator may replace itself
  vibrator(strength, milliseconds);
}

}  // namespace Corvel::App
