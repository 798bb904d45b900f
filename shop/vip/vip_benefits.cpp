/*
 * Turns protocol tiers into ranks and single fields of a benefits record into typed values.
 * GetBenefitValue picks the field by type and hands it to Integer or Amount, which also decide
 * whether the benefit counts as on.
 */
#include "shop/vip/vip_benefits.h"

namespace Corvel::Shop {

VIPRankType Extension::ToVIPRankType(Shared::VIP_TIER tier) {
  const auto number = static_cast<int32_t>(tier);
  // The range is checked before the cast, so the result is a named rank as long as the enumerators
  // run without gaps from Lock to Rainbow: 9 gives Rainbow, while 10 and -2 both give Normal.
  if (number < static_cast<int32_t>(VIPRankType::Lock) || number > static_cast<int32_t>(VIPRankType::Rainbow)) {
    return VIPRankType::Normal;
  }
  return static_cast<VIPRankType>(number);
}

namespace {

bool Integer(int32_t number, BenefitValue& value) {
  // Zero and negative numbers mean off and leave value untouched.
  if (number <= 0) return false;
  value = number;
  return true;
}

bool Amount(const rt::Decimal& amount, BenefitValue& value) {
  if (!(amount > rt::Decimal::Zero)) return false;
  value = amount;
  return true;
}

}  // namespace

bool Extension::GetBenefitValue(const rt::Ref<Shared::Benefits_Vip>& benefits, VIPBenefitType type,
                                BenefitValue& value) {
  // Cleared first, so each path that returns false leaves value empty, even when the caller reuses
  // one variable.
  value = std::monostate{};
  if (!benefits) return false;
  const Shared::Benefits_Vip& b = *benefits;
  switch (type) {
    case VIPBenefitType::AttendanceBookLv: return Integer(b.attendanceBookLv, value);
    case VIPBenefitType::FreerollMore: return Integer(b.freerollMore, value);
    case VIPBenefitType::AdsFreeMore: return Integer(b.adsFreeMore, value);
    case VIPBenefitType::SpecialOffer: return Integer(b.specialOffer, value);
    case VIPBenefitType::ExclusiveBadge: return Integer(b.exclusiveBadgeCount, value);
    case VIPBenefitType::ExclusiveAvatar: return Integer(b.exclusiveAvatarCount, value);
    case VIPBenefitType::ExchangeCount: return Integer(b.exchangeCount, value);
    case VIPBenefitType::MinigameTicketEveryday: return Integer(b.minigameTicketEveryday, value);
    case VIPBenefitType::RakeBackBonus: return Amount(b.rakebackBonus, value);
    case VIPBenefitType::VIPBounceBackMultiply: return Amount(b.vipBounceBackMultifly, value);
    case VIPBenefitType::VIPBounceBackRate: return Amount(b.vipBounceBackRate, value);
    case VIPBenefitType::VIPAmbassador:
      // A flag that is not set gives an empty value, not a stored false.
      if (!b.vipAmbassador) return false;
      value = true;
      return true;
    // MileageAccrual and MAX have no case and end here as off.
    default: return false;
  }
}

}  // namespace Corvel::Shop
