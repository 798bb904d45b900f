/*
 * Holds the current bundle manifest, works out which of its bundles the cache lacks, and hands out
 * loaded bundles by asset path. Initialized prepares the cache and reads the stored manifest, and
 * GetAssetBundleData replaces it with a fetched one. GetDownloadFileList compares that manifest
 * with the cache, and PreDownload passes the result to the downloader. GetAssetBundle then maps an
 * asset to its bundle and loads it with its dependencies. The base address and HTTP client are
 * process-wide, while the manifest sits in a shared state that a running fetch keeps alive.
 */
#include "foundation/resources/asset_bundle_manager.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/util.h"
#include "foundation/save/message_pack_save.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace asset_bundle_manager_detail {

struct Statics {
  std::string baseUrl;
  std::shared_ptr<eng::IHttpClient> client;
};

// A static reset empties the base address and drops the client; the next HttpClient call then
// makes a new one.
Statics& Get() {
  static Statics statics;
  static const bool registered = rt::StaticReset::Register([] { statics = Statics{}; });
  (void)registered;
  return statics;
}

// The unsigned char parameter matters: std::tolower is undefined for a negative char, which a byte
// of non-ASCII text can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWithSeparator(std::string_view text) {
  return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// Parts joined with "/" unless the left already ends with a separator; empty parts skipped.
std::string Join(std::initializer_list<std::string_view> parts) {
  // The parts "base/", "1.2", "" and "x.bundle" give "base/1.2/x.bundle". Only the left side is
  // looked at, so a part that itself starts with a slash keeps it: "a" and "/b" give "a//b".
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!out.empty() && !EndsWithSeparator(out)) out += '/';
    out += part;
  }
  return out;
}

bool IsLoopback(std::string_view url) {
  return eng::IsLoopbackLinkHost(eng::LinkHost(url));
}

// `manifest` holds a value whenever request.isSuccess is true, and callers dereference it on that
// ground. `rejected` lists the keys already dropped from it.
struct Fetched {
  AssetBundleManager::AssetBundleDataRequest request;
  std::optional<AssetBundleMPManifest> manifest;
  std::vector<std::string> rejected;
};

// One manifest transfer; never throws.
eng::task::Task<Fetched> FetchManifest(std::string uri) {
  // Done before AllowedSchemes reads the host, so the scheme decision and the request work on the
  // same text.
  std::replace(uri.begin(), uri.end(), '\\', '/');
  Fetched fetched;
  std::string failure;
  try {
    eng::HttpRequest request;
    request.url = uri;
    request.allowed_schemes = AssetBundleManager::AllowedSchemes(uri);
    request.max_body_bytes = AssetBundleManager::MaxManifestBytes;
    // The start-up waits on this answer: a server that takes the connection and never answers,
    // or answers a byte now and then, fails it as a bundle's transfer fails (no data for the
    // stall limit, or past the deadline of the largest manifest taken), and the patch offers
    // to try again.
    request.stall_seconds = AssetBundleDownloader::StallSeconds();
    request.timeout_seconds = static_cast<double>(AssetBundleDownloader::TransferDeadlineSeconds(
        static_cast<int64_t>(AssetBundleManager::MaxManifestBytes)));
    // Kept in a local because the request is moved away before the received bytes are read.
    auto buffer = std::make_shared<eng::DownloadHandlerBuffer>();
    request.download_handler = buffer;
    std::shared_ptr<eng::IHttpClient> client = AssetBundleManager::HttpClient();
    eng::task::Task<std::shared_ptr<eng::HttpOperation>> sending =
        eng::SendAsync(*client, std::move(request));
    std::shared_ptr<eng::HttpOperation> operation = co_await sending;
    if (operation->Result() == eng::HttpResult::Success) {
      // Bytes that arrive well but do not decode count as a failed fetch, with their own error
      // text.
      fetched.manifest = AssetBundleCache::DecodeManifest(buffer->Data(), &fetched.rejected);
      if (fetched.manifest) {
        fetched.request.isSuccess = true;
        fetched.request.error = "";
      } else {
        fetched.request.error =
            "Cannot decode " + std::string(AssetBundleManager::AssetBundleDataFileName);
      }
    } else {
      fetched.request.error = operation->Error();
    }
  } catch (const rt::Exception& e) {
    failure = e.Message();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // An exception ends in the same form as a failed transfer, so callers have one result to test.
  // The manifest is dropped in case the exception came after it was decoded.
  if (!failure.empty()) {
    fetched.request.isSuccess = false;
    fetched.request.error = failure;
    fetched.manifest.reset();
  }
  co_return fetched;
}

}  // namespace asset_bundle_manager_detail

