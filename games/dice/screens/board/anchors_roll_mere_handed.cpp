/*
 * Gives a rectangle the right- or left-handed anchors, working from pairs that are captured once.
 */
#include "games/dice/screens/board/anchors_roll_mere_handed.h"

#include "engine/ui/layout_rect.h"

namespace Rollmere {

void Anchors_Roll_Mere_Handed::SaveInitialAnchors(const eng::LayoutRect& rect) {
  rightHandedAnchorMin = rect.AnchorMin();
  rightHandedAnchorMax = rect.AnchorMax();
  // Min and max swap roles, so min stays the smaller: x 0.6 to 0.9 becomes 0.1 to 0.4.
  leftHandedAnchorMin = eng::Vector2(1.0f - rightHandedAnchorMax.x, rightHandedAnchorMin.y);
  leftHandedAnchorMax = eng::Vector2(1.0f - rightHandedAnchorMin.x, rightHandedAnchorMax.y);
  initializedHandedAnchors = true;
}

void Anchors_Roll_Mere_Handed::Apply(eng::LayoutRect* rect, KVX::KVXHandedness handedness) {
  if (rect == nullptr) return;
  // A second capture after a left-handed Apply would take the mirrored anchors for the
  // right-handed ones.
  if (!initializedHandedAnchors) SaveInitialAnchors(*rect);
  const bool right = handedness == KVX::KVXHandedness::Right;
  rect->SetAnchorMin(right ? rightHandedAnchorMin : leftHandedAnchorMin);
  rect->SetAnchorMax(right ? rightHandedAnchorMax : leftHandedAnchorMax);
}

}  // namespace Rollmere
