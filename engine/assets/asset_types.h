// How bundle entries become objects: decoders by (entry type, requested C++ type).
//
// A load of T from an entry of type "Texture" asks for the decoder registered for
// ("Texture", T); one entry type may decode into several C++ types (a texture entry also
// loads as a Sprite of the whole image). The engine's own types (see FORMAT.md) are there
// from the start and again after rt::StaticReset; other libraries add theirs from their
// Register...Assets() call.
//
// A decoder may come in two stages (RegisterStaged) so that asynchronous loads do the costly
// part off the frame thread: `read` turns the entry's bytes into plain data on a worker
// thread (it must be pure: no engine object, no bundle, no log), `build` makes the object
// from that data on the frame thread. Synchronous loads run both at once. A one-stage
// decoder runs on the frame thread; only the bytes are read on a worker.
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
  // The bundle the entry is in, for decoders that refer to other entries (null for the
  // read stage of a staged decoder).
  AssetBundle* bundle = nullptr;
};

// The two stages of a staged decoder, type-erased: `read` gives the data (null: the bytes
// do not decode), `build` the object from it.
struct StagedDecoder {
  std::function<std::shared_ptr<void>(const AssetSource&)> read;
  std::function<std::shared_ptr<void>(const AssetSource&, std::shared_ptr<void>)> build;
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
    RegisterErased(
        std::move(entry_type), typeid(T),
        [decoder = std::move(decoder)](const AssetSource& source) -> std::shared_ptr<void> {
          return std::static_pointer_cast<void>(decoder(source));
        });
  }
  // `read` gives nullopt for bytes it cannot read; `build` may still give null.
  template <class T, class Data>
  static void RegisterStaged(std::string entry_type,
                             std::function<std::optional<Data>(const AssetSource&)> read,
                             std::function<std::shared_ptr<T>(const AssetSource&, Data&)> build) {
    RegisterStagedErased(std::move(entry_type), typeid(T),
                         MakeStaged<T, Data>(std::move(read), std::move(build)));
  }
  template <class T, class Data, class Read, class Build>
  static StagedDecoder MakeStaged(Read read, Build build) {
    return {[read = std::move(read)](const AssetSource& source) -> std::shared_ptr<void> {
              std::optional<Data> data = read(source);
              return data ? std::make_shared<Data>(std::move(*data)) : nullptr;
            },
            [build = std::move(build)](const AssetSource& source,
                                       std::shared_ptr<void> data) -> std::shared_ptr<void> {
              if (!data) return nullptr;
              return std::static_pointer_cast<void>(
                  build(source, *std::static_pointer_cast<Data>(data)));
            }};
  }
  static void RegisterErased(std::string entry_type, std::type_index type, ErasedDecoder decoder);
  static void RegisterStagedErased(std::string entry_type, std::type_index type,
                                   StagedDecoder decoder);
  // Empty when the pair has no decoder. A staged decoder is found here as one decoder too.
  static const ErasedDecoder* Find(std::string_view entry_type, std::type_index type);
  // The stages of a staged decoder; empty for a one-stage decoder or none.
  static const StagedDecoder* FindStaged(std::string_view entry_type, std::type_index type);
  // The C++ type an untyped load of an entry of this type gives (untyped_asset.h); the
  // engine's own: Text and Binary a TextAsset, Settings an rt::Json, Texture a Texture2D,
  // Template an ObjectTemplate, SpriteAtlas a SpriteAtlas.
  static void SetMainType(std::string entry_type, std::type_index type);
  static std::optional<std::type_index> MainType(std::string_view entry_type);
  // Whether any entry type decodes into this C++ type.
  static bool Decodes(std::string_view entry_type, std::type_index type) {
    return Find(entry_type, type) != nullptr;
  }
};

}  // namespace eng
