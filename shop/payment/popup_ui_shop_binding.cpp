/*
 * Pays for one product with a saved card's token or with card data handed over in the parameters.
 * OnEnter reads the parameters and starts Fill, which finds the product, shows its amounts and
 * starts the payment-process status. A tap on deposit asks for permission, records the start,
 * sends the purchase and hands the answer to the shared deposit steps. These flows are coroutines
 * that hold the popup by a checked pointer: after a wait they test it before touching a member,
 * and what the purchase needs is copied out beforehand.
 */
#include "shop/payment/popup_ui_shop_binding.h"

#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/log.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/ui/image.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "net/protocol/shop_products.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::Shop {

namespace popup_ui_shop_binding {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// The instance is asked only once it is known to exist. When this is false GetProduct gives none,
// and RunDeposit goes on with an empty answer.
bool Connected() {
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

}  // namespace popup_ui_shop_binding

namespace psb = popup_ui_shop_binding;

void Popup_UI_Shop_Binding::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  ClearTexts();
  // What an earlier opening left is dropped first, since the same popup can be shown again. A
  // _depositRunning still true would make OnClickDeposit ignore the taps.
  _onPurchaseComplete = {};
  _depositRunning = false;
  const int32_t productId = GetParam<int32_t>(PARAM_PRODUCT_ID);
  const int32_t bundleId = GetParam<int32_t>(PARAM_BUNDLE_ID);
  std::string masked = GetParam<std::string>(PARAM_CARD_MASKED);
  const Shared::CREDITCARD_TYPE brand = ParseCardType(GetParam<std::string>(PARAM_CARD_TYPE));
  isSaveCard = GetParam<bool>(PARAM_SAVE_CARDINFO);
  _cardNumber = Corvel::Wire::SecretText(GetParam<std::string>(PARAM_CARD_NUMBER));
  _expDate = Corvel::Wire::SecretText(GetParam<std::string>(PARAM_EXP_DATE));
  _cvv = Corvel::Wire::SecretText(GetParam<std::string>(PARAM_CVV));
  _token = Corvel::Wire::SecretText(GetParam<std::string>(PARAM_TOKEN));
  _onPurchaseComplete = GetParam<PurchaseComplete>(PARAM_PURCHASE_COMPLETE_CALLBACK);
  _reserveCollectCurrency = GetParam<bool>(PARAM_RESERVE_COLLECT_CURRENCY);
  // A token that is not empty decides the way of paying: RunDeposit then uses the TOKEN type and
  // sends no card number.
  isToken = !_token.Reveal().empty();
  SetData(productId, bundleId, std::move(masked), brand);
}

