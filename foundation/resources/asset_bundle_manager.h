// The asset bundle manager: the current bundle manifest, manifest fetches from the asset
// server, the list of stale bundles and their download (AssetBundleDownloader), and the
// bundles loaded from disk for the resources loader and the scene management.
//
// Transfers go through the web client set with SetHttpClient (by default a libcurl client
// polled by the frame loop). The base address comes from the gateway's answer, so manifest
// and bundle transfers, redirects included, are kept on https unless the address is a
// loopback one (127.x.x.x, localhost, [::1]).
//
// The fetches and downloads keep what they touch alive themselves, so the manager may be
// destroyed while one is under way (its result is then dropped). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/nullable.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_downloader.h"

namespace eng {
class IHttpClient;
}

class AssetBundleManager : public Util::Runtime::SingletonMono<AssetBundleManager> {
 public:
  static constexpr std::string_view AssetBundleDataFileName = "assetbundledata-mp.data";
  // The most bytes of the manifest's answer (the shipped one is some 25 KB); a longer one fails
  // its fetch with "Response body exceeds the size limit of <n> bytes".
  static constexpr uint64_t MaxManifestBytes = 4u * 1024 * 1024;

  struct AssetBundleDataRequest {
    bool isSuccess = false;
    rt::NStr error = nullptr;
  };

  static const std::string& BaseURL();
  static void SetBaseURL(std::string url);
  static bool IsUseAssetBundle() { return true; }

  // The web client of every transfer; null restores the default.
  static void SetHttpClient(std::shared_ptr<eng::IHttpClient> client);
  static std::shared_ptr<eng::IHttpClient> HttpClient();
  // The schemes a transfer from this address may use, redirects included.
  static std::vector<std::string> AllowedSchemes(std::string_view url);

  static std::string GetURL(std::string_view fileName);
  static std::string GetBundlePath(std::string_view version, std::string_view fileName,
                                   std::string_view subversion);
  static std::string GetURL(std::string_view version, std::string_view fileName,
                            std::string_view subversion);
  static std::string GetPathToBundleName(std::string_view assetPath);

  AssetBundleDownloader& Downloader() { return *_downloader; }
  // The current manifest, or null.
  AssetBundleMPManifest* AssetBundleMpData() { return _state->manifest.get(); }
  bool Init() const { return _Init; }
  // Bundle names the current manifest listed with an unsafe name (dropped).
  const std::set<std::string>& RejectedBundles() const { return _state->rejected; }

  void Initialized(std::function<void()> onComplete = {});
  eng::task::Task<AssetBundleDataRequest> GetAssetBundleData(std::string uri);
  eng::task::Task<std::pair<AssetBundleDataRequest, bool>> IsDifferentAssetBundleData(
      std::string uri);
  std::vector<AssetBundleDataMP> GetDownloadFileList();
  // The bytes of the listed bundles together; nothing when an entry's size is one no bundle
  // has (AssetBundleDownloader::IsListableSize) or the sum does not fit.
  static std::optional<int64_t> GetDownloadSize(const std::vector<AssetBundleDataMP>& downloadData);
  eng::task::Task<void> Download(std::vector<AssetBundleDataMP> downloadBundleList,
                                 eng::task::CancellationTokenSource cancellationTokenSource = {},
                                 bool isVersion = false,
                                 AssetBundleDownloader::DownloadPopup downloadPopup = {});
  eng::task::Task<void> PreDownload(std::function<void()> onComplete = {},
                                    eng::task::CancellationTokenSource cancellationTokenSource = {},
                                    bool isVersion = false,
                                    AssetBundleDownloader::DownloadPopup downloadPopup = {});

  // The loaded bundle of the asset (with its dependencies), or null. Throws rt::Exception
  // "Not Bundle Path : <path>" when the manifest's map has no entry for the path, and
  // "Rejected Bundle Name : <name>" when the asset's bundle was dropped for its name.
  std::shared_ptr<eng::AssetBundle> GetAssetBundle(const std::string& assetPath);
  bool IsLoadedBundle(const std::string& bundleName) const {
    return _loadedAssetBundles.count(bundleName) != 0;
  }
  bool IsLoadedBundleByAssetGuid(const std::string& guid);
  bool IsLoadedBundleByAssetPath(const std::string& path);
  void UnloadBundle(const std::string& bundleName);
  void UnloadBundles(bool unloadAllObjects);

 private:
  struct State {
    std::shared_ptr<AssetBundleMPManifest> manifest;
    std::set<std::string> rejected;
  };
  static eng::task::Task<AssetBundleDataRequest> FetchManifest(std::shared_ptr<State> state,
                                                               std::string uri);
  static eng::task::Task<std::pair<AssetBundleDataRequest, bool>> CheckManifest(std::string uri);
  static eng::task::Task<void> RunPreDownload(
      std::shared_ptr<AssetBundleDownloader> downloader, std::vector<AssetBundleDataMP> list,
      std::function<void()> onComplete, eng::task::CancellationTokenSource cancellationTokenSource,
      bool isVersion, AssetBundleDownloader::DownloadPopup downloadPopup);

  AssetBundleCache::LoadedBundles _loadedAssetBundles;
  std::shared_ptr<AssetBundleDownloader> _downloader = std::make_shared<AssetBundleDownloader>();
  std::shared_ptr<State> _state = std::make_shared<State>();
  bool _Init = false;
};
