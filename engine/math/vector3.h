// A 3D vector of floats. Equality is approximate (difference shorter than 1e-5), as the
// engine's; compare members for exact tests.
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace eng {

// Holds three floats with the arithmetic, interpolation, projection and angle functions that work
// on them. Axes are x right, y up and z forward. Statics and binary operators return new values;
// Normalize and the compound assignments change the object in place. Lengths go through
// SqrMagnitude, and several functions test them against small thresholds so that a near-zero
// vector yields a plain result instead of a division by zero.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // With z defaulted, a two-value list such as {1, 2} also makes a Vector3 in the z = 0 plane.
  constexpr Vector3(float x_value, float y_value, float z_value = 0.0f)
      : x(x_value), y(y_value), z(z_value) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  // The index is not checked: 0 gives x, 1 gives y and any other value gives z.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  // The squares overflow to infinity once a component passes about 1.8e19.
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Unit vector, or zero when the vector is too short to have a direction.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  // A vector too short to normalise becomes zero, so check for that before using it as a
  // direction.
  void Normalize() { *this = Normalized(); }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    // Order matters, as swapping a and b negates the result. Right cross Up is Forward, and
    // parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) {
    // Per-component product; there is no operator * between two vectors here.
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    // Clamping t keeps the result between a and b; use LerpUnclamped to go past them.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float max_delta) {
    Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    float m = d.Magnitude();
    // Returning target exactly lets callers detect arrival. The second test matters only for a
    // negative max_delta, where equal points would otherwise divide by zero.
    if (m <= max_delta || m == 0.0f) return target;
    // From (0, 0, 0) to (10, 0, 0) with max_delta 4, the unit direction times 4 gives (4, 0, 0).
    return {current.x + d.x / m * max_delta, current.y + d.y / m * max_delta,
            current.z + d.z / m * max_delta};
  }
  static Vector3 ClampMagnitude(const Vector3& v, float max_length) {
    float sq = v.SqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough, and returns them
    // unchanged, zero included.
    if (sq <= max_length * max_length) return v;
    float f = max_length / std::sqrt(sq);
    return {v.x * f, v.y * f, v.z * f};
  }
  static Vector3 Project(const Vector3& v, const Vector3& on_normal) {
    float sq = on_normal.SqrMagnitude();
    // A normal too short to give a direction projects everything to zero.
    if (sq < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means on_normal need not be a unit vector: (3, 4, 0) on (2,
    // 0, 0) gives d = 6 / 4 = 1.5 and the result (3, 0, 0).
    float d = Dot(v, on_normal) / sq;
    return {on_normal.x * d, on_normal.y * d, on_normal.z * d};
  }
  // Unsigned angle in degrees between two directions.
  static float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // The limit applies to the product of both lengths, so two vectors of length 1e-8 give 0
    // whatever their directions.
    if (denominator < 1e-15f) return 0.0f;
    // The clamp keeps rounding from pushing the quotient outside the domain of acos, which would
    // give NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    // Works per component, so Min and Max over a set of points give the corners of their bounding
    // box.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smooth_time, float max_speed, float delta_time) {
    // Each axis is smoothed separately with its own part of velocity, which the caller keeps
    // between steps. max_speed limits each axis, so the combined speed can reach about 1.73 times
    // it.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smooth_time, max_speed, delta_time),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smooth_time, max_speed, delta_time),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smooth_time, max_speed, delta_time)};
  }

  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  Vector3& operator/=(float f) {
    // f must not be 0, as nothing checks for it.
    x /= f;
    y /= f;
    z /= f;
    return *this;
  }
  // The left operand is a copy, so chained sums leave the caller's vectors alone.
  friend Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
  friend Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
  friend Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float f) { return a *= f; }
  friend Vector3 operator*(float f, Vector3 a) { return a *= f; }
  friend Vector3 operator/(Vector3 a, float f) { return a /= f; }
  friend bool operator==(const Vector3& a, const Vector3& b) {
    // Compares the squared distance with the square of 1e-5. As nearly equal vectors can form a
    // chain whose ends differ, do not use == to group or hash points.
    return (a - b).SqrMagnitude() < 1e-10f;
  }
  // Defined as the negation of ==, so both share one tolerance, and a vector with a NaN component
  // is unequal to itself.
  friend bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

}  // namespace eng
