/*
 * Holds the logic the offer popups have in common, as static steps that keep no state of their
 * own: the popup passes in its labels, button and ribbon handle. Records come from the client
 * data, prices and limits become texts, and a purchase goes to the out-game driver, whose answer
 * returns through a callback. The refresh listener is the exception with state: it keeps one
 * handler and whether that handler is registered.
 */
#include "shop/offers/popups/offer_popup_steps.h"

#include <utility>

#include "appcore/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/process_outgame.h"
#include "shop/tab/shop_product_extension.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::UI::Popup {

namespace offer_popup_steps_detail {

// The trailing return type takes over whatever pointer GetData returns, so the null branch
// converts to it. A container that is not there thus looks the same to callers as an unknown id.
template <class Container>
auto Held(const std::shared_ptr<Container>& container, int32_t key)
    -> decltype(container->GetData(key)) {
  return container ? container->GetData(key) : nullptr;
}

}  // namespace offer_popup_steps_detail

std::shared_ptr<Data::Info_Special_Product> OfferPopupSteps::FindOffer(int32_t productId) {
  return offer_popup_steps_detail::Held(
      Data::Manager_Client_Info::Instance().Container_Special_Product_Info(), productId);
}

std::shared_ptr<Data::Info_Special_Bundle_Offer> OfferPopupSteps::FindBundle(int32_t bundleId) {
  return offer_popup_steps_detail::Held(
      Data::Manager_Client_Info::Instance().Container_Special_Bundle_Offer_Info(), bundleId);
}

std::shared_ptr<Data::Info_Special_Product> OfferPopupSteps::FindBundleChild(int32_t productId) {
  return offer_popup_steps_detail::Held(
      Data::Manager_Client_Info::Instance().Container_Special_Bundle_Product_Info(), productId);
}

// The bonus share is not rounded here: a sum of 0.5 still shows the badge (with "0%").
rt::Decimal OfferPopupSteps::GetSaleValue(int32_t productId, const rt::Decimal& deposit,
                                          const rt::Decimal& bonusCash) {
  // Starts at zero, and without a positive deposit the division is skipped. For example, a deposit
  // of 20 with a bonus of 5 gives 25, and a cashback rate of 3 makes it 28.
  rt::Decimal sum;
  if (deposit > rt::Decimal()) sum = bonusCash / deposit * rt::Decimal(100);
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (cashbacks) sum = sum + cashbacks->GetCashbackRate(productId, deposit);
  return sum;
}

// Rounding happens here and only for the text: 28.9 becomes "28%".
std::string OfferPopupSteps::SaleValueText(const rt::Decimal& saleValue) {
  return rt::Format("{0}%", rt::Decimal::Floor(saleValue));
}

void OfferPopupSteps::SetAvailableDescText(eng::Label* text, int32_t purchaseLimitCount,
                                           int32_t purchaseCount) {
  if (!text) return;
  const bool limited = purchaseLimitCount != 0;
  // The label is switched before the early return, so one shown for an earlier offer disappears
  // when the next has no limit. With a limit of 3 and 1 purchase the text gets 2 and 3.
  text->GetSceneObject()->SetActive(limited);
  if (!limited) return;
  text->SetText(Manager_Localize::Instance().GetStringFormat(
      AvailableLocalizeKey, purchaseLimitCount - purchaseCount, purchaseLimitCount));
}

// With a limit of 3, a count of 2 may still buy and a count of 3 may not.
bool OfferPopupSteps::CanPurchase(int32_t purchaseLimitCount, int32_t purchaseCount) {
  return purchaseLimitCount <= 0 || purchaseCount < purchaseLimitCount;
}

std::string OfferPopupSteps::BuyButtonText(const Shared::dashboard_product& product,
                                           const std::string& localizeKey) {
  return PriceLabel(product,
                    localizeKey.empty() ? std::string(DefaultBuyButtonLocalizeKey) : localizeKey);
}

std::string OfferPopupSteps::PriceLabel(const Shared::dashboard_product& product,
                                        const std::string& localizeKey) {
  const Manager_Localize& texts = Manager_Localize::Instance();
  // Free comes first, so the passed key and the deposit play no part for a free product.
  if (product.IsFree()) return texts.GetString(FreeProductLocalizeKey);
  return texts.GetStringFormat(localizeKey, Util::Extension::ToCashText(product.deposit, true));
}

