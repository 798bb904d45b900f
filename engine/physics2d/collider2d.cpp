/*
 * Places circles and boxes in world space and answers where their nearest point is and whether two
 * of them overlap. Centres and sizes are worked out from the transform on each call and never
 * cached, so a moved or rescaled object counts at once. Overlaps picks its test by the concrete
 * types and leans on ClosestPoint when a circle meets a box. A box takes its centre and half
 * extents from RectBounds when that succeeds, and from offset and size otherwise.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/layout_rect.h"

namespace eng {

Vector2 Collider2D::WorldCenter() const {
  const Vector3 world = GetTransform()->TransformPoint(Vector3(offset_.x, offset_.y, 0.0f));
  return {world.x, world.y};
}

// Runs on each enabling; repeats cost little, as EnsureStepping returns early once the current
// world is hooked.
void Collider2D::OnEnable() {
  Physics2D::EnsureStepping();
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  const auto* circle = dynamic_cast<const CircleCollider2D*>(this);
  const auto* otherCircle = dynamic_cast<const CircleCollider2D*>(&other);
  if (circle && otherCircle) {
    const float reach = circle->WorldRadius() + otherCircle->WorldRadius();
    // Squared lengths avoid a square root. The comparison is strict: two circles of radius 1 with
    // centres 2 apart give 4 < 4, no overlap.
    return (circle->WorldCenter() - otherCircle->WorldCenter()).SqrMagnitude() < reach * reach;
  }
  if (circle || otherCircle) {
    const CircleCollider2D& c = circle ? *circle : *otherCircle;
    const Collider2D& box = circle ? other : *this;
    const Vector2 centre = c.WorldCenter();
    const float r = c.WorldRadius();
    // A circle centre inside the box is its own closest point, so the distance is 0 and any
    // positive radius overlaps.
    return (box.ClosestPoint(centre) - centre).SqrMagnitude() < r * r;
  }
  const auto* a = dynamic_cast<const BoxCollider2D*>(this);
  const auto* b = dynamic_cast<const BoxCollider2D*>(&other);
  // A shape that is neither circle nor box overlaps nothing.
  if (!a || !b) return false;
  const Vector2 ca = a->WorldCenter(), cb = b->WorldCenter();
  const Vector2 ha = a->WorldHalfExtents(), hb = b->WorldHalfExtents();
  return std::fabs(ca.x - cb.x) < ha.x + hb.x && std::fabs(ca.y - cb.y) < ha.y + hb.y;
}

Vector2 CircleCollider2D::ClosestPoint(const Vector2& position) const {
  const Vector2 centre = WorldCenter();
  const float radius = WorldRadius();
  const Vector2 apart = position - centre;
  // Also keeps a position equal to the centre, which has no direction, away from Normalized.
  if (apart.SqrMagnitude() <= radius * radius) return position;
  return centre + apart.Normalized() * radius;
}

float CircleCollider2D::WorldRadius() const {
  const Vector3 scale = GetTransform()->LossyScale();
  return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// Returns false with min and max untouched when the box is not fitted or its transform is no
// LayoutRect. Taking the extremes over the corners gives an axis-aligned box even for a turned
// rectangle.
bool BoxCollider2D::RectBounds(Vector2& min, Vector2& max) const {
  if (!fit_to_rect_) return false;
  const auto* rect = dynamic_cast<const LayoutRect*>(GetTransform());
  if (!rect) return false;
  const auto corners = rect->WorldCorners();
  min = {corners[0].x, corners[0].y};
  max = min;
  for (const Vector3& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return true;
}

Vector2 BoxCollider2D::WorldCenter() const {
  Vector2 min, max;
  if (RectBounds(min, max)) return (min + max) * 0.5f;
  return Collider2D::WorldCenter();
}

Vector2 BoxCollider2D::ClosestPoint(const Vector2& position) const {
  const Vector2 c = WorldCenter();
  const Vector2 h = WorldHalfExtents();
  // Clamps each axis on its own: for centre (10, 0) and half extents (1, 2), the position (20, 5)
  // gives the corner (11, 2).
  return {std::clamp(position.x, c.x - h.x, c.x + h.x),
          std::clamp(position.y, c.y - h.y, c.y + h.y)};
}

Vector2 BoxCollider2D::WorldHalfExtents() const {
  Vector2 min, max;
  if (RectBounds(min, max)) return (max - min) * 0.5f;
  const Vector3 scale = GetTransform()->LossyScale();
  return {size_.x * std::fabs(scale.x) * 0.5f, size_.y * std::fabs(scale.y) * 0.5f};
}

}  // namespace eng
