// One personal cashback offer of the user: the server's payback record itself, with the
// questions of its state, end and rate, and its lobby banner.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/info/lobby_event_banner.h"
#include "data/tables/table_containers.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

// The offer's step, as paybackStep holds it.
RT_ENUM(CashbackState, int32_t, (None, 0)(NotParticipate, 1)(Progress, 2)(Installments, 3))

// How the payback rate of a purchase is found, as rateMethod holds it.
RT_ENUM(CashbackRateMethodType, int32_t,
        (Fixed, 0)(Section, 1)(Product, 2)(ProductWithFixedRate, 3)(None, 4))

class Info_User_Personal_Cashback : public Shared::Payback_User,
                                    public IDataKey<int32_t>,
                                    public ILobbyEventBannerInfo {
 public:
  using SectionRate = std::tuple<rt::Decimal, rt::Decimal, rt::Decimal>;
  using InstallmentInfo = std::tuple<int32_t, rt::Decimal>;

  Info_User_Personal_Cashback() = default;
  explicit Info_User_Personal_Cashback(const Shared::Payback_User& record)
      : Shared::Payback_User(record) {}

  int32_t Key() const { return paybackId; }
  int32_t DataKey() const override { return paybackId; }

  CashbackState GetCashbackState() const { return static_cast<CashbackState>(paybackStep); }
  CashbackRateMethodType GetRateMethodType() const {
    return static_cast<CashbackRateMethodType>(rateMethod);
  }
  // The next installment while paying out, the offer's end while it runs, the end of its
  // display before the user joined; the minimum date otherwise.
  rt::DateTime GetEndTime() const;

  // The share paid back on a purchase of that product for that deposit.
  rt::Decimal GetCashbackRate(int32_t productID, const rt::Decimal& deposit) const;
  // The first section with from <= deposit < to; (0, 0, 0) when none.
  SectionRate GetSectionRateInfo(const rt::Decimal& deposit) const;
  // The product's own rate; for ProductWithFixedRate the fixed rate stands in for 0, except
  // with no product rates at all.
  rt::Decimal GetProductRateInfo(CashbackRateMethodType method, int32_t productId) const;
  // Installment count (from 1); (0, 0) outside the list.
  InstallmentInfo GetInstallmentInfo(int32_t count) const;

  int32_t Index() const override { return paybackId; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  }
  int32_t Order() const override { return orderId; }
  // Always now on the server clock.
  rt::DateTime StartTime() const override;
  rt::DateTime EndTime() const override { return GetEndTime(); }
  LobbyEventBannerType EventBannerType() const override {
    return LobbyEventBannerType::Back_Personal_Cash;
  }
  std::string ResourceName() const override { return "AmazingCashback"; }
  bool IsComplete() const override { return GetCashbackState() == CashbackState::None; }
  bool ShowBannerAfterExpired() const override {
    return GetCashbackState() == CashbackState::Progress ||
           GetCashbackState() == CashbackState::Installments;
  }
  bool HideBannerAfterComplete() const override {
    return GetCashbackState() == CashbackState::None;
  }
};

}  // namespace Corvel::Data
