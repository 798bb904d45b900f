#include "data/client/info_user_personal_cashback.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

rt::DateTime Info_User_Personal_Cashback::GetEndTime() const {
  switch (GetCashbackState()) {
    case CashbackState::Installments:
      return nextInstallmentDateTime;
    case CashbackState::Progress:
      return endDatetime;
    case CashbackState::NotParticipate:
      return endDisplayTime;
    default:
      return rt::DateTime::MinValue();
  }
}

rt::DateTime Info_User_Personal_Cashback::StartTime() const {
  return Corvel::Util::FoundationPorts::CurrentServerTime();
}

rt::Decimal Info_User_Personal_Cashback::GetCashbackRate(int32_t productID,
                                                         const rt::Decimal& deposit) const {
  switch (GetRateMethodType()) {
    case CashbackRateMethodType::Product:
    case CashbackRateMethodType::ProductWithFixedRate:
      return GetProductRateInfo(GetRateMethodType(), productID);
    case CashbackRateMethodType::Section:
      return std::get<2>(GetSectionRateInfo(deposit));
    case CashbackRateMethodType::Fixed:
      return rateFix;
    default:
      return rt::Decimal();
  }
}

Info_User_Personal_Cashback::SectionRate Info_User_Personal_Cashback::GetSectionRateInfo(
    const rt::Decimal& deposit) const {
  for (const SectionRate& section : rateSections) {
    if (std::get<0>(section) <= deposit && deposit < std::get<1>(section)) return section;
  }
  return SectionRate{};
}

rt::Decimal Info_User_Personal_Cashback::GetProductRateInfo(CashbackRateMethodType method,
                                                            int32_t productId) const {
  if (rateProducts.empty()) return rt::Decimal();
  rt::Decimal rate;
  for (const auto& [id, productRate] : rateProducts) {
    if (id == productId) {
      rate = productRate;
      break;
    }
  }
  if (method == CashbackRateMethodType::ProductWithFixedRate && rate.IsZero()) return rateFix;
  return rate;
}

Info_User_Personal_Cashback::InstallmentInfo Info_User_Personal_Cashback::GetInstallmentInfo(
    int32_t count) const {
  if (count < 1 || count > installmentInfo.Count()) return InstallmentInfo{};
  return installmentInfo[static_cast<std::size_t>(count - 1)];
}

}  // namespace Corvel::Data
