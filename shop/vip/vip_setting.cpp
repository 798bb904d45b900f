#include "shop/vip/vip_setting.h"

#include <cmath>
#include <cstdio>

#include "app/services/manager_localize.h"

namespace Corvel::Shop {

namespace {

// The rank's word in keys and asset names.
const char* RankWord(VIPRankType rank) {
  switch (rank) {
    case VIPRankType::Lock: return "lock";
    case VIPRankType::Normal: return "normal";
    case VIPRankType::Bronze: return "bronze";
    case VIPRankType::Silver: return "silver";
    case VIPRankType::Gold: return "gold";
    case VIPRankType::Platinum: return "platinum";
    case VIPRankType::Diamond: return "diamond";
    case VIPRankType::White_Diamond: return "white_diamond";
    case VIPRankType::Yellow_Diamond: return "yellow_diamond";
    case VIPRankType::Pink_Diamond: return "pink_diamond";
    case VIPRankType::Rainbow: return "rainbow";
  }
  return "normal";
}

std::string Number(float value) {
  char buffer[32];
  if (std::floor(value) == value && std::fabs(value) < 1e9f) {
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  }
  return buffer;
}

VIPSetting MakeShipped() {
  VIPSetting setting;
  for (int rank = static_cast<int>(VIPRankType::Normal); rank <= static_cast<int>(VIPRankType::Rainbow); ++rank) {
    const auto type = static_cast<VIPRankType>(rank);
    const std::string font = std::string("VIP_") + RankWord(type) + "_SDF";
    for (const char* variant : {"Glow", "NotGlow"}) {
      setting.Fonts.push_back({type, variant, font, font + "_" + variant});
    }
  }
  return setting;
}

}  // namespace

const VIPSetting& VIPSetting::Get() {
  static const VIPSetting shipped = MakeShipped();
  return shipped;
}

const VIPSetting::FontMaterial* VIPSetting::FindFont(VIPRankType rank, std::string_view variant) const {
  for (const FontMaterial& entry : Fonts) {
    if (entry.Rank == rank && entry.Variant == variant) return &entry;
  }
  return nullptr;
}

std::string VIPSetting::GetTMPFontMaterialRichText(VIPRankType rank, std::string_view variant) const {
  const FontMaterial* font = FindFont(rank, variant);
  if (!font) return "";
  const std::string name = Manager_Localize::Instance().GetString(RankNameKey(rank));
  return "<font=\"" + font->Font + "\" material=\"" + font->Material + "\">" + name + "</font>";
}

std::string VIPSetting::RankNameKey(VIPRankType rank) { return std::string("vip_rank_") + RankWord(rank); }

std::string VIPSetting::TierIconName(Shared::VIP_TIER tier) {
  const auto number = static_cast<int32_t>(tier);
  if (number < 0 || number > 9) return "";
  return "Icon_VIP_Rank_" + std::to_string(number);
}

std::string VIPSetting::GetTMPSpriteRichText(Shared::VIP_TIER tier, float yoffset, std::string_view size) {
  const std::string icon = TierIconName(tier);
  if (icon.empty()) return "";
  return "<voffset=" + Number(yoffset) + "><size=" + std::string(size) +
         "><sprite=\"Noneatlas_Icon_Sprite_Asset\" name=\"" + icon + "\"></size></voffset>";
}

}  // namespace Corvel::Shop
