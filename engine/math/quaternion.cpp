#include "engine/math/quaternion.h"

#include <cmath>

namespace eng {
namespace quaternion_detail {

double WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  // fmod of a tiny negative value can round up to exactly 360.
  if (wrapped >= 360.0) wrapped -= 360.0;
  return wrapped;
}

}  // namespace quaternion_detail

Quaternion Quaternion::Euler(float x_degrees, float y_degrees, float z_degrees) {
  double hx = x_degrees * (3.14159265358979323846 / 360.0);
  double hy = y_degrees * (3.14159265358979323846 / 360.0);
  double hz = z_degrees * (3.14159265358979323846 / 360.0);
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz written out.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalize(*this);
  double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz that the angles come from.
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m20 = 2.0 * (qx * qz - qw * qy);
  constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
  double ex, ey, ez;
  if (std::fabs(m12) < 0.999999) {
    ex = std::asin(-m12);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    ex = m12 < 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return {static_cast<float>(quaternion_detail::WrapDegrees(ex * kRadToDeg)),
          static_cast<float>(quaternion_detail::WrapDegrees(ey * kRadToDeg)),
          static_cast<float>(quaternion_detail::WrapDegrees(ez * kRadToDeg))};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  double half = degrees * (3.14159265358979323846 / 360.0);
  float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(upwards, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Looking straight along the up vector: any right vector will do.
    return FromToRotation(Vector3::Forward(), f);
  }
  Vector3 u = Vector3::Cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  float d = Vector3::Dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(Dot(a, b));
  if (d > 0.999999f) return 0.0f;
  return std::acos(Mathf::Min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = std::sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return Identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float d = Dot(a, b);
  if (d < 0.0f) {  // the shorter way round
    end = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) {
    return Normalize({a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                      a.w + (end.w - a.w) * t});
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
          a.w * wa + end.w * wb};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                    a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float max_degrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, max_degrees / angle));
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v' = v + 2w(u×v) + 2u×(u×v), u = (x, y, z): the sandwich product without building q*v*q⁻¹.
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace eng
