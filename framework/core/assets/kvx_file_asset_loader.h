// Textures from image files on the device (a downloaded cross-promotion image, say), shared
// between callers through a reference counter keyed by the path and the file's last-write
// second: a rewritten file gets a new key and a new texture, while handles to the old one
// keep it until they are released.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/untyped_asset.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/assets/kvx_asset_reference_counter.h"

namespace KVX::AssetManagement {

class KVXFileAssetLoader {
 public:
  KVXFileAssetLoader() = delete;

  struct FileAssetRefCounter : KVXAssetReferenceBase {
    std::shared_ptr<eng::Texture2D> asset;
  };

  // A handle, never null: for a missing file it carries no object and an empty key (nothing
  // is registered or logged).
  template <class T>
  static std::shared_ptr<KVXFileLoadAsset<T>> LoadTexture(const std::string& argFilePath,
                                                          eng::TextureFormat argTexFormat,
                                                          eng::TextureWrapMode argTexWrap,
                                                          bool argMipMaps) {
    std::string key;
    std::shared_ptr<eng::Texture2D> texture =
        LoadTextureForKey(argFilePath, argTexFormat, argTexWrap, argMipMaps, key);
    std::shared_ptr<T> asset;
    if constexpr (std::is_same_v<T, eng::Texture2D>) asset = std::move(texture);
    return std::make_shared<KVXFileLoadAsset<T>>(std::move(asset), std::move(key));
  }
  static void UnloadAsset(const std::string& argFileKey);
  // The path followed by the file's last-write time (UTC, to the second).
  static std::string GetFileAssetPathKey(const std::string& argFilePath);
  static void HandleDestroyFileAssetReference(
      const std::shared_ptr<FileAssetRefCounter>& argToDestroy);
  // "KVXFileAssetLoader - Assets: {0}" and a line break, then one "Asset: {0} Type: {1}
  // RefCount: {2}" per texture; assembled, not written anywhere.
  static std::string DebugOutputLoadedAssets();

  static KVXAssetReferenceCounter<FileAssetRefCounter>& fileAssetRefCounter();

 private:
  static std::shared_ptr<eng::Texture2D> LoadTextureForKey(const std::string& argFilePath,
                                                           eng::TextureFormat argTexFormat,
                                                           eng::TextureWrapMode argTexWrap,
                                                           bool argMipMaps, std::string& key);
};

}  // namespace KVX::AssetManagement
