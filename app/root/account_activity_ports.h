// Fills the activities' account ports with the sign-up, e-mail verification and profile change
// popups of the account screens, at the GUIDs the out-game template paths give when asked.
#pragma once

namespace Corvel::App {

void RegisterAccountActivityPorts();

}  // namespace Corvel::App
