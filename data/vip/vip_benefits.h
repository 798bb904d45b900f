// VIP ranks as the screens show them, what a tier's benefits grant, and the plain texts built
// from them: rank name keys and a tier's icon inside rich text. The localised texts and the
// settings asset stay with the shop's VIP screens (shop/vip).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/vip_records.h"

namespace Corvel::VIP {

// clang-format off
RT_ENUM(VIPRankType, int32_t,
        (Lock, -1)(Normal, 0)(Bronze, 1)(Silver, 2)(Gold, 3)(Platinum, 4)(Diamond, 5)
        (White_Diamond, 6)(Yellow_Diamond, 7)(Pink_Diamond, 8)(Rainbow, 9))

RT_ENUM(VIPBenefitType, int32_t,
        (AttendanceBookLv, 0)(MileageAccrual, 1)(RakeBackBonus, 2)(FreerollMore, 3)(AdsFreeMore, 4)
        (SpecialOffer, 5)(ExclusiveBadge, 6)(ExclusiveAvatar, 7)(ExchangeCount, 8)(VIPAmbassador, 9)
        (VIPBounceBackMultiply, 10)(VIPBounceBackRate, 11)(MAX, 12)(MinigameTicketEveryday, 13))
// clang-format on

// A benefit's value: an integer, a decimal or a flag; empty when the benefit has none.
using BenefitValue = std::variant<std::monostate, int32_t, rt::Decimal, bool>;

// The value as a float (a flag counts 1 or 0, an empty value 0).
float BenefitValueToFloat(const BenefitValue& value);
// The value as a text argument: the integer, the decimal as written, a flag as "True"/"False".
std::string BenefitValueText(const BenefitValue& value);

// Where the texts find the player's current VIP record: the client data's VIP holders register
// while they live, and the latest one still alive answers.
class IVipInfoSource {
 public:
  virtual ~IVipInfoSource() = default;
  virtual rt::Ref<Shared::VipInfo> CurrentVipInfo() const = 0;
};

class Extension {
 public:
  Extension() = delete;
  // The rank of the same number for LOCK to RAINBOW; Normal for MAX and any other number.
  static VIPRankType ToVIPRankType(Shared::VIP_TIER tier);
  static VIPRankType ToVIPRankType(int32_t rank);
  // "vip_rank_" and the rank's name in lower case: "vip_rank_white_diamond".
  static std::string GetNameLocalizeKey(VIPRankType rankType);
  // The tier's small icon among the inline sprites; "" for tiers outside NONE to RAINBOW.
  static std::string GetTierSpriteName(Shared::VIP_TIER tier);
  // <voffset=Y><size=S><sprite="Noneatlas_Icon_Sprite_Asset" name="icon"></size></voffset>.
  static std::string GetTMPSpriteRichText(Shared::VIP_TIER tier, float yoffset,
                                          std::string_view size);
  // Whether the benefit is granted by these benefits, with its value. A flag hands out its
  // value either way; the other benefits hand out nothing when not granted.
  static bool GetBenefitValue(const rt::Ref<Shared::Benefits_Vip>& benefits, VIPBenefitType type,
                              BenefitValue& value);

  static void AddVipInfoSource(const IVipInfoSource* source);
  static void RemoveVipInfoSource(const IVipInfoSource* source);
  // The latest source still registered, or null.
  static const IVipInfoSource* VipInfoSource();
};

}  // namespace Corvel::VIP
