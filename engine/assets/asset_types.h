// How bundle entries become objects: decoders by (entry type, requested C++ type).
//
// A load of T from an entry of type "Texture" asks for the decoder registered for
// ("Texture", T); one entry type may decode into several C++ types (a texture entry also
// loads as a Sprite of the whole image). The engine's own types (see FORMAT.md) are there
// from the start and again after rt::StaticReset; other libraries add theirs from their
// Register...Assets() call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace eng {

class AssetBundle;

struct AssetSource {
  std::string_view path;
  std::string_view type;
  std::span<const uint8_t> bytes;
  // The bundle the entry is in, for decoders that refer to other entries.
  AssetBundle* bundle = nullptr;
};

class AssetTypes {
 public:
  using ErasedDecoder = std::function<std::shared_ptr<void>(const AssetSource&)>;
  template <class T>
  using Decoder = std::function<std::shared_ptr<T>(const AssetSource&)>;

  // Replaces an earlier decoder of the same pair. A decoder returns null for bytes it
  // cannot read (the load then yields null, with an error log).
  template <class T>
  static void Register(std::string entry_type, Decoder<T> decoder) {
    RegisterErased(std::move(entry_type), typeid(T),
                   [decoder = std::move(decoder)](const AssetSource& source) -> std::shared_ptr<void> {
                     return std::static_pointer_cast<void>(decoder(source));
                   });
  }
  static void RegisterErased(std::string entry_type, std::type_index type, ErasedDecoder decoder);
  // Empty when the pair has no decoder.
  static const ErasedDecoder* Find(std::string_view entry_type, std::type_index type);
  // The C++ type an untyped load of an entry of this type gives (untyped_asset.h); the
  // engine's own: Text and Binary a TextAsset, Settings an rt::Json, Texture a Texture2D,
  // SpriteAtlas a SpriteAtlas.
  static void SetMainType(std::string entry_type, std::type_index type);
  static std::optional<std::type_index> MainType(std::string_view entry_type);
  // Whether any entry type decodes into this C++ type.
  static bool Decodes(std::string_view entry_type, std::type_index type) {
    return Find(entry_type, type) != nullptr;
  }
};

}  // namespace eng
