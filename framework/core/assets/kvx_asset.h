// Handles to loaded objects. A loader hands out one handle per load; Unload releases the
// handle's count with its loader once (later calls do nothing), and the loader frees the
// object one grace period after its last handle went (kvx_asset_reference_counter.h).
//
//   std::shared_ptr<KVXResourcesAsset<eng::Texture2D>> icon =
//   KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(path, true);
//   ... icon->asset() ...
//   UnloadSafely(icon);
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/format.h"
#include "engine/runtime/type_name.h"

namespace KVX::AssetManagement {

// The loaders' releases, reached by the handles without their headers.
namespace kvx_asset_detail {
void UnloadBundleAsset(const std::string& argAssetBundlePath, const std::string& argAssetPath);
void UnloadAllAssetsFromBundle(const std::string& argAssetBundlePath);
void UnloadFileAsset(const std::string& argFileKey);
void UnloadResourcesAsset(const std::string& argAssetPath);

// "null" for no object, otherwise "name (type)" for named objects and the type name for others.
template <class T>
std::string DescribeObject(const std::shared_ptr<T>& object) {
  if (!object) return "null";
  if constexpr (requires { object->Name(); }) {
    return std::string(object->Name()) + " (" + rt::TypeName<T>() + ")";
  } else {
    return rt::TypeName<T>();
  }
}
}  // namespace kvx_asset_detail

template <class T>
class KVXAsset {
 public:
  explicit KVXAsset(std::shared_ptr<T> argAsset) : _asset(std::move(argAsset)) {}
  virtual ~KVXAsset() = default;
  KVXAsset(const KVXAsset&) = delete;
  KVXAsset& operator=(const KVXAsset&) = delete;

  const std::shared_ptr<T>& asset() const { return _asset; }
  bool isLoaded() const { return _isLoaded; }

  void Unload() {
    if (!_isLoaded) return;
    // Cleared first: a release that reaches back into this handle finds it unloaded.
    _isLoaded = false;
    PerformMemoryCleanup();
    _asset.reset();
  }

  virtual std::string ToString() const = 0;

 protected:
  virtual void PerformMemoryCleanup() = 0;

  std::shared_ptr<T> _asset;

 private:
  bool _isLoaded = true;
};

template <class T>
class KVXAssetBundleAsset final : public KVXAsset<T> {
 public:
  KVXAssetBundleAsset(std::shared_ptr<T> argAsset, std::string argAssetBundlePath,
                      std::string argAssetPath)
      : KVXAsset<T>(std::move(argAsset)),
        srcAssetBundlePath(std::move(argAssetBundlePath)),
        srcAssetPath(std::move(argAssetPath)) {}

  std::string ToString() const override {
    return rt::Format("[KVXAssetBundleAsset-BundlePath:{0}-AssetPath:{1}-Type:{2}-Loaded:{3}",
                      srcAssetBundlePath, srcAssetPath, rt::TypeName<T>(), this->isLoaded());
  }

  const std::string srcAssetBundlePath;
  const std::string srcAssetPath;

 protected:
  void PerformMemoryCleanup() override {
    kvx_asset_detail::UnloadBundleAsset(srcAssetBundlePath, srcAssetPath);
  }
};

template <class T>
class KVXAssetBundleAllAssets final : public KVXAsset<T> {
 public:
  KVXAssetBundleAllAssets(std::vector<std::shared_ptr<T>> argAllAssets,
                          std::string argAssetBundlePath)
      : KVXAsset<T>(argAllAssets.empty() ? nullptr : argAllAssets.front()),
        srcAssetBundlePath(std::move(argAssetBundlePath)),
        _allAssets(std::move(argAllAssets)) {}

  const std::vector<std::shared_ptr<T>>& AllAssets() const { return _allAssets; }

  std::string ToString() const override {
    return rt::Format("[KVXAssetBundleAllAssets-BundlePath:{0}-Type:{1}-Loaded:{2}",
                      srcAssetBundlePath, rt::TypeName<T>(), this->isLoaded());
  }

  const std::string srcAssetBundlePath;

 protected:
  void PerformMemoryCleanup() override {
    kvx_asset_detail::UnloadAllAssetsFromBundle(srcAssetBundlePath);
    _allAssets.clear();
  }

 private:
  std::vector<std::shared_ptr<T>> _allAssets;
};

template <class T>
class KVXFileLoadAsset final : public KVXAsset<T> {
 public:
  KVXFileLoadAsset(std::shared_ptr<T> argAsset, std::string argFilePathCacheKey)
      : KVXAsset<T>(std::move(argAsset)), filePathCacheKey(std::move(argFilePathCacheKey)) {}

  std::string ToString() const override {
    return rt::Format("[KVXFileLoadedAsset-FilePath:{0}-Type:{1}-Loaded:{2}", filePathCacheKey,
                      rt::TypeName<T>(), this->isLoaded());
  }

  const std::string filePathCacheKey;

 protected:
  void PerformMemoryCleanup() override { kvx_asset_detail::UnloadFileAsset(filePathCacheKey); }
};

template <class T>
class KVXResourcesAsset final : public KVXAsset<T> {
 public:
  KVXResourcesAsset(std::shared_ptr<T> argAsset, std::string argResourcesPath)
      : KVXAsset<T>(std::move(argAsset)), resourcesPath(std::move(argResourcesPath)) {}

  std::string ToString() const override {
    return rt::Format("[KVXResourcesAsset-ResourcePath:{0}-Type:{1}-Loaded:{2}", resourcesPath,
                      rt::TypeName<T>(), this->isLoaded());
  }

  const std::string resourcesPath;

 protected:
  void PerformMemoryCleanup() override { kvx_asset_detail::UnloadResourcesAsset(resourcesPath); }
};

// Wraps an object made at run time; unloading lets go of it (the handle held the only
// strong reference the framework keeps, so the object goes when its other holders do).
template <class T>
class KVXRuntimeAsset final : public KVXAsset<T> {
 public:
  using KVXAsset<T>::KVXAsset;

  std::string ToString() const override {
    return rt::Format("[KVXRuntimeAsset-Asset:{0}-Type:{1}-Loaded:{2}",
                      kvx_asset_detail::DescribeObject(this->_asset), rt::TypeName<T>(),
                      this->isLoaded());
  }

 protected:
  void PerformMemoryCleanup() override { this->_asset.reset(); }
};

// Unload on a present handle; nothing for an absent one.
template <class Handle>
void UnloadSafely(const std::shared_ptr<Handle>& argSource) {
  if (argSource) argSource->Unload();
}

}  // namespace KVX::AssetManagement
