// Fills the port through which the lobby's matching screen starts its countdown ring, a widget
// of the game screens above the lobby (a ring of another class is left still).
#pragma once

namespace Corvel::App {

void RegisterMatchingScreenPort();

}  // namespace Corvel::App
