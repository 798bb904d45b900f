// The general-purpose tutorial steps: waits for time or a touch, dimming and touch blocking,
// focus holes, the cursor, text boxes and toasts, and the game's time scale.
#pragma once

namespace Corvel::Data {
class Manager_Tutorial;
}

namespace Corvel::Data::Tutorial {

void RegisterGeneralCommands(Manager_Tutorial& manager);

}  // namespace Corvel::Data::Tutorial
