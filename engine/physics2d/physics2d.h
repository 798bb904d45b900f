// Queries against the live 2D colliders of the world (collider2d.h).
//
//   RaycastHit2D hit = Physics2D::CircleCast(origin, 0.1f, direction);
//   if (hit) { hit.point; hit.normal; hit.collider->CompareTag("Wall"); }
//
// A cast moves a circle from origin along direction and reports the first collider it
// touches: the contact point on the collider's surface, the surface normal there (pointing
// back at the moving circle) and the distance travelled. A collider the circle already
// touches at the start is hit at distance 0 when the circle moves into it; one it is leaving
// is not reported, so a cast started right after a bounce does not find the surface it left.
// `skip` leaves one collider out altogether. Main thread only.
//
// Triggers: once per fixed step (the engine's FixedUpdate phase, after the components'
// FixedUpdate) every pair of live colliders of which at least one is a trigger is tested for
// overlap, in collider creation order; a pair that starts overlapping is reported once to both
// objects (ITriggerEnter2DHandler in collider2d.h), a pair that stops is reported as an exit.
// The step is hooked the first time a collider is enabled (again after a world reset).
#pragma once

#include <limits>

#include "engine/math/vector2.h"

namespace eng {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  // Along the unit direction.
  float distance = 0.0f;
  // Centre of the moving circle at the contact.
  Vector2 centroid;

  explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // No hit for a zero direction or a negative radius. Ties go to the collider created first.
  static RaycastHit2D CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                 float distance = Infinity, const Collider2D* skip = nullptr);
  // A circle cast of radius 0.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                              float distance = Infinity, const Collider2D* skip = nullptr);

  // Hooks the trigger step into the fixed step, once per world.
  static void EnsureStepping();
  // One trigger step (what the fixed step runs).
  static void SimulateTriggers();
};

}  // namespace eng
