// The tutorial steps that act on the lobby: its tabs, extra screens and objects, the quest list
// and the collection of a finished quest step through the server.
#pragma once

namespace Corvel::Data {
class Manager_Tutorial;
}

namespace Corvel::Data::Tutorial {

void RegisterLobbyCommands(Manager_Tutorial& manager);

}  // namespace Corvel::Data::Tutorial
