// The cash service and its generated client: preparing and paying for products (card, saved
// card token, payment-gateway nonce, PayPal), the purchase log, the transaction history and
// the withdrawal of real cash. Each client method sends one unary call
// ("ICashService/CardPurchase") and yields the decoded answer, as the shop client does
// (shop_service.h). Card data, the saved-card token and the payment nonce are
// Corvel::Wire::SecretText, which never shows as text.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/message_pack_resolver.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "net/wire/client_options.h"
#include "net/wire/secret_text.h"

namespace Corvel::Shared {

// The contract that callers depend on, so that another implementation can take the place of the
// network client. Ready_Purchase and Ready_Withdrawal are names of both a method and a record,
// which is why the answer types are spelled with Shared::.
class ICashService {
 public:
  // First half of each call's path. Changing the text redirects all the operations at once, and
  // the server must know the service by the same name.
  static constexpr const char* kServiceName = "ICashService";
  // A call gives back a task at once; the record, held by a Ref, is available when the task
  // completes.
  template <class T>
  using Answer = eng::task::Task<rt::Ref<T>>;

  // Virtual so that an implementation can be destroyed through a pointer to the interface.
  virtual ~ICashService() = default;
  // The product is named by text here, but by an int32_t in the paying methods and in the log, so
  // a caller moving from preparation to payment has to hold both forms.
  virtual Answer<Shared::Ready_Purchase> Ready_Purchase(rt::NStr product_id) = 0;
  // Serves a newly typed card as well as a saved one. For a saved card, purchase_type is TOKEN and
  // token is the value from the Ready_Purchase answer.
  virtual Answer<Shared::Reward_Product> CardPurchase(PURCHASE_TYPE purchase_type,
                                                      Corvel::Wire::SecretText cardNumber,
                                                      Corvel::Wire::SecretText expDate,
                                                      Corvel::Wire::SecretText cvv,
                                                      Corvel::Wire::SecretText token,
                                                      int32_t product_id, int32_t bundle_id,
                                                      bool savePaymentMethod) = 0;
  virtual Answer<Shared::Reward_Product> PaymentPurchase(PURCHASE_TYPE purchase_type,
                                                         Corvel::Wire::SecretText nonce,
                                                         rt::NStr device_data, rt::NStr postalCode,
                                                         int32_t product_id, int32_t bundle_id) = 0;
  virtual Answer<Shared::History_Transaction> GetHistory_Transaction(int32_t page) = 0;
  virtual Answer<Shared::Info_Withdrawal> GetInfo_Withdrawal() = 0;
  // First step of a withdrawal with a reference. The answer brings withdrawalReferenceID along
  // with its own fee and remainAmount, so show those rather than the fee passed in.
  virtual Answer<Shared::Ready_Withdrawal> Ready_Withdrawal(rt::Decimal price,
                                                            rt::Decimal clientCalcFee) = 0;
  virtual Answer<Shared::Result_Withdrawal> WithdrawalProcess(int64_t withdrawald,
                                                              WITHDRAWAL_TYPE withdrawal_type,
                                                              rt::NStr param, rt::NStr email) = 0;
  // No state is checked before sending. Data_Current_Withdrawal::IswithdrawalCancelable can be
  // asked first: it is true for PROCESSING, but false for READY or ACCEPTED.
  virtual Answer<Shared::Result_Withdrawal> WithdrawalCancel(int64_t withdrawald) = 0;
  virtual Answer<Shared::Ready_Paypal> Ready_Paypal_Purchase(PURCHASE_TYPE purchase_type,
                                                             int32_t product_id,
                                                             int32_t bundle_id) = 0;
  // Unlike Ready_Paypal_Purchase, takes no bundle id, and purchaseId from that answer is not an
  // argument either.
  virtual Answer<Shared::Reward_Product> PayPalPurchase(PURCHASE_TYPE purchase_type,
                                                        int32_t product_id) = 0;
  // The answer's logKey is what ties the steps together: pass it back as log_key for
  // PURCHASE_START, PURCHASE_END and other later steps of the same purchase.
  virtual Answer<Shared::Purchase_Write> Purchase_WriteLog(rt::NStr log_key, int32_t product_id,
                                                           PURCHASEDETAIL_TYPE log_type,
                                                           PURCHASE_TYPE log_purchase_type,
                                                           PURCHASEDETAIL_RESULT log_result,
                                                           rt::NStr log_error_str) = 0;
  // Takes just an amount, with neither a reference id nor a withdrawal type, and answers with the
  // same record as WithdrawalProcess and WithdrawalCancel.
  virtual Answer<Shared::Result_Withdrawal> Withdraw(rt::Decimal withdrawCash) = 0;
};

// Holds only options and a shared set of descriptors; no balance, log key or withdrawal id is kept
// between calls. Callers carry those values from one answer to the next request.
class CashServiceClient final : public ICashService {
 public:
  // One method descriptor per operation, in the interface's order; built once per client
  // and shared by its clones.
  struct ClientCore;

