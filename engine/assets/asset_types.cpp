/*
 * Keeps two process-wide tables: decoders keyed by entry type and requested C++ type, and the C++
 * type that an untyped load of an entry type gives. Both are function-local statics that fill with
 * the engine's types on first use and are refilled by a StaticReset callback, which drops whatever
 * was registered in between. Registrations pass through Add or AddStaged, and both give the row a
 * one-call decoder, so Find answers for either kind while FindStaged answers just for rows with
 * separate stages.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/object_template.h"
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

// `whole` is set for both kinds of decoder; `staged` holds a value only when the work can be split
// in two.
struct Decoding {
  AssetTypes::ErasedDecoder whole;
  std::optional<StagedDecoder> staged;
};

using Table = std::map<Key, Decoding, std::less<>>;

std::optional<DecodedImage> ReadImage(const AssetSource& source) {
  return Texture2D::DecodeImage(source.bytes);
}

// LoadDecodedImage works on an existing texture, hence the 1x1 start. The image is passed on by
// move, so a caller must not read it afterwards.
std::shared_ptr<Texture2D> BuildTexture(const AssetSource& source, DecodedImage& image) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->LoadDecodedImage(std::move(image));
  // The name is the file name up to its first dot: "ui/gear.big.png" gives "gear". Without a slash
  // find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is used.
  std::string_view name = source.path.substr(source.path.find_last_of('/') + 1);
  texture->SetName(std::string(name.substr(0, name.find('.'))));
  return texture;
}

std::shared_ptr<Sprite> BuildSprite(const AssetSource& source, DecodedImage& image) {
  std::shared_ptr<Texture2D> texture = BuildTexture(source, image);
  // Width and Height are read after BuildTexture has loaded the image, so that the rectangle does
  // not come from the 1x1 start.
  return Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

// Runs as a read stage, possibly on a worker, so a parse failure is only returned and not logged
// here.
std::optional<rt::Json> ReadJson(const AssetSource& source) {
  return rt::Json::TryParse(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
}

void Add(Table& table, std::string type, std::type_index cpp, AssetTypes::ErasedDecoder decoder) {
  // Assigning the whole row also clears the stages of an earlier staged decoder for the pair;
  // otherwise FindStaged would go on returning them.
  table[{std::move(type), cpp}] = {std::move(decoder), std::nullopt};
}

void AddStaged(Table& table, std::string type, std::type_index cpp, StagedDecoder staged) {
  // The lambda copies read and build, so it must be made before staged is moved into the row
  // below. A null from read goes straight into build, which has to accept it; builds made by
  // MakeStaged answer it with null.
  AssetTypes::ErasedDecoder whole = [read = staged.read,
                                     build = staged.build](const AssetSource& source) {
    return build(source, read(source));
  };
  table[{std::move(type), cpp}] = {std::move(whole), std::move(staged)};
}

// Takes a null pointer as a missing value, so the result of Find can be passed in without a check.
float Number(const rt::Json* json, float fallback) {
  return json && json->IsNumber() ? static_cast<float>(json->AsDouble()) : fallback;
}

// {"tag", "texture", "sprites": [{"name", "rect": [x, y, w, h], "pivot", "pixelsPerUnit",
// "border"}]}
std::shared_ptr<SpriteAtlas> DecodeAtlas(const AssetSource& source) {
  std::optional<rt::Json> json = rt::Json::TryParse(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
  // The texture is a separate entry loaded through the bundle, so a source without one cannot be
  // decoded. This is also why the atlas has a one-stage decoder: a read stage gets no bundle.
  if (!json || !json->IsObject() || !source.bundle) return nullptr;
  const rt::Json* tag = json->Find("tag");
  const rt::Json* texture_path = json->Find("texture");
  const rt::Json* sprites = json->Find("sprites");
  if (!tag || !tag->IsString() || !texture_path || !texture_path->IsString()) return nullptr;
  std::shared_ptr<Texture2D> texture =
      source.bundle->LoadAsset<Texture2D>(texture_path->AsString()).Shared();
  if (!texture) return nullptr;
  auto atlas = std::make_shared<SpriteAtlas>(tag->AsString());
  // A missing or non-array list gives an atlas with no sprites, whereas one malformed item in the
  // loop discards the whole atlas.
  if (!sprites || !sprites->IsArray()) return atlas;
  for (const rt::Json& item : sprites->AsArray()) {
    if (!item.IsObject()) return nullptr;
    const rt::Json* name = item.Find("name");
    const rt::Json* rect = item.Find("rect");
    // The size must be exactly four because r[0] to r[3] are indexed unchecked below. An element
    // that is not a number counts as 0.
    if (!name || !name->IsString() || !rect || !rect->IsArray() || rect->AsArray().size() != 4)
      return nullptr;
    const auto& r = rect->AsArray();
    Vector2 pivot{0.5f, 0.5f};
    // A pivot of the wrong shape is ignored and stays at 0.5, 0.5. In a proper pair each element
    // falls back alone: ["a", 1] gives 0.5, 1.
    if (const rt::Json* p = item.Find("pivot"); p && p->IsArray() && p->AsArray().size() == 2) {
      pivot = {Number(&p->AsArray()[0], 0.5f), Number(&p->AsArray()[1], 0.5f)};
    }
    Vector4 border;
    if (const rt::Json* b = item.Find("border"); b && b->IsArray() && b->AsArray().size() == 4) {
      const auto& v = b->AsArray();
      border = {Number(&v[0], 0), Number(&v[1], 0), Number(&v[2], 0), Number(&v[3], 0)};
    }
    // An rt::Exception raised here becomes a log line and a null atlas, so it does not leave the
    // decoder.
    try {
      auto sprite = Sprite::Create(
          texture, {Number(&r[0], 0), Number(&r[1], 0), Number(&r[2], 0), Number(&r[3], 0)}, pivot,
          Number(item.Find("pixelsPerUnit"), 100.0f), border);
      sprite->SetName(name->AsString());
      atlas->Add(std::move(sprite));
    } catch (const rt::Exception& e) {
      Log::Error("Sprite atlas '" + std::string(source.path) + "': " + e.Message());
      return nullptr;
    }
  }
  return atlas;
}

void AddEngineTypes(Table& table) {
  // source.bytes is only a view, so the TextAsset gets its own copy of the data.
  auto text = [](const AssetSource& source) -> std::shared_ptr<void> {
    std::string_view name = source.path.substr(source.path.find_last_of('/') + 1);
    return std::make_shared<TextAsset>(
        std::string(name.substr(0, name.find('.'))),
        std::vector<uint8_t>(source.bytes.begin(), source.bytes.end()));
  };
  Add(table, "Text", typeid(TextAsset), text);
  Add(table, "Binary", typeid(TextAsset), text);
  // Images stored as raw bytes still read as bytes.
  Add(table, "Texture", typeid(TextAsset), text);
  Add(table, "Settings", typeid(TextAsset), text);
  // Images decode off the frame thread; the texture is made on it.
  AddStaged(table, "Texture", typeid(Texture2D),
            AssetTypes::MakeStaged<Texture2D, DecodedImage>(&ReadImage, &BuildTexture));
  // Shares the read stage with Texture2D and differs only in build. Each build makes its own
  // texture, so a sprite load does not reuse one from a texture load.
  AddStaged(table, "Texture", typeid(Sprite),
            AssetTypes::MakeStaged<Sprite, DecodedImage>(&ReadImage, &BuildSprite));
  Add(table, "Template", typeid(ObjectTemplate), [](const AssetSource& s) {
    return std::static_pointer_cast<void>(ObjectTemplate::FromBundleEntry(s));
  });
  Add(table, "SpriteAtlas", typeid(SpriteAtlas),
      [](const AssetSource& s) { return std::static_pointer_cast<void>(DecodeAtlas(s)); });
  // Parsing is done in the read stage; build just moves the parsed value out, so the data serves
  // for one build only.
  AddStaged(
      table, "Settings", typeid(rt::Json),
      AssetTypes::MakeStaged<rt::Json, rt::Json>(&ReadJson, [](const AssetSource&, rt::Json& json) {
        return std::make_shared<rt::Json>(std::move(json));
      }));
}

Table& GetTable() {
  static Table table;
  // The order of these statics matters: table must exist before the callback and the first fill
  // use it. The callback refills the same map object, so references returned earlier still refer
  // to the live table.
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
  return {{"Text", typeid(TextAsset)},          {"Binary", typeid(TextAsset)},
          {"Settings", typeid(rt::Json)},       {"Texture", typeid(Texture2D)},
          {"Template", typeid(ObjectTemplate)}, {"SpriteAtlas", typeid(SpriteAtlas)}};
}

std::map<std::string, std::type_index, std::less<>>& MainTypes() {
  static std::map<std::string, std::type_index, std::less<>> types = EngineMainTypes();
  // Assigning the whole map removes every type set through SetMainType since the last fill.
  static const bool registered = rt::StaticReset::Register([] { types = EngineMainTypes(); });
  (void)registered;
  return types;
}

}  // namespace asset_types_detail

void AssetTypes::SetMainType(std::string entry_type, std::type_index type) {
  // std::type_index has no default constructor, so operator[] would not compile here.
  asset_types_detail::MainTypes().insert_or_assign(std::move(entry_type), type);
}

std::optional<std::type_index> AssetTypes::MainType(std::string_view entry_type) {
  const auto& types = asset_types_detail::MainTypes();
  auto found = types.find(entry_type);
  if (found == types.end()) return std::nullopt;
  return found->second;
}

void AssetTypes::RegisterErased(std::string entry_type, std::type_index type,
                                ErasedDecoder decoder) {
  // GetTable fills in the engine's types before it returns, so even a registration made ahead of
  // any lookup replaces an engine decoder instead of being overwritten by it.
  asset_types_detail::Add(asset_types_detail::GetTable(), std::move(entry_type), type,
                          std::move(decoder));
}

void AssetTypes::RegisterStagedErased(std::string entry_type, std::type_index type,
                                      StagedDecoder decoder) {
  asset_types_detail::AddStaged(asset_types_detail::GetTable(), std::move(entry_type), type,
                                std::move(decoder));
}

const AssetTypes::ErasedDecoder* AssetTypes::Find(std::string_view entry_type,
                                                  std::type_index type) {
  auto& table = asset_types_detail::GetTable();
  auto found = table.find(asset_types_detail::Key{std::string(entry_type), type});
  // The pointer leads into a map node. Other registrations leave it valid, a new decoder for the
  // same pair is assigned in place, and a reset destroys it, so it should not be kept across one.
  return found == table.end() ? nullptr : &found->second.whole;
}

const StagedDecoder* AssetTypes::FindStaged(std::string_view entry_type, std::type_index type) {
  auto& table = asset_types_detail::GetTable();
  auto found = table.find(asset_types_detail::Key{std::string(entry_type), type});
  // Null stands for an unknown pair as well as for a one-stage decoder; Find tells the two apart.
  return found == table.end() || !found->second.staged ? nullptr : &*found->second.staged;
}

}  // namespace eng
