// Answers the haptic manager's table port from the loaded haptic data table.
#pragma once

namespace Corvel::Data {

// Fills Game::HapticPorts with the haptic table of Manager_Table_Data; each lookup reads the
// table the manager holds at that moment, so a reload is seen at once. Once at start-up.
void RegisterHapticPorts();

}  // namespace Corvel::Data
