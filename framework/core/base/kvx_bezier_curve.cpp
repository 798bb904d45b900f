#include "framework/core/base/kvx_bezier_curve.h"

#include <algorithm>

namespace KVX {
namespace kvx_bezier_curve_detail {

float ChordLength(const KVXBezierCurve::IBezierCurve& curve, int steps) {
  if (steps < 1) return 0.0f;
  float length = 0.0f;
  eng::Vector3 previous = curve.GetPointAlongCurve(0.0f);
  for (int i = 1; i <= steps; ++i) {
    const eng::Vector3 next =
        curve.GetPointAlongCurve(static_cast<float>(static_cast<double>(i) / steps));
    length += eng::Vector3::Distance(previous, next);
    previous = next;
  }
  return length;
}

}  // namespace kvx_bezier_curve_detail

class KVXBezierCurve::LinearBezierCurve final : public IBezierCurve {
 public:
  LinearBezierCurve(const eng::Vector3& start, const eng::Vector3& end)
      : startPoint(start), endPoint(end) {}
  eng::Vector3 GetStartPoint() const override { return startPoint; }
  eng::Vector3 GetEndPoint() const override { return endPoint; }
  eng::Vector3 GetPointAlongCurve(float t) const override {
    return startPoint * (1.0f - t) + endPoint * t;
  }
  float GetLengthOfCurve(int) const override {
    return eng::Vector3::Distance(startPoint, endPoint);
  }
  eng::Vector3 GetTangentAlongCurve(float) const override { return endPoint - startPoint; }

 private:
  eng::Vector3 startPoint;
  eng::Vector3 endPoint;
};

class KVXBezierCurve::QuadraticBezierCurve final : public IBezierCurve {
 public:
  QuadraticBezierCurve(const eng::Vector3& start, const eng::Vector3& control,
                       const eng::Vector3& end)
      : startPoint(start), controlPoint(control), endPoint(end) {}
  eng::Vector3 GetStartPoint() const override { return startPoint; }
  eng::Vector3 GetEndPoint() const override { return endPoint; }
  eng::Vector3 GetPointAlongCurve(float t) const override {
    const float s = 1.0f - t;
    return startPoint * (s * s) + controlPoint * (2.0f * s * t) + endPoint * (t * t);
  }
  float GetLengthOfCurve(int steps) const override {
    return kvx_bezier_curve_detail::ChordLength(*this, steps);
  }
  eng::Vector3 GetTangentAlongCurve(float t) const override {
    const float s = 1.0f - t;
    return (controlPoint - startPoint) * (2.0f * s) + (endPoint - controlPoint) * (2.0f * t);
  }

 private:
  eng::Vector3 startPoint;
  eng::Vector3 controlPoint;
  eng::Vector3 endPoint;
};

class KVXBezierCurve::CubicBezierCurve final : public IBezierCurve {
 public:
  CubicBezierCurve(const eng::Vector3& start, const eng::Vector3& a, const eng::Vector3& b,
                   const eng::Vector3& end)
      : startPoint(start), controlPointOne(a), controlPointTwo(b), endPoint(end) {}
  eng::Vector3 GetStartPoint() const override { return startPoint; }
  eng::Vector3 GetEndPoint() const override { return endPoint; }
  eng::Vector3 GetPointAlongCurve(float t) const override {
    const float s = 1.0f - t;
    return startPoint * (s * s * s) + controlPointOne * (3.0f * s * s * t) +
           controlPointTwo * (3.0f * s * t * t) + endPoint * (t * t * t);
  }
  float GetLengthOfCurve(int steps) const override {
    return kvx_bezier_curve_detail::ChordLength(*this, steps);
  }
  eng::Vector3 GetTangentAlongCurve(float t) const override {
    const float s = 1.0f - t;
    return (controlPointOne - startPoint) * (3.0f * s * s) +
           (controlPointTwo - controlPointOne) * (6.0f * s * t) +
           (endPoint - controlPointTwo) * (3.0f * t * t);
  }

 private:
  eng::Vector3 startPoint;
  eng::Vector3 controlPointOne;
  eng::Vector3 controlPointTwo;
  eng::Vector3 endPoint;
};

KVXBezierCurve::KVXBezierCurve(const eng::Vector3& argStartPoint, const eng::Vector3& argEndPoint)
    : bezierCurve(std::make_shared<LinearBezierCurve>(argStartPoint, argEndPoint)) {}

KVXBezierCurve::KVXBezierCurve(const eng::Vector3& argStartPoint,
                               const eng::Vector3& argControlPoint, const eng::Vector3& argEndPoint)
    : bezierCurve(
          std::make_shared<QuadraticBezierCurve>(argStartPoint, argControlPoint, argEndPoint)) {}

KVXBezierCurve::KVXBezierCurve(const eng::Vector3& argStartPoint,
                               const eng::Vector3& argControlPointA,
                               const eng::Vector3& argControlPointB,
                               const eng::Vector3& argEndPoint)
    : bezierCurve(std::make_shared<CubicBezierCurve>(argStartPoint, argControlPointA,
                                                     argControlPointB, argEndPoint)) {}

eng::Vector3 KVXBezierCurve::operator[](float t) const {
  return GetPointAlongCurve(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace KVX
