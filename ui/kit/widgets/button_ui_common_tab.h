// A tab toggle: while enabled it follows its value by fading every graphic under its check
// graphic in (on) or out (off) over 0.1 s of unscaled time when its transition is Fade (at
// once otherwise), and shows its check graphic exactly while on.
#pragma once

#include "engine/ui/toggle.h"

namespace UI::Popup {

class Button_UI_Common_Tab : public eng::Cloneable<Button_UI_Common_Tab, eng::Toggle> {
 public:
  void DoTransition(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace UI::Popup
