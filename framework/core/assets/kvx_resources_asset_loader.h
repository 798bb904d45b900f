// Assets built into the application (its built-in resources, addressed by the path below a
// folder named "Resources"), shared between callers through a reference counter keyed by the
// path as the caller passed it. Images stored as raw bytes can be decoded into textures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets/asset_registry.h"
#include "engine/assets/untyped_asset.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/assets/kvx_asset_reference_counter.h"

namespace KVX::AssetManagement {

class KVXResourcesAssetLoader {
 public:
  KVXResourcesAssetLoader() = delete;

  static constexpr int32_t RESOURCES_FILE_PATH_LENGTH = 10;  // "Resources/"

  struct ResourcesAssetRef : KVXAssetReferenceBase {
    bool loadedByBytes = false;
    eng::UntypedAsset assetObj;
    std::string objectText;  // the object's text form, for the dump
  };

  // A handle of the asset, or null (logged) when the resources hold nothing at the path.
  // First an untyped load of the resource path as given; with argSupportByteLoading a raw
  // text asset found where a texture was asked for is decoded into one; when the untyped load
  // found nothing, a load of T at the path without its extension.
  template <class T>
  static std::shared_ptr<KVXResourcesAsset<T>> LoadAsset(const std::string& assetPath,
                                                         bool supportByteLoading) {
    std::shared_ptr<ResourcesAssetRef> reference = LoadReference(
        assetPath, supportByteLoading, typeid(T), rt::TypeName<T>(),
        std::is_same_v<T, eng::Texture2D>, [](const std::string& path) -> eng::UntypedAsset {
          std::shared_ptr<T> typed = eng::AssetRegistry::LoadBuiltIn<T>(path);
          return typed ? eng::UntypedAsset{typed, typeid(T)} : eng::UntypedAsset{};
        });
    if (!reference) return nullptr;
    return std::make_shared<KVXResourcesAsset<T>>(reference->assetObj.As<T>(), assetPath);
  }
  static void UnloadAsset(const std::string& assetPath);
  // Absent for an empty path; the part after the first "Resources/", or the whole path.
  static std::optional<std::string> GetResourcesPath(const std::string& fullAssetPath);
  // The folder part joined with the file name without its extension.
  static std::string RemoveFilePathExtensions(const std::string& argPathWithExtention);
  static void HandleDestroyResourcesAssetReference(
      const std::shared_ptr<ResourcesAssetRef>& argToDestroy);
  // "KVXResourcesAssetLoader - Assets: {0}" and a line break, then one "Asset: {0} Type: {1}
  // RefCount: {2} LoadedByte: {3}" per reference; assembled, not written anywhere.
  static std::string DebugOutputLoadedAssets();

  static KVXAssetReferenceCounter<ResourcesAssetRef>& resourcesRefCounter();

 private:
  using TypedLoad = eng::UntypedAsset (*)(const std::string&);
  static std::shared_ptr<ResourcesAssetRef> LoadReference(const std::string& assetPath,
                                                          bool supportByteLoading,
                                                          std::type_index type,
                                                          const std::string& typeName,
                                                          bool wantsTexture, TypedLoad typedLoad);
};

}  // namespace KVX::AssetManagement
