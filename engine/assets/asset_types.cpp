#include "engine/assets/asset_types.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"

#include <map>
#include <utility>

namespace eng {
namespace asset_types_detail {

using Key = std::pair<std::string, std::type_index>;

std::shared_ptr<Texture2D> DecodeTexture(const AssetSource& source) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImage(source.bytes)) return nullptr;
  std::string_view name = source.path.substr(source.path.find_last_of('/') + 1);
  texture->SetName(std::string(name.substr(0, name.find('.'))));
  return texture;
}

float Number(const rt::Json* json, float fallback) {
  return json && json->IsNumber() ? static_cast<float>(json->AsDouble()) : fallback;
}

// {"tag", "texture", "sprites": [{"name", "rect": [x, y, w, h], "pivot", "pixelsPerUnit", "border"}]}
std::shared_ptr<SpriteAtlas> DecodeAtlas(const AssetSource& source) {
  std::optional<rt::Json> json = rt::Json::TryParse(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
  if (!json || !json->IsObject() || !source.bundle) return nullptr;
  const rt::Json* tag = json->Find("tag");
  const rt::Json* texture_path = json->Find("texture");
  const rt::Json* sprites = json->Find("sprites");
  if (!tag || !tag->IsString() || !texture_path || !texture_path->IsString()) return nullptr;
  std::shared_ptr<Texture2D> texture = source.bundle->LoadAsset<Texture2D>(texture_path->AsString()).Shared();
  if (!texture) return nullptr;
  auto atlas = std::make_shared<SpriteAtlas>(tag->AsString());
  if (!sprites || !sprites->IsArray()) return atlas;
  for (const rt::Json& item : sprites->AsArray()) {
    if (!item.IsObject()) return nullptr;
    const rt::Json* name = item.Find("name");
    const rt::Json* rect = item.Find("rect");
    if (!name || !name->IsString() || !rect || !rect->IsArray() || rect->AsArray().size() != 4) return nullptr;
    const auto& r = rect->AsArray();
    Vector2 pivot{0.5f, 0.5f};
    if (const rt::Json* p = item.Find("pivot"); p && p->IsArray() && p->AsArray().size() == 2) {
      pivot = {Number(&p->AsArray()[0], 0.5f), Number(&p->AsArray()[1], 0.5f)};
    }
    Vector4 border;
    if (const rt::Json* b = item.Find("border"); b && b->IsArray() && b->AsArray().size() == 4) {
      const auto& v = b->AsArray();
      border = {Number(&v[0], 0), Number(&v[1], 0), Number(&v[2], 0), Number(&v[3], 0)};
    }
    try {
      auto sprite = Sprite::Create(texture, {Number(&r[0], 0), Number(&r[1], 0), Number(&r[2], 0), Number(&r[3], 0)},
                                   pivot, Number(item.Find("pixelsPerUnit"), 100.0f), border);
      sprite->SetName(name->AsString());
      atlas->Add(std::move(sprite));
    } catch (const rt::Exception& e) {
      Log::Error("Sprite atlas '" + std::string(source.path) + "': " + e.Message());
      return nullptr;
    }
  }
  return atlas;
}

void AddEngineTypes(std::map<Key, AssetTypes::ErasedDecoder, std::less<>>& table) {
  auto add = [&table](std::string type, std::type_index cpp, AssetTypes::ErasedDecoder decoder) {
    table[{std::move(type), cpp}] = std::move(decoder);
  };
  auto text = [](const AssetSource& source) -> std::shared_ptr<void> {
    std::string_view name = source.path.substr(source.path.find_last_of('/') + 1);
    return std::make_shared<TextAsset>(std::string(name.substr(0, name.find('.'))),
                                       std::vector<uint8_t>(source.bytes.begin(), source.bytes.end()));
  };
  add("Text", typeid(TextAsset), text);
  add("Binary", typeid(TextAsset), text);
  // Images stored as raw bytes still read as bytes.
  add("Texture", typeid(TextAsset), text);
  add("Settings", typeid(TextAsset), text);
  add("Texture", typeid(Texture2D), [](const AssetSource& s) { return std::static_pointer_cast<void>(DecodeTexture(s)); });
  add("Texture", typeid(Sprite), [](const AssetSource& s) -> std::shared_ptr<void> {
    std::shared_ptr<Texture2D> texture = DecodeTexture(s);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()),
                                           static_cast<float>(texture->Height())});
    return sprite;
  });
  add("SpriteAtlas", typeid(SpriteAtlas), [](const AssetSource& s) { return std::static_pointer_cast<void>(DecodeAtlas(s)); });
  add("Settings", typeid(rt::Json), [](const AssetSource& s) -> std::shared_ptr<void> {
    std::optional<rt::Json> json =
        rt::Json::TryParse(std::string_view(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size()));
    return json ? std::make_shared<rt::Json>(std::move(*json)) : nullptr;
  });
}

std::map<Key, AssetTypes::ErasedDecoder, std::less<>>& Table() {
  static std::map<Key, AssetTypes::ErasedDecoder, std::less<>> table;
  static const bool registered = rt::StaticReset::Register([] {
    table.clear();
    AddEngineTypes(table);
  });
  static const bool filled = (AddEngineTypes(table), true);
  (void)registered;
  (void)filled;
  return table;
}

std::map<std::string, std::type_index, std::less<>> EngineMainTypes() {
  return {{"Text", typeid(TextAsset)},     {"Binary", typeid(TextAsset)},
          {"Settings", typeid(rt::Json)},  {"Texture", typeid(Texture2D)},
          {"SpriteAtlas", typeid(SpriteAtlas)}};
}

std::map<std::string, std::type_index, std::less<>>& MainTypes() {
  static std::map<std::string, std::type_index, std::less<>> types = EngineMainTypes();
  static const bool registered = rt::StaticReset::Register([] { types = EngineMainTypes(); });
  (void)registered;
  return types;
}

}  // namespace asset_types_detail

void AssetTypes::SetMainType(std::string entry_type, std::type_index type) {
  asset_types_detail::MainTypes().insert_or_assign(std::move(entry_type), type);
}

std::optional<std::type_index> AssetTypes::MainType(std::string_view entry_type) {
  const auto& types = asset_types_detail::MainTypes();
  auto found = types.find(entry_type);
  if (found == types.end()) return std::nullopt;
  return found->second;
}

void AssetTypes::RegisterErased(std::string entry_type, std::type_index type, ErasedDecoder decoder) {
  asset_types_detail::Table()[{std::move(entry_type), type}] = std::move(decoder);
}

const AssetTypes::ErasedDecoder* AssetTypes::Find(std::string_view entry_type, std::type_index type) {
  auto& table = asset_types_detail::Table();
  auto found = table.find(asset_types_detail::Key{std::string(entry_type), type});
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace eng
