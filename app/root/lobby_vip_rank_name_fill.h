// The lobby shows VIP rank names styled by the shop's VIP settings asset: the start-up
// installs the lobby's rank name port with the settings' rich text of the rank.
#pragma once

namespace Corvel::App {

void InstallLobbyVipRankNamePort();

}  // namespace Corvel::App
