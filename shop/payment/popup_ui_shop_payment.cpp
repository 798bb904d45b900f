/*
 * Runs the payment method popup: it shows a product's price, bonus and resulting balance, and
 * takes the choice of method. Filling in a product starts the payment-process status, which
 * leaving the popup ends. The method buttons stay disabled until the terms toggle is on. The card
 * route opens the card entry popup with this popup's values. A wallet route writes its records,
 * asks the gateway for a nonce, then copies what it needs, removes the popup and sends the
 * purchase from the copy. Each route is a detached coroutine that tests the popup again after a
 * wait before touching it.
 */
#include "shop/payment/popup_ui_shop_payment.h"

#include <utility>

#include "appcore/location/manager_location.h"
#include "appcore/scenes/object_setting_scriptable.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/json.h"
#include "engine/sdk/payment_gateway_sdk.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "net/wire/secret_text.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::Shop {

namespace popup_ui_shop_payment {

using Gateway = eng::sdk::PaymentGatewaySdk;
using Shared::ErrorCode;
using Shared::PURCHASE_TYPE;
using Shared::PURCHASEDETAIL_TYPE;

// The product's values at the time the shop tab handed it over.
class ProductSnapshot final : public Shared::IProductInfo {
 public:
  explicit ProductSnapshot(const Shared::IProductInfo& product)
      : id_(product.ProductID()),
        free_(product.IsFree()),
        deposit_(product.Deposit()),
        bonus_(product.BonusCash()),
        type_(product.ProductType()) {}
  int32_t ProductID() const override { return id_; }
  bool IsFree() const override { return free_; }
  rt::Decimal Deposit() const override { return deposit_; }
  rt::Decimal BonusCash() const override { return bonus_; }
  Shared::PRODUCT_TYPE ProductType() const override { return type_; }

 private:
  int32_t id_;
  bool free_;
  rt::Decimal deposit_;
  rt::Decimal bonus_;
  Shared::PRODUCT_TYPE type_;
};

// Returns false, with method left untouched, for a type that does not go through the gateway, such
// as CARD. The caller must not use method then.
bool WalletMethodOf(PURCHASE_TYPE type, Gateway::Method& method) {
  switch (type) {
    case PURCHASE_TYPE::PAYPAL:
      method = Gateway::Method::PayPal;
      return true;
    case PURCHASE_TYPE::VENMO:
      method = Gateway::Method::Venmo;
      return true;
    case PURCHASE_TYPE::GOOGLE:
      method = Gateway::Method::GooglePay;
      return true;
    case PURCHASE_TYPE::APPLE:
      method = Gateway::Method::ApplePay;
      return true;
    default:
      return false;
  }
}

// USD applies only when there is no settings object; a text from the settings is passed on as it
// stands, even an empty one.
std::string CurrencyCode() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? settings->currencyCody : std::string("USD");
}

void SetInteractable(const eng::ObjPtr<eng::Button>& button, bool enable) {
  if (eng::Button* held = button.Get()) held->SetInteractable(enable);
}

// What a wallet purchase needs once its popup has closed.
struct WalletPurchase {
  // Copied out of the popup before it is removed, so the send never reads a popup that has gone.
  // The listener is looked up through its reference at the time of use and may be null by then.
  int32_t productId = 0;
  int32_t bundleId = 0;
  bool reserveCollectCurrency = false;
  ShopListenerRef listener;
  PurchaseComplete onComplete;
};