  CashServiceClient(Corvel::Wire::ClientOptions options,
                    const eng::MessagePackSerializerOptions& serializer);
  ~CashServiceClient() override;

  // A client with other options that shares this one's descriptors.
  std::shared_ptr<CashServiceClient> Clone(Corvel::Wire::ClientOptions options) const;
  // The reference is to a member, so it is valid only while this client lives.
  const Corvel::Wire::ClientOptions& Options() const { return options_; }
  // Copy the pointer to keep the descriptors beyond the client's life. ClientCore is defined in
  // the source file, so code including just this header can hold or compare the pointer but cannot
  // reach a descriptor.
  const std::shared_ptr<const ClientCore>& Core() const { return core_; }

  Answer<Shared::Ready_Purchase> Ready_Purchase(rt::NStr product_id) override;
  Answer<Shared::Reward_Product> CardPurchase(PURCHASE_TYPE purchase_type,
                                              Corvel::Wire::SecretText cardNumber,
                                              Corvel::Wire::SecretText expDate,
                                              Corvel::Wire::SecretText cvv,
                                              Corvel::Wire::SecretText token, int32_t product_id,
                                              int32_t bundle_id, bool savePaymentMethod) override;
  Answer<Shared::Reward_Product> PaymentPurchase(PURCHASE_TYPE purchase_type,
                                                 Corvel::Wire::SecretText nonce,
                                                 rt::NStr device_data, rt::NStr postalCode,
                                                 int32_t product_id, int32_t bundle_id) override;
  Answer<Shared::History_Transaction> GetHistory_Transaction(int32_t page) override;
  Answer<Shared::Info_Withdrawal> GetInfo_Withdrawal() override;
  Answer<Shared::Ready_Withdrawal> Ready_Withdrawal(rt::Decimal price,
                                                    rt::Decimal clientCalcFee) override;
  Answer<Shared::Result_Withdrawal> WithdrawalProcess(int64_t withdrawald,
                                                      WITHDRAWAL_TYPE withdrawal_type,
                                                      rt::NStr param, rt::NStr email) override;
  Answer<Shared::Result_Withdrawal> WithdrawalCancel(int64_t withdrawald) override;
  Answer<Shared::Ready_Paypal> Ready_Paypal_Purchase(PURCHASE_TYPE purchase_type,
                                                     int32_t product_id,
                                                     int32_t bundle_id) override;
  Answer<Shared::Reward_Product> PayPalPurchase(PURCHASE_TYPE purchase_type,
                                                int32_t product_id) override;
  Answer<Shared::Purchase_Write> Purchase_WriteLog(rt::NStr log_key, int32_t product_id,
                                                   PURCHASEDETAIL_TYPE log_type,
                                                   PURCHASE_TYPE log_purchase_type,
                                                   PURCHASEDETAIL_RESULT log_result,
                                                   rt::NStr log_error_str) override;
  Answer<Shared::Result_Withdrawal> Withdraw(rt::Decimal withdrawCash) override;

 private:
  // Private, so that a client sharing descriptors can come only from Clone, which supplies a core
  // that is already built.
  CashServiceClient(Corvel::Wire::ClientOptions options, std::shared_ptr<const ClientCore> core);

  Corvel::Wire::ClientOptions options_;
  // Points to const because several clients may use the same descriptors; a change made through
  // one would show up in the others.
  std::shared_ptr<const ClientCore> core_;
};

}  // namespace Corvel::Shared
