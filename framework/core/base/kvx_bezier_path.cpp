#include "framework/core/base/kvx_bezier_path.h"

#include <algorithm>

namespace KVX {

KVXBezierPath::KVXBezierPath(std::vector<KVXBezierCurve> argBezierCurves)
    : _totalCurves(static_cast<int32_t>(argBezierCurves.size())),
      _bezierCurves(std::move(argBezierCurves)) {
  for (const KVXBezierCurve& curve : _bezierCurves) _totalCurveLength += curve.GetLengthOfCurve();
}

void KVXBezierPath::AddBezierCurve(const KVXBezierCurve& argBezierCurve) {
  _bezierCurves.push_back(argBezierCurve);
  ++_totalCurves;
  _totalCurveLength += argBezierCurve.GetLengthOfCurve();
}

const KVXBezierCurve& KVXBezierPath::Locate(float d, float& u) const {
  float runningSum = 0.0f;
  for (const KVXBezierCurve& curve : _bezierCurves) {
    const float length = curve.GetLengthOfCurve();
    runningSum += length;
    if (d <= runningSum) {
      u = (length - (runningSum - d)) / length;
      return curve;
    }
  }
  const KVXBezierCurve& last = _bezierCurves.back();
  const float length = last.GetLengthOfCurve();
  u = (length - (runningSum - d)) / length;
  return last;
}

eng::Vector3 KVXBezierPath::GetPointOnPath(float argNormalizedTime) const {
  const float d = std::clamp(_totalCurveLength * argNormalizedTime, 0.0f, _totalCurveLength);
  float u = 0.0f;
  const KVXBezierCurve& curve = Locate(d, u);
  return curve.GetPointAlongCurve(u);
}

eng::Vector3 KVXBezierPath::GetTangentAlongPath(float argNormalizedTime) const {
  float u = 0.0f;
  const KVXBezierCurve& curve = Locate(_totalCurveLength * argNormalizedTime, u);
  return curve.GetTangentAlongCurve(u);
}

void KVXBezierPath::GetPointAndTanAlongPath(float argNormalizedTime, eng::Vector3& point,
                                            eng::Vector3& tangent) const {
  float u = 0.0f;
  const KVXBezierCurve& curve = Locate(_totalCurveLength * argNormalizedTime, u);
  point = curve.GetPointAlongCurve(u);
  tangent = curve.GetTangentAlongCurve(u);
}

}  // namespace KVX