const std::string& AssetBundleManager::BaseURL() {
  return asset_bundle_manager_detail::Get().baseUrl;
}

void AssetBundleManager::SetBaseURL(std::string url) {
  asset_bundle_manager_detail::Get().baseUrl = std::move(url);
}

void AssetBundleManager::SetHttpClient(std::shared_ptr<eng::IHttpClient> client) {
  asset_bundle_manager_detail::Get().client = std::move(client);
}

// Made on first use, so a client given to SetHttpClient beforehand is used instead. Setting a null
// client brings back the default at the next call. Only the client made here is attached to the
// frame loop by this code.
std::shared_ptr<eng::IHttpClient> AssetBundleManager::HttpClient() {
  auto& client = asset_bundle_manager_detail::Get().client;
  if (!client) {
    auto curl = std::make_shared<eng::CurlHttpClient>();
    curl->AttachToFrameLoop();
    client = std::move(curl);
  }
  return client;
}

// Plain http is accepted for a loopback host alone, which allows a server on the same machine; any
// other host must use https.
std::vector<std::string> AssetBundleManager::AllowedSchemes(std::string_view url) {
  if (asset_bundle_manager_detail::IsLoopback(url)) return {"http", "https"};
  return {"https"};
}

// The short form puts the file directly under the base address, without build type, platform or
// version.
std::string AssetBundleManager::GetURL(std::string_view fileName) {
  return asset_bundle_manager_detail::Join({BaseURL(), fileName});
}

// The path order differs from the parameter order: version "1.2", file "a.bundle" and subversion
// "7" give "<platform>/1.2/7/a.bundle". An empty subversion leaves no gap, because Join skips it.
std::string AssetBundleManager::GetBundlePath(std::string_view version, std::string_view fileName,
                                              std::string_view subversion) {
  const std::string platform = Util::Runtime::Util::GetPlatform();
  return asset_bundle_manager_detail::Join({platform, version, subversion, fileName});
}

std::string AssetBundleManager::GetURL(std::string_view version, std::string_view fileName,
                                       std::string_view subversion) {
  const std::string buildType = Util::Runtime::Util::GetBuildType();
  const std::string path = GetBundlePath(version, fileName, subversion);
  return asset_bundle_manager_detail::Join({BaseURL(), buildType, path});
}

