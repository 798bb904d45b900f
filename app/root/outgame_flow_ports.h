// Fills the ports through which the UI kit's popups and bars and the sign-in process reach the
// out-game flow driver, which sits above both (and the driver's own port for the quests, the
// account screens and the event queue): reward checks and collects, the VIP lounge, the
// customer-service help, the wallet refresh, the lobby's event popups and the side menu's
// flows above the lobby (e-mail verification, rate-us, game guide, fan page).
#pragma once

namespace Corvel::App {

void RegisterOutgameFlowPorts();

}  // namespace Corvel::App
