#include "foundation/resources/asset_bundle_cache.h"

#include <system_error>

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/package_file_reader.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/proto_save_manager.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace asset_bundle_cache_detail {

struct State {
  std::optional<AssetBundleData> bundleCacheData;
  std::optional<AssetBundleMPManifest> cacheMpManifest;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

std::string PackagePath(std::string_view fileName) {
  return std::string(AssetBundleCache::DIR_NAME) + "/" + std::string(fileName);
}

bool FileAt(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace asset_bundle_cache_detail

AssetBundleData& AssetBundleCache::BundleCacheData() {
  auto& state = asset_bundle_cache_detail::Get();
  if (!state.bundleCacheData) LoadBundleCacheData();
  return *state.bundleCacheData;
}

AssetBundleMPManifest& AssetBundleCache::CacheMpManifest() {
  auto& state = asset_bundle_cache_detail::Get();
  if (!state.cacheMpManifest) LoadBundleCacheDataMp();
  return *state.cacheMpManifest;
}

std::string AssetBundleCache::BundleCacheRoot() {
  std::string root = eng::Application::persistentDataPath() + "/" + std::string(DIR_NAME);
  std::error_code error;
  if (std::filesystem::is_directory(root, error)) return root;
  // A new cache folder reaches its parent's entries on disk before any bundle is kept in it,
  // so that the manifest (saved elsewhere) never names bundles of a folder a power cut lost.
  try {
    eng::CreateFolderDurably(root);
  } catch (const std::exception& failure) {
    eng::Log::Warning("The bundle cache folder may not last: " + std::string(failure.what()));
  }
  return root;
}

bool AssetBundleCache::IsNewBuild() {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  return !settings.HasKey(BUILD_VERSION) ||
         settings.GetString(BUILD_VERSION) != eng::Application::version();
}

void AssetBundleCache::BuiltInBundle() {
  PackageFileReader::Initialize();
  RemoveDownloadLeftovers();
  if (!IsNewBuild()) return;
  ClearCache();
  const std::string builtIn = asset_bundle_cache_detail::PackagePath(LOCAL_BUNDLE_DATA_MP);
  if (std::optional<std::vector<uint8_t>> bytes = PackageFileReader::ReadAllBytes(builtIn)) {
    if (std::optional<AssetBundleMPManifest> manifest = DecodeManifest(*bytes)) {
      auto& store = Save_Message_Pack_LocalManager::Instance();
      store.Save(LOCAL_BUNDLE_DATA_MP, *manifest, true, false);
      store.Save(LOCAL_CACHE_FILE_MP, *manifest, true, false);
      LoadBundleCacheDataMp();
    }
  }
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  settings.SetString(BUILD_VERSION, eng::Application::version());
  settings.Save();
}

void AssetBundleCache::ClearCache() {
  const std::string root = eng::Application::persistentDataPath() + "/" + std::string(DIR_NAME);
  // What cannot be removed is reported and left: the new build's start-up still seeds its manifest.
  std::error_code error;
  if (std::filesystem::is_directory(root, error)) {
    std::filesystem::directory_iterator entry(root, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
      std::error_code kind;
      if (!entry->is_regular_file(kind)) continue;
      std::error_code removal;
      std::filesystem::remove(entry->path(), removal);
      if (removal)
        eng::Log::Warning("Cannot remove the cached bundle " + entry->path().string() + ": " +
                          removal.message());
    }
  }
  // A first start has no cache folder yet: there is nothing to clear.
  if (error == std::errc::no_such_file_or_directory) error.clear();
  if (error) eng::Log::Warning("Cannot clear the bundle cache " + root + ": " + error.message());
  Save_Message_Pack_LocalManager::Instance().Delete(LOCAL_CACHE_FILE_MP, true);
}

void AssetBundleCache::LoadBundleCacheDataMp() {
  auto& store = Save_Message_Pack_LocalManager::Instance();
  auto& state = asset_bundle_cache_detail::Get();
  state.cacheMpManifest.reset();
  if (store.Contains(LOCAL_CACHE_FILE_MP, true)) {
    state.cacheMpManifest = store.Load<AssetBundleMPManifest>(LOCAL_CACHE_FILE_MP, true, false);
    if (!state.cacheMpManifest) {
      store.Delete(LOCAL_CACHE_FILE_MP, true);
    } else {
      RejectUnsafeRecords(*state.cacheMpManifest);
    }
  }
  if (!state.cacheMpManifest) state.cacheMpManifest.emplace();
}

void AssetBundleCache::LoadBundleCacheData() {
  auto& store = LocalSaveManager::Instance();
  auto& state = asset_bundle_cache_detail::Get();
  state.bundleCacheData.reset();
  if (store.Contains(LOCAL_CACHE_FILE, true)) {
    state.bundleCacheData = store.Load<AssetBundleData>(LOCAL_CACHE_FILE, true, false);
    if (!state.bundleCacheData) store.Delete(LOCAL_CACHE_FILE, true);
  }
  if (!state.bundleCacheData) state.bundleCacheData.emplace();
}

void AssetBundleCache::SaveBundleCacheData() {
  auto& state = asset_bundle_cache_detail::Get();
  if (state.cacheMpManifest) {
    Save_Message_Pack_LocalManager::Instance().Save(LOCAL_CACHE_FILE_MP, *state.cacheMpManifest,
                                                    true, false);
  }
}

void AssetBundleCache::DeleteProtobufCache() {
  auto& store = LocalSaveManager::Instance();
  if (store.Contains(LOCAL_CACHE_FILE, true)) store.Delete(LOCAL_CACHE_FILE, true);
}

bool AssetBundleCache::IsCaching(const AssetBundleDataMP& data) {
  const std::string& name = data.FileName.Value();
  if (!IsSafeBundleName(name)) return false;
  if (const BundleData* legacy = BundleCacheData().GetBundleData(name);
      legacy && legacy->MD5 == data.MD5.Value()) {
    const bool present =
        legacy->BuiltInBundle
            ? PackageFileReader::FileExists(asset_bundle_cache_detail::PackagePath(name))
            : asset_bundle_cache_detail::FileAt(GetBundlePath(name));
    if (present) {
      AddBundle(data);
      return true;
    }
  }
  if (const AssetBundleDataMP* cached = CacheMpManifest().GetBundleData(name);
      cached && cached->MD5 == data.MD5) {
    // A record downloaded into the cache is looked for there, whatever the current
    // manifest's record says.
    return cached->BuiltInBundle ? PackageFileReader::FileExists(GetBundlePath(*cached))
                                 : asset_bundle_cache_detail::FileAt(GetBundlePath(name));
  }
  return false;
}

bool AssetBundleCache::IsCaching(const BundleData& data) {
  const BundleData* legacy = BundleCacheData().GetBundleData(data.FileName);
  if (!legacy) {
    eng::Log::Warning("FileName " + data.FileName + " Caching Failed");
    return false;
  }
  if (legacy->MD5 != data.MD5) {
    eng::Log::Warning("FileName " + data.FileName + " Caching MD5");
    return false;
  }
  return true;
}

void AssetBundleCache::AddBundle(const AssetBundleDataMP& data) {
  AssetBundleDataMP copy = data;
  copy.BuiltInBundle = false;
  CacheMpManifest().Datas.Set(copy.FileName.Value(), copy);
  if (AssetBundleManager::IsValidInstance()) {
    if (AssetBundleMPManifest* current = AssetBundleManager::Instance()->AssetBundleMpData()) {
      if (AssetBundleDataMP* record = current->Datas.Find(copy.FileName.Value()))
        record->BuiltInBundle = false;
    }
  }
}

void AssetBundleCache::AddBundle(const BundleData& data) {
  BundleCacheData().BundleDatas.Set(data.FileName, data.Clone());
}

std::string AssetBundleCache::GetBundlePath(const AssetBundleDataMP& data) {
  return data.BuiltInBundle ? asset_bundle_cache_detail::PackagePath(data.FileName.Value())
                            : GetBundlePath(data.FileName.Value());
}

std::string AssetBundleCache::GetBundlePath(const BundleData& data) {
  return data.BuiltInBundle ? asset_bundle_cache_detail::PackagePath(data.FileName)
                            : GetBundlePath(data.FileName);
}

std::string AssetBundleCache::GetBundlePath(std::string_view fileName) {
  return BundleCacheRoot() + "/" + std::string(fileName);
}

void AssetBundleCache::DeleteCache(std::string_view fileName) {
  if (!IsSafeBundleName(fileName)) {
    eng::Log::Error("DeleteCache refused : " + std::string(fileName));
    return;
  }
  std::error_code error;
  std::filesystem::remove(GetBundlePath(fileName), error);
  AssetBundleMPManifest& cache = CacheMpManifest();
  if (cache.Datas.ContainsKey(std::string(fileName))) {
    cache.Datas.Remove(std::string(fileName));
    SaveBundleCacheData();
  }
}

void AssetBundleCache::DeleteCache(const AssetBundleDataMP& data) {
  DeleteCache(data.FileName.Value());
}

void AssetBundleCache::DeleteBuiltInCache(std::string_view fileName) {
  if (!IsSafeBundleName(fileName)) {
    eng::Log::Error("DeleteBuiltInCache refused : " + std::string(fileName));
    return;
  }
  const std::string path =
      PackageFileReader::FullPath(asset_bundle_cache_detail::PackagePath(fileName));
  if (path.empty() || !asset_bundle_cache_detail::FileAt(path)) return;
  eng::Log::Error("Delete!!! : " + std::string(fileName));
  std::filesystem::remove(path);
}

std::string AssetBundleCache::DownloadTemporaryName(std::string_view fileName) {
  static std::atomic<uint64_t> counter{0};
  return std::string(fileName) + "." + std::to_string(++counter) + ".download";
}

bool AssetBundleCache::IsDownloadTemporaryName(std::string_view name) {
  constexpr std::string_view suffix = ".download";
  if (!name.ends_with(suffix)) return false;
  name.remove_suffix(suffix.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

void AssetBundleCache::RemoveDownloadLeftovers() {
  const std::string root = eng::Application::persistentDataPath() + "/" + std::string(DIR_NAME);
  std::error_code error;
  std::vector<std::filesystem::path> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
    if (IsDownloadTemporaryName(entry.path().filename().string()) && entry.is_regular_file(error)) {
      leftovers.push_back(entry.path());
    }
  }
  for (const auto& path : leftovers) {
    std::filesystem::remove(path, error);
    if (error)
      eng::Log::Warning("Cannot remove the leftover download " + path.string() + ": " +
                        error.message());
  }
}

void AssetBundleCache::LoadAssetBundle(const std::string& bundleName, LoadedBundles& loaded) {
  const AssetBundleDataMP* record = CacheMpManifest().GetBundleData(bundleName);
  if (!record) {
    eng::Log::Error("LoadAssetBundle Null BundleData : " + bundleName);
    return;
  }
  if (loaded.count(bundleName) != 0) return;
  std::shared_ptr<eng::AssetBundle> bundle;
  if (record->BuiltInBundle) {
    const std::string path = GetBundlePath(*record);
    if (PackageFileReader::FileExists(path)) bundle = PackageFileReader::LoadAssetBundle(path);
  } else {
    bundle = eng::AssetBundle::LoadFromFile(GetBundlePath(record->FileName.Value()));
  }
  if (bundle) loaded[bundleName] = std::move(bundle);
}

void AssetBundleCache::LoadAssetBundleAndDependencies(const std::string& bundleName,
                                                      LoadedBundles& loaded) {
  if (!AssetBundleManager::IsValidInstance()) return;
  const AssetBundleMPManifest* current = AssetBundleManager::Instance()->AssetBundleMpData();
  const AssetBundleDataMP* record = current ? current->GetBundleData(bundleName) : nullptr;
  if (!record) return;
  // Copied: loading runs engine code that must not see the list change under it.
  const std::vector<std::string> dependencies = record->AllDependencies.Items();
  for (const std::string& dependency : dependencies) LoadAssetBundle(dependency, loaded);
  LoadAssetBundle(bundleName, loaded);
}

bool AssetBundleCache::IsSafeBundleName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::vector<std::string> AssetBundleCache::RejectUnsafeRecords(AssetBundleMPManifest& manifest) {
  std::vector<std::string> rejected;
  for (const auto& [key, record] : manifest.Datas) {
    bool safe = IsSafeBundleName(key) && !record.FileName.IsNull() &&
                IsSafeBundleName(record.FileName.Value());
    for (const std::string& dependency : record.AllDependencies)
      safe = safe && IsSafeBundleName(dependency);
    if (!safe) rejected.push_back(key);
  }
  for (const std::string& key : rejected) {
    eng::Log::Error("Rejected bundle record with an unsafe name : " + key);
    manifest.Datas.Remove(key);
  }
  return rejected;
}

std::optional<AssetBundleMPManifest> AssetBundleCache::DecodeManifest(
    std::span<const uint8_t> bytes, std::vector<std::string>* rejected) {
  std::optional<AssetBundleMPManifest> manifest =
      MessagePackSave::LoadByte<AssetBundleMPManifest>(bytes, "");
  if (!manifest) return std::nullopt;
  std::vector<std::string> dropped = RejectUnsafeRecords(*manifest);
  if (rejected) *rejected = std::move(dropped);
  return manifest;
}