// Derives a bundle name from the part of the path up to the last "_bundle" marker.
// "Assets/Art/Hero_Bundle/Face.png" becomes "assets/art/hero_bundle/face", is cut after the marked
// folder, and gives "assets-art-hero-bundle.bundle".
std::string AssetBundleManager::GetPathToBundleName(std::string_view assetPath) {
  std::string path(assetPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  path = asset_bundle_manager_detail::Lower(std::move(path));
  // Cuts at the first dot of the whole path, not just of the file name; without a dot the path
  // stays whole.
  path = path.substr(0, path.find('.'));
  constexpr std::string_view kMarker = "_bundle";
  const bool endsWithMarker =
      path.size() >= kMarker.size() &&
      path.compare(path.size() - kMarker.size(), kMarker.size(), kMarker) == 0;
  // A path that already ends with the marker is used whole: "assets/ui_bundle" gives
  // "assets-ui-bundle.bundle". Without any marker the asset belongs to the common bundle.
  if (!endsWithMarker) {
    const std::size_t last = path.rfind(kMarker);
    if (last == std::string::npos) return "assets-bundles.bundle";
    const std::size_t slash = path.find('/', last);
    // With a slash after the marker, the marked folder is kept in full, so "art_bundles/x" keeps
    // "art_bundles". Without one, the marker is inside the file name and is cut off with what
    // follows: "assets/ui_bundle_old" leaves "assets/ui".
    path = slash != std::string::npos ? path.substr(0, slash) : path.substr(0, last);
  }
  std::replace(path.begin(), path.end(), '/', '-');
  std::replace(path.begin(), path.end(), '_', '-');
  return path + ".bundle";
}

void AssetBundleManager::Initialized(std::function<void()> onComplete) {
  // Must come first: it clears download leftovers and may empty and reseed the cache, which has to
  // happen before any transfer.
  AssetBundleCache::BuiltInBundle();
  auto& store = Save_Message_Pack_LocalManager::Instance();
  if (store.Contains(AssetBundleDataFileName, true)) {
    if (auto manifest = store.Load<AssetBundleMPManifest>(AssetBundleDataFileName, true, false)) {
      // The stored manifest is checked like a fetched one, and before it is published in the
      // state. The dropped keys are kept so that GetAssetBundle can refuse them by name.
      std::vector<std::string> rejected = AssetBundleCache::RejectUnsafeRecords(*manifest);
      _state->manifest = std::make_shared<AssetBundleMPManifest>(std::move(*manifest));
      _state->rejected = {rejected.begin(), rejected.end()};
    }
  }
  // Reached with or without a stored manifest. Without one the state stays as it was, and the
  // lookups below handle a null manifest.
  _Init = true;
  if (onComplete) onComplete();
}

eng::task::Task<AssetBundleManager::AssetBundleDataRequest> AssetBundleManager::GetAssetBundleData(
    std::string uri) {
  return FetchManifest(_state, std::move(uri));
}

eng::task::Task<AssetBundleManager::AssetBundleDataRequest> AssetBundleManager::FetchManifest(
    std::shared_ptr<State> state, std::string uri) {
  asset_bundle_manager_detail::Fetched fetched =
      co_await asset_bundle_manager_detail::FetchManifest(std::move(uri));
  // A failed fetch keeps the manifest held so far.
  if (fetched.request.isSuccess) {
    // A new object is put in place rather than the old one overwritten, so code still holding the
    // former manifest, such as GetDownloadFileList, keeps a consistent one.
    state->manifest = std::make_shared<AssetBundleMPManifest>(std::move(*fetched.manifest));
    state->rejected = {fetched.rejected.begin(), fetched.rejected.end()};
  }
  co_return fetched.request;
}

eng::task::Task<std::pair<AssetBundleManager::AssetBundleDataRequest, bool>>
AssetBundleManager::IsDifferentAssetBundleData(std::string uri) {
  return CheckManifest(std::move(uri));
}

// Compares a fetched manifest with the cache and leaves the held one untouched. A failed fetch
// also returns false, so the caller must read isSuccess before taking false as "no difference".
eng::task::Task<std::pair<AssetBundleManager::AssetBundleDataRequest, bool>>
AssetBundleManager::CheckManifest(std::string uri) {
  asset_bundle_manager_detail::Fetched fetched =
      co_await asset_bundle_manager_detail::FetchManifest(std::move(uri));
  if (!fetched.request.isSuccess) co_return std::pair{fetched.request, false};
  // Rejected records are no longer in Datas, so the loop could not notice them; one is enough to
  // report a difference.
  bool isDifferent = !fetched.rejected.empty();
  for (const auto& [name, record] : fetched.manifest->Datas) {
    if (isDifferent) break;
    isDifferent = !AssetBundleCache::IsCaching(record);
  }
  co_return std::pair{fetched.request, isDifferent};
}

std::vector<AssetBundleDataMP> AssetBundleManager::GetDownloadFileList() {
  std::vector<AssetBundleDataMP> list;
  if (!_state->manifest) {
    eng::Log::Error("Not assetBundleData");
    return list;
  }
  // Copied: IsCaching may adopt legacy records, which touches the manifest's records.
  std::shared_ptr<AssetBundleMPManifest> manifest = _state->manifest;
  for (const auto& [name, record] : manifest->Datas) {
    if (!AssetBundleCache::IsCaching(record)) list.push_back(record);
  }
  return list;
}

// An empty list gives 0, while no value means the list cannot be totalled. With a raised size
// limit, two records of 6 * 10^18 bytes each pass the first test, but their sum exceeds int64_t
// and gives no value.
std::optional<int64_t> AssetBundleManager::GetDownloadSize(
    const std::vector<AssetBundleDataMP>& downloadData) {
  int64_t total = 0;
  for (const AssetBundleDataMP& record : downloadData) {
    if (!AssetBundleDownloader::IsListableSize(record.FileSize)) return std::nullopt;
    if (__builtin_add_overflow(total, record.FileSize, &total)) return std::nullopt;
  }
  return total;
}

eng::task::Task<void> AssetBundleManager::Download(
    std::vector<AssetBundleDataMP> downloadBundleList,
    eng::task::CancellationTokenSource cancellationTokenSource, bool isVersion,
    AssetBundleDownloader::DownloadPopup downloadPopup) {
  return _downloader->Download(std::move(downloadBundleList), std::move(cancellationTokenSource),
                               isVersion, std::move(downloadPopup));
}

eng::task::Task<void> AssetBundleManager::PreDownload(
    std::function<void()> onComplete, eng::task::CancellationTokenSource cancellationTokenSource,
    bool isVersion, AssetBundleDownloader::DownloadPopup downloadPopup) {
  // The list is built at the call, so a manifest that arrives during the download does not change
  // it.
  return RunPreDownload(_downloader, GetDownloadFileList(), std::move(onComplete),
                        std::move(cancellationTokenSource), isVersion, std::move(downloadPopup));
}

eng::task::Task<void> AssetBundleManager::RunPreDownload(
    std::shared_ptr<AssetBundleDownloader> downloader, std::vector<AssetBundleDataMP> list,
    std::function<void()> onComplete, eng::task::CancellationTokenSource cancellationTokenSource,
    bool isVersion, AssetBundleDownloader::DownloadPopup downloadPopup) {
  if (!list.empty()) {
    eng::task::Task<void> download = downloader->Download(
        std::move(list), std::move(cancellationTokenSource), isVersion, std::move(downloadPopup));
    co_await download;
  }
  // An empty list comes here directly, without the confirmation step. Cancelling during the
  // transfers also leads here, since Download then ends normally, so this call does not prove that
  // every bundle arrived. A failed download or a cancelled confirmation throws past it.
  if (onComplete) onComplete();
}

// Reports trouble in two ways: a missing manifest or a failed load is logged and returns null,
// while an unknown asset path or a refused bundle name throws. Callers must handle both.
std::shared_ptr<eng::AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& assetPath) {
  if (!_state->manifest) {
    eng::Log::Error("Not assetBundleData");
    return nullptr;
  }
  const AssetGUIDToPathMP& map = _state->manifest->BundleGUIDToPath;
  const AssetDataMP* data = map.GetGuidToData(map.PathToGUID(assetPath));
  if (!data) throw rt::Exception("Not Bundle Path : " + assetPath);
  const std::string name = data->assetBundleName.Value();
  // Both tests are needed. A record may have been dropped for its FileName or a dependency while
  // its key is a plain name, which the second test would accept. The second covers a name from the
  // asset map that never was a manifest key.
  if (_state->rejected.count(name) != 0 || !AssetBundleCache::IsSafeBundleName(name)) {
    throw rt::Exception("Rejected Bundle Name : " + name);
  }
  if (!IsLoadedBundle(name)) {
    AssetBundleCache::LoadAssetBundleAndDependencies(name, _loadedAssetBundles);
    // The load returns nothing, so success is read from the map it fills.
    if (!IsLoadedBundle(name)) {
      eng::Log::Error("Exception Load Failed AssetBundle : " + name);
      return nullptr;
    }
  }
  return _loadedAssetBundles.at(name);
}