// Finishes when the player has answered the box, or at once if no box could be made.
eng::task::Task<void> AwaitErrorBox(ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

// The wallet's nonce sent, and the answer handled as the card popups' are, apart from the
// purchase-detail end and the attribution event, which wallet purchases do not write.
eng::task::Task<void> SendWalletPurchase(WalletPurchase purchase, PURCHASE_TYPE type,
                                         Corvel::Wire::SecretText nonce, std::string deviceData) {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  using Outgame::Process_Outgame;
  // Without the service, and likewise without an answer below, the purchase ends here and
  // onComplete is not called.
  if (!Wrapper::IsValidInstance()) co_return;
  auto answer = co_await Wrapper::Instance()->PaymentPurchase(
      type, std::move(nonce), rt::NStr(std::move(deviceData)), rt::NStr(std::string()),
      purchase.productId, purchase.bundleId);
  if (!answer) co_return;
  if (answer->errorCode == ErrorCode::SUCCESS) {
    {
      // The inner braces bound the indicator's life: it covers the applying and the offer refresh,
      // and is gone before the popups close and the shop tab refreshes.
      UIKit::Block_Indicator applying("PaymentPurchase");
      Data::Manager_Client_Info::Instance().Apply(answer);
      eng::Log::Info("Apply Reward Complete");
      // When this is false, neither the reward collection nor the cash-back refresh is started
      // here, though the answer has still been applied to the client data.
      if (purchase.reserveCollectCurrency) {
        Process_Outgame::ReserveCollectCurrencyProcess(
            answer->rewards.Items(), answer->changedCurrency, answer->changedLevel,
            answer->changeItem, {});
      }
      eng::Log::Info("Collect Currency Process Complete");
      co_await Process_Outgame::RefreshSpecialOffer();
      if (purchase.reserveCollectCurrency) Process_Outgame::RefreshCollect_Cash_Back();
    }
    Deposit::Close({.cardEntry = true, .savedCard = true});
    if (ILobbyTab_Shop* listener = purchase.listener.Get()) listener->RefreshProduct();
  } else {
    // Awaited first, so the offer refresh, the closing of popups and onComplete all come after the
    // player has dismissed the error.
    co_await AwaitErrorBox(answer->errorCode);
    // These two errors mean the offer on screen is out of date, so it is refreshed and the card
    // popups are closed. Other errors leave those popups as they are.
    if (answer->errorCode == ErrorCode::NOT_FOUND_PRODUCT_ID ||
        answer->errorCode == ErrorCode::EXCEEDED_PURCHASE_LIMIT) {
      co_await Process_Outgame::RefreshSpecialOffer();
      Deposit::Close({.cardEntry = true, .savedCard = true});
    }
  }
  // Called for a refused purchase as well as a successful one, so the callback has to look at
  // errorCode itself.
  if (purchase.onComplete) purchase.onComplete(answer);
}

}  // namespace popup_ui_shop_payment

namespace psp = popup_ui_shop_payment;

// Puts the popup into its starting state: buttons off, terms not accepted, link callback attached,
// locked methods hidden.
void Popup_UI_Shop_Payment::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  for (const auto* button :
       {&buttonCard, &buttonPaypal, &buttonApplePay, &buttonVenmo, &buttonGooglePay}) {
    if (eng::Button* held = button->Get()) Util::Extension::SetButtonEnable(held, false, true);
  }
  if (eng::Toggle* toggle = toggleTermsAndConditions.Get()) {
    const auto handler = rt::Bind(this, &Popup_UI_Shop_Payment::OnClickTermsAndConditionsToggle);
    // Removed before it is added, so entering again does not leave the handler attached twice. The
    // handler is in place before the toggle is switched off, so a change raised by that also
    // reaches the buttons.
    toggle->OnValueChanged().RemoveListener(handler);
    toggle->OnValueChanged().AddListener(handler);
    toggle->SetIsOn(false);
  }
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Shop_Payment::OnClicked_TextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Shop_Payment::OnClicked_TextLink));
  UpdateOnOffButtons();
}

// Undoes what OnEnter and Fill set up: the link callback, a blocker still showing and the payment
// status. The close record is sent on every exit, with product id 0 if no product was set.
void Popup_UI_Shop_Payment::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Shop_Payment::OnClicked_TextLink));
  RemoveTouchBlocker();
  Deposit::SendLog(ProductId(), Shared::PURCHASEDETAIL_TYPE::PURCHASE_POPUP_CLOSE,
                   Shared::PURCHASE_TYPE::_NONE);
  // The popup may exit when the client data no longer exists, so the instance is tested before its
  // status is touched.
  if (Data::Manager_Client_Info::IsValidInstance())
    Data::Manager_Client_Info::Instance().Status_Payment_Process().EndPayment();
  UIKit::UICorvelPopup::OnExit();
}

