// The bundle files on the device: the cache folder "bundles" under the persistent data
// folder with the downloaded bundles, the cache manifest that records which version of each
// is on disk ("AssetCacheData_MP.bytes" in "LOCAL_DATA"), the bundles shipped in the package
// folder "bundles", the seeding of all this when a new build starts, and the loading of a
// bundle with its dependencies.
//
// Bundle names are file names and nothing else: every manifest read here or by the manager
// goes through RejectUnsafeRecords, which drops (with an error log) a record whose key,
// FileName or dependency names hold a path separator or "..", so no name taken from a
// manifest can reach a file outside the cache or package folder.
//
// rt::StaticReset forgets both in-memory manifests. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/resources/asset_bundle_data.h"

namespace eng {
class AssetBundle;
}

class AssetBundleCache {
 public:
  static constexpr std::string_view DIR_NAME = "bundles";
  static constexpr std::string_view LOCAL_CACHE_FILE = "AssetCacheData.bytes";
  static constexpr std::string_view LOCAL_BUNDLE_DATA_MP = "assetbundledata-mp.data";
  static constexpr std::string_view LOCAL_CACHE_FILE_MP = "AssetCacheData_MP.bytes";
  static constexpr std::string_view BUILD_VERSION = "BUILD_VERSION";

  using LoadedBundles = std::map<std::string, std::shared_ptr<eng::AssetBundle>, std::less<>>;

  AssetBundleCache() = delete;

  // The legacy record and the cache manifest, loaded on first use.
  static AssetBundleData& BundleCacheData();
  static AssetBundleMPManifest& CacheMpManifest();
  // The persistent data folder, "/", "bundles"; created when missing, flushed into its parent
  // (eng::CreateFolderDurably; a failed flush is logged as a warning).
  static std::string BundleCacheRoot();

  // Start-up step: removes the download temporaries an earlier run left (RemoveDownloadLeftovers);
  // then, when the application version differs from the one stored under "BUILD_VERSION",
  // empties the cache and seeds it from the package's manifest. Runs before any transfer.
  static void BuiltInBundle();
  static bool IsNewBuild();
  // Deletes every file directly in the cache folder and the stored cache manifest.
  static void ClearCache();
  static void LoadBundleCacheDataMp();
  static void LoadBundleCacheData();
  static void SaveBundleCacheData();
  static void DeleteProtobufCache();

  static bool IsCaching(const AssetBundleDataMP& data);
  static bool IsCaching(const BundleData& data);
  // Stores a copy not marked built in under its FileName (the current manifest's record of
  // that name loses its built-in mark too). Not saved by itself.
  static void AddBundle(const AssetBundleDataMP& data);
  static void AddBundle(const BundleData& data);

  // "bundles/<FileName>" (relative to the package folder) for a built-in record, else the
  // cache file's path.
  static std::string GetBundlePath(const AssetBundleDataMP& data);
  static std::string GetBundlePath(const BundleData& data);
  static std::string GetBundlePath(std::string_view fileName);
  static void DeleteCache(std::string_view fileName);
  static void DeleteCache(const AssetBundleDataMP& data);
  static void DeleteBuiltInCache(std::string_view fileName);

  // A transfer writes its bundle to a temporary file beside the cached one,
  // "<fileName>.<n>.download", n counting the transfers of this run (so that two transfers of
  // one file never share one).
  static std::string DownloadTemporaryName(std::string_view fileName);
  static bool IsDownloadTemporaryName(std::string_view name);
  // Removes the download temporaries in the cache folder (those of transfers that a killed or
  // crashed run left), leaving every other file as it is.
  static void RemoveDownloadLeftovers();

  static void LoadAssetBundle(const std::string& bundleName, LoadedBundles& loaded);
  static void LoadAssetBundleAndDependencies(const std::string& bundleName, LoadedBundles& loaded);

  // A plain file name: not empty, no "/" or "\", no "..".
  static bool IsSafeBundleName(std::string_view name);
  // Drops every record with an unsafe key, FileName or dependency name, with an error log;
  // returns the keys dropped.
  static std::vector<std::string> RejectUnsafeRecords(AssetBundleMPManifest& manifest);
  // A manifest's bytes decoded (no decryption) and checked by RejectUnsafeRecords; none when
  // they do not decode. `rejected` (when given) receives the dropped keys.
  static std::optional<AssetBundleMPManifest> DecodeManifest(
      std::span<const uint8_t> bytes, std::vector<std::string>* rejected = nullptr);
};
