/*
 * Turns cash operations into remote calls. A client method gathers its arguments into one request
 * value and passes it, with the client's own options, to the descriptor of the same name in
 * ClientCore, which returns the task for the answer. The descriptors are built once from the
 * serializer options and held through a shared pointer, so clones differ in their options alone.
 * Nothing is checked, retried or remembered here: ranges, the order of purchase steps and error
 * handling are left to the caller and the server.
 */
#include "net/protocol/cash_service.h"

#include "net/wire/argument_tuple.h"
#include "net/wire/unary_method.h"

namespace Corvel::Shared {

namespace {
using Secret = Corvel::Wire::SecretText;
// Several arguments travel as one request value because a descriptor takes exactly one request
// type. Operations with a single argument use its bare type instead, and the one without arguments
// uses Nil.
template <class... Ts>
using Args = Corvel::Wire::ArgumentTuple<Ts...>;
template <class Request, class Response>
using Method = Corvel::Wire::UnaryMethod<Request, Response>;
}  // namespace

// Some members share their name with a record, such as Ready_Purchase. Inside this struct the
// member hides the record, so the record types are written with Shared:: in front; dropping the
// qualifier would make the name refer to the descriptor.
struct CashServiceClient::ClientCore {
  // The quoted text, not the member's name, goes into the call path: kServiceName and "Withdraw"
  // give "ICashService/Withdraw". Renaming a member leaves the calls alone, while editing the text
  // addresses another operation. Members are initialised in the order of their declaration below,
  // so keep both lists in step.
  explicit ClientCore(const eng::MessagePackSerializerOptions& serializer)
      : Ready_Purchase(kServiceName, "Ready_Purchase", serializer),
        CardPurchase(kServiceName, "CardPurchase", serializer),
        PaymentPurchase(kServiceName, "PaymentPurchase", serializer),
        GetHistory_Transaction(kServiceName, "GetHistory_Transaction", serializer),
        GetInfo_Withdrawal(kServiceName, "GetInfo_Withdrawal", serializer),
        Ready_Withdrawal(kServiceName, "Ready_Withdrawal", serializer),
        WithdrawalProcess(kServiceName, "WithdrawalProcess", serializer),
        WithdrawalCancel(kServiceName, "WithdrawalCancel", serializer),
        Ready_Paypal_Purchase(kServiceName, "Ready_Paypal_Purchase", serializer),
        PayPalPurchase(kServiceName, "PayPalPurchase", serializer),
        Purchase_WriteLog(kServiceName, "Purchase_WriteLog", serializer),
        Withdraw(kServiceName, "Withdraw", serializer) {}

