// 2D colliders: circles and boxes on scene objects, found by the casts of physics2d.h.
//
// A collider takes part in queries while it is live (enabled, object active in the
// hierarchy). Its shape is placed by its object's transform: the centre is the transform of
// `Offset`, sizes are scaled by the absolute lossy scale (a circle by the larger of x and y).
// Boxes stay aligned with the world axes; rotation is not applied. The object's tag ("Wall",
// "Bubble", ...) is what callers test to tell colliders apart.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace eng {

class Collider2D : public Behaviour {
 public:
  const Vector2& Offset() const { return offset_; }
  void SetOffset(const Vector2& offset) { offset_ = offset; }
  // The shape's centre in world space.
  Vector2 WorldCenter() const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;

 private:
  Vector2 offset_;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  CircleCollider2D() = default;
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float WorldRadius() const;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  BoxCollider2D() = default;
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size) { size_ = size; }
  // Half the world-space size.
  Vector2 WorldHalfExtents() const;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace eng