bool Popup_UI_Shop_Payment::OnBackButton() {
  Remove();
  return UIKit::UICorvelPopup::OnBackButton();
}

// The plain shop product: bundle id 0, rewards collected here, no callback, and the payment status
// kept under the product's own id.
void Popup_UI_Shop_Payment::SetData(std::shared_ptr<const Shared::IProductInfo> product) {
  Fill(std::move(product), 0, true, {}, false);
}

void Popup_UI_Shop_Payment::SetData(std::shared_ptr<const Shared::IProductInfo> product,
                                    int32_t bundleId, bool reserveCollectCurrency,
                                    PurchaseComplete onComplete) {
  Fill(std::move(product), bundleId, reserveCollectCurrency, std::move(onComplete), true);
}

// All SetData overloads end here. specialOffer is true only for the overload that takes a bundle
// id, and it decides which id the payment status gets.
void Popup_UI_Shop_Payment::Fill(std::shared_ptr<const Shared::IProductInfo> product,
                                 int32_t bundleId, bool reserveCollectCurrency,
                                 PurchaseComplete onComplete, bool specialOffer) {
  _product = std::move(product);
  _bundleId = bundleId;
  _reserveCollectCurrency = reserveCollectCurrency;
  _onPurchaseComplete = std::move(onComplete);
  // With a null product the fields are stored but no text is set, no record is sent and no payment
  // starts; ProductId then gives 0.
  if (!_product) return;
  SetText(_product->Deposit(), _product->BonusCash());
  Deposit::SendLog(_product->ProductID(), Shared::PURCHASEDETAIL_TYPE::PURCHASE_POPUP,
                   Shared::PURCHASE_TYPE::_NONE);
  // A bundle's offer is paid under its bundle.
  const bool bundle = specialOffer && _product->ProductType() == Shared::PRODUCT_TYPE::BUNDLE;
  // For product 12 of type BUNDLE with bundleId 70, a special offer starts payment 70, while the
  // plain overload starts payment 12. A special offer of another product type also starts 12.
  Data::Manager_Client_Info::Instance().Status_Payment_Process().StartPayment(
      bundle ? _bundleId : _product->ProductID());
}

// The ready answer is not used; the product is shown just as the single-argument overload shows
// it.
void Popup_UI_Shop_Payment::SetData(std::shared_ptr<const Shared::IProductInfo> product,
                                    const Shared::Ready_Purchase& /*purchaseReady*/) {
  SetData(std::move(product));
}

// The caller's reference may not outlive the popup, so its values are copied into a snapshot that
// the popup owns.
void Popup_UI_Shop_Payment::SetData(const Shared::IProductInfo& product) {
  SetData(std::make_shared<psp::ProductSnapshot>(product));
}

// The new balance is an estimate from the cash held now: 20 held, a 10 deposit and a 5 bonus show
// 35. It is not recalculated if the cash changes while the popup is open.
void Popup_UI_Shop_Payment::SetText(const rt::Decimal& product_cash,
                                    const rt::Decimal& product_bonusCash) {
  using Util::Extension::ToCashText;
  const rt::Decimal cash = Data::Manager_Client_Info::Instance().Info_User_Currency().Cash();
  textBonusCash.SetText(ToCashText(product_bonusCash, true));
  textCash.SetText(ToCashText(product_cash, true));
  textNewBalance.SetText(ToCashText(cash + product_cash + product_bonusCash, true));
}

// A method whose dashboard key is locked is hidden. Apple Pay is hidden whatever its lock says,
// and the Google Pay button's visibility is not changed here.
void Popup_UI_Shop_Payment::UpdateOnOffButtons() {
  auto& info = Data::Manager_Client_Info::Instance();
  Util::Extension::SetActive(buttonCard, !info.IsDashBoardLock("BRAINTREE_DIRECT"));
  Util::Extension::SetActive(buttonPaypal, !info.IsDashBoardLock("PAYPAL"));
  Util::Extension::SetActive(buttonVenmo, !info.IsDashBoardLock("VENMO"));
  Util::Extension::SetActive(buttonApplePay, false);
}