void Popup_UI_Shop_Binding::OnExit() {
  // Clears the members only. A deposit that has already passed MayPay goes on with its own copies
  // of the secrets.
  ClearCardData();
  EndPayment();
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Shop_Binding::Remove() {
  ClearTexts();
  // A deposit under way still reports its end: RunDeposit copies the callback into its AnswerSteps
  // once the payment is allowed.
  _onPurchaseComplete = {};
  UIKit::UICorvelPopup::Remove();
  EndPayment();
}

void Popup_UI_Shop_Binding::SetData(int32_t productId, int32_t bundleId, std::string maskedNumber,
                                    Shared::CREDITCARD_TYPE brand) {
  // The masked number is moved into the coroutine, which owns it across the wait; a reference to
  // the caller's string could dangle there.
  eng::task::Forget(Fill(eng::ObjPtr<Popup_UI_Shop_Binding>(this), productId, bundleId,
                         std::move(maskedNumber), brand));
}

eng::task::Task<void> Popup_UI_Shop_Binding::Fill(eng::ObjPtr<Popup_UI_Shop_Binding> self,
                                                  int32_t productId, int32_t bundleId,
                                                  std::string maskedNumber,
                                                  Shared::CREDITCARD_TYPE brand) {
  if (!self) co_return;
  // A kept product is used again only for the same id. For another id both kept products go at
  // once, so that Revenue and OnClickPaymentPopup cannot use the old one while the new list is
  // awaited.
  const bool sameProduct = productId == self->_product_id;
  if (!sameProduct) {
    self->_Product.reset();
    self->_SpecialProduct.reset();
  }
  self->_product_id = productId;
  self->_bundle_id = bundleId;
  // The card needs no server answer, so it is shown before the wait; the amounts follow when the
  // product is known.
  self->SetCardInfo(maskedNumber, brand);
  if (!(sameProduct && self->_Product)) {
    // Lives until the end of this block, so it covers the wait for the shop list and is gone
    // before the amounts are set, also on the early return.
    UIKit::Block_Indicator indicator("SetData");
    auto product = co_await GetProduct(productId);
    // A popup closed (or shown again) meanwhile starts nothing.
    if (!self || !self->IsOpened() || self->_product_id != productId) co_return;
    self->_Product = std::move(product);
  }
  // Read after the wait: GetProduct may have applied a fresh list to the client data by then.
  const rt::Decimal cash = Data::Manager_Client_Info::Instance().Info_User_Currency().Cash();
  auto& status = Data::Manager_Client_Info::Instance().Status_Payment_Process();
  if (self->_Product) {
    self->SetCashText(cash, self->_Product->BonusCash(), self->_Product->Deposit());
    status.StartPayment(self->_Product->ProductID());
    co_return;
  }
  // Reached only when the shop list has no such product. If there is no special product either,
  // the amounts stay empty, the status is not started and OnClickPaymentPopup does nothing.
  self->_SpecialProduct = GetInfo_Special_Product(bundleId, productId);
  if (const auto& special = self->_SpecialProduct) {
    self->SetCashText(cash, special->BonusCash(), special->Deposit());
    // A bundle is followed under its bundle id, another product under its own: product 7 of bundle
    // 3 starts the status with 3.
    status.StartPayment(
        special->ProductType() == Shared::PRODUCT_TYPE::BUNDLE ? bundleId : special->ProductID());
  }
}

eng::task::Task<rt::Ref<Shared::dashboard_product>> Popup_UI_Shop_Binding::GetProduct(
    int32_t productId) {
  if (!psb::Connected()) co_return nullptr;
  const auto list = co_await psb::Wrapper::Instance()->GetProduct_ShopList();
  if (!list) co_return nullptr;
  // Applied before the search, so the client data is renewed even when the wanted id is not in the
  // list.
  Data::Manager_Client_Info::Instance().Apply(list);
  for (const Shared::dashboard_product& product : list->shop_product_list.Items()) {
    // The match is copied because the entry belongs to the list, which this coroutine lets go when
    // it returns.
    if (product.product_id == productId)
      co_return std::make_shared<Shared::dashboard_product>(product);
  }
  co_return nullptr;
}

std::shared_ptr<const Shared::IProductInfo> Popup_UI_Shop_Binding::GetInfo_Special_Product(
    int32_t bundleId, int32_t productId) {
  auto& info = Data::Manager_Client_Info::Instance();
  if (const auto& rakeback = info.Info_User_Rakeback()) {
    // The rakeback offer comes first and counts only if its product id matches; otherwise the
    // search goes on.
    if (const auto& offer = rakeback->GetValue(); offer && offer->ProductID() == productId)
      return offer;
  }
  // The bundle id only decides whether this container is asked. The lookup itself goes by product
  // id, and a miss falls through to the special products.
  if (bundleId > 0) {
    if (auto product = info.Container_Special_Bundle_Product_Info()->GetData(productId))
      return product;
  }
  if (auto product = info.Container_Special_Product_Info()->GetData(productId)) return product;
  return info.Info_Vip_Cash_Bounce_Back_Pot().GetProductInfo(productId);
}

void Popup_UI_Shop_Binding::SetCashText(const rt::Decimal& cash, const rt::Decimal& bonus,
                                        const rt::Decimal& deposit) {
  using Util::Extension::ToCashText;
  textBonusCash.SetText(ToCashText(bonus, true));
  textCash.SetText(ToCashText(deposit, true));
  // The balance as it would be after the deposit: cash 10, bonus 5 and deposit 20 show as 35.
  textNewBalance.SetText(ToCashText(cash + bonus + deposit, true));
}

void Popup_UI_Shop_Binding::SetCardInfo(const std::string& maskedNumber,
                                        Shared::CREDITCARD_TYPE brand) {
  // The stars are put in front of what was handed over: "1234" shows as "**** 1234".
  textCardNumber.SetText("**** " + maskedNumber);
  if (eng::Image* icon = _CardCompany.Get()) Util::Extension::SetSprite(icon, CardIconName(brand));
}

Shared::CREDITCARD_TYPE Popup_UI_Shop_Binding::ParseCardType(const std::string& text) {
  Shared::CREDITCARD_TYPE brand = Shared::CREDITCARD_TYPE::Unknown;
  // One member only: no lists of names, no numbers outside the members.
  if (text.empty() || text.find(',') != std::string::npos) return brand;
  // TryParse may already have written to brand when IsDefined refuses the value, so the failure
  // returns Unknown itself and not brand.
  if (!rt::TryParse(text, brand, false) || !rt::IsDefined(brand))
    return Shared::CREDITCARD_TYPE::Unknown;
  return brand;
}

const char* Popup_UI_Shop_Binding::CardIconName(Shared::CREDITCARD_TYPE brand) {
  switch (brand) {
    case Shared::CREDITCARD_TYPE::AmericanExpress:
      return "Common_Card_Icon_4";
    case Shared::CREDITCARD_TYPE::Visa:
      return "Common_Card_Icon_2";
    // MasterCard, Discover and Unknown share this icon. The card entry popup has its own table
    // with other sprite names, so a new brand needs a case in both.
    default:
      return "Common_Card_Icon_3";
  }
}

void Popup_UI_Shop_Binding::OnClickDeposit() {
  // One deposit at a time: a second tap while one is out would pay twice.
  if (_depositRunning) return;
  Deposit::SendLog(_product_id, Shared::PURCHASEDETAIL_TYPE::PURCHASE_CLICK,
                   Shared::PURCHASE_TYPE::CARD);
  // Set before the start, because RunDeposit clears the flag itself and could do so before Forget
  // returns.
  _depositRunning = true;
  eng::task::Forget(RunDeposit(eng::ObjPtr<Popup_UI_Shop_Binding>(this)));
}

eng::task::Task<void> Popup_UI_Shop_Binding::RunDeposit(eng::ObjPtr<Popup_UI_Shop_Binding> self) {
  if (!self) co_return;
  const Shared::PURCHASE_TYPE type =
      self->isToken ? Shared::PURCHASE_TYPE::TOKEN : Shared::PURCHASE_TYPE::CARD;
  const int32_t productId = self->_product_id;
  const bool allowed = co_await Deposit::MayPay(type, productId);
  if (!self) co_return;
  // A refusal or a closed popup ends here with nothing sent; clearing the flag lets a later tap
  // try again.
  if (!allowed || !self->IsOpened()) {
    self->_depositRunning = false;
    co_return;
  }
  // Everything the request and its answer need, taken now: the popup may go meanwhile.
  const bool token = self->isToken;
  // Stays empty for a token payment, and also when no card number was given.
  Corvel::Wire::SecretText number{std::string()};
  if (!token && !self->_cardNumber.Reveal().empty())
    number = Deposit::WithoutDashes(self->_cardNumber.Reveal());
  // Copies, not moves: the popup keeps its own secrets for another try until ClearCardData.
  Corvel::Wire::SecretText expDate = self->_expDate;
  Corvel::Wire::SecretText cvv = self->_cvv;
  Corvel::Wire::SecretText savedToken = self->_token;
  const int32_t bundleId = self->_bundle_id;
  const bool save = self->isSaveCard;
  Deposit::AnswerSteps steps;
  steps.productId = productId;
  steps.purchaseType = type;
  steps.reserveCollectCurrency = self->_reserveCollectCurrency;
  steps.listener = self->_listner;
  steps.onComplete = self->_onPurchaseComplete;
  // On success the payment method popup and the card entry may be open as well, so both are named
  // for closing.
  steps.closeOnSuccess = {.payment = true, .cardEntry = true};
  // Taken as a value now, so the event needs neither the popup nor its product when the answer
  // arrives.
  const rt::Decimal revenue = self->Revenue();
  steps.sendPurchaseEvent = [productId, revenue] {
    Deposit::SendPurchaseEvent(productId, revenue);
  };
  const auto started =
      co_await Deposit::WriteLog(productId, Shared::PURCHASEDETAIL_TYPE::PURCHASE_START, type);
  if (!started) {
    // The start was not recorded: no deposit is sent; the popup closes as after a lost answer.
    if (self) self->_depositRunning = false;
    co_await Deposit::HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), nullptr,
                                   std::move(steps));
    co_return;
  }
  // The key of the recorded start goes along, so that the handling of the answer can refer to that
  // record.
  steps.logKey = *started;
  eng::Log::Info(std::string("#Purchase: ") + (token ? "token" : "card") + ", product " +
                 std::to_string(productId));
  rt::Ref<Shared::Reward_Product> answer;
  // Without a connection the answer stays empty and still goes through HandleAnswer, so both
  // outcomes end on the same path.
  if (psb::Connected()) {
    answer = co_await psb::Wrapper::Instance()->CardPurchase(
        type, std::move(number), std::move(expDate), std::move(cvv), std::move(savedToken),
        productId, bundleId, save);
  }
  // Cleared before the answer is handled, and only if the popup still exists; HandleAnswer is then
  // given an empty pointer for a popup that is gone.
  if (self) self->_depositRunning = false;
  co_await Deposit::HandleAnswer(eng::ObjPtr<UIKit::UICorvelPopup>(self.Get()), std::move(answer),
                                 std::move(steps));
}

