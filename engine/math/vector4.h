// A 4D vector of floats (homogeneous points, packed parameters). Equality is approximate.
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace eng {

// Plain value type that starts at zero. The length and dot product count w as well, so callers who
// want only the spatial part go through Xyz first.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_value, float y_value, float z_value, float w_value)
      : x(x_value), y(y_value), z(z_value), w(w_value) {}
  constexpr Vector4(const Vector3& v, float w_value) : x(v.x), y(v.y), z(v.z), w(w_value) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Indices 0, 1 and 2 select x, y and z; every other value, 3 included, falls through to w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  constexpr Vector3 Xyz() const { return {x, y, z}; }
  // w takes part: (3, 4, 0, 1) gives 26, not 25.
  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    // Keeps the result between a and b: from 2 to 6, t = 0.25 gives 3 and t = 1.5 stops at 6.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }

  Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  Vector4& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    w *= f;
    return *this;
  }
  // The left operand is taken by value, so the compound operator works on a copy.
  friend Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
  friend Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
  friend Vector4 operator*(Vector4 a, float f) { return a *= f; }
  friend Vector4 operator*(float f, Vector4 a) { return a *= f; }
  friend bool operator==(const Vector4& a, const Vector4& b) {
    // An absolute tolerance: vectors less than about 1e-5 apart are equal, whatever their size.
    // NaN makes the comparison false.
    return (a - b).SqrMagnitude() < 1e-10f;
  }
  friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

}  // namespace eng
