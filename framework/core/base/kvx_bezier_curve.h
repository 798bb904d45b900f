// One linear, quadratic or cubic Bezier curve in 3D, sampled by a parameter from 0 to 1.
#pragma once

#include <memory>

#include "engine/math/vector3.h"

namespace KVX {

class KVXBezierCurve final {
 public:
  static constexpr int LENGTH_CALCULATION_STEPS = 10;

  class IBezierCurve {
   public:
    virtual ~IBezierCurve() = default;
    virtual eng::Vector3 GetStartPoint() const = 0;
    virtual eng::Vector3 GetEndPoint() const = 0;
    virtual eng::Vector3 GetPointAlongCurve(float argNormalizedTime) const = 0;
    // Sum of the chords between argNumSteps + 1 evenly spaced parameters; 0 for fewer than
    // one step. The linear curve gives its exact length.
    virtual float GetLengthOfCurve(int argNumSteps) const = 0;
    // The derivative with respect to the parameter, not normalised.
    virtual eng::Vector3 GetTangentAlongCurve(float argNormalizedTime) const = 0;
  };

  class LinearBezierCurve;
  class QuadraticBezierCurve;
  class CubicBezierCurve;

  KVXBezierCurve(const eng::Vector3& argStartPoint, const eng::Vector3& argEndPoint);
  KVXBezierCurve(const eng::Vector3& argStartPoint, const eng::Vector3& argControlPoint,
                 const eng::Vector3& argEndPoint);
  KVXBezierCurve(const eng::Vector3& argStartPoint, const eng::Vector3& argControlPointA,
                 const eng::Vector3& argControlPointB, const eng::Vector3& argEndPoint);

  // The point at t clamped to [0, 1].
  eng::Vector3 operator[](float t) const;
  // Not clamped: values outside [0, 1] extrapolate the polynomial.
  eng::Vector3 GetPointAlongCurve(float t) const { return bezierCurve->GetPointAlongCurve(t); }
  eng::Vector3 GetTangentAlongCurve(float t) const { return bezierCurve->GetTangentAlongCurve(t); }
  eng::Vector3 GetStartPoint() const { return bezierCurve->GetStartPoint(); }
  eng::Vector3 GetEndPoint() const { return bezierCurve->GetEndPoint(); }
  float GetLengthOfCurve() const { return bezierCurve->GetLengthOfCurve(LENGTH_CALCULATION_STEPS); }

 private:
  std::shared_ptr<const IBezierCurve> bezierCurve;
};

}  // namespace KVX
