// The VIP settings asset: the styled text of each rank's name (per look variant, "Glow",
// "NotGlow"), the titles, value texts and icons of the benefits, which benefits the screens
// list and in what order, the tutorial switches and the tier-down warning's text sizes. Also
// how a rank's name appears inside rich text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace Corvel::VIP {

struct Define_Vip_Warning {
  int32_t DepositFontSizeR = 0;
  float DepositVOffset = 0;
  int32_t PreTierFontSizeR = 0;
  float PreTierVerticalOffset = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.VIP.Define_Vip_Warning"));
    v.Member(rt::Field("DepositFontSizeR", &Define_Vip_Warning::DepositFontSizeR));
    v.Member(rt::Field("DepositVOffset", &Define_Vip_Warning::DepositVOffset));
    v.Member(rt::Field("PreTierFontSizeR", &Define_Vip_Warning::PreTierFontSizeR));
    v.Member(rt::Field("PreTierVerticalOffset", &Define_Vip_Warning::PreTierVerticalOffset));
  }
};

// One rank's name style: the text template at TextPrefab carries the font, material and
// colours to copy.
struct NameFont {
  VIPRankType Type = VIPRankType::Normal;
  std::string Variant;
  std::string TextPrefab;

  // The styled text, loaded on first use and kept; null (tried again next time) when the
  // template does not load or carries no text.
  eng::Label* Text() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.VIP.NameFont"));
    v.Member(rt::Field("Type", &NameFont::Type));
    v.Member(rt::Field("Variant", &NameFont::Variant));
    v.Member(rt::Field("TextPrefab", &NameFont::TextPrefab));
  }

 private:
  mutable eng::ObjPtr<eng::Label> _Text;
};

struct Localize_Benefit {
  VIPBenefitType type = VIPBenefitType::AttendanceBookLv;
  std::string TitleLocalizeKey;
  // A format with one placeholder for the benefit's value.
  std::string ValueLocalizeKey;
  std::string _IconGuid;

  // The icon sprite, loaded on first use and kept.
  std::shared_ptr<eng::Sprite> Icon() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.VIP.Localize_Benefit"));
    v.Member(rt::Field("type", &Localize_Benefit::type));
    v.Member(rt::Field("TitleLocalizeKey", &Localize_Benefit::TitleLocalizeKey));
    v.Member(rt::Field("ValueLocalizeKey", &Localize_Benefit::ValueLocalizeKey));
    v.Member(rt::Field("_IconGuid", &Localize_Benefit::_IconGuid));
  }

 private:
  mutable std::shared_ptr<eng::Sprite> _icon;
};

struct Meta_Benefit {
  VIPBenefitType type = VIPBenefitType::AttendanceBookLv;
  bool IsOff = false;
  bool ShowBadge = false;
  std::string InfoLocalKey;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.VIP.Meta_Benefit"));
    v.Member(rt::Field("type", &Meta_Benefit::type));
    v.Member(rt::Field("IsOff", &Meta_Benefit::IsOff));
    v.Member(rt::Field("ShowBadge", &Meta_Benefit::ShowBadge));
    v.Member(rt::Field("InfoLocalKey", &Meta_Benefit::InfoLocalKey));
  }
};

class VIPSetting : public Corvel::Object_Singleton_Scriptable<VIPSetting> {
 public:
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  bool IsTutorial = false;
  bool IsWarning = false;
  Define_Vip_Warning WarningDefine;
  std::vector<NameFont> VipNameFonts;
  std::vector<Localize_Benefit> Localize_Benefits;
  std::vector<Meta_Benefit> Meta_Benefits;

  // The shared settings (the asset registered on first use); empty settings without an asset.
  static const VIPSetting& Get();

  // The first name font of the rank; with a variant, the first of that exact variant.
  const NameFont* GetNameFont(VIPRankType rankType, std::string_view variant) const;
  // Copies the name font's font, material, gradient switch, gradient, colour and face colour
  // onto the text; nothing without a name font or its styled text.
  void ApplyTextFont(eng::Label* text, VIPRankType rankType, std::string_view variant) const;
  // The rank's localised name as <font="F" material="M">name</font>; "" without a name font
  // or its styled text.
  std::string GetTMPFontMaterialRichText(VIPRankType rankType, std::string_view variant) const;
  const Localize_Benefit* GetLocalize_Benefit(VIPBenefitType type) const;
  const Meta_Benefit* GetMeta(VIPBenefitType benefitType) const;
  // The entry's position in Meta_Benefits, or -1.
  int32_t GetMetaIndex(VIPBenefitType benefitType) const;

  // Older names of the rank texts (Extension holds them).
  static std::string RankNameKey(VIPRankType rank) { return Extension::GetNameLocalizeKey(rank); }
  static std::string GetTMPSpriteRichText(Shared::VIP_TIER tier, float yoffset,
                                          std::string_view size) {
    return Extension::GetTMPSpriteRichText(tier, yoffset, size);
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.VIP.VIPSetting"));
    v.Member(rt::Field("IsTutorial", &VIPSetting::IsTutorial));
    v.Member(rt::Field("IsWarning", &VIPSetting::IsWarning));
    v.Member(rt::Field("WarningDefine", &VIPSetting::WarningDefine));
    v.Member(rt::Field("VipNameFonts", &VIPSetting::VipNameFonts));
    v.Member(rt::Field("Localize_Benefits", &VIPSetting::Localize_Benefits));
    v.Member(rt::Field("Meta_Benefits", &VIPSetting::Meta_Benefits));
  }
};
RT_JSON_DECLARE(VIPSetting)

// Makes the settings loadable from the packed resources and the bundles.
void RegisterVIPSettingAssets();

}  // namespace Corvel::VIP
