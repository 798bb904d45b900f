// The charge popup's offer port over the event popups: the banner's popup is opened by the
// opener the composition root gives (the lobby's banner click), and the topmost event popup of
// the base layer is then awaited until it closes, answering whether a product was bought there.
//
//   static EventPopupOfferPort port([](auto banner) { lobbyPopups.OpenBannerPopup(banner); });
//   Outgame::MoneyShortage::OfferPopupPort::Install(&port);
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "events/popups/offer_popup_port.h"

namespace Corvel::UI::Popup {

class EventPopupOfferPort final : public Outgame::MoneyShortage::IOfferPopupPort {
 public:
  using BannerOpener = std::function<void(const std::shared_ptr<Data::ILobbyEventBannerInfo>&)>;

  explicit EventPopupOfferPort(BannerOpener openBanner) : _openBanner(std::move(openBanner)) {}

  eng::task::Task<std::optional<Outgame::MoneyShortage::OfferPopupOutcome>> OpenAndAwaitPurchase(
      std::shared_ptr<Data::ILobbyEventBannerInfo> banner) override;

 private:
  BannerOpener _openBanner;
};

}  // namespace Corvel::UI::Popup
