// Engine-independent vectors for simulations that run without the engine (the managed
// System.Numerics vectors): plain float components, value equality.
#pragma once

namespace rt::Numerics {

struct Vector2 {
  float X = 0.0f;
  float Y = 0.0f;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace rt::Numerics
