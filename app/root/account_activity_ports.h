// Fills the activities' account ports with the sign-up, e-mail verification and profile change
// popups of the account screens, at the GUIDs the out-game template paths give when asked.
#pragma once

namespace Corvel::App {

void RegisterAccountActivityPorts();

// Hands the account screens the GUIDs the out-game template paths give now; every opener of an
// account screen calls it first, since the paths asset may load after the ports are filled.
void TakeAccountScreenPaths();

}  // namespace Corvel::App
