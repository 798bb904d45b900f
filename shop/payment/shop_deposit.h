// What the three deposit popups (payment method, card entry, saved card) share: the
// purchase-detail log written to the game server at each step, the handling of a deposit's
// answer, the attribution event of a successful deposit and the shop tab they refresh.
//
// Money rules kept here: a deposit call is sent once (the per-call table marks it kOnce); a
// lost answer closes the requesting popup and does nothing more; nothing is applied, collected,
// reported or refreshed before an answer with error code 0; a refused answer leaves the
// client data as it was, shows its box and hands the caller the failed answer. No card
// number, expiry, security code, token or nonce is ever passed to anything here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/error_code.h"

namespace Corvel::Shared {
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::UI::LobbyTab::Shop {
class ILobbyTab_Shop;
}  // namespace Corvel::UI::LobbyTab::Shop

namespace Corvel::UIKit {
class UICorvelPopup;
}  // namespace Corvel::UIKit

namespace Corvel::Shop {

using ILobbyTab_Shop = UI::LobbyTab::Shop::ILobbyTab_Shop;
// The caller's completion callback: the deposit's answer, successful or not.
using PurchaseComplete = std::function<void(rt::Ref<Shared::Reward_Product>)>;

// The shop tab a deposit popup refreshes after a success. A tab that is an engine component
// reads as none once it is destroyed; any other listener must outlive the popups.
class ShopListenerRef {
 public:
  ShopListenerRef() = default;
  explicit ShopListenerRef(ILobbyTab_Shop* listener);
  ILobbyTab_Shop* Get() const;

 private:
  ILobbyTab_Shop* listener_ = nullptr;
  eng::ObjPtr<eng::Component> component_;
  bool isComponent_ = false;
};

namespace Deposit {

// The name of an error code as the log and the boxes give it: its member name, or its number.
std::string ErrorName(Shared::ErrorCode code);
// The card number as sent: every "-" taken out.
std::string WithoutDashes(std::string_view number);

// Writes one purchase-detail record and yields the key the server answered ("" for none), or
// nothing when the record's answer was lost (the network layer has told the player).
eng::task::Task<std::optional<std::string>> WriteLog(
    int32_t productId, Shared::PURCHASEDETAIL_TYPE type, Shared::PURCHASE_TYPE purchaseType,
    Shared::PURCHASEDETAIL_RESULT result = Shared::PURCHASEDETAIL_RESULT::SUCCESS,
    std::string logKey = {}, std::string errorText = {});
// The same, not awaited.
void SendLog(int32_t productId, Shared::PURCHASEDETAIL_TYPE type,
             Shared::PURCHASE_TYPE purchaseType);

// The steps before any money moves: the cash-use check, then the location allowance for the
// purchase type; false (each has shown its own popup) stops the deposit.
eng::task::Task<bool> MayPay(Shared::PURCHASE_TYPE purchaseType, int32_t productId);

// "af_purchase" with the revenue, the app's currency code, the product id and an empty order id.
void SendPurchaseEvent(int32_t productId, const rt::Decimal& revenue);
// The bonus-cash explanation box.
void ShowBonusCashInfo();
// An error box with the message of the key on the system layer, not awaited.
void ShowErrorKey(const std::string& messageKey);

// Closes the topmost popup of each kind asked for on the base layer.
struct CloseOnBase {
  bool payment = false;
  bool cardEntry = false;
  bool savedCard = false;
};
void Close(CloseOnBase which);

// What the requesting popup hands the answer handling, copied so that the popup may go
// meanwhile.
struct AnswerSteps {
  int32_t productId = 0;
  Shared::PURCHASE_TYPE purchaseType = Shared::PURCHASE_TYPE::CARD;
  // The key answered to PURCHASE_START; PURCHASE_END carries it.
  std::string logKey;
  bool reserveCollectCurrency = false;
  ShopListenerRef listener;
  PurchaseComplete onComplete;
  // The other deposit popups a success closes.
  CloseOnBase closeOnSuccess;
  // The attribution event, sent right after the answer is applied.
  std::function<void()> sendPurchaseEvent;
};

// The deposit answer's rules; the requesting popup closes at the end (at once without an
// answer).
eng::task::Task<void> HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup> requester,
                                   rt::Ref<Shared::Reward_Product> answer, AnswerSteps steps);

}  // namespace Deposit

}  // namespace Corvel::Shop
