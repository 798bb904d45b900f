// Rotations. Euler angles are in degrees and apply z, then x, then y (about the fixed
// axes), the engine's convention for a Y-up, Z-forward, left-handed world: a positive turn
// about Y takes Forward() to Right().
#pragma once

#include "engine/math/vector3.h"

namespace eng {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_value, float y_value, float z_value, float w_value)
      : x(x_value), y(y_value), z(z_value), w(w_value) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float x_degrees, float y_degrees, float z_degrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles of this rotation, each in [0, 360). At x = ±90 (gimbal lock) z is 0.
  Vector3 EulerAngles() const;

  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Rotation that turns Forward() to forward with up as near to upwards as possible;
  // identity for a zero forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Normalize(const Quaternion& q);
  Quaternion Normalized() const { return Normalize(*this); }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees);

  // Composition: (a * b) rotates by b first, then by a.
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(const Quaternion& q, const Vector3& v);
  // Same rotation (q and -q included), within the engine's tolerance.
  friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 0.999999f; }
  friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

}  // namespace eng
