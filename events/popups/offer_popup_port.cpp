/*
 * Keeps one process-wide pointer to the offer port without owning it, so Get returns null until
 * Install supplies one.
 */
#include "events/popups/offer_popup_port.h"

namespace Corvel::Outgame::MoneyShortage {

namespace {
IOfferPopupPort* installedOfferPort = nullptr;
}

void OfferPopupPort::Install(IOfferPopupPort* port) {
  installedOfferPort = port;
}
IOfferPopupPort* OfferPopupPort::Get() {
  return installedOfferPort;
}

}  // namespace Corvel::Outgame::MoneyShortage
