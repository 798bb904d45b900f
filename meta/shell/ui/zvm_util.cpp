/*
 * Splits a time span into a localization key with two numbers, which ToEventTimerString formats
 * into text, and separately builds a three-point curve from two positions; neither part keeps
 * state.
 */
#include "meta/shell/ui/zvm_util.h"

#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Shell {

ZVMUtil::EventTimerParts ZVMUtil::ToEventTimerParts(const rt::TimeSpan& argTimeSpan) {
  // Whole seconds, with the fraction cut off. 90061 s gives 1 day and 25 % 24 = 1 hour; 3725 s
  // gives 1 hour 2 minutes.
  const auto seconds = static_cast<int64_t>(argTimeSpan.TotalSeconds());
  if (seconds < 0) return {"ZVM_EVENT_TIMER_FORMAT_MINUTES_SECONDS", 0, 0};
  const int64_t days = seconds / 86400;
  const int hours = static_cast<int>((seconds / 3600) % 24);
  const int minutes = static_cast<int>((seconds / 60) % 60);
  const int secs = static_cast<int>(seconds % 60);
  if (days >= 1) return {"ZVM_EVENT_TIMER_FORMAT_DAYS_HOURS", static_cast<int>(days), hours};
  if (seconds >= 3600) return {"ZVM_EVENT_TIMER_FORMAT_HOURS_MINUTES", hours, minutes};
  return {"ZVM_EVENT_TIMER_FORMAT_MINUTES_SECONDS", minutes, secs};
}

std::string ZVMUtil::ToEventTimerString(const rt::TimeSpan& argTimeSpan) {
  const EventTimerParts parts = ToEventTimerParts(argTimeSpan);
  return KVX::Localization::LocStringExtentions::Format(
      KVX::Localization::LocKeyFromName(parts.key), parts.first, parts.second);
}

KVX::KVXBezierCurve ZVMUtil::CalculatePathCurve(const eng::Vector3& argStartPos,
                                                const eng::Vector3& argEndPos,
                                                float argCurvatureFactor,
                                                float argControlPointDownwardAdjustment) {
  eng::Vector3 control = (argStartPos + argEndPos) * 0.5f;
  // On a vertical or horizontal line both factors are ignored, the downward one included.
  if (!eng::Mathf::Approximately(argStartPos.x, argEndPos.x) &&
      !eng::Mathf::Approximately(argStartPos.y, argEndPos.y)) {
    const eng::Vector3& higher = argStartPos.y > argEndPos.y ? argStartPos : argEndPos;
    const eng::Vector3& lower = argStartPos.y > argEndPos.y ? argEndPos : argStartPos;
    // Straight below the higher point, at the lower point's height. From (0,0) to (4,2) with
    // factor 0.5 and adjustment 0.25, the midpoint (2,1) moves towards (4,0) as far as (3,0.5),
    // then drops by 2 * 0.25 to (3,0).
    const eng::Vector3 corner(higher.x, lower.y, lower.z);
    control = control + (corner - control) * argCurvatureFactor;
    control.y -= std::fabs(argEndPos.y - argStartPos.y) * argControlPointDownwardAdjustment;
  }
  return KVX::KVXBezierCurve(argStartPos, control, argEndPos);
}

}  // namespace ZVM::Shell
