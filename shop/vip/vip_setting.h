// How VIP ranks appear inside rich text: the rank's name in its own font and material for a
// look variant ("Glow", "NotGlow"), and a tier's icon as an inline sprite.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/vip_records.h"
#include "shop/vip/vip_benefits.h"

namespace Corvel::Shop {

class VIPSetting {
 public:
  // The font and material of one rank in one look variant.
  struct FontMaterial {
    VIPRankType Rank = VIPRankType::Normal;
    std::string Variant;
    std::string Font;
    std::string Material;
  };

  std::vector<FontMaterial> Fonts;

  // The shipped settings: every rank from Normal to Rainbow in "Glow" and "NotGlow".
  static const VIPSetting& Get();

  const FontMaterial* FindFont(VIPRankType rank, std::string_view variant) const;
  // The rank's localised name as <font="F" material="M">name</font>; "" when the rank has no
  // font for the variant.
  std::string GetTMPFontMaterialRichText(VIPRankType rank, std::string_view variant) const;

  // "vip_rank_gold", "vip_rank_white_diamond", "vip_rank_lock".
  static std::string RankNameKey(VIPRankType rank);
  // The tier's icon among the inline sprites; "" for tiers outside NONE to RAINBOW.
  static std::string TierIconName(Shared::VIP_TIER tier);
  // <voffset=Y><size=S><sprite="Noneatlas_Icon_Sprite_Asset" name="icon"></size></voffset>;
  // "" for tiers without an icon.
  static std::string GetTMPSpriteRichText(Shared::VIP_TIER tier, float yoffset, std::string_view size);
};

}  // namespace Corvel::Shop
