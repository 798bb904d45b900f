/*
 * Traces where a shot would go. Each circle cast adds an entry to the path; a side wall turns the
 * direction and starts the next cast, and any other result ends the loop. The last contact is then
 * pulled back by a bubble radius and converted to zone coordinates, from which the model picks the
 * landing cell. Nothing is kept between calls.
 */
#include "games/session/bubble/screen/bubble_simulator.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/layout_rect.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"

namespace Game::Bubble::Client {

namespace Data = Corvel::GameLogic::Bubble::Data;

namespace {

eng::Vector2 Unit(eng::Vector2 v) {
  // Near-zero vectors give zero instead of a division by zero; a cast that missed leaves such a
  // direction.
  return v.Magnitude() > 0.00001f ? v / v.Magnitude() : eng::Vector2::Zero();
}

}  // namespace

eng::Vector2 BubbleSimulator::ConvertLocalSpace(const BubbleMap& boardView, eng::Vector3 world) {
  eng::LayoutRect* zone = boardView.BubbleZone();
  if (!zone) return {};
  const eng::Vector3 local = zone->GetTransform()->InverseTransformPoint(world);
  const eng::Rect rect = zone->GetRect();
  // Measures from the zone's top-left corner, with y negative below it: in a rect from -517 to 517
  // and -800 to 800, local (0, 0) becomes (517, -800).
  eng::Vector2 point{local.x - rect.XMin(), local.y - rect.YMax()};
  if (point.y > 0.0f) point.y = 0.0f;
  return point;
}

// Expects the zone's own local coordinates, not the corner-based ones that ConvertLocalSpace
// returns, as no rect offset is added back.
eng::Vector2 BubbleSimulator::ConvertWorldSpace(const BubbleMap& boardView, eng::Vector2 local) {
  eng::LayoutRect* zone = boardView.BubbleZone();
  if (!zone) return local;
  const eng::Vector3 world =
      zone->GetTransform()->TransformPoint(eng::Vector3(local.x, local.y, 0.0f));
  return {world.x, world.y};
}

bool BubbleSimulator::RayCast(eng::Vector2 origin, float radius, eng::Vector2 direction,
                              BubbleCollisionData& data, Bubble** hitBubble,
                              const void** hitCollider, const void* skip) {
  data = BubbleCollisionData{};
  if (hitBubble) *hitBubble = nullptr;
  if (hitCollider) *hitCollider = nullptr;
  const eng::RaycastHit2D hit =
      eng::Physics2D::CircleCast(origin, radius, direction, eng::Physics2D::Infinity,
                                 static_cast<const eng::Collider2D*>(skip));
  if (!hit) return false;
  const eng::Vector2 n = hit.normal;
  data.collisionDir = direction;
  data.collisionWorldPoint = hit.point;
  data.collisionNormal = n;
  // Mirrors the direction about the normal: (0.6, 0.8) against a normal of (-1, 0) has dot -0.6
  // and leaves as (-0.6, 0.8).
  data.collisionRefect = direction - n * (2.0f * eng::Vector2::Dot(direction, n));
  if (hitCollider) *hitCollider = hit.collider;
  if (hitBubble) *hitBubble = hit.collider->GetComponentInParent<Bubble>(true);
  return hit.collider->CompareTag(WallTag);
}

Data::BubbleCollisionPath BubbleSimulator::OnSimulation(eng::Vector2 origin, float radius,
                                                        eng::Vector2 direction,
                                                        const BubbleMap& boardView,
                                                        const Data::BubbleMap* model,
                                                        float bubbleRadius) {
  BubbleCollisionPath path;
  auto start = std::make_shared<BubbleCollisionData>();
  start->collisionWorldPoint = origin;
  path.paths.push_back(start);
  const void* left = nullptr;
  // A wall pair the cast keeps bouncing between (a closed box) still ends.
  for (int bounces = 0; bounces < 64; ++bounces) {
    auto entry = std::make_shared<BubbleCollisionData>();
    const void* collider = nullptr;
    const bool wall = RayCast(origin, radius, direction, *entry, nullptr, &collider, left);
    entry->collisionLocalPoint = ConvertLocalSpace(boardView, entry->collisionWorldPoint);
    path.paths.push_back(entry);
    if (!wall) break;
    // The circle's centre at contact lies one radius off the wall along its normal.
    origin = entry->collisionWorldPoint + entry->collisionNormal * radius;
    direction = Unit(entry->collisionRefect);
    // The circle still touches this wall, so the next cast leaves it out rather than hit it again
    // at once.
    left = collider;
  }
  const BubbleCollisionData& last = *path.paths.back();
  const float radiusWorld =
      boardView.GetTransform()->TransformVector(eng::Vector3(bubbleRadius, 0.0f, 0.0f)).x;
  // Backs off along the shot so that the point looked up lies before the obstacle, not on its
  // edge.
  const eng::Vector2 landing = last.collisionWorldPoint - Unit(last.collisionDir) * radiusWorld;
  if (!model) return path;
  path.result =
      model->GetXY(ConvertLocalSpace(boardView, eng::Vector3(landing.x, landing.y, 0.0f)));
  path.even = model->RowParity(path.result.Y);
  path.resultPosition = boardView.GetLocalPosition(path.even, path.result);
  return path;
}

}  // namespace Game::Bubble::Client
