/*
 * Gives access to the VIP settings asset and finds entries in its lists by rank or benefit type.
 * Name styles come from text templates: GetNameFont picks an entry, its Text instantiates the
 * template once, and the result is either copied onto a label or named in rich text. Templates and
 * icons load on demand into mutable caches, so these const methods can still create objects.
 */
#include "shop/vip/vip_setting.h"

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::VIP {

RT_JSON_DEFINE(VIPSetting)

namespace vip_setting_detail {

bool& Registered() {
  static bool registered = false;
  // A static initialiser, so the reset hook is added only on the first call. After a reset the
  // flag is false and the next Get registers the settings again.
  static const bool hooked = rt::StaticReset::Register([] { registered = false; });
  (void)hooked;
  return registered;
}

}  // namespace vip_setting_detail

void RegisterVIPSettingAssets() {
  App::RegisterScriptableSettings<VIPSetting>();
  vip_setting_detail::Registered() = true;
}

const VIPSetting& VIPSetting::Get() {
  // Returned when no asset is loaded, so callers get empty lists and lookups that return null
  // instead of needing a null check.
  static const VIPSetting empty;
  if (!vip_setting_detail::Registered()) RegisterVIPSettingAssets();
  const std::shared_ptr<VIPSetting> loaded = Instance();
  return loaded ? *loaded : empty;
}

eng::Label* NameFont::Text() const {
  // The held label is checked each time; once it is gone, the template is instantiated again.
  if (eng::Label* held = _Text.Get()) return held;
  if (TextPrefab.empty() || !::ResourcesLoader::IsValidInstance()) return nullptr;
  eng::SceneObject* made = ::ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(TextPrefab);
  if (!made) return nullptr;
  // Kept as a style source only: never shown.
  made->SetActive(false);
  eng::Label* text = made->GetComponent<eng::Label>();
  // Passing true includes inactive objects, which is needed because the template was deactivated
  // just above.
  if (!text) text = made->GetComponentInChildren<eng::Label>(true);
  if (!text) {
    // Without a label the instance is of no use, and since the next call instantiates again,
    // keeping it would pile up hidden objects.
    eng::Destroy(made);
    return nullptr;
  }
  _Text = eng::ObjPtr<eng::Label>(text);
  return text;
}

std::shared_ptr<eng::Sprite> Localize_Benefit::Icon() const {
  // A load that yields nothing leaves _icon null, so the next call tries again.
  if (!_icon && !_IconGuid.empty() && ::ResourcesLoader::IsValidInstance()) {
    _icon = ::ResourcesLoader::Instance()->Load<eng::Sprite>(_IconGuid);
  }
  return _icon;
}

const NameFont* VIPSetting::GetNameFont(VIPRankType rankType, std::string_view variant) const {
  for (const NameFont& entry : VipNameFonts) {
    if (entry.Type != rankType) continue;
    // List order matters for an empty variant. With Gold entries "Glow" then "NotGlow", "" gives
    // the "Glow" entry, "NotGlow" the second, and any other variant gives null.
    if (variant.empty() || entry.Variant == variant) return &entry;
  }
  return nullptr;
}

void VIPSetting::ApplyTextFont(eng::Label* text, VIPRankType rankType,
                               std::string_view variant) const {
  const NameFont* font = GetNameFont(rankType, variant);
  eng::Label* style = font ? font->Text() : nullptr;
  if (!text || !style) return;
  text->SetFont(style->Font());
  text->SetSharedMaterial(style->SharedMaterial());
  text->SetEnableVertexGradient(style->EnableVertexGradient());
  text->SetColorGradient(style->ColorGradient());
  text->SetColor(style->GetColor());
  text->SetFaceColor(style->FaceColor());
}

std::string VIPSetting::GetTMPFontMaterialRichText(VIPRankType rankType,
                                                   std::string_view variant) const {
  const NameFont* font = GetNameFont(rankType, variant);
  eng::Label* style = font ? font->Text() : nullptr;
  if (!style) return "";
  const std::shared_ptr<eng::FontAsset> asset = style->GetFontAsset();
  // The tag needs a font name, so the label's own font value stands in when it has no font asset.
  const std::string fontName = asset ? asset->Name() : style->Font();
  const std::shared_ptr<eng::Material> material = style->SharedMaterial();
  const std::string name =
      Manager_Localize::Instance().GetString(Extension::GetNameLocalizeKey(rankType));
  return "<font=\"" + fontName + "\" material=\"" + (material ? material->Name() : std::string()) +
         "\">" + name + "</font>";
}

const Localize_Benefit* VIPSetting::GetLocalize_Benefit(VIPBenefitType type) const {
  for (const Localize_Benefit& entry : Localize_Benefits) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

const Meta_Benefit* VIPSetting::GetMeta(VIPBenefitType benefitType) const {
  const int32_t index = GetMetaIndex(benefitType);
  // The sign is tested before the cast, since -1 as size_t would index far past the end.
  return index < 0 ? nullptr : &Meta_Benefits[static_cast<size_t>(index)];
}

int32_t VIPSetting::GetMetaIndex(VIPBenefitType benefitType) const {
  for (size_t i = 0; i < Meta_Benefits.size(); ++i) {
    // With duplicate types the first entry wins.
    if (Meta_Benefits[i].type == benefitType) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace Corvel::VIP
