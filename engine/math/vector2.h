// A 2D vector of floats. Equality is approximate (difference shorter than 1e-5), as the
// engine's; compare members for exact tests.
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace eng {

// Holds two floats and offers arithmetic, interpolation, clamping and angle functions on them.
// Static functions return new values, while Normalize and the compound assignments change the
// object; the binary +, - and scalar operators are built on those assignments. The conversion to
// Vector3 is implicit, so a Vector2 can be passed where a Vector3 is expected, but going back must
// be spelled out because z is lost.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_value, float y_value) : x(x_value), y(y_value) {}
  // Drops z, as the engine's implicit conversion does.
  constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
  constexpr operator Vector3() const { return {x, y, 0.0f}; }  // NOLINT: implicit as the engine's

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float& operator[](int i) { return i == 0 ? x : y; }
  // The index is not checked: 0 gives x and any other value gives y.
  float operator[](int i) const { return i == 0 ? x : y; }

  // Comparing squared lengths avoids the square root when only the order matters.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Very short vectors give zero, which also avoids dividing by zero.
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  // Multiplies per component, as the operator * between two vectors does; use Dot for the scalar
  // product.
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(const Vector2& a, const Vector2& b) {
    return Vector2(a.x - b.x, a.y - b.y).Magnitude();
  }
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float max_delta) {
    Vector2 d(target.x - current.x, target.y - current.y);
    float m = d.Magnitude();
    // Arriving returns the target itself, free of rounding. The zero test guards the divisions
    // below when max_delta is negative; a negative max_delta otherwise moves away from the target.
    if (m <= max_delta || m == 0.0f) return target;
    return {current.x + d.x / m * max_delta, current.y + d.y / m * max_delta};
  }
  static Vector2 ClampMagnitude(const Vector2& v, float max_length) {
    float sq = v.SqrMagnitude();
    if (sq <= max_length * max_length) return v;
    // For (3, 4) and a limit of 2.5 the factor is 2.5 / 5, giving (1.5, 2). Expects a limit that
    // is not negative.
    float f = max_length / std::sqrt(sq);
    return {v.x * f, v.y * f};
  }
  // Unsigned angle in degrees.
  static float Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // With a zero or tiny vector there is no usable angle, so the result is 0.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // give NaN; hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle in degrees, positive counter-clockwise.
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign of the 2D cross product tells the side. It is zero for opposite vectors and Sign(0)
    // is 1, so these give +180.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
  }
  static Vector2 Min(const Vector2& a, const Vector2& b) {
    // Taken per component, so the result can be a corner that is neither a nor b.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is kept.
  static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smooth_time, float max_speed, float delta_time) {
    // Each axis is damped alone, so max_speed limits each axis and a diagonal move can reach about
    // 1.41 times it. The caller must keep velocity from one call to the next.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smooth_time, max_speed, delta_time),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smooth_time, max_speed, delta_time)};
  }

  Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float f) {
    x *= f;
    y *= f;
    return *this;
  }
  Vector2& operator/=(float f) {
    // There is no check for zero, so f must not be 0.
    x /= f;
    y /= f;
    return *this;
  }
  // a is taken by value, so += works on a copy and the caller's vector is unchanged.
  friend Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
  friend Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
  friend Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
  friend Vector2 operator*(Vector2 a, float f) { return a *= f; }
  friend Vector2 operator*(float f, Vector2 a) { return a *= f; }
  friend Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  friend Vector2 operator/(Vector2 a, float f) { return a /= f; }
  friend Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
  friend bool operator==(const Vector2& a, const Vector2& b) {
    // 1e-10 is the square of 1e-5. Such equality is not transitive: a may equal b and b equal c
    // while a differs from c. A NaN component makes a vector unequal even to itself.
    return (a - b).SqrMagnitude() < 1e-10f;
  }
  friend bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

}  // namespace eng
