// Fills the lobby's cash-mission port with the cash missions: the day's login, the all-finished
// event and the completed withdrawal popup ("Popup_UI_Withdraw" of the out-game templates).
#pragma once

namespace Corvel {

void RegisterLobbyCashMissionsPort();

}  // namespace Corvel