// The five buttons follow the toggle together, hidden ones included, so switching the terms off
// again disables every method.
void Popup_UI_Shop_Payment::OnClickTermsAndConditionsToggle(bool enable) {
  for (const auto* button :
       {&buttonCard, &buttonPaypal, &buttonApplePay, &buttonVenmo, &buttonGooglePay}) {
    psp::SetInteractable(*button, enable);
  }
}

void Popup_UI_Shop_Payment::OnClicked_TextLink(UI::Component::eTextLinkType type) {
  using UI::Component::eTextLinkType;
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  switch (type) {
    case eTextLinkType::OpenSupport:
      Outgame::Process_Outgame::Instance().OpenHelpCS(helpCategoryKey, helpQuestionKey);
      break;
    case eTextLinkType::OpenTermsAndConditions:
      Outgame::Process_Outgame::OpenTermsTOUPopup();
      break;
    case eTextLinkType::OpenPrivacyPolicy:
      Outgame::Process_Outgame::OpenTermsPPPopup();
      break;
    default:
      break;
  }
}

void Popup_UI_Shop_Payment::OnClickBonusCashInfo() {
  Deposit::ShowBonusCashInfo();
}

// The coroutine gets an ObjPtr instead of this, because the popup can be closed while it waits.
// OnPayment and PaymentPurchase do the same.
void Popup_UI_Shop_Payment::OnClickCard() {
  eng::task::Forget(CardMethod(eng::ObjPtr<Popup_UI_Shop_Payment>(this)));
}

void Popup_UI_Shop_Payment::OnPayment(Shared::PURCHASE_TYPE purchaseType) {
  eng::task::Forget(WalletMethod(eng::ObjPtr<Popup_UI_Shop_Payment>(this), purchaseType));
}

void Popup_UI_Shop_Payment::PaymentPurchase(Shared::PURCHASE_TYPE type, std::string json) {
  eng::task::Forget(
      WalletCompletion(eng::ObjPtr<Popup_UI_Shop_Payment>(this), type, std::move(json)));
}

// The popup is not removed on this route; the card popup opens above it. If MayPay refuses,
// nothing opens.
eng::task::Task<void> Popup_UI_Shop_Payment::CardMethod(eng::ObjPtr<Popup_UI_Shop_Payment> self) {
  if (!self) co_return;
  const int32_t productId = self->ProductId();
  const bool allowed = co_await Deposit::MayPay(Shared::PURCHASE_TYPE::CARD, productId);
  if (!allowed || !self) co_return;
  Popup_UI_Shop_Card_Info::Open(productId, self->_bundleId, self->_reserveCollectCurrency,
                                self->_onPurchaseComplete, self->_listner.Get());
}

