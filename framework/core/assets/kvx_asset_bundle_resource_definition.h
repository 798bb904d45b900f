// What configuration objects carry to name a bundled asset: a bundle name and a resource
// name (plus the asset's source path, for reference only), with typed forms for textures,
// sprites and data assets, and a holder that loads the asset on first use and keeps it until
// told to let go.
//
//   KVXAssetBundleSpriteResourceDefinition icon("ui/icons", "coin");
//   KVXAssetBundleResource<eng::Sprite> holder;
//   std::shared_ptr<eng::Sprite> sprite = holder.GetAsset(&icon);   ... holder.UnloadIfNeeded();
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/json.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Assets {

class KVXAssetBundleResourceDefinition {
 public:
  KVXAssetBundleResourceDefinition() = default;
  KVXAssetBundleResourceDefinition(std::string argAssetBundleName, std::string argResourceName)
      : _assetBundleName(std::move(argAssetBundleName)),
        _resourceName(std::move(argResourceName)) {}
  KVXAssetBundleResourceDefinition(std::string argAssetBundleName, std::string argResourceName,
                                   std::optional<std::string> argAssetPath)
      : _assetBundleName(std::move(argAssetBundleName)),
        _resourceName(std::move(argResourceName)),
        _assetPath(std::move(argAssetPath)) {}
  virtual ~KVXAssetBundleResourceDefinition() = default;

  const std::string& assetBundleName() const { return _assetBundleName; }
  const std::string& resourceName() const { return _resourceName; }
  const std::optional<std::string>& assetPath() const { return _assetPath; }

  // A bundle name neither empty nor "None", and a resource name.
  bool IsSet() const {
    return !_assetBundleName.empty() && _assetBundleName != "None" && !_resourceName.empty();
  }

  // The loader's handle; null, with the framework logger's error, without a bundle or a
  // resource name.
  template <class T>
  std::shared_ptr<AssetManagement::KVXAsset<T>> LoadAsset() const {
    if (_assetBundleName.empty()) {
      KVXLogger::LogError("Failed to load asset. AssetBundle name was null.");
      return nullptr;
    }
    if (_resourceName.empty()) {
      KVXLogger::LogError("Failed to load asset. Resource name was null.");
      return nullptr;
    }
    return AssetManagement::KVXAssetBundleAssetLoader::LoadAsset<T>(_assetBundleName,
                                                                    _resourceName);
  }

 private:
  std::string _assetBundleName;
  std::string _resourceName;
  std::optional<std::string> _assetPath;
};

template <class T>
class KVXAssetBundleResourceDefinitionTyped : public KVXAssetBundleResourceDefinition {
 public:
  using KVXAssetBundleResourceDefinition::KVXAssetBundleResourceDefinition;
  using KVXAssetBundleResourceDefinition::LoadAsset;
  std::shared_ptr<AssetManagement::KVXAsset<T>> LoadAsset() const {
    return KVXAssetBundleResourceDefinition::LoadAsset<T>();
  }
};

class KVXAssetBundleTextureResourceDefinition final
    : public KVXAssetBundleResourceDefinitionTyped<eng::Texture2D> {
 public:
  using KVXAssetBundleResourceDefinitionTyped::KVXAssetBundleResourceDefinitionTyped;
};
class KVXAssetBundleSpriteResourceDefinition final
    : public KVXAssetBundleResourceDefinitionTyped<eng::Sprite> {
 public:
  using KVXAssetBundleResourceDefinitionTyped::KVXAssetBundleResourceDefinitionTyped;
};
// Data assets are the engine's persisted data objects: JSON settings here.
class KVXAssetBundleDataAssetResourceDefinition final
    : public KVXAssetBundleResourceDefinitionTyped<rt::Json> {
 public:
  using KVXAssetBundleResourceDefinitionTyped::KVXAssetBundleResourceDefinitionTyped;
};

template <class T>
class KVXAssetBundleResource {
 public:
  // The asset, loaded through the definition on first use; null (logged) when it cannot be.
  std::shared_ptr<T> GetAsset(
      const KVXAssetBundleResourceDefinition* argAssetBundleResourceDefinition) {
    if (asset) return asset;
    if (argAssetBundleResourceDefinition == nullptr) {
      KVXLogger::LogError("Unable to load asset. ZVMAssetBundleResourceDefinition is null.");
      return nullptr;
    }
    // A failed earlier try's handle still holds its counts (and keeps its bundle open).
    AssetManagement::UnloadSafely(assetContainer);
    assetContainer = argAssetBundleResourceDefinition->LoadAsset<T>();
    if (!assetContainer || !assetContainer->asset()) {
      KVXLogger::LogErrorFormat("Unable to load asset ({0}) from AssetBundle ({1})",
                                argAssetBundleResourceDefinition->resourceName(),
                                argAssetBundleResourceDefinition->assetBundleName());
      return nullptr;
    }
    asset = assetContainer->asset();
    isLoaded = true;
    return asset;
  }
  // Lets go of the asset, or of the handle of a failed load, which is kept until then.
  void UnloadIfNeeded() {
    if (!isLoaded && !assetContainer) return;
    AssetManagement::UnloadSafely(assetContainer);
    assetContainer.reset();
    asset.reset();
    isLoaded = false;
  }

  std::shared_ptr<T> asset;
  std::shared_ptr<AssetManagement::KVXAsset<T>> assetContainer;
  bool isLoaded = false;
};

}  // namespace KVX::Assets