void Popup_UI_Shop_Binding::OnClickModify() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // If the card entry is already open on this layer, closing this popup is enough and no second
  // entry is opened.
  if (ui && ui->GetUIBase<Popup_UI_Shop_Card_Info>(eUILayer::BASE)) {
    Remove();
    return;
  }
  eng::task::Forget(Modify(eng::ObjPtr<Popup_UI_Shop_Binding>(this)));
}

eng::task::Task<void> Popup_UI_Shop_Binding::Modify(eng::ObjPtr<Popup_UI_Shop_Binding> self) {
  if (!self) co_return;
  // The card entry popup runs no cash-use or location step of its own: they run here.
  const bool allowed = co_await Deposit::MayPay(Shared::PURCHASE_TYPE::CARD, self->_product_id);
  if (!allowed || !self || !self->IsOpened()) co_return;
  // The card entry takes over the same product, bundle, callback and listener, so a purchase
  // finished there reports to the same places.
  Popup_UI_Shop_Card_Info::Open(self->_product_id, self->_bundle_id, self->_reserveCollectCurrency,
                                self->_onPurchaseComplete, self->_listner.Get());
}

void Popup_UI_Shop_Binding::OnClickPaymentPopup() {
  // Without a known product there is nothing to pay for.
  if (!_Product && !_SpecialProduct) return;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return;
  // Adding a popup may remove this one, so the members below are read only after self has been
  // tested.
  const eng::ObjPtr<Popup_UI_Shop_Binding> self(this);
  auto* payment = ui->Add<Popup_UI_Shop_Payment>(prefabs->Popup_UI_Shop_Payment, eUILayer::BASE);
  if (!payment || !self) return;
  // A shop product goes with the listener, a special one with its bundle id, the collect flag and
  // the callback.
  if (_Product) {
    payment->SetData(_Product);
    payment->SetListner(_listner.Get());
  } else {
    payment->SetData(_SpecialProduct, _bundle_id, _reserveCollectCurrency, _onPurchaseComplete);
  }
}

