// The charge popup's way to the event popups of a banner: the lobby's event popup manager
// opens what a click on a lobby banner opens, and the event popup it shows reports whether a
// product was bought there. The charge popup (in the out-game flows) sits above the event
// popups and the lobby's manager above both, so the port lives here and the composition root
// installs the one that reaches them; tests install a fake. Without a port nothing opens and
// the asking row stays as it is.
//
//   MoneyShortage::OfferPopupPort::Install(&port);          // at start-up
//   auto outcome = co_await port->OpenAndAwaitPurchase(banner);
//   if (outcome && outcome->purchased) ...                  // bought in the banner's popup
#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/task.h"

namespace Corvel::Data {
class ILobbyEventBannerInfo;
}

namespace Corvel::Shared {
class IProductInfo;
}

namespace Corvel::Outgame::MoneyShortage {

// How the event popup of a banner closed.
struct OfferPopupOutcome {
  bool purchased = false;
  // The product bought there (none when nothing was bought).
  std::shared_ptr<Shared::IProductInfo> product;
};

class IOfferPopupPort {
 public:
  virtual ~IOfferPopupPort() = default;
  // Opens the banner's own popup, takes the topmost event popup of the base layer and waits
  // until it closes. None when no event popup is open after the opening.
  virtual eng::task::Task<std::optional<OfferPopupOutcome>> OpenAndAwaitPurchase(
      std::shared_ptr<Data::ILobbyEventBannerInfo> banner) = 0;
};

class OfferPopupPort {
 public:
  // The port in use; null uninstalls it. The caller keeps it alive while installed.
  static void Install(IOfferPopupPort* port);
  static IOfferPopupPort* Get();
};

}  // namespace Corvel::Outgame::MoneyShortage
