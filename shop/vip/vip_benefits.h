// VIP ranks as the screens show them, and what a tier's benefits grant.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Shop {

enum class VIPRankType : int32_t {
  Lock = -1,
  Normal = 0,
  Bronze = 1,
  Silver = 2,
  Gold = 3,
  Platinum = 4,
  Diamond = 5,
  White_Diamond = 6,
  Yellow_Diamond = 7,
  Pink_Diamond = 8,
  Rainbow = 9,
};

enum class VIPBenefitType : int32_t {
  AttendanceBookLv = 0,
  MileageAccrual = 1,
  RakeBackBonus = 2,
  FreerollMore = 3,
  AdsFreeMore = 4,
  SpecialOffer = 5,
  ExclusiveBadge = 6,
  ExclusiveAvatar = 7,
  ExchangeCount = 8,
  VIPAmbassador = 9,
  VIPBounceBackMultiply = 10,
  VIPBounceBackRate = 11,
  MAX = 12,
  MinigameTicketEveryday = 13,
};

// A benefit's value: an integer, a decimal or a flag; empty when the benefit is off.
using BenefitValue = std::variant<std::monostate, int32_t, rt::Decimal, bool>;

class Extension {
 public:
  Extension() = delete;
  // The rank of the same number for LOCK to RAINBOW; Normal for MAX and any other number.
  static VIPRankType ToVIPRankType(Shared::VIP_TIER tier);
  // Whether the benefit is on for these benefits, with its value (empty when off).
  static bool GetBenefitValue(const rt::Ref<Shared::Benefits_Vip>& benefits, VIPBenefitType type,
                              BenefitValue& value);
};

}  // namespace Corvel::Shop
