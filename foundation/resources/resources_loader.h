// The one entry point through which platform code gets an asset, by GUID or by project path
// without extension: first from the bundles of the current bundle manifest (assets inside a
// bundle are stored under their GUID), else from the engine's built-in store through the
// built-in GUID map shipped in the package ("asset-guid-to-path-resources-mp.data"). A GUID
// the bundle map knows never falls back to the built-in store, even when its bundle cannot
// be loaded. Also answers the engine's late-bound sprite-atlas requests and preloads atlases.
//
// Asynchronous loads hold nothing of the loader across their waits except a liveness handle,
// so the loader may be destroyed while they run (also from inside their callbacks). Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"
#include "foundation/resources/asset_bundle_downloader.h"
#include "foundation/resources/asset_guid_to_path.h"

namespace eng {
class Sprite;
}

class ResourcesLoader : public Util::Runtime::SingletonMono<ResourcesLoader> {
 public:
  static constexpr std::string_view RESOURCES_GUID_TO_ASSET =
      "asset-guid-to-path-resources-mp.data";
  static constexpr std::string_view RESOURCES_FOLDER = "resources/";

  void Initialized();
  bool IsInit() const { return _init; }
  // The built-in map, or null when it was not loaded.
  const AssetGUIDToPathMP* ResourcesGUIDToPath() const {
    return _resourcesGUIDToPath ? &*_resourcesGUIDToPath : nullptr;
  }

  std::string GetGUIDToPath(const std::string& guid);
  std::string GetPathToGUID(const std::string& path);
  std::string GetSpriteAtlasGUID(const std::string& tag);
  void SetSpriteAtlasVariant(bool isVariant) { _isSpriteAtlasVariant = isVariant; }
  bool IsSpriteAtlasVariant() const { return _isSpriteAtlasVariant; }

  // None for an unknown GUID or a bundle that cannot be loaded. Throws "Not Bundle Path : "
  // (rt::Exception) when the bundle map names a path it has no bundle entry for.
  template <class T>
  std::shared_ptr<T> Load(const std::string& guid) {
    return std::static_pointer_cast<T>(LoadErased(guid, typeid(T)));
  }
  template <class T>
  std::shared_ptr<T> LoadByPath(const std::string& path) {
    std::string guid = GetPathToGUID(path);
    return guid.empty() ? nullptr : Load<T>(guid);
  }
  // A copy of the template asset of the GUID under parent: the copy's component T (or the
  // copy itself for T = eng::SceneObject), or null when it has none. Throws
  // rt::ArgumentException when no template was loaded.
  template <class T>
  T* Instantiate(const std::string& guid, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* copy = InstantiateObject(guid, parent);
    if constexpr (std::is_same_v<T, eng::SceneObject>) {
      return copy;
    } else {
      return copy ? copy->GetComponent<T>() : nullptr;
    }
  }
  template <class T>
  T* InstantiateByPath(const std::string& path, eng::SceneObject* parent = nullptr) {
    return Instantiate<T>(GetPathToGUID(path), parent);
  }

  // Completes in a later frame. An empty GUID, or a bundle that cannot be loaded, gives none
  // without calling onComplete; otherwise onComplete gets the result (none included).
  template <class T>
  eng::task::Task<std::shared_ptr<T>> LoadAsync(
      std::string guid, std::function<void(std::shared_ptr<T>)> onComplete = {}) {
    AsyncSource source;
    try {
      source = ResolveAsync(guid);
    } catch (...) {
      return eng::task::Task<std::shared_ptr<T>>::FromException(std::current_exception());
    }
    return FinishAsync<T>(std::move(source), std::move(guid), std::move(onComplete));
  }
  // Downloads the asset's own bundle first when it is stale; a failed download fails it.
  template <class T>
  eng::task::Task<std::shared_ptr<T>> LoadAsyncWithDownload(
      std::string guid, eng::task::CancellationTokenSource cancellationTokenSource = {},
      bool isVersion = false, std::function<void(std::shared_ptr<T>)> onComplete = {},
      AssetBundleDownloader::DownloadPopup downloadPopup = {}) {
    eng::task::Task<void> download =
        DownloadFor(guid, std::move(cancellationTokenSource), isVersion, std::move(downloadPopup));
    return DownloadThenLoad<T>(eng::ObjPtr<ResourcesLoader>(this), std::move(download),
                               std::move(guid), std::move(onComplete));
  }
  // Whether the asset's bundle is listed but not cached; downloadBundle receives its record.
  // (Without the loader, once the download is done, the result is none.)
  bool IsResourcesDownload(const std::string& guid,
                           std::optional<AssetBundleDataMP>& downloadBundle);
  // Loads every GUID at once (as T) and waits for all; the objects are not returned.
  template <class T = eng::ObjectTemplate>
  eng::task::Task<void> LoadManyAsync(std::vector<std::string> guids,
                                      std::function<void()> onComplete = {}) {
    std::vector<eng::task::Task<void>> loads;
    for (const std::string& guid : guids) loads.push_back(Discard(LoadAsync<T>(guid)));
    return WaitAll(std::move(loads), std::move(onComplete));
  }

  eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> LoadAtlas(std::string guid);
  void RequestAtlas(std::string tag, eng::SpriteAtlasManager::RequestCallback callback);
  eng::task::Task<void> AsyncAtlasLoad(std::string tag,
                                       eng::SpriteAtlasManager::RequestCallback callback);
  eng::task::Task<void> PreLoadSpriteAtlas();
  int CachedSpriteAtlasCount() const { return _cachedSpriteAtlas.Count(); }

  void Unload(bool unloadAllObjects);
  // Resolves the path's GUID; yields no sprite (no caller needs one).
  std::shared_ptr<eng::Sprite> GetSprite(const std::string& path);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct AsyncSource {
    enum class Kind { Nothing, NoBundle, Bundle, BuiltIn } kind = Kind::Nothing;
    std::shared_ptr<eng::AssetBundle> bundle;
    std::string builtInPath;
  };
  AsyncSource ResolveAsync(const std::string& guid);
  std::shared_ptr<void> LoadErased(const std::string& guid, std::type_index type);
  eng::SceneObject* InstantiateObject(const std::string& guid, eng::SceneObject* parent);
  // The built-in store path of a built-in map path: after "resources/", without extension.
  static std::optional<std::string> BuiltInPath(const std::string& storedPath);
  eng::task::Task<void> DownloadFor(const std::string& guid,
                                    eng::task::CancellationTokenSource cancellationTokenSource,
                                    bool isVersion,
                                    AssetBundleDownloader::DownloadPopup downloadPopup);

  template <class T>
  static eng::task::Task<std::shared_ptr<T>> FinishAsync(
      AsyncSource source, std::string guid, std::function<void(std::shared_ptr<T>)> onComplete) {
    std::shared_ptr<T> result;
    switch (source.kind) {
      case AsyncSource::Kind::NoBundle:
        co_return nullptr;
      case AsyncSource::Kind::Bundle: {
        eng::task::Task<eng::AssetRef<T>> loading = source.bundle->template LoadAssetAsync<T>(guid);
        eng::AssetRef<T> loaded = co_await loading;
        result = loaded.Shared();
        break;
      }
      case AsyncSource::Kind::BuiltIn: {
        eng::task::Task<std::shared_ptr<T>> loading =
            eng::AssetRegistry::LoadBuiltInAsync<T>(source.builtInPath);
        result = co_await loading;
        break;
      }
      case AsyncSource::Kind::Nothing:
        if (guid.empty()) co_return nullptr;
        break;
    }
    if (onComplete) onComplete(result);
    co_return result;
  }
  template <class T>
  static eng::task::Task<std::shared_ptr<T>> DownloadThenLoad(
      eng::ObjPtr<ResourcesLoader> self, eng::task::Task<void> download, std::string guid,
      std::function<void(std::shared_ptr<T>)> onComplete) {
    co_await download;
    if (!self) co_return nullptr;
    eng::task::Task<std::shared_ptr<T>> load =
        self->LoadAsync<T>(std::move(guid), std::move(onComplete));
    co_return co_await load;
  }
  template <class T>
  static eng::task::Task<void> Discard(eng::task::Task<T> task) {
    co_await task;
  }
  static eng::task::Task<void> WaitAll(std::vector<eng::task::Task<void>> loads,
                                       std::function<void()> onComplete);
  static eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> CacheAtlas(
      eng::ObjPtr<ResourcesLoader> self, std::string guid,
      eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> load);
  static eng::task::Task<void> AnswerAtlas(std::string tag,
                                           eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> load,
                                           eng::SpriteAtlasManager::RequestCallback callback);

  std::optional<AssetGUIDToPathMP> _resourcesGUIDToPath;
  bool _init = false;
  bool _isSpriteAtlasVariant = false;
  rt::Dictionary<std::string, std::shared_ptr<eng::SpriteAtlas>> _cachedSpriteAtlas;
};