void Popup_UI_Shop_Binding::OnClickBonusCashHelp() {
  Deposit::ShowBonusCashInfo();
}

void Popup_UI_Shop_Binding::SendTransactionEvent() {
  // Revenue is 0 while no product is known, so this belongs after Fill has found one.
  Deposit::SendPurchaseEvent(_product_id, Revenue());
}

rt::Decimal Popup_UI_Shop_Binding::Revenue() const {
  if (_Product) return _Product->Deposit();
  if (_SpecialProduct) return _SpecialProduct->Deposit();
  return rt::Decimal();
}

void Popup_UI_Shop_Binding::ClearTexts() {
  // Only the amounts: the card's number text is emptied by ClearCardData together with the
  // secrets.
  textCash.SetText("");
  textBonusCash.SetText("");
  textNewBalance.SetText("");
}

void Popup_UI_Shop_Binding::ClearCardData() {
  _cardNumber.Clear();
  _expDate.Clear();
  _cvv.Clear();
  _token.Clear();
  isToken = false;
  textCardNumber.SetText("");
}

void Popup_UI_Shop_Binding::EndPayment() {
  // The popup may be closed while the client data is already gone, for example at shutdown, so the
  // instance is tested first.
  if (Data::Manager_Client_Info::IsValidInstance())
    Data::Manager_Client_Info::Instance().Status_Payment_Process().EndPayment();
}

// Moves the view references of a cloned popup to the clone's own objects. A view member added to
// the class needs its line here, or the clone would go on pointing at the source's object.
void Popup_UI_Shop_Binding::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  textCash.Remap(remap);
  textBonusCash.Remap(remap);
  textNewBalance.Remap(remap);
  remap.Remap(_CardCompany);
  textCardNumber.Remap(remap);
}

}  // namespace Corvel::Shop
