#include "events/popups/offer_popup_port_events.h"

#include <utility>

#include "foundation/ui/ui_manager.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::UI::Popup {

namespace {

eng::task::Task<std::optional<Outgame::MoneyShortage::OfferPopupOutcome>> AwaitTopEventPopup() {
  Popup_UI_Base_Event* top =
      UIManager::IsValidInstance()
          ? UIManager::Instance()->GetUIBase<Popup_UI_Base_Event>(eUILayer::BASE)
          : nullptr;
  if (!top) co_return std::nullopt;
  // The popup may be destroyed while it is awaited: it is looked at again only through this.
  eng::ObjPtr<Popup_UI_Base_Event> popup(top);
  const bool bought = co_await top->WaitForPurchasedResult();
  Outgame::MoneyShortage::OfferPopupOutcome outcome;
  outcome.purchased = bought;
  if (bought && popup) outcome.product = popup->PurchasedProduct;
  co_return outcome;
}

}  // namespace

eng::task::Task<std::optional<Outgame::MoneyShortage::OfferPopupOutcome>>
EventPopupOfferPort::OpenAndAwaitPurchase(std::shared_ptr<Data::ILobbyEventBannerInfo> banner) {
  // Opened before the coroutine starts, so nothing here waits on this port.
  if (banner && _openBanner) _openBanner(banner);
  return AwaitTopEventPopup();
}

}  // namespace Corvel::UI::Popup
