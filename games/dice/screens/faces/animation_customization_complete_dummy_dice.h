// The flight of a dummy die from a screen to the board's action button, where the roll button
// pulses: the face customisation screen's completion and the face wheel's auto-replace. The
// copy lives among the board's temporary objects, so it outlives the screen that made it and
// goes with the board's gameplay animations.
#pragma once

#include <memory>

#include "engine/math/vector3.h"

namespace eng {
class SceneObject;
}
namespace KVX {
class KVXTweenerBase;
}

namespace Rollmere {

class Animation_Customization_Complete_Dummy_Dice {
 public:
  Animation_Customization_Complete_Dummy_Dice() = delete;

  // Builds (does not start) the flight of a copy of source after delay: scaled from
  // startScaleMultiplier to endScaleMultiplier, turned from startRotationEuler to
  // endRotationEuler (degrees), over the settings' customizationCompleteMoveDuration. The
  // sparkle sound is asked for at once (after its hook delay) and stopped when the die lands
  // before it began; at the landing the copy goes, the end sound plays and the roll button
  // pulses. None without a source.
  static std::shared_ptr<KVX::KVXTweenerBase> GetCustomizationCompleteDummyTween(
      eng::SceneObject* source, float delay, float startScaleMultiplier, float endScaleMultiplier,
      const eng::Vector3& startRotationEuler, const eng::Vector3& endRotationEuler);
};

}  // namespace Rollmere
