// Fills the activities' account ports with the sign-up, e-mail verification and profile change
// popups of the account screens, and the decoration selection and ceremony editor of the
// profile editors, at the GUIDs the out-game template paths give when asked.
#pragma once

namespace Corvel::App {

void RegisterAccountActivityPorts();

}  // namespace Corvel::App
