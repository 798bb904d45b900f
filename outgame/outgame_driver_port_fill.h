// Fills the port through which the quests, the account screens and the event queue's handlers
// and popups reach the out-game flow driver.
#pragma once

namespace Corvel::Outgame {

// Installs the driver behind UIKit::OutgameDriverPort; each call goes to the driver singleton
// as it stands when the call is made.
void InstallOutgameDriverPort();

}  // namespace Corvel::Outgame
