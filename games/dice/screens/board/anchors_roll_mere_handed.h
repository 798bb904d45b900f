// The two anchor pairs a board view takes for right- and left-handed play: the anchors it was
// authored with count as right-handed, their mirror about the screen's middle as left-handed.
// The pairs are read from the view's rectangle on the first Apply.
#pragma once

#include "engine/math/vector2.h"
#include "framework/core/kvx_handedness.h"

namespace eng {
class LayoutRect;
}

namespace Rollmere {

class Anchors_Roll_Mere_Handed {
 public:
  // Reads the rectangle's anchors as the right-handed pair and mirrors them: left min =
  // (1 - right max x, right min y), left max = (1 - right min x, right max y).
  void SaveInitialAnchors(const eng::LayoutRect& rect);
  // Saves the anchors on the first call, then puts the pair of the handedness (Right: the
  // right-handed pair, any other value the left-handed one) on the rectangle. Nothing
  // without a rectangle.
  void Apply(eng::LayoutRect* rect, KVX::KVXHandedness handedness);

  bool initializedHandedAnchors = false;
  eng::Vector2 rightHandedAnchorMin;
  eng::Vector2 rightHandedAnchorMax;
  eng::Vector2 leftHandedAnchorMin;
  eng::Vector2 leftHandedAnchorMax;
};

}  // namespace Rollmere
