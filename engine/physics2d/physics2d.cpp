/*
 * Sweeps a circle against the live colliders and runs the trigger step. CircleCast normalises the
 * direction, hands each collider to CastCircle or CastBox and keeps the nearest contact; Raycast
 * is the same sweep with radius 0. SimulateTriggers collects the overlapping pairs, compares them
 * with the list Touching kept from the step before, and reports the differences through Tell.
 * EnsureStepping has to be called in each new world, as it both hooks that step and empties the
 * kept list.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"

namespace eng {

namespace physics2d_detail {

// A touch found by one sweep. t is the distance along the unit direction, point lies on the
// collider's surface and normal points away from the collider.
struct Contact {
  float t = 0.0f;
  Vector2 point;
  Vector2 normal;
};

// First time a point moving from origin along the unit dir comes within radius of centre;
// none when it starts there or never does.
std::optional<float> EnterCircle(const Vector2& origin, const Vector2& dir, const Vector2& centre,
                                 float radius) {
  // Solves |f + t * dir| = radius, which for a unit dir is t * t + 2 * b * t + c = 0. From (0, 0)
  // along (1, 0) towards a circle at (5, 0) of radius 1: b = -5, c = 24, disc = 1, so t = 5 - 1 =
  // 4. A dir that is not unit length would break the formula.
  const Vector2 f = origin - centre;
  const float b = Vector2::Dot(f, dir);
  const float c = f.SqrMagnitude() - radius * radius;
  if (c <= 0.0f) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  // With c above 0 both roots have the same sign, so a negative first root means the circle lies
  // wholly behind the origin.
  if (t < 0.0f) return std::nullopt;
  return t;
}

// Shrinks the moving circle to a point and grows the target by its radius, which turns the sweep
// into a point against one larger circle.
std::optional<Contact> CastCircle(const Vector2& origin, float radius, const Vector2& dir,
                                  const CircleCollider2D& circle) {
  const Vector2 centre = circle.WorldCenter();
  const float own = circle.WorldRadius();
  const float reach = radius + own;
  const Vector2 apart = origin - centre;
  if (apart.SqrMagnitude() <= reach * reach) {
    // Coinciding centres give no direction for a normal, so the contact counts as head-on.
    const Vector2 normal = apart.SqrMagnitude() > 1e-12f ? apart.Normalized() : -dir;
    // Already touching but moving away or sliding along the surface: no hit, which lets a cast
    // restart from the surface it just bounced off.
    if (Vector2::Dot(dir, normal) >= 0.0f) return std::nullopt;
    return Contact{0.0f, centre + normal * own, normal};
  }
  const std::optional<float> t = EnterCircle(origin, dir, centre, reach);
  if (!t) return std::nullopt;
  const Vector2 normal = ((origin + dir * *t) - centre).Normalized();
  // Uses the collider's own radius, not reach, so that the point lies on its surface and not at
  // the moving centre.
  return Contact{*t, centre + normal * own, normal};
}

// Treats the sweep as a point against the box grown by the radius, a rectangle with rounded
// corners: four shifted faces plus four corner circles, of which the earliest contact wins.
std::optional<Contact> CastBox(const Vector2& origin, float radius, const Vector2& dir,
                               const BoxCollider2D& box) {
  const Vector2 c = box.WorldCenter();
  const Vector2 h = box.WorldHalfExtents();
  const Vector2 closest{std::clamp(origin.x, c.x - h.x, c.x + h.x),
                        std::clamp(origin.y, c.y - h.y, c.y + h.y)};
  const Vector2 apart = origin - closest;
  if (apart.SqrMagnitude() <= radius * radius) {
    // The origin lies in the box or on its edge, so there is no outward normal to use. This is a
    // hit at distance 0 whichever way the circle moves, unlike the touching case below.
    if (apart.SqrMagnitude() <= 1e-12f) return Contact{0.0f, origin, -dir};
    const Vector2 normal = apart.Normalized();
    if (Vector2::Dot(dir, normal) >= 0.0f) return std::nullopt;
    return Contact{0.0f, closest, normal};
  }
  std::optional<Contact> best;
  auto consider = [&](float t, const Vector2& point, const Vector2& normal) {
    if (!best || t < best->t) best = Contact{t, point, normal};
  };
  // The four faces pushed out by the radius.
  const Vector2 normals[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const Vector2& n : normals) {
    const float denom = Vector2::Dot(dir, n);
    // A face can only be entered against its normal; this also rules out a division by zero for a
    // parallel move.
    if (denom >= 0.0f) continue;
    // For a box at x = 5 with half width 0.5 and radius 0.1, the left face moves out to 4.4. A
    // cast from 0 along +x gets t = -4.4 / -1 = 4.4, and the contact point is 4.4 + 0.1 = 4.5.
    const float faceOffset = (n.x != 0.0f ? h.x : h.y) + radius;
    const Vector2 onFace = c + n * faceOffset;
    const float t = Vector2::Dot(onFace - origin, n) / denom;
    if (t < 0.0f) continue;
    const Vector2 centroid = origin + dir * t;
    // The span is the box's own, without the radius; past its ends the surface is round and
    // belongs to the corners.
    const bool inSpan =
        n.x != 0.0f ? std::fabs(centroid.y - c.y) <= h.y : std::fabs(centroid.x - c.x) <= h.x;
    if (inSpan) consider(t, centroid - n * radius, n);
  }
  // The four rounded corners.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const Vector2 corner{c.x + sx * h.x, c.y + sy * h.y};
      // A ray has no rounded corners, and the inclusive span test above already covers the exact
      // corner points.
      if (radius <= 0.0f) continue;
      if (const std::optional<float> t = EnterCircle(origin, dir, corner, radius)) {
        consider(*t, corner, ((origin + dir * *t) - corner).Normalized());
      }
    }
  }
  return best;
}

}  // namespace physics2d_detail

RaycastHit2D Physics2D::CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                   float distance, const Collider2D* skip) {
  RaycastHit2D hit;
  // The length check also keeps a vector too short to give a direction out of Normalized.
  if (radius < 0.0f || direction.Magnitude() <= 1e-5f) return hit;
  const Vector2 dir = direction.Normalized();
  float bestT = distance;
  for (Component* component : FindAllComponents(&Component::IsA<Collider2D>, false)) {
    auto* collider = static_cast<Collider2D*>(component);
    if (collider == skip || !collider->IsActiveAndEnabled()) continue;
    std::optional<physics2d_detail::Contact> contact;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(collider)) {
      contact = physics2d_detail::CastCircle(origin, radius, dir, *circle);
    } else if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) {
      contact = physics2d_detail::CastBox(origin, radius, dir, *box);
    }
    // A contact exactly at the distance limit still counts while nothing has been hit. After that
    // an equal t loses, so the collider that comes first in the enumeration keeps a tie.
    if (!contact || contact->t > bestT || (hit.collider && contact->t == bestT)) continue;
    bestT = contact->t;
    hit.collider = collider;
    hit.point = contact->point;
    hit.normal = contact->normal;
    hit.distance = contact->t;
    hit.centroid = origin + dir * contact->t;
  }
  return hit;
}

namespace {

// Two overlapping colliders, held through ObjPtr because the list outlives the step and a handler
// may destroy either one; users test both before use.
struct TriggerPair {
  ObjPtr<Collider2D> a, b;
};

// The pairs that overlapped in the latest step, the only state carried from one step to the next.
std::vector<TriggerPair>& Touching() {
  static std::vector<TriggerPair> pairs;
  return pairs;
}

// Tells the components of the collider's object that implement the handler.
void Tell(ObjPtr<Collider2D> self, ObjPtr<Collider2D> other, bool enter) {
  // The first call for a pair may have destroyed a collider, and the second call then ends here.
  if (!self || !other) return;
  SceneObject* object = self->GetSceneObject();
  // Handles are copied before any handler runs, as a handler may change the object's components or
  // destroy the object. For the same reason the loop tests all three handles again before each
  // call.
  std::vector<ObjPtr<Component>> components;
  for (Component* component : object->GetComponents<Component>())
    components.emplace_back(component);
  for (const ObjPtr<Component>& component : components) {
    if (!component || !self || !other) continue;
    auto* handler = dynamic_cast<ITriggerEnter2DHandler*>(component.Get());
    if (!handler) continue;
    if (enter) {
      handler->OnTriggerEnter2D(other.Get());
    } else {
      handler->OnTriggerExit2D(other.Get());
    }
  }
}

}  // namespace

void Physics2D::EnsureStepping() {
  static int64_t hooked = -1;
  if (hooked == Engine::ResetGeneration()) return;
  hooked = Engine::ResetGeneration();
  // Pairs from the former world must not be compared with those of the new one.
  Touching().clear();
  Engine::AddPhaseCallback(FramePhase::FixedUpdate, [] { SimulateTriggers(); });
}

// Works in two halves: first the overlaps and the differences are settled completely, then the
// handlers are called, exits before enters. The raw pointers in live are used only in the first
// half, before a handler can destroy anything.
void Physics2D::SimulateTriggers() {
  std::vector<Collider2D*> live;
  for (Component* component : FindAllComponents(&Component::IsA<Collider2D>, false)) {
    auto* collider = static_cast<Collider2D*>(component);
    if (collider->IsActiveAndEnabled()) live.push_back(collider);
  }
  std::vector<TriggerPair> now;
  for (std::size_t i = 0; i < live.size(); ++i) {
    // Starting at i + 1 gives each pair once, with the earlier collider as a. The comparison of
    // pairs does not try them swapped, so it relies on the enumeration keeping its order between
    // steps.
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      if (!live[i]->IsTrigger() && !live[j]->IsTrigger()) continue;
      // Colliders on the same object never report each other.
      if (live[i]->GetSceneObject() == live[j]->GetSceneObject()) continue;
      if (live[i]->Overlaps(*live[j])) now.push_back({live[i], live[j]});
    }
  }
  auto same = [](const TriggerPair& x, const TriggerPair& y) {
    return x.a.Get() == y.a.Get() && x.b.Get() == y.b.Get();
  };
  std::vector<TriggerPair> entered, exited;
  // The new list is stored before any handler runs, so whatever the handlers move or destroy is
  // noticed by the next step.
  const std::vector<TriggerPair> before = std::exchange(Touching(), now);
  for (const TriggerPair& pair : now) {
    if (std::none_of(before.begin(), before.end(),
                     [&](const TriggerPair& old) { return same(old, pair); })) {
      entered.push_back(pair);
    }
  }
  for (const TriggerPair& pair : before) {
    // A destroyed collider brings no exit call, not even for its surviving partner. One that was
    // only disabled is still valid and missing from now, so its pair does exit.
    if (!pair.a || !pair.b) continue;
    if (std::none_of(now.begin(), now.end(),
                     [&](const TriggerPair& cur) { return same(cur, pair); })) {
      exited.push_back(pair);
    }
  }
  for (const TriggerPair& pair : exited) {
    Tell(pair.a, pair.b, false);
    Tell(pair.b, pair.a, false);
  }
  for (const TriggerPair& pair : entered) {
    Tell(pair.a, pair.b, true);
    Tell(pair.b, pair.a, true);
  }
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                const Collider2D* skip) {
  return CircleCast(origin, 0.0f, direction, distance, skip);
}

}  // namespace eng
