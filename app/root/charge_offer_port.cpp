/*
 * Wraps the lobby manager's banner opening in a callback port and installs that port for the
 * money-shortage popup.
 */
#include "app/root/charge_offer_port.h"

#include <memory>

#include "events/popups/offer_popup_port_events.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::App {

void InstallChargeOfferPort() {
  // Static, so the address passed to Install outlives this call; calling again passes the same
  // object.
  static UI::Popup::EventPopupOfferPort offers(
      [](const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner) {
        Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().OpenBannerPopup(banner);
      });
  Outgame::MoneyShortage::OfferPopupPort::Install(&offers);
}

}  // namespace Corvel::App
