#include "engine/text/text_assets.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace text_assets_detail {

struct Registry {
  std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> fonts;
  std::map<std::string, std::shared_ptr<SpriteAsset>, std::less<>> sprites;
  std::vector<TextAssets::FontResolver> font_resolvers;
  std::vector<TextAssets::SpriteResolver> sprite_resolvers;
};

Registry& Get() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] { registry = Registry(); });
  (void)registered;
  return registry;
}

template <class D>
void RemoveLast(std::vector<D>& list, const D& resolver) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (*it == resolver) {
      list.erase(std::next(it).base());
      return;
    }
  }
}

int NameHash(std::string_view name) {
  return static_cast<int>(std::hash<std::string_view>{}(name));
}

template <class Asset, class Resolver>
std::shared_ptr<Asset> Find(std::map<std::string, std::shared_ptr<Asset>, std::less<>>& known,
                            const std::vector<Resolver>& resolvers, std::string_view name) {
  auto found = known.find(name);
  if (found != known.end()) return found->second;
  // A copy: a resolver may add or remove resolvers.
  const std::vector<Resolver> snapshot = resolvers;
  for (const Resolver& resolver : snapshot) {
    if (resolver.IsTargetGone()) continue;  // its owner was destroyed
    std::shared_ptr<Asset> asset;
    CatchAndLog([&] { asset = resolver.Invoke(NameHash(name), std::string(name)); });
    if (asset) {
      known.insert_or_assign(std::string(name), asset);
      return asset;
    }
  }
  return nullptr;
}

std::string StringMember(const rt::Json& json, std::string_view key) {
  const rt::Json* value = json.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

std::optional<rt::Json> ReadJson(const AssetSource& source) {
  return rt::Json::TryParse(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
}

}  // namespace text_assets_detail

FontAsset::FontAsset(std::string name, std::shared_ptr<Material> material)
    : name_(std::move(name)), material_(std::move(material)) {}

bool SpriteAsset::HasSprite(std::string_view sprite) const {
  return std::find(sprites_.begin(), sprites_.end(), sprite) != sprites_.end();
}

void TextAssets::RegisterFontAsset(std::shared_ptr<FontAsset> font) {
  if (font) text_assets_detail::Get().fonts.insert_or_assign(font->Name(), font);
}
void TextAssets::RegisterSpriteAsset(std::shared_ptr<SpriteAsset> sprites) {
  if (sprites) text_assets_detail::Get().sprites.insert_or_assign(sprites->Name(), sprites);
}
void TextAssets::AddFontAssetResolver(const FontResolver& resolver) {
  if (resolver) text_assets_detail::Get().font_resolvers.push_back(resolver);
}
void TextAssets::RemoveFontAssetResolver(const FontResolver& resolver) {
  text_assets_detail::RemoveLast(text_assets_detail::Get().font_resolvers, resolver);
}
void TextAssets::AddSpriteAssetResolver(const SpriteResolver& resolver) {
  if (resolver) text_assets_detail::Get().sprite_resolvers.push_back(resolver);
}
void TextAssets::RemoveSpriteAssetResolver(const SpriteResolver& resolver) {
  text_assets_detail::RemoveLast(text_assets_detail::Get().sprite_resolvers, resolver);
}
int TextAssets::FontAssetResolverCount() {
  return static_cast<int>(text_assets_detail::Get().font_resolvers.size());
}
int TextAssets::SpriteAssetResolverCount() {
  return static_cast<int>(text_assets_detail::Get().sprite_resolvers.size());
}

std::shared_ptr<FontAsset> TextAssets::FindFontAsset(std::string_view name) {
  auto& registry = text_assets_detail::Get();
  return text_assets_detail::Find(registry.fonts, registry.font_resolvers, name);
}
std::shared_ptr<SpriteAsset> TextAssets::FindSpriteAsset(std::string_view name) {
  auto& registry = text_assets_detail::Get();
  return text_assets_detail::Find(registry.sprites, registry.sprite_resolvers, name);
}

void RegisterTextAssets() {
  using text_assets_detail::StringMember;
  AssetTypes::RegisterStaged<FontAsset, rt::Json>(
      "FontAsset", &text_assets_detail::ReadJson, [](const AssetSource&, rt::Json& json) {
        auto material = std::make_shared<Material>(StringMember(json, "material"));
        return std::make_shared<FontAsset>(StringMember(json, "name"), material);
      });
  AssetTypes::RegisterStaged<SpriteAsset, rt::Json>(
      "SpriteAsset", &text_assets_detail::ReadJson, [](const AssetSource&, rt::Json& json) {
        std::vector<std::string> names;
        if (const rt::Json* sprites = json.Find("sprites"); sprites && sprites->IsArray()) {
          for (const rt::Json& item : sprites->AsArray()) {
            if (item.IsString()) names.push_back(item.AsString());
          }
        }
        return std::make_shared<SpriteAsset>(StringMember(json, "name"), std::move(names));
      });
  AssetTypes::SetMainType("FontAsset", typeid(FontAsset));
  AssetTypes::SetMainType("SpriteAsset", typeid(SpriteAsset));
}

}  // namespace eng
