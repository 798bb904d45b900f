// Greys out its object when it starts: every image of it and its children takes
// (0.5, 0.5, 0.5, 1) and every control among them stops taking input.
#pragma once

#include "engine/core/component.h"

namespace Corvel::Game::Rozed::UI {

class Disabler_UI : public eng::Behaviour {
 public:
  static void Disable(eng::SceneObject& object);

 protected:
  void Start() override;
};

}  // namespace Corvel::Game::Rozed::UI
