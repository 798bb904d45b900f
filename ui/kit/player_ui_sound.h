// A button's click sound: plays SoundCode ("UI_BUTTON_POSITIVE" when empty) and, on an
// object with a button, registers itself on the button's click when it starts.
#pragma once

#include <string>

#include "foundation/util/component_ports.h"

namespace Corvel::UIKit {

class Player_UI_Sound : public Corvel::Util::IPlayer_UI_Sound {
 public:
  static constexpr const char* kDefaultSoundCode = "UI_BUTTON_POSITIVE";
  std::string SoundCode;

  void PlaySound() override;

 protected:
  void Start() override;
};

// Fills the foundation's ports this subsystem provides.
void RegisterFoundationPorts();

}  // namespace Corvel::UIKit
