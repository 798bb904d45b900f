// Fills the port through which the out-game flows open the room leaderboard, collect from it
// and reload the lobby's results list.
#pragma once

namespace Corvel::UI::Popup {

// Installs the room leaderboard and the results list behind Outgame::TournamentFlowPort.
void InstallTournamentFlowPort();

}  // namespace Corvel::UI::Popup
