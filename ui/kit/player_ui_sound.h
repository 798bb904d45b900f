// A button's click sound: plays SoundCode (set to "UI_BUTTON_POSITIVE" when empty) and, on an
// object with a button, registers itself on the button's click when it starts. On an element
// without a button (a tappable image or panel) a pointer click plays it.
//
// Component_Sound_Game_Object plays Code while its object is enabled: a looping sound stops
// when the object is disabled, a one-shot one plays on to its end.
//
// Player_Event_Sound plays SoundCode each time its object is enabled, and whenever a clip
// played on its object raises the animation event "PlaySound".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/runtime/life_token.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/util/component_ports.h"

namespace Corvel::UIKit {

class Player_UI_Sound : public Corvel::Util::IPlayer_UI_Sound, public eng::IPointerClickHandler {
 public:
  static constexpr const char* kDefaultSoundCode = "UI_BUTTON_POSITIVE";
  std::string SoundCode;

  void PlaySound() override;
  // A button plays through its click event, so its pointer clicks are passed over here.
  void OnPointerClick(eng::PointerEventData& data) override;

 protected:
  void Start() override;
};

class Player_Sound;

class Player_Event_Sound : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  enum class Event : int32_t { OnEnable = 0 };
  static constexpr const char* kPlaySoundEvent = "PlaySound";

  Event SoundEvent = Event::OnEnable;
  std::string SoundCode;

  // Plays SoundCode at the delay scale 1; nothing for an empty code.
  void PlaySound();
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

 protected:
  void OnEnable() override;
};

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
