// Integer 2D and 3D vectors (grid cells, pixel sizes). Equality is exact.
#pragma once

#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

// Holds whole-number coordinates and converts to and from float vectors. Going to floats is
// implicit, while coming back needs a named rounding function, so the caller chooses how fractions
// are treated. Vector2Int and Vector3Int are separate types with no conversion between them.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_value, int32_t y_value) : x(x_value), y(y_value) {}
  constexpr operator Vector2() const {  // NOLINT: implicit as the engine's
    // Floats hold whole numbers exactly only up to 2^24; 16777217 becomes 16777216.
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Right() { return {1, 0}; }

  static Vector2Int RoundToInt(const Vector2& v) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }
  static Vector2Int FloorToInt(const Vector2& v) {
    // Rounds towards negative infinity, so -0.5 gives -1 and negative positions fall in the proper
    // grid cell.
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
  }
  // The sum is computed in 32 bits and must fit: 46340 is the largest value for one axis when the
  // other is 0. Magnitude has the same limit because it starts from this sum.
  int32_t SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  // f is an integer, so a float factor loses its fraction on the way in: (3, 3) * 1.5f multiplies
  // by 1.
  friend constexpr Vector2Int operator*(Vector2Int a, int32_t f) { return {a.x * f, a.y * f}; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

// The 3D counterpart, with a smaller set of operations. It converts to Vector3 implicitly, under
// the same 2^24 limit for exact values.
struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  // z may be left out, which places the cell in the z = 0 plane.
  constexpr Vector3Int(int32_t x_value, int32_t y_value, int32_t z_value = 0)
      : x(x_value), y(y_value), z(z_value) {}
  constexpr operator Vector3() const {  // NOLINT: implicit as the engine's
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
};

}  // namespace eng
