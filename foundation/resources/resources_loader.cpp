#include "foundation/resources/resources_loader.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/when_all.h"
#include "foundation/core/util.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/package_file_reader.h"
#include "foundation/save/message_pack_save.h"

namespace resources_loader_detail {

// The bundle map of the current manifest, or null.
const AssetGUIDToPathMP* BundleMap() {
  AssetBundleMPManifest* manifest = AssetBundleManager::Instance()
                                        ? AssetBundleManager::Instance()->AssetBundleMpData()
                                        : nullptr;
  return manifest ? &manifest->BundleGUIDToPath : nullptr;
}

}  // namespace resources_loader_detail

void ResourcesLoader::Initialized() {
  if (_init) return;
  PackageFileReader::Initialize();
  if (auto bytes = PackageFileReader::ReadAllBytes(RESOURCES_GUID_TO_ASSET)) {
    _resourcesGUIDToPath = MessagePackSave::LoadByte<AssetGUIDToPathMP>(*bytes, "");
    if (!_resourcesGUIDToPath) {
      eng::Log::Warning(rt::Format("_resourcesGUIDToPath NULL, readBytes length={0}",
                                   static_cast<int>(bytes->size())));
    }
  }
  _init = true;
}

std::string ResourcesLoader::GetGUIDToPath(const std::string& guid) {
  if (const AssetGUIDToPathMP* bundles = resources_loader_detail::BundleMap()) {
    std::string path = bundles->GUIDToPath(guid);
    if (!path.empty()) return path;
  }
  if (_resourcesGUIDToPath && _resourcesGUIDToPath->Contains(guid))
    return _resourcesGUIDToPath->GUIDToPath(guid);
  return {};
}

std::string ResourcesLoader::GetPathToGUID(const std::string& path) {
  if (const AssetGUIDToPathMP* bundles = resources_loader_detail::BundleMap()) {
    std::string guid = bundles->PathToGUID(path);
    if (!guid.empty()) return guid;
  }
  return _resourcesGUIDToPath ? _resourcesGUIDToPath->PathToGUID(path) : std::string();
}

std::string ResourcesLoader::GetSpriteAtlasGUID(const std::string& tag) {
  if (const AssetGUIDToPathMP* bundles = resources_loader_detail::BundleMap()) {
    std::string guid = bundles->GetSpriteAtlasTagToGUID(tag, _isSpriteAtlasVariant);
    if (!guid.empty()) return guid;
  }
  return _resourcesGUIDToPath
             ? _resourcesGUIDToPath->GetSpriteAtlasTagToGUID(tag, _isSpriteAtlasVariant)
             : std::string();
}

std::optional<std::string> ResourcesLoader::BuiltInPath(const std::string& storedPath) {
  const std::size_t at = storedPath.find(RESOURCES_FOLDER);
  if (at == std::string::npos) return std::nullopt;
  return Util::Runtime::Util::GetPathWithoutExtension(
      storedPath.substr(at + RESOURCES_FOLDER.size()));
}

std::shared_ptr<void> ResourcesLoader::LoadErased(const std::string& guid, std::type_index type) {
  AsyncSource source = ResolveAsync(guid);
  switch (source.kind) {
    case AsyncSource::Kind::Bundle: {
      auto slot = source.bundle->LoadErased(guid, type);
      return slot ? slot->object : nullptr;
    }
    case AsyncSource::Kind::BuiltIn:
      return eng::AssetRegistry::LoadErased(source.builtInPath, type);
    default:
      return nullptr;
  }
}

ResourcesLoader::AsyncSource ResourcesLoader::ResolveAsync(const std::string& guid) {
  AsyncSource source;
  if (guid.empty()) return source;
  if (const AssetGUIDToPathMP* bundles = resources_loader_detail::BundleMap()) {
    std::string path = bundles->GUIDToPath(guid);
    if (!path.empty()) {
      source.bundle = AssetBundleManager::Instance()->GetAssetBundle(path);
      source.kind = source.bundle ? AsyncSource::Kind::Bundle : AsyncSource::Kind::NoBundle;
      return source;
    }
  }
  if (_resourcesGUIDToPath && _resourcesGUIDToPath->Contains(guid)) {
    if (std::optional<std::string> path = BuiltInPath(_resourcesGUIDToPath->GUIDToPath(guid))) {
      source.kind = AsyncSource::Kind::BuiltIn;
      source.builtInPath = std::move(*path);
    }
  }
  return source;
}

eng::SceneObject* ResourcesLoader::InstantiateObject(const std::string& guid,
                                                     eng::SceneObject* parent) {
  std::shared_ptr<eng::ObjectTemplate> asset = Load<eng::ObjectTemplate>(guid);
  if (!asset) throw rt::ArgumentException("The Object you want to instantiate is null.");
  return eng::Instantiate(*asset, parent);
}

