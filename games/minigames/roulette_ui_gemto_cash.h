// The event roulette, turning gems into cash for one lobby event: opened on the base layer
// for the event's index; its spin and prizes come with its screen.
#pragma once

#include <cstdint>

#include "ui/kit/ui_corvel.h"

namespace Corvel::MiniGame {

class Roulette_UI_Gemto_Cash : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* kEventIndexParam = "EventIndex";

  // Opens the roulette of the event from the mini-games' EventRoulette asset key; none when
  // the key or the window stack is missing.
  static Roulette_UI_Gemto_Cash* Open(int32_t eventIndex);

  int32_t EventIndex() const { return _eventIndex; }
  void OnEnter() override;

 private:
  int32_t _eventIndex = 0;
};

}  // namespace Corvel::MiniGame
