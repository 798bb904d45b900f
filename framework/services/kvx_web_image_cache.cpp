#include "framework/services/kvx_web_image_cache.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/platform/atomic_file.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_networking_manager.h"

namespace KVX {

namespace kvx_web_image_cache_detail {

namespace fs = std::filesystem;

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace kvx_web_image_cache_detail

namespace detail_cache = kvx_web_image_cache_detail;

KVXWebImageCache::KVXWebImageCache(std::string argCacheFilepath)
    : state_(std::make_shared<State>()) {
  state_->cacheFilepath = std::move(argCacheFilepath);
  std::error_code ignored;
  std::filesystem::create_directories(state_->cacheFilepath, ignored);
  // Downloads a crash interrupted left their temporary files.
  eng::RemoveAtomicLeftovers(state_->cacheFilepath);
}

KVXWebImageCache::~KVXWebImageCache() {
  // The transfers' completions find the state gone; cancelling them drops their partial files.
  const auto requests = std::move(state_->requests);
  for (const auto& [name, request] : requests) {
    if (request) request->Cancel();
  }
}

std::string KVXWebImageCache::GetFileNameForUrl(const std::string& argUrl) {
  // The whole address is the key: two hosts' "img.png" are two images. Its hash is always a
  // plain name in the folder; the extension, kept when it is plain, only names the kind.
  std::string name = KVXUtil::CalcMD5(argUrl);
  std::string_view path = argUrl;
  path = path.substr(0, std::min(path.find('?'), path.find('#')));
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return name;
  const std::string_view extension = last.substr(dot + 1);
  const bool plain =
      !extension.empty() && extension.size() <= kMaxExtensionLength &&
      std::all_of(extension.begin(), extension.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      });
  if (plain) name += "." + std::string(extension);
  return name;
}

std::string KVXWebImageCache::GetFilepathForUrl(const std::string& argUrl) const {
  return (std::filesystem::path(state_->cacheFilepath) / GetFileNameForUrl(argUrl)).string();
}

void KVXWebImageCache::CacheImage(const std::string& argUrl) {
  const std::string name = GetFileNameForUrl(argUrl);
  const std::string path = GetFilepathForUrl(argUrl);
  state_->imagesCachedThisSession.insert(name);
  if (state_->imagesDownloading.contains(name)) return;
  if (detail_cache::Exists(path)) {
    if (state_->completedDownloads.contains(name)) return;
    detail_cache::RemoveQuietly(path);
  }
  state_->completedDownloads.erase(name);
  state_->imagesDownloading.insert(name);
  const std::weak_ptr<State> weak = state_;
  auto request = Networking::KVXNetworkingManager::DownloadImageUrlToFile(
      argUrl, path, [weak, name](bool succeeded) {
        if (const std::shared_ptr<State> state = weak.lock())
          OnDownloadEnded(state, name, succeeded);
      });
  // A download that failed at once has ended already.
  if (state_->imagesDownloading.contains(name)) state_->requests[name] = std::move(request);
}

void KVXWebImageCache::OnDownloadEnded(const std::shared_ptr<State>& state, const std::string& name,
                                       bool succeeded) {
  state->requests.erase(name);
  state->imagesDownloading.erase(name);
  if (succeeded) {
    state->completedDownloads.insert(name);
  } else {
    detail_cache::RemoveQuietly(std::filesystem::path(state->cacheFilepath) / name);
  }
  if (!state->imagesDownloading.empty()) return;
  // The listeners are taken off first: one may destroy the cache (the state stays alive
  // through the caller's reference) or wait again.
  const std::vector<std::function<void()>> listeners = std::move(state->onAllDownloadsCompleted);
  state->onAllDownloadsCompleted.clear();
  for (const auto& listener : listeners) listener();
}

bool KVXWebImageCache::IsImageCached(const std::string& argUrl) const {
  const std::string name = GetFileNameForUrl(argUrl);
  return !state_->imagesDownloading.contains(name) && state_->completedDownloads.contains(name) &&
         detail_cache::Exists(GetFilepathForUrl(argUrl));
}

void KVXWebImageCache::WaitForAllDownloadsToComplete(
    std::function<void()> argDownloadCompleteCallback) {
  if (!argDownloadCompleteCallback) return;
  if (state_->imagesDownloading.empty()) {
    argDownloadCompleteCallback();
    return;
  }
  state_->onAllDownloadsCompleted.push_back(std::move(argDownloadCompleteCallback));
}

std::vector<std::string> KVXWebImageCache::GetAllLocalImageFilepaths() const {
  std::vector<std::string> paths;
  std::error_code error;
  for (std::filesystem::directory_iterator it(state_->cacheFilepath, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    // A download in flight writes beside its image; that file is not an image yet.
    if (eng::IsAtomicTemporaryName(it->path().filename().string())) continue;
    paths.push_back(it->path().string());
  }
  return paths;
}

void KVXWebImageCache::DeleteUnusedImages() {
  for (const std::string& path : GetAllLocalImageFilepaths()) {
    if (path.empty()) continue;
    const std::string name = std::filesystem::path(path).filename().string();
    if (state_->imagesCachedThisSession.contains(name)) continue;
    detail_cache::RemoveQuietly(path);
    state_->completedDownloads.erase(name);
  }
}

void KVXWebImageCache::DeleteAll() {
  for (const std::string& path : GetAllLocalImageFilepaths()) detail_cache::RemoveQuietly(path);
  state_->completedDownloads.clear();
}

void KVXWebImageCache::SaveMyData(KVXIStorageWriter* writer) {
  std::string text;
  for (const std::string& name : state_->completedDownloads) {
    text += name;
    text += COMPLETED_DOWNLOAD_SEPARATOR;
  }
  writer->SetString(std::string(PREFS_CACHE_COMPLETED_DOWNLOADS), text);
}

void KVXWebImageCache::LoadMyData(KVXIStorageReader* reader) {
  state_->completedDownloads.clear();
  const std::string text =
      reader->GetString(std::string(PREFS_CACHE_COMPLETED_DOWNLOADS), "").Value();
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(COMPLETED_DOWNLOAD_SEPARATOR, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) state_->completedDownloads.insert(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace KVX
