#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace eng {

Vector2 Collider2D::WorldCenter() const {
  const Vector3 world = GetTransform()->TransformPoint(Vector3(offset_.x, offset_.y, 0.0f));
  return {world.x, world.y};
}

float CircleCollider2D::WorldRadius() const {
  const Vector3 scale = GetTransform()->LossyScale();
  return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Vector2 BoxCollider2D::WorldHalfExtents() const {
  const Vector3 scale = GetTransform()->LossyScale();
  return {size_.x * std::fabs(scale.x) * 0.5f, size_.y * std::fabs(scale.y) * 0.5f};
}

}  // namespace eng
