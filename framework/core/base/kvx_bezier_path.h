// A chain of Bezier curves sampled by one parameter over the whole path, apportioned by the
// curves' lengths (inside one curve the curve's own parameter is used, which is not
// proportional to arc length). A path holds at least one curve before it is sampled.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "framework/core/base/kvx_bezier_curve.h"

namespace KVX {

class KVXBezierPath {
 public:
  KVXBezierPath() = default;
  explicit KVXBezierPath(std::vector<KVXBezierCurve> argBezierCurves);

  void AddBezierCurve(const KVXBezierCurve& argBezierCurve);

  // t is clamped to the path.
  eng::Vector3 GetPointOnPath(float argNormalizedTime) const;
  // Not clamped: past the end the last curve is extrapolated.
  eng::Vector3 GetTangentAlongPath(float argNormalizedTime) const;
  void GetPointAndTanAlongPath(float argNormalizedTime, eng::Vector3& point,
                               eng::Vector3& tangent) const;

  int totalCurves() const { return _totalCurves; }
  void SetTotalCurves(int value) { _totalCurves = value; }
  const std::vector<KVXBezierCurve>& bezierCurves() const { return _bezierCurves; }
  float totalCurveLength() const { return _totalCurveLength; }

 private:
  // The curve that distance d reaches and the fraction of it that d covers.
  const KVXBezierCurve& Locate(float d, float& u) const;

  int32_t _totalCurves = 0;
  std::vector<KVXBezierCurve> _bezierCurves;
  float _totalCurveLength = 0.0f;
};

}  // namespace KVX
