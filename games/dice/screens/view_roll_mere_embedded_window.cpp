/*
 * Passes each frame's scaled delta time to the window, or does nothing without one.
 */
#include "games/dice/screens/view_roll_mere_embedded_window.h"

#include "engine/core/time.h"

namespace Rollmere {

void View_Roll_Mere_Embedded_Window::Update() {
  if (UIBase* view = window.Get()) view->OnUpdate(static_cast<float>(eng::Time::DeltaTime()));
}

}  // namespace Rollmere
