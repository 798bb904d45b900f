// Components the foundation looks for on an object and that the subsystems above it provide:
// the click sound and the haptic pattern of a button, and the sprite table of an image.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Util {

// A button's click sound (the UI kit's Player_UI_Sound).
class IPlayer_UI_Sound : public eng::Behaviour {
 public:
  virtual void PlaySound() = 0;
};

// A button's haptic pattern (the application's Component_UI_Haptic).
class IComponent_UI_Haptic : public eng::Behaviour {
 public:
  virtual void PlayHaptic() = 0;
};

// The sprite table of an image (the UI kit's Meta_Corvel_Image), next to the image.
class IMeta_Corvel_Image : public eng::Behaviour {
 public:
  // May be unset.
  std::shared_ptr<ISpritePathTable> scriptableObject;
};

}  // namespace Corvel::Util
