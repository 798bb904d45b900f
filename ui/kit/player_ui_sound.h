// A button's click sound: plays SoundCode (set to "UI_BUTTON_POSITIVE" when empty) and, on an
// object with a button, registers itself on the button's click when it starts.
//
// Component_Sound_Game_Object plays Code while its object is enabled: a looping sound stops
// when the object is disabled, a one-shot one plays on to its end.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/runtime/life_token.h"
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

class Player_Sound;

class Component_Sound_Game_Object : public eng::Behaviour {
 public:
  std::string Code;
  // The sound it started last, or empty.
  const std::shared_ptr<Player_Sound>& SoundPlayer() const { return _soundPlayer; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Player_Sound> _soundPlayer;
  rt::LifeToken _life;
};

// Fills the foundation's ports this subsystem provides.
void RegisterFoundationPorts();

}  // namespace Corvel::UIKit
