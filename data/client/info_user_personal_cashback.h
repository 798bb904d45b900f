// One personal cashback offer: the server's record with the rate rules of a purchase and its
// lobby banner. The personal cashback container holds one per offer.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/info/lobby_event_banner.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

// paybackStep holds it.
enum class CashbackState : int32_t { None = 0, NotParticipate = 1, Progress = 2, Installments = 3 };
// rateMethod holds it.
enum class CashbackRateMethodType : int32_t { Fixed = 0, Section = 1, Product = 2, ProductWithFixedRate = 3, None = 4 };

class Info_User_Personal_Cashback : public Shared::Payback_User, public ILobbyEventBannerInfo {
 public:
  using SectionRate = std::tuple<rt::Decimal, rt::Decimal, rt::Decimal>;
  using Installment = std::tuple<int32_t, rt::Decimal>;

  Info_User_Personal_Cashback() = default;
  explicit Info_User_Personal_Cashback(const Shared::Payback_User& record) : Shared::Payback_User(record) {}

  int32_t Key() const { return paybackId; }

  int32_t Index() const override { return paybackId; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  }
  int32_t Order() const override { return orderId; }
  // Always the server's now.
  rt::DateTime StartTime() const override;
  rt::DateTime EndTime() const override { return GetEndTime(); }
  LobbyEventBannerType EventBannerType() const override { return LobbyEventBannerType::Back_Personal_Cash; }
  std::string ResourceName() const override { return "AmazingCashback"; }
  bool ShowBannerAfterExpired() const override {
    return GetCashbackState() == CashbackState::Progress || GetCashbackState() == CashbackState::Installments;
  }
  bool IsComplete() const override { return GetCashbackState() == CashbackState::None; }
  bool HideBannerAfterComplete() const override { return IsComplete(); }

  // The end of the current step: next instalment, end of the offer, or end of display; the
  // minimum date in any other state.
  rt::DateTime GetEndTime() const;
  CashbackState GetCashbackState() const { return static_cast<CashbackState>(paybackStep); }
  CashbackRateMethodType GetRateMethodType() const { return static_cast<CashbackRateMethodType>(rateMethod); }

  // The cashback rate of a purchase of that product for that deposit.
  rt::Decimal GetCashbackRate(int32_t productID, const rt::Decimal& deposit) const;
  // The first section with from <= deposit < to; (0, 0, 0) when none.
  SectionRate GetSectionRateInfo(const rt::Decimal& deposit) const;
  // The product's rate by the product list; 0 for an empty list, and for ProductWithFixedRate
  // a missing or zero rate becomes rateFix.
  rt::Decimal GetProductRateInfo(CashbackRateMethodType method, int32_t productId) const;
  // Instalment count (1-based); (0, 0) out of range.
  Installment GetInstallmentInfo(int32_t count) const;
};

}  // namespace Corvel::Data
