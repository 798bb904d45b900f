// The aim path of a shot: a small circle cast from the launcher against the scene's 2D
// colliders. Side walls ("Wall") reflect it; a bubble, the top wall or anything else stops
// it, and the stop point snaps to a board cell of the model.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "games/rules/bubble/bubble_map.h"

namespace Game::Bubble {
class Bubble;
class BubbleMap;
}  // namespace Game::Bubble

namespace Game::Bubble::Client {

class BubbleSimulator {
 public:
  using BubbleCollisionData = Corvel::GameLogic::Bubble::Data::BubbleCollisionData;
  using BubbleCollisionPath = Corvel::GameLogic::Bubble::Data::BubbleCollisionPath;

  static constexpr const char* WallTag = "Wall";
  static constexpr const char* TopWallTag = "TopWall";

  // From origin (world) along direction: the start entry, one entry per wall bounce and the
  // stop entry (zero fields when nothing is hit); the landing cell on the model, its parity
  // and its place in the zone (left at cell 0 without a model). bubbleRadius is in zone units.
  static BubbleCollisionPath OnSimulation(eng::Vector2 origin, float radius, eng::Vector2 direction,
                                          const BubbleMap& boardView,
                                          const Corvel::GameLogic::Bubble::Data::BubbleMap* model,
                                          float bubbleRadius);
  // True when the cast hit a wall; the entry is filled on any hit. skip leaves out the
  // collider just left.
  static bool RayCast(eng::Vector2 origin, float radius, eng::Vector2 direction,
                      BubbleCollisionData& data, Bubble** hitBubble = nullptr,
                      const void** hitCollider = nullptr, const void* skip = nullptr);
  // World point to zone coordinates (y above 0 becomes 0), and back from the zone's local space.
  static eng::Vector2 ConvertLocalSpace(const BubbleMap& boardView, eng::Vector3 world);
  static eng::Vector2 ConvertWorldSpace(const BubbleMap& boardView, eng::Vector2 local);
};

}  // namespace Game::Bubble::Client
