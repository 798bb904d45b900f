/*
 * Decides for each button kind when a pointer leaving it ends the hold timer.
 */
#include "framework/ui/widgets/kvx_long_press_button.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KVX {

namespace kvx_long_press_button_cpp {
// The engine's approximate comparison of a length with 0.
bool ApproximatelyZero(float length) {
  // The epsilon term makes 0 itself pass; lengths below about 9.5e-7 count as zero.
  return std::fabs(length) <
         std::max(1e-6f * std::fabs(length), std::numeric_limits<float>::epsilon() * 8.0f);
}
}  // namespace kvx_long_press_button_cpp

void KVXLongPressButton::OnPointerExit(eng::PointerEventData& data) {
  if (timedOut()) return;
  KVXButton::OnPointerExit(data);
  CancelTimer();
}

void KVXLongPressTMPButton::OnPointerExit(eng::PointerEventData& data) {
  if (timedOut()) return;
  KVXTMPButton::OnPointerExit(data);
  // An exit without pointer movement lets the hold go on counting.
  if (!kvx_long_press_button_cpp::ApproximatelyZero(data.delta.Magnitude())) CancelTimer();
}

}  // namespace KVX
