// The user's money going out or coming back: the last withdrawal record, the withdrawal status
// with the withdrawal form's values and the rule whether a new withdrawal may start, the
// payment-in-progress flag and the rakeback (piggy-bank) offer, which also shows as a lobby
// banner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/client/user_info.h"
#include "data/info/lobby_event_banner.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"

namespace Corvel::Data {

// Announces every applied withdrawal record.
class Info_User_Withdrawal : public UserInfo<rt::Ref<Shared::Info_Withdrawal>> {
 protected:
  void OnChanged(rt::Ref<Shared::Info_Withdrawal> oldValue,
                 rt::Ref<Shared::Info_Withdrawal> newValue) override;
};

// The withdrawal status cell: every status set is announced, also an unchanged one.
class Info_Withdraw_Status : public UserInfo<Shared::WITHDRAWAL_STATUS> {
 public:
  // Stores the status and tells the observers. False when the cell was destroyed meanwhile.
  bool ApplyAndAnnounce(Shared::WITHDRAWAL_STATUS status) {
    Apply(status);
    return AnnounceToObservers(status);
  }
};

class Able_User_Withdraw {
 public:
  Able_User_Withdraw() = default;
  Able_User_Withdraw(const Able_User_Withdraw&) = delete;
  Able_User_Withdraw& operator=(const Able_User_Withdraw&) = delete;

  // The status cell, for observers.
  Info_Withdraw_Status& WithdrawStatus() { return withdrawStatus_; }
  Shared::WITHDRAWAL_STATUS Status() const { return withdrawStatus_.Get(); }
  // Tells the status observers every time. An observer may destroy this object.
  void SetStatus(Shared::WITHDRAWAL_STATUS status) { withdrawStatus_.ApplyAndAnnounce(status); }

  // A new withdrawal may start: not while one is processing, accepted, declined, under
  // re-evaluation or confirmed.
  bool IsWIthdrawalAble() const;

  // The withdrawal in progress of the record: its status and id, or NONE and 0 without one.
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobby);
  void Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal);
  void Apply(const rt::Ref<Shared::Ready_Withdrawal>& ready);
  void Apply(const std::string& informEmail) { InformEmail = informEmail; }
  // The verified e-mail address of the account record, when there is one.
  void Apply(const rt::Ref<Shared::Info_Account>& account);

  // The withdrawal form's values.
  int64_t WithdrawID = 0;
  std::string Param;
  rt::Decimal Cash;
  rt::Decimal Fee;
  std::string InformEmail;
  Shared::WITHDRAWAL_TYPE Type = Shared::WITHDRAWAL_TYPE::_NONE;

 private:
  void ApplyCurrent(const rt::Ref<Shared::Data_Current_Withdrawal>& current);
  Info_Withdraw_Status withdrawStatus_;
};

// A payment in progress and its product; nobody is told of changes.
class Status_Payment_Process : public UserInfo<bool> {
 public:
  int32_t ProductId = 0;
  void StartPayment(int32_t productId) {
    ProductId = productId;
    Set(true);
  }
  void EndPayment() {
    ProductId = 0;
    Set(false);
  }
  bool IsPaymentProcess() const { return Get(); }
};

// The rakeback offer; nobody is told of changes. Held shared, so that its banner list can hold
// the record itself.
class Info_User_Rakeback : public UserInfo<rt::Ref<Shared::rakeback_product>>,
                           public ILobbyEventBannerInfo,
                           public ILobbyEventBannerInfoContainer,
                           public std::enable_shared_from_this<Info_User_Rakeback> {
 public:
  // An empty product drops the held one.
  void Apply(rt::Ref<Shared::rakeback_product> product) override { Set(std::move(product)); }
  const rt::Ref<Shared::rakeback_product>& GetValue() const { return Get(); }
  const Info_User_Rakeback& GetData() const { return *this; }

  int32_t Index() const override { return Get() ? Get()->product_id : -1; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return Get() ? Get()->classification : Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  }
  int32_t Order() const override { return Get() ? Get()->order : -1; }
  rt::DateTime StartTime() const override {
    return Get() ? Get()->event_start_time : rt::DateTime::MinValue();
  }
  rt::DateTime EndTime() const override {
    return Get() ? Get()->event_end_time : rt::DateTime::MinValue();
  }
  LobbyEventBannerType EventBannerType() const override { return LobbyEventBannerType::Rakeback; }
  std::string ResourceName() const override { return "PiggyBank"; }
  bool IsComplete() const override { return !Get(); }
  bool ShowBannerAfterExpired() const override { return true; }
  bool HideBannerAfterComplete() const override { return false; }

  // This record alone when it holds a product of that lobby (or of every lobby); else none.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE type) override;
};

}  // namespace Corvel::Data