bool ResourcesLoader::IsResourcesDownload(const std::string& guid,
                                          std::optional<AssetBundleDataMP>& downloadBundle) {
  downloadBundle.reset();
  AssetBundleMPManifest* manifest = AssetBundleManager::Instance()
                                        ? AssetBundleManager::Instance()->AssetBundleMpData()
                                        : nullptr;
  if (!manifest || manifest->BundleGUIDToPath.GUIDToPath(guid).empty()) return false;
  const AssetDataMP* data = manifest->BundleGUIDToPath.GetGuidToData(guid);
  if (!data || data->assetBundleName.IsNullOrEmpty()) return false;
  const AssetBundleDataMP* record = manifest->GetBundleData(data->assetBundleName.Value());
  if (!record || AssetBundleCache::IsCaching(*record)) return false;
  downloadBundle = *record;
  return true;
}

eng::task::Task<void> ResourcesLoader::DownloadFor(
    const std::string& guid, eng::task::CancellationTokenSource cancellationTokenSource,
    bool isVersion, AssetBundleDownloader::DownloadPopup downloadPopup) {
  std::optional<AssetBundleDataMP> record;
  if (!IsResourcesDownload(guid, record)) return eng::task::Task<void>::CompletedTask();
  return AssetBundleManager::Instance()->Download({*record}, std::move(cancellationTokenSource),
                                                  isVersion, std::move(downloadPopup));
}

eng::task::Task<void> ResourcesLoader::WaitAll(std::vector<eng::task::Task<void>> loads,
                                               std::function<void()> onComplete) {
  co_await eng::task::WhenAll(std::move(loads));
  if (onComplete) onComplete();
}

eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> ResourcesLoader::LoadAtlas(std::string guid) {
  if (const auto* cached = _cachedSpriteAtlas.Find(guid)) {
    return eng::task::Task<std::shared_ptr<eng::SpriteAtlas>>::FromResult(*cached);
  }
  return CacheAtlas(eng::ObjPtr<ResourcesLoader>(this), guid, LoadAsync<eng::SpriteAtlas>(guid));
}

eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> ResourcesLoader::CacheAtlas(
    eng::ObjPtr<ResourcesLoader> self, std::string guid,
    eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> load) {
  std::shared_ptr<eng::SpriteAtlas> atlas = co_await load;
  if (atlas && self) self->_cachedSpriteAtlas.TryAdd(guid, atlas);
  co_return atlas;
}

void ResourcesLoader::RequestAtlas(std::string tag,
                                   eng::SpriteAtlasManager::RequestCallback callback) {
  eng::task::Forget(AsyncAtlasLoad(std::move(tag), std::move(callback)));
}

eng::task::Task<void> ResourcesLoader::AsyncAtlasLoad(
    std::string tag, eng::SpriteAtlasManager::RequestCallback callback) {
  std::string guid = GetSpriteAtlasGUID(tag);
  if (guid.empty()) {
    eng::Log::Info(rt::Format("AsyncAtlasLoad Not Found : {0}", tag));
    return eng::task::Task<void>::CompletedTask();
  }
  return AnswerAtlas(std::move(tag), LoadAtlas(guid), std::move(callback));
}

eng::task::Task<void> ResourcesLoader::AnswerAtlas(
    std::string tag, eng::task::Task<std::shared_ptr<eng::SpriteAtlas>> load,
    eng::SpriteAtlasManager::RequestCallback callback) {
  (void)tag;
  std::shared_ptr<eng::SpriteAtlas> atlas = co_await load;
  if (atlas) callback.Invoke(atlas);
}

eng::task::Task<void> ResourcesLoader::PreLoadSpriteAtlas() {
  const AssetGUIDToPathMP* bundles = resources_loader_detail::BundleMap();
  if (!bundles) return eng::task::Task<void>::CompletedTask();
  std::vector<eng::task::Task<void>> loads;
  for (const std::string& guid : bundles->GetSpriteAtlasPaths(_isSpriteAtlasVariant))
    loads.push_back(Discard(LoadAtlas(guid)));
  return WaitAll(std::move(loads), {});
}

void ResourcesLoader::Unload(bool unloadAllObjects) {
  _cachedSpriteAtlas.Clear();
  if (AssetBundleManager* manager = AssetBundleManager::Instance())
    manager->UnloadBundles(unloadAllObjects);
  eng::AssetRegistry::UnloadUnusedAssets();
}

std::shared_ptr<eng::Sprite> ResourcesLoader::GetSprite(const std::string& path) {
  (void)GetPathToGUID(path);
  return nullptr;
}

void ResourcesLoader::OnEnable() {
  eng::SpriteAtlasManager::AtlasRequested() += rt::Bind(this, &ResourcesLoader::RequestAtlas);
}

void ResourcesLoader::OnDisable() {
  eng::SpriteAtlasManager::AtlasRequested() -= rt::Bind(this, &ResourcesLoader::RequestAtlas);
}