// The order is click record, permission, start record, gateway checkout. A start record therefore
// exists only for a payment that was allowed.
eng::task::Task<void> Popup_UI_Shop_Payment::WalletMethod(eng::ObjPtr<Popup_UI_Shop_Payment> self,
                                                          Shared::PURCHASE_TYPE type) {
  if (!self) co_return;
  // Read once before the first wait, so both records and the permission check name the same
  // product.
  const int32_t productId = self->ProductId();
  // A record whose answer was lost stops the hand-over: nothing is paid.
  const auto clicked =
      co_await Deposit::WriteLog(productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_CLICK, type);
  if (!clicked || !self) co_return;
  const bool allowed = co_await Deposit::MayPay(type, productId);
  if (!allowed || !self) co_return;
  const auto started =
      co_await Deposit::WriteLog(productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_START, type);
  if (!started || !self) co_return;
  // _td holds a single blocker, so an earlier one is removed before its handle is overwritten.
  self->RemoveTouchBlocker();
  // Kept in a local as well as in _td: the member lets OnExit and WalletCompletion remove it, and
  // the local is still usable once the popup has gone.
  const auto blocker =
      UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Default(), "OnPayment");
  self->_td = blocker;
  psp::Gateway::Method method{};
  psp::Gateway::CheckoutResult result;
  if (psp::WalletMethodOf(type, method)) {
    const rt::Decimal price = self->_product ? self->_product->Deposit() : rt::Decimal();
    // A named request: a braced temporary in a co_await expression is destroyed twice by GCC 12.
    psp::Gateway::CheckoutRequest request{price.ToString(), psp::CurrencyCode()};
    result = co_await psp::Gateway::Checkout(method, std::move(request));
  }
  if (!self) {
    // The popup went during the hand-over: nothing is paid, and its blocker goes with it.
    UIKit::Manager_Indicator::Remove(blocker);
    co_return;
  }
  if (result.outcome == psp::Gateway::Outcome::Nonce) {
    // The blocker stays up on this path, so the player cannot start a second payment;
    // WalletCompletion takes it down.
    self->PaymentPurchase(type, std::move(result.json));
    co_return;
  }
  // Nothing was paid: back to the popup; a failure says so.
  self->RemoveTouchBlocker();
  if (result.outcome != psp::Gateway::Outcome::Cancel) Deposit::ShowErrorKey("Unknown_Error");
}

eng::task::Task<void> Popup_UI_Shop_Payment::WalletCompletion(
    eng::ObjPtr<Popup_UI_Shop_Payment> self, Shared::PURCHASE_TYPE type, std::string json) {
  // The nonce is read out of the payment method and the text wiped at once.
  Corvel::Wire::SecretText nonce;
  std::string deviceData;
  // Unreadable text is only logged, without its content. The nonce then stays null and the flow
  // ends in the error message below, with nothing sent.
  try {
    const rt::Json method = rt::Json::Parse(json);
    if (const rt::Json* found = method.Find("nonce"); found && found->TryGetString())
      nonce = *found->TryGetString();
    if (const rt::Json* found = method.Find("deviceData"); found && found->TryGetString())
      deviceData = *found->TryGetString();
  } catch (const std::exception&) {
    eng::Log::Error("Popup_UI_Shop_Payment: the payment method could not be read");
  }
  // Placed after the try block, so text that failed to parse passes through here too.
  Corvel::Wire::SecretText(std::move(json)).Clear();
  co_await eng::task::WaitForEndOfFrame();
  if (!self) co_return;
  self->RemoveTouchBlocker();
  // Everything the send needs is gathered before Remove; nothing below this touches self.
  psp::WalletPurchase purchase{self->ProductId(), self->_bundleId, self->_reserveCollectCurrency,
                               self->_listner, self->_onPurchaseComplete};
  self->Remove();
  // Tested after the removal, so a missing or empty nonce also closes the popup before the error
  // shows. A missing deviceData does not stop the purchase and is sent as an empty text.
  if (nonce.IsNull() || nonce.Reveal().empty()) {
    Deposit::ShowErrorKey("Unknown_Error");
    co_return;
  }
  co_await psp::SendWalletPurchase(std::move(purchase), type, std::move(nonce),
                                   std::move(deviceData));
}

int32_t Popup_UI_Shop_Payment::ProductId() const {
  return _product ? _product->ProductID() : 0;
}

// May be called repeatedly: clearing _td makes a second call do nothing, which the wallet steps
// and OnExit rely on.
void Popup_UI_Shop_Payment::RemoveTouchBlocker() {
  if (!_td) return;
  UIKit::Manager_Indicator::Remove(_td);
  _td = nullptr;
}

// Each object reference of this popup needs its line here, after the base class has remapped its
// own; one left out would keep pointing at the old object.
void Popup_UI_Shop_Payment::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  textCash.Remap(remap);
  textBonusCash.Remap(remap);
  textNewBalance.Remap(remap);
  remap.Remap(buttonCard);
  remap.Remap(buttonPaypal);
  remap.Remap(buttonApplePay);
  remap.Remap(buttonVenmo);
  remap.Remap(buttonGooglePay);
  remap.Remap(toggleTermsAndConditions);
}

}  // namespace Corvel::Shop
