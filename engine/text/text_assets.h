// Font assets and sprite (emoji) assets of the text component, by name. A text asks for the
// asset of its font or of a sprite tag by name: registered assets first, then the global
// resolvers for missing ones, in the order added, until one answers; an answer is kept for
// later requests of that name.
//
// Bundle entries of type "FontAsset" and "SpriteAsset" (RegisterTextAssets) hold JSON:
//   {"name": "Roboto", "material": "Roboto SDF"}     a font and its material's name
//   {"name": "Emoji", "sprites": ["smile", "wink"]}   a sprite asset and its sprite names
//
//   eng::TextAssets::AddFontAssetResolver(rt::Bind(this, &Loader::ResolveFont));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/delegate.h"

namespace eng {

class Material;

class FontAsset {
 public:
  explicit FontAsset(std::string name, std::shared_ptr<Material> material = nullptr);
  const std::string& Name() const { return name_; }
  // The font's own material (a text without a material of its own draws with it).
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

 private:
  std::string name_;
  std::shared_ptr<Material> material_;
};

class SpriteAsset {
 public:
  explicit SpriteAsset(std::string name, std::vector<std::string> sprites = {})
      : name_(std::move(name)), sprites_(std::move(sprites)) {}
  const std::string& Name() const { return name_; }
  const std::vector<std::string>& SpriteNames() const { return sprites_; }
  bool HasSprite(std::string_view sprite) const;

 private:
  std::string name_;
  std::vector<std::string> sprites_;
};

class TextAssets {
 public:
  // (hash code of the name, name) → the asset or null.
  using FontResolver = rt::Delegate<std::shared_ptr<FontAsset>(int, std::string)>;
  using SpriteResolver = rt::Delegate<std::shared_ptr<SpriteAsset>(int, std::string)>;

  static void RegisterFontAsset(std::shared_ptr<FontAsset> font);
  static void RegisterSpriteAsset(std::shared_ptr<SpriteAsset> sprites);

  // Equal resolvers (the same bound method) are one registration: adding again adds a second
  // call, removing removes the last one added.
  static void AddFontAssetResolver(const FontResolver& resolver);
  static void RemoveFontAssetResolver(const FontResolver& resolver);
  static void AddSpriteAssetResolver(const SpriteResolver& resolver);
  static void RemoveSpriteAssetResolver(const SpriteResolver& resolver);
  static int FontAssetResolverCount();
  static int SpriteAssetResolverCount();

  // Null when nothing has it.
  static std::shared_ptr<FontAsset> FindFontAsset(std::string_view name);
  static std::shared_ptr<SpriteAsset> FindSpriteAsset(std::string_view name);
};

// Makes "FontAsset" and "SpriteAsset" bundle entries loadable.
void RegisterTextAssets();

}  // namespace eng