// False also covers a missing manifest and an unknown GUID, so it does not tell those from a
// bundle not yet loaded.
bool AssetBundleManager::IsLoadedBundleByAssetGuid(const std::string& guid) {
  if (!_state->manifest) return false;
  const AssetDataMP* data = _state->manifest->BundleGUIDToPath.GetGuidToData(guid);
  return data && IsLoadedBundle(data->assetBundleName.Value());
}

bool AssetBundleManager::IsLoadedBundleByAssetPath(const std::string& path) {
  if (!_state->manifest) return false;
  return IsLoadedBundleByAssetGuid(_state->manifest->BundleGUIDToPath.PathToGUID(path));
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName) {
  auto found = _loadedAssetBundles.find(bundleName);
  if (found == _loadedAssetBundles.end()) return;
  // Takes a reference before the erase, which would otherwise drop the map's own and leave nothing
  // to unload. Bundles loaded as its dependencies stay in the map.
  std::shared_ptr<eng::AssetBundle> bundle = found->second;
  _loadedAssetBundles.erase(found);
  bundle->Unload(true);
}

void AssetBundleManager::UnloadBundles(bool unloadAllObjects) {
  // The map is emptied before the first Unload, so a lookup made meanwhile finds no bundle that is
  // going away. The explicit clear is needed because a moved-from std::map is valid but not
  // guaranteed empty.
  AssetBundleCache::LoadedBundles bundles = std::move(_loadedAssetBundles);
  _loadedAssetBundles.clear();
  for (auto& [name, bundle] : bundles) bundle->Unload(unloadAllObjects);
}
