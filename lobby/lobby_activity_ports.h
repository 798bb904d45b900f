// Fills the activities' ports the lobby owns: the bottom bar's tab moves and current tab, the
// league tab's switch between league kinds, the quest tab's mission category, and the touch
// blocker the activities hold while they wait.
#pragma once

namespace Corvel::Lobby {

void RegisterLobbyActivityPorts();

}  // namespace Corvel::Lobby