  Method<rt::NStr, rt::Ref<Shared::Ready_Purchase>> Ready_Purchase;
  // The four secrets are card number, expiry date, cvv and token, in that order, followed by
  // product_id and bundle_id. Neighbours of equal type can be swapped without a compile error, so
  // compare the order with the method that fills the tuple.
  Method<Args<PURCHASE_TYPE, Secret, Secret, Secret, Secret, int32_t, int32_t, bool>,
         rt::Ref<Shared::Reward_Product>>
      CardPurchase;
  // Only the nonce is a SecretText here; the two strings after it are the device data and the
  // postal code.
  Method<Args<PURCHASE_TYPE, Secret, rt::NStr, rt::NStr, int32_t, int32_t>,
         rt::Ref<Shared::Reward_Product>>
      PaymentPurchase;
  Method<int32_t, rt::Ref<Shared::History_Transaction>> GetHistory_Transaction;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Withdrawal>> GetInfo_Withdrawal;
  Method<Args<rt::Decimal, rt::Decimal>, rt::Ref<Shared::Ready_Withdrawal>> Ready_Withdrawal;
  Method<Args<int64_t, WITHDRAWAL_TYPE, rt::NStr, rt::NStr>, rt::Ref<Shared::Result_Withdrawal>>
      WithdrawalProcess;
  Method<int64_t, rt::Ref<Shared::Result_Withdrawal>> WithdrawalCancel;
  Method<Args<PURCHASE_TYPE, int32_t, int32_t>, rt::Ref<Shared::Ready_Paypal>>
      Ready_Paypal_Purchase;
  Method<Args<PURCHASE_TYPE, int32_t>, rt::Ref<Shared::Reward_Product>> PayPalPurchase;
  Method<
      Args<rt::NStr, int32_t, PURCHASEDETAIL_TYPE, PURCHASE_TYPE, PURCHASEDETAIL_RESULT, rt::NStr>,
      rt::Ref<Shared::Purchase_Write>>
      Purchase_WriteLog;
  Method<rt::Decimal, rt::Ref<Shared::Result_Withdrawal>> Withdraw;
};

// The serializer options are used only to build the descriptors; the client keeps no member for
// them. A client that needs another serializer must therefore be constructed anew, as Clone cannot
// change it.
CashServiceClient::CashServiceClient(Corvel::Wire::ClientOptions options,
                                     const eng::MessagePackSerializerOptions& serializer)
    : options_(std::move(options)), core_(std::make_shared<const ClientCore>(serializer)) {}

// Adopts descriptors that already exist, so this path builds none. Clone is its caller.
CashServiceClient::CashServiceClient(Corvel::Wire::ClientOptions options,
                                     std::shared_ptr<const ClientCore> core)
    : options_(std::move(options)), core_(std::move(core)) {}

CashServiceClient::~CashServiceClient() = default;

std::shared_ptr<CashServiceClient> CashServiceClient::Clone(
    Corvel::Wire::ClientOptions options) const {
  // Uses new directly because the constructor taking a core is private, and std::make_shared could
  // not reach it. Copying core_ only adds an owner, so the descriptors live until the last client
  // sharing them is gone.
  return std::shared_ptr<CashServiceClient>(new CashServiceClient(std::move(options), core_));
}

// The trailing return type is looked up in the class's scope, which is how the inherited alias
// Answer can be used without naming the class before it.
auto CashServiceClient::Ready_Purchase(rt::NStr product_id) -> Answer<Shared::Ready_Purchase> {
  return core_->Ready_Purchase.Invoke(options_, std::move(product_id));
}

auto CashServiceClient::CardPurchase(PURCHASE_TYPE purchase_type,
                                     Corvel::Wire::SecretText cardNumber,
                                     Corvel::Wire::SecretText expDate, Corvel::Wire::SecretText cvv,
                                     Corvel::Wire::SecretText token, int32_t product_id,
                                     int32_t bundle_id, bool savePaymentMethod)
    -> Answer<Shared::Reward_Product> {
  // The tuple's type list must equal the request type of the CardPurchase descriptor, position by
  // position. The secrets are moved on rather than copied, so the parameters must not be read
  // after this statement.
  return core_->CardPurchase.Invoke(
      options_, Args<PURCHASE_TYPE, Secret, Secret, Secret, Secret, int32_t, int32_t, bool>(
                    purchase_type, std::move(cardNumber), std::move(expDate), std::move(cvv),
                    std::move(token), product_id, bundle_id, savePaymentMethod));
}

auto CashServiceClient::PaymentPurchase(PURCHASE_TYPE purchase_type, Corvel::Wire::SecretText nonce,
                                        rt::NStr device_data, rt::NStr postalCode,
                                        int32_t product_id, int32_t bundle_id)
    -> Answer<Shared::Reward_Product> {
  return core_->PaymentPurchase.Invoke(
      options_, Args<PURCHASE_TYPE, Secret, rt::NStr, rt::NStr, int32_t, int32_t>(
                    purchase_type, std::move(nonce), std::move(device_data), std::move(postalCode),
                    product_id, bundle_id));
}

auto CashServiceClient::GetHistory_Transaction(int32_t page)
    -> Answer<Shared::History_Transaction> {
  return core_->GetHistory_Transaction.Invoke(options_, page);
}

auto CashServiceClient::GetInfo_Withdrawal() -> Answer<Shared::Info_Withdrawal> {
  // Nil stands in for the missing argument, since Invoke still needs a request value.
  return core_->GetInfo_Withdrawal.Invoke(options_, Corvel::Wire::Nil{});
}

auto CashServiceClient::Ready_Withdrawal(rt::Decimal price, rt::Decimal clientCalcFee)
    -> Answer<Shared::Ready_Withdrawal> {
  // Both values are decimals, so the compiler cannot notice a swap: the price comes first, the fee
  // worked out by the client second.
  return core_->Ready_Withdrawal.Invoke(
      options_, Args<rt::Decimal, rt::Decimal>(std::move(price), std::move(clientCalcFee)));
}

auto CashServiceClient::WithdrawalProcess(int64_t withdrawald, WITHDRAWAL_TYPE withdrawal_type,
                                          rt::NStr param, rt::NStr email)
    -> Answer<Shared::Result_Withdrawal> {
  return core_->WithdrawalProcess.Invoke(
      options_, Args<int64_t, WITHDRAWAL_TYPE, rt::NStr, rt::NStr>(
                    withdrawald, withdrawal_type, std::move(param), std::move(email)));
}

auto CashServiceClient::WithdrawalCancel(int64_t withdrawald) -> Answer<Shared::Result_Withdrawal> {
  return core_->WithdrawalCancel.Invoke(options_, withdrawald);
}

auto CashServiceClient::Ready_Paypal_Purchase(PURCHASE_TYPE purchase_type, int32_t product_id,
                                              int32_t bundle_id) -> Answer<Shared::Ready_Paypal> {
  return core_->Ready_Paypal_Purchase.Invoke(
      options_, Args<PURCHASE_TYPE, int32_t, int32_t>(purchase_type, product_id, bundle_id));
}

auto CashServiceClient::PayPalPurchase(PURCHASE_TYPE purchase_type, int32_t product_id)
    -> Answer<Shared::Reward_Product> {
  return core_->PayPalPurchase.Invoke(options_,
                                      Args<PURCHASE_TYPE, int32_t>(purchase_type, product_id));
}

auto CashServiceClient::Purchase_WriteLog(rt::NStr log_key, int32_t product_id,
                                          PURCHASEDETAIL_TYPE log_type,
                                          PURCHASE_TYPE log_purchase_type,
                                          PURCHASEDETAIL_RESULT log_result, rt::NStr log_error_str)
    -> Answer<Shared::Purchase_Write> {
  // Three different enumerations sit side by side in the order step, payment type, result. Being
  // distinct types, they are guarded against a mix-up in a way that the plain integers of the
  // other requests are not.
  return core_->Purchase_WriteLog.Invoke(
      options_,
      Args<rt::NStr, int32_t, PURCHASEDETAIL_TYPE, PURCHASE_TYPE, PURCHASEDETAIL_RESULT, rt::NStr>(
          std::move(log_key), product_id, log_type, log_purchase_type, log_result,
          std::move(log_error_str)));
}

auto CashServiceClient::Withdraw(rt::Decimal withdrawCash) -> Answer<Shared::Result_Withdrawal> {
  return core_->Withdraw.Invoke(options_, std::move(withdrawCash));
}

}  // namespace Corvel::Shared
