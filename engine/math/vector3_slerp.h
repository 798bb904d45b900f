// Spherical interpolation of directions: the angle between a and b is swept at a constant rate
// and the length moves linearly from |a| to |b|. Zero vectors interpolate linearly; (nearly)
// opposite directions turn about an axis perpendicular to a.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vector3.h"

namespace eng {

inline Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA <= 1e-6f || lengthB <= 1e-6f) return Vector3::LerpUnclamped(a, b, t);
  const Vector3 from = a * (1.0f / lengthA);
  const Vector3 to = b * (1.0f / lengthB);
  const float length = lengthA + (lengthB - lengthA) * t;
  const float dot = std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(dot);
  if (angle <= 1e-5f) return Vector3::LerpUnclamped(from, to, t).Normalized() * length;
  Vector3 axis = Vector3::Cross(from, to);
  if (axis.SqrMagnitude() <= 1e-10f) {
    // Opposite directions: any perpendicular axis will do.
    axis = Vector3::Cross(from, std::fabs(from.x) < 0.9f ? Vector3::Right() : Vector3::Up());
  }
  axis = axis.Normalized();
  const Vector3 ortho = Vector3::Cross(axis, from);
  const float turned = angle * t;
  return (from * std::cos(turned) + ortho * std::sin(turned)) * length;
}

inline Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace eng
