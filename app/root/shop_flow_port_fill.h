// Fills the port through which the out-game flows reach the shop and the tutorial, which sit
// above them: the payment setting and page, the card-entry and saved-card popups, the shop
// tab's banner and whether a tutorial runs; and the shop adverts' waiting-advert popup.
#pragma once

namespace Corvel::App {

void RegisterShopFlowPort();

}  // namespace Corvel::App