bool OfferPopupSteps::WantsCashbackRibbon(const Shared::dashboard_product& product) {
  using LobbyTab::Shop::eProductExtraInfoType;
  return LobbyTab::Shop::Extension::GetProductExtraInfoType(&product) ==
         eProductExtraInfoType::Cashback;
}

bool OfferPopupSteps::SetCashbackRibbon(eng::ObjPtr<Info_UI_Deposit_Button_Extra>& ribbon,
                                        eng::SceneObject* button, eng::LayoutRect* buttonRect,
                                        const Shared::dashboard_product& product,
                                        bool expandRibbonHeight) {
  using Extra = Info_UI_Deposit_Button_Extra;
  if (WantsCashbackRibbon(product)) {
    // A live handle means the ribbon is already on the button and needs new data only. An empty
    // one leads to attaching, and the handle is stored so that the next call refreshes instead of
    // adding a second ribbon.
    if (Extra* shown = ribbon.Get()) {
      shown->RefreshProduct(product);
    } else if (button) {
      if (Extra* attached = Extra::AttachDepositButtonExtraInfo(button)) {
        ribbon = attached;
        if (buttonRect) {
          attached->Init(buttonRect, product, Extra::ParentType::SpecialProductPopup,
                         expandRibbonHeight);
        } else {
          attached->Init(button, product, Extra::ParentType::SpecialProductPopup,
                         expandRibbonHeight);
        }
      }
    }
    // True tells that the ribbon is wanted, not that one is there: it is also returned when there
    // is no button or attaching gave nothing.
    return true;
  }
  if (Extra* shown = ribbon.Get()) {
    // Detaching first takes the ribbon off the button at once, whenever the destruction itself
    // takes effect.
    shown->GetSceneObject()->SetParent(nullptr, false);
    eng::Destroy(shown->GetSceneObject());
  }
  ribbon = nullptr;
  return false;
}

void OfferPopupSteps::MoveButtonY(eng::LayoutRect* button, float y) {
  if (button) button->SetAnchoredPosition(eng::Vector2(button->AnchoredPosition().x, y));
}

void OfferPopupSteps::Purchase(Popup_UI_Base_Event* popup,
                               const std::shared_ptr<Data::Info_Special_Product>& product,
                               int32_t bundleId, bool reserveCollectCurrency, Bought onBought) {
  if (!popup || !product) return;
  const eng::ObjPtr<Popup_UI_Base_Event> self(popup);
  Outgame::Process_Outgame::Instance().OpenSpecialProductPaymentPopup(
      product, bundleId, reserveCollectCurrency,
      [self, product, onBought = std::move(onBought)](rt::Ref<Shared::Reward_Product> answer) {
        Popup_UI_Base_Event* shown = self.Get();
        if (!shown || !answer || answer->errorCode != Shared::ErrorCode::SUCCESS) return;
        // Set before onBought runs, because that callback may close the popup and code reacting to
        // the close can then already read the product.
        shown->PurchasedProduct = product;
        if (onBought) onBought(*shown, answer);
      });
}

// Has the shape of Bought, so it can be handed to Purchase as it is. It just closes: Purchase has
// stored PurchasedProduct by then.
void OfferPopupSteps::CloseAsBought(Popup_UI_Base_Event& popup,
                                    const std::shared_ptr<Shared::Reward_Product>&) {
  popup.Remove();
}

void OfferEventRefreshListener::Listen(std::function<void()> action) {
  if (_handler.IsNull()) _handler = rt::Event<>::Handler(std::move(action));
  auto& refreshed = Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo();
  // Removing before adding keeps a single registration: after three calls of Listen the action
  // still runs once for each refresh.
  refreshed -= _handler;
  refreshed += _handler;
  _listening = true;
}

void OfferEventRefreshListener::Stop() {
  if (!_listening) return;
  _listening = false;
  // The destructor also comes through here, possibly after the lobby event manager is gone, so its
  // validity is checked before Instance is used. The handler is kept, and a later Listen registers
  // the same action again.
  if (_handler.IsNull() || !Outgame::LobbyEvent::Manager_Lobby_Event::IsValidInstance()) return;
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo() -= _handler;
}

}  // namespace Corvel::UI::Popup
