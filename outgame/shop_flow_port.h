// What the out-game flows ask of the shop and the tutorial, which sit above them: the payment
// setting, the card-entry and saved-card popups, the shop tab's banner and whether a tutorial
// runs; and, in a port of its own, the waiting-advert popup. The composition root fills the port at
// start-up. Without a filled port each call logs an error and answers false or none: no popup
// opens, the payment page is unknown, purchases use the card popups, and no tutorial counts as
// running (as without the tutorial manager).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"

namespace Corvel::Shared {
class IProductInfo;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::Lobby::LobbyTab {
class ILobbyTab;
}

namespace Corvel::Outgame {

// The saved card a prepared purchase answered with, for the saved-card popup.
struct SavedCardPurchase {
  int32_t productId = 0;
  int32_t bundleId = 0;
  std::string maskedNumber;
  std::string cardType;
  std::string token;
  rt::Decimal newCash;
  bool reserveCollectCurrency = false;
};

class IShopFlowPort {
 public:
  using PurchaseComplete = std::function<void(rt::Ref<Shared::Reward_Product>)>;

  virtual ~IShopFlowPort() = default;
  // Whether purchases go through the payment page in the web view.
  virtual bool IsWebViewPayment() = 0;
  // The payment page's address.
  virtual std::string PaymentUrl() = 0;
  // Opens the card-entry popup of the product and waits until it closes; false when it could
  // not open.
  virtual eng::task::Task<bool> OpenCardPayment(std::shared_ptr<const Shared::IProductInfo> product,
                                                int32_t bundleId, bool reserveCollectCurrency,
                                                PurchaseComplete onComplete) = 0;
  // Opens the saved-card popup and waits until it closes; false when it could not open.
  virtual eng::task::Task<bool> OpenSavedCardPayment(SavedCardPurchase purchase,
                                                     PurchaseComplete onComplete) = 0;
  // Reloads the offer banner of the lobby's shop tab (the tab the lobby's tab container holds
  // for the shop).
  virtual void RefreshShopTabBanner(Lobby::LobbyTab::ILobbyTab& shopTab, bool useCachedInfo) = 0;
  // Whether a tutorial is running now.
  virtual bool IsTutorialProgressing() = 0;
};

class ShopFlowPort {
 public:
  ShopFlowPort() = delete;
  static void Set(std::shared_ptr<IShopFlowPort> port);
  // Null until filled.
  static IShopFlowPort* Get();

  // The port's answers, or the failing defaults above without one.
  static bool IsWebViewPayment();
  static std::string PaymentUrl();
  static eng::task::Task<bool> OpenCardPayment(std::shared_ptr<const Shared::IProductInfo> product,
                                               int32_t bundleId, bool reserveCollectCurrency,
                                               IShopFlowPort::PurchaseComplete onComplete);
  static eng::task::Task<bool> OpenSavedCardPayment(SavedCardPurchase purchase,
                                                    IShopFlowPort::PurchaseComplete onComplete);
  static void RefreshShopTabBanner(Lobby::LobbyTab::ILobbyTab& shopTab, bool useCachedInfo);
  static bool IsTutorialProgressing();
};

// The shop's waiting-advert popup, filled by the shop's adverts at start-up (apart from the
// other shop flows, so that the screens that offer adverts can wire it in their own tests).
class IWaitingAdPort {
 public:
  virtual ~IWaitingAdPort() = default;
  // Opens the waiting-advert popup of the placement and waits for its answer: whether an
  // advert was watched, none when the popup could not open.
  virtual eng::task::Task<std::optional<bool>> ShowWaitingAdPopup(int32_t placement) = 0;
};

class WaitingAdPort {
 public:
  WaitingAdPort() = delete;
  static void Set(std::shared_ptr<IWaitingAdPort> port);
  // Null until filled.
  static IWaitingAdPort* Get();
  // The port's answer; without one an error is logged and the answer is none.
  static eng::task::Task<std::optional<bool>> ShowWaitingAdPopup(int32_t placement);
};

}  // namespace Corvel::Outgame
