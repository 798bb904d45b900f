// Two helpers of the shell: the countdown text of timed events, and a curved path between two
// points (a quadratic Bezier that bends towards the corner below the higher point).
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/runtime/time_span.h"
#include "framework/core/base/kvx_bezier_curve.h"

namespace ZVM::Shell {

class ZVMUtil {
 public:
  ZVMUtil() = delete;

  // Days and hours from a day on, hours and minutes from an hour on, else minutes and
  // seconds; a negative span reads as 0 minutes 0 seconds.
  static std::string ToEventTimerString(const rt::TimeSpan& argTimeSpan);
  // The key and its two arguments that ToEventTimerString formats.
  struct EventTimerParts {
    std::string key;
    int first = 0;
    int second = 0;
    bool operator==(const EventTimerParts&) const = default;
  };
  static EventTimerParts ToEventTimerParts(const rt::TimeSpan& argTimeSpan);
  // A straight path through the midpoint when the two points share x or y; otherwise the
  // control point moves from the midpoint towards the corner by argCurvatureFactor, then down
  // by the height difference times argControlPointDownwardAdjustment.
  static KVX::KVXBezierCurve CalculatePathCurve(const eng::Vector3& argStartPos,
                                                const eng::Vector3& argEndPos,
                                                float argCurvatureFactor,
                                                float argControlPointDownwardAdjustment);
};

}  // namespace ZVM::Shell
