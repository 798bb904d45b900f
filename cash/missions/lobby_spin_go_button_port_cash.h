// Fills the lobby's spin-and-go button port with the cash-mission manager's event: the manager
// exists (never created by the asking) and its spin-and-go button event has a follower.
#pragma once

namespace Corvel::Cash {

void RegisterLobbySpinGoButtonPort();

}  // namespace Corvel::Cash
