// 2D colliders: circles and boxes on scene objects, found by the casts of physics2d.h.
//
// A collider takes part in queries while it is live (enabled, object active in the
// hierarchy). Its shape is placed by its object's transform: the centre is the transform of
// `Offset`, sizes are scaled by the absolute lossy scale (a circle by the larger of x and y).
// Boxes stay aligned with the world axes; rotation is not applied. The object's tag ("Wall",
// "Bubble", ...) is what callers test to tell colliders apart.
//
// A trigger collider is an area: the fixed step of physics2d.h reports each new overlap of a
// trigger with another live collider once, as OnTriggerEnter2D(other) to the components of
// both objects that implement ITriggerEnter2DHandler (and OnTriggerExit2D when it ends). A box
// on a UI rectangle (its transform a LayoutRect) with FitToRect covers that rectangle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"

namespace eng {

class Collider2D;

// Told by the fixed step when a trigger starts (and stops) overlapping another collider. The
// handler may destroy either object; the step checks liveness before every call.
class ITriggerEnter2DHandler {
 public:
  virtual ~ITriggerEnter2DHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D* other) = 0;
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class Collider2D : public Behaviour {
 public:
  const Vector2& Offset() const { return offset_; }
  void SetOffset(const Vector2& offset) { offset_ = offset; }
  // The shape's centre in world space.
  virtual Vector2 WorldCenter() const;
  bool IsTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }
  // The point of the shape nearest to position (position itself when it lies inside).
  virtual Vector2 ClosestPoint(const Vector2& position) const = 0;
  // Whether the shapes share interior points (touching edges do not count).
  bool Overlaps(const Collider2D& other) const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  void OnEnable() override;

 private:
  Vector2 offset_;
  bool is_trigger_ = false;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  CircleCollider2D() = default;
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float WorldRadius() const;
  Vector2 ClosestPoint(const Vector2& position) const override;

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
  Vector2 WorldCenter() const override;
  Vector2 ClosestPoint(const Vector2& position) const override;
  // Covers the object's UI rectangle (size and offset ignored) when its transform is one.
  bool FitToRect() const { return fit_to_rect_; }
  void SetFitToRect(bool fit) { fit_to_rect_ = fit; }

 private:
  // The rectangle's world bounds (min, max) when fitted to one.
  bool RectBounds(Vector2& min, Vector2& max) const;
  Vector2 size_{1.0f, 1.0f};
  bool fit_to_rect_ = false;
};

}  // namespace eng
