/*
 * Turns VIP tiers and ranks into name keys, icon names and rich text, and reads single benefits
 * out of a tier's record. GetBenefitValue fills a BenefitValue, which the two BenefitValue
 * functions then turn into a number or a text. The list of VIP sources is the only state that
 * changes here: sources join at its end, and the last one answers.
 */
#include "data/vip/vip_benefits.h"

#include <cstdio>
#include <vector>

namespace Corvel::VIP {

namespace vip_benefits_detail {

// Not reset between tests: each holder takes itself out when it goes, also during the
// program's exit (so the list itself is never destroyed).
std::vector<const IVipInfoSource*>& Sources() {
  // Created on first use, so a holder built during static initialisation can already register.
  static auto* sources = new std::vector<const IVipInfoSource*>();
  return *sources;
}

// Zero and negative numbers count as not granted. The value is then left untouched, which is why
// GetBenefitValue empties it beforehand.
bool Integer(int32_t number, BenefitValue& value) {
  if (number <= 0) return false;
  value = number;
  return true;
}

bool Amount(const rt::Decimal& amount, BenefitValue& value) {
  if (!(amount > rt::Decimal::Zero)) return false;
  value = amount;
  return true;
}

// Changes only A to Z, whatever the process locale, so keys stay stable; underscores pass through.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A float as the runtime writes it: up to 7 significant digits, no trailing zeros.
std::string FloatText(float value) {
  char buffer[32];
  // Seven digits hide the noise of widening: 0.1f becomes about 0.100000001 as a double and is
  // still written as 0.1.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace vip_benefits_detail

float BenefitValueToFloat(const BenefitValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return static_cast<float>(*number);
  if (const auto* amount = std::get_if<rt::Decimal>(&value)) return rt::Decimal::ToSingle(*amount);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0f : 0.0f;
  // Reached by an empty value, since get_if gives null for each alternative that is not held.
  return 0.0f;
}

std::string BenefitValueText(const BenefitValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  if (const auto* amount = std::get_if<rt::Decimal>(&value)) return amount->ToString();
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return "";
}

VIPRankType Extension::ToVIPRankType(Shared::VIP_TIER tier) {
  // Relies on VIP_TIER and VIPRankType sharing their numbers; a rank added to one must get the
  // same number in the other.
  return ToVIPRankType(static_cast<int32_t>(tier));
}

VIPRankType Extension::ToVIPRankType(int32_t rank) {
  // The bounds are the first and last enumerators, so -1 gives Lock and 9 gives Rainbow, while -2
  // and 10 both give Normal.
  if (rank < static_cast<int32_t>(VIPRankType::Lock) ||
      rank > static_cast<int32_t>(VIPRankType::Rainbow)) {
    return VIPRankType::Normal;
  }
  return static_cast<VIPRankType>(rank);
}

std::string Extension::GetNameLocalizeKey(VIPRankType rankType) {
  return "vip_rank_" + vip_benefits_detail::Lower(rt::ToString(rankType));
}

std::string Extension::GetTierSpriteName(Shared::VIP_TIER tier) {
  // Indexed by the tier's number, so the order matters: 0 is the iron icon, 6 the white diamond, 9
  // the rainbow. The upper bound below has to move together with this table.
  static const char* const kNames[] = {
      "Iron_VIP_Icon_Rank_S",          "Bronze_VIP_Icon_Rank_S",
      "Silver_VIP_Icon_Rank_S",        "Gold_VIP_Icon_Rank_S",
      "Platinum_VIP_Icon_Rank_S",      "Diamond_VIP_Icon_Rank_S",
      "Diamond_VIP_Icon_Rank_S_White", "Diamond_VIP_Icon_Rank_S_Yellow",
      "Diamond_VIP_Icon_Rank_S_Pink",  "Rainbow_VIP_Icon_Rank_S"};
  const auto number = static_cast<int32_t>(tier);
  if (number < 0 || number > 9) return "";
  return kNames[number];
}

std::string Extension::GetTMPSpriteRichText(Shared::VIP_TIER tier, float yoffset,
                                            std::string_view size) {
  // A tier without an icon still yields the complete markup, with an empty sprite name.
  return "<voffset=" + vip_benefits_detail::FloatText(yoffset) + "><size=" + std::string(size) +
         "><sprite=\"Noneatlas_Icon_Sprite_Asset\" name=\"" + GetTierSpriteName(tier) +
         "\"></size></voffset>";
}

bool Extension::GetBenefitValue(const rt::Ref<Shared::Benefits_Vip>& benefits, VIPBenefitType type,
                                BenefitValue& value) {
  using vip_benefits_detail::Amount;
  using vip_benefits_detail::Integer;
  // Emptied before the first return, so a caller reusing one variable for several benefits cannot
  // read the previous benefit's value.
  value = std::monostate{};
  if (!benefits) return false;
  const Shared::Benefits_Vip& b = *benefits;
  switch (type) {
    case VIPBenefitType::AttendanceBookLv:
      return Integer(b.attendanceBookLv, value);
    case VIPBenefitType::FreerollMore:
      return Integer(b.freerollMore, value);
    case VIPBenefitType::AdsFreeMore:
      return Integer(b.adsFreeMore, value);
    case VIPBenefitType::SpecialOffer:
      return Integer(b.specialOffer, value);
    case VIPBenefitType::ExclusiveBadge:
      return Integer(b.exclusiveBadgeCount, value);
    case VIPBenefitType::ExclusiveAvatar:
      return Integer(b.exclusiveAvatarCount, value);
    case VIPBenefitType::ExchangeCount:
      return Integer(b.exchangeCount, value);
    case VIPBenefitType::MinigameTicketEveryday:
      return Integer(b.minigameTicketEveryday, value);
    case VIPBenefitType::RakeBackBonus:
      return Amount(b.rakebackBonus, value);
    case VIPBenefitType::VIPBounceBackMultiply:
      return Amount(b.vipBounceBackMultifly, value);
    case VIPBenefitType::VIPBounceBackRate:
      return Amount(b.vipBounceBackRate, value);
    case VIPBenefitType::VIPAmbassador:
      // Stored as a bool even when false, so the text form can say "False" although the benefit is
      // not granted.
      value = b.vipAmbassador;
      return b.vipAmbassador;
    // MileageAccrual and MAX end here too: they have no field to read, so they are never granted.
    default:
      return false;
  }
}

void Extension::AddVipInfoSource(const IVipInfoSource* source) {
  // Null is left out so that the last entry is always a real source. The pointer is borrowed, so a
  // source must be removed before it is destroyed.
  if (source) vip_benefits_detail::Sources().push_back(source);
}

void Extension::RemoveVipInfoSource(const IVipInfoSource* source) {
  auto& sources = vip_benefits_detail::Sources();
  // Removal works in any order: with A, B and C registered, removing B leaves C answering, and
  // removing C then hands over to A. An unknown pointer changes nothing.
  std::erase(sources, source);
}

const IVipInfoSource* Extension::VipInfoSource() {
  const auto& sources = vip_benefits_detail::Sources();
  return sources.empty() ? nullptr : sources.back();
}

}  // namespace Corvel::VIP
