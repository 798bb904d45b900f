/*
 * Shows die faces as text on the wheel's labels, matched by index.
 */
#include "games/dice/bots/view_roll_mere_wheel.h"

namespace Rollmere {

void Wheel_Roll_Mere::SetWheelTexts(const std::vector<Face_Yacht_Die>& faces) {
  // The shorter list ends the loop, so surplus labels keep their previous text.
  for (std::size_t i = 0; i < faces.size() && i < wheelTexts.size(); ++i) {
    if (eng::Label* label = wheelTexts[i].Get()) label->SetText(faces[i].ToString());
  }
}

}  // namespace Rollmere
