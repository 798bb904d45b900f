// Registers, by class name, the handler classes of the lobby's popups and refreshes, of the
// finished game and the lobby entry, and of the rate-us prompt. Run at start-up, before the
// lobby raises its first event (and again after a reset of the handler classes).
#pragma once

namespace Corvel::Outgame::Event {

void RegisterEventHandlers();

}  // namespace Corvel::Outgame::Event
