// The steps the offer popups share: the sale percentage (bonus share plus the player's personal
// cashback), the purchase-limit line, whether the buy button may buy, its price label, the
// cashback ribbon over the buy button, the purchase through the out-game driver and the
// listening to the lobby events' refresh.
//
//   const rt::Decimal sale = OfferPopupSteps::GetSaleValue(offer.product_id, offer.deposit,
//   offer.bonus_cash); OfferPopupSteps::SetAvailableDescText(AvailableText.Get(),
//   offer.purchase_limit_count, offer.purchase_count);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/event.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct dashboard_product;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::Data {
class Info_Special_Product;
class Info_Special_Bundle_Offer;
}  // namespace Corvel::Data

namespace Corvel::UI {
class Info_UI_Deposit_Button_Extra;
}

namespace Corvel::UI::Popup {

class Popup_UI_Base_Event;

struct OfferPopupSteps {
  static constexpr const char* DefaultBuyButtonLocalizeKey = "offer_maindeal_button_01";

  // The client data's records by id (none when not held): a special offer, a bundle, one of the
  // bundles' child offers.
  static std::shared_ptr<Data::Info_Special_Product> FindOffer(int32_t productId);
  static std::shared_ptr<Data::Info_Special_Bundle_Offer> FindBundle(int32_t bundleId);
  static std::shared_ptr<Data::Info_Special_Product> FindBundleChild(int32_t productId);
  // A popup opened for a record the client data does not hold closes; one that found it shows
  // the record's end time from then on.
  template <class Popup, class Record>
  static std::shared_ptr<Record> TakeOrClose(Popup& popup, std::shared_ptr<Record> record);
  static constexpr const char* FreeProductLocalizeKey = "offer_global_free_product";
  static constexpr const char* AvailableLocalizeKey = "offer_global_available";

  // bonusCash / deposit x 100 (0 without a deposit) plus the personal cashback rate of the
  // product and deposit.
  static rt::Decimal GetSaleValue(int32_t productId, const rt::Decimal& deposit,
                                  const rt::Decimal& bonusCash);
  // "{0}%" with the value rounded down to a whole number.
  static std::string SaleValueText(const rt::Decimal& saleValue);
  // Shown exactly when there is a limit: the purchases left and the limit; nothing without a
  // label.
  static void SetAvailableDescText(eng::Label* text, int32_t purchaseLimitCount,
                                   int32_t purchaseCount);
  // No limit (0 or less) or purchases left.
  static bool CanPurchase(int32_t purchaseLimitCount, int32_t purchaseCount);
  // A free product's label, else the key's text (the default key when it is empty) filled with
  // the price and the currency symbol.
  static std::string BuyButtonText(const Shared::dashboard_product& product,
                                   const std::string& localizeKey);
  // A free product's label, else the key's text filled with the price and the currency symbol.
  static std::string PriceLabel(const Shared::dashboard_product& product,
                                const std::string& localizeKey);
  // Whether the player's personal cashback gives this product a ribbon.
  static bool WantsCashbackRibbon(const Shared::dashboard_product& product);
  // The ribbon on the button while wanted (attached and set up once, refreshed afterwards),
  // detached and destroyed once not; true while wanted.
  static bool SetCashbackRibbon(eng::ObjPtr<Info_UI_Deposit_Button_Extra>& ribbon,
                                eng::SceneObject* button, eng::LayoutRect* buttonRect,
                                const Shared::dashboard_product& product, bool expandRibbonHeight);
  // Anchored vertical position, horizontal position kept; nothing without a rectangle.
  static void MoveButtonY(eng::LayoutRect* button, float y);

  // The purchase through the out-game driver (not awaited). A successful answer sets the
  // popup's PurchasedProduct to the product and then runs onBought (which may close the popup);
  // other answers change nothing. The popup is held by handle: one gone by then is left alone.
  using Bought = std::function<void(Popup_UI_Base_Event& popup,
                                    const std::shared_ptr<Shared::Reward_Product>& answer)>;
  static void Purchase(Popup_UI_Base_Event* popup,
                       const std::shared_ptr<Data::Info_Special_Product>& product, int32_t bundleId,
                       bool reserveCollectCurrency, Bought onBought);
  // Sets PurchasedProduct and closes the popup.
  static void CloseAsBought(Popup_UI_Base_Event& popup,
                            const std::shared_ptr<Shared::Reward_Product>& answer);
};

template <class Popup, class Record>
std::shared_ptr<Record> OfferPopupSteps::TakeOrClose(Popup& popup, std::shared_ptr<Record> record) {
  if (!record) {
    popup.Remove();
    return nullptr;
  }
  popup.SetEndTime(record->event_end_time);
  return record;
}

// Runs an action after each refresh of the lobby events, registered once however often Listen
// is called; the registration goes with Stop or with this object. A copy (a copied component)
// starts without action or registration.
class OfferEventRefreshListener {
 public:
  OfferEventRefreshListener() = default;
  OfferEventRefreshListener(const OfferEventRefreshListener&) {}
  OfferEventRefreshListener& operator=(const OfferEventRefreshListener& other) {
    if (this != &other) {
      Stop();
      Forget();
    }
    return *this;
  }
  ~OfferEventRefreshListener() { Stop(); }

  // The action is kept from the first call on.
  void Listen(std::function<void()> action);
  void Stop();
  bool IsListening() const { return _listening; }
  // A copied component has no registration of its own.
  void Forget() {
    _handler = nullptr;
    _listening = false;
  }

 private:
  rt::Event<>::Handler _handler;
  bool _listening = false;
};

}  // namespace Corvel::UI::Popup
