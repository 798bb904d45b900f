// Images named by URL, downloaded into a folder: which downloads completed is remembered
// (persisted through the framework storage), whether an image is ready can be asked, and the
// images the current run has not asked for can be removed.
//
// An image is keyed by its whole URL: its file is named by the URL's lower-case hexadecimal
// MD5, followed by the extension of the URL's last path segment when that is 1 to
// kMaxExtensionLength ASCII letters and digits ("<md5>.png"). Two URLs share an entry only when
// they are the same URL, and no name can leave the folder.
//
// Downloads stream into their file, which appears whole or not at all. Listeners of
// WaitForAllDownloadsToComplete may destroy the cache; a cache destroyed with downloads in
// flight cancels them. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/kvx_interfaces.h"

namespace KVX::Networking {
class KVXRESTRequest;
}  // namespace KVX::Networking

namespace KVX {

class KVXWebImageCache : public KVXISaveable {
 public:
  static constexpr std::string_view PREFS_CACHE_COMPLETED_DOWNLOADS =
      "WEB_IMAGE_COMPLETED_DOWNLOADS";
  static constexpr char COMPLETED_DOWNLOAD_SEPARATOR = '\x02';
  static constexpr std::size_t kMaxExtensionLength = 8;

  // Creates the folder when it does not exist.
  explicit KVXWebImageCache(std::string argCacheFilepath);
  ~KVXWebImageCache() override;
  KVXWebImageCache(const KVXWebImageCache&) = delete;
  KVXWebImageCache& operator=(const KVXWebImageCache&) = delete;

  static std::string GetFileNameForUrl(const std::string& argUrl);

  // Downloads the image unless it is cached or downloading already.
  void CacheImage(const std::string& argUrl);
  // Not downloading, listed as completed, and its file exists.
  bool IsImageCached(const std::string& argUrl) const;
  std::string GetFilepathForUrl(const std::string& argUrl) const;
  // Runs at once when nothing is downloading; otherwise when the last download ends.
  void WaitForAllDownloadsToComplete(std::function<void()> argDownloadCompleteCallback);
  // Removes the files this cache object was not asked for.
  void DeleteUnusedImages();
  void DeleteAll();
  std::vector<std::string> GetAllLocalImageFilepaths() const;

  void SaveMyData(KVXIStorageWriter* writer) override;
  void LoadMyData(KVXIStorageReader* reader) override;

  const std::string& cacheFilepath() const { return state_->cacheFilepath; }
  const std::set<std::string>& completedDownloads() const { return state_->completedDownloads; }
  const std::set<std::string>& imagesCachedThisSession() const {
    return state_->imagesCachedThisSession;
  }
  const std::set<std::string>& imagesDownloading() const { return state_->imagesDownloading; }

 private:
  // Shared with the downloads in flight, which find it gone when the cache was destroyed.
  struct State {
    std::string cacheFilepath;
    std::set<std::string> completedDownloads;
    std::set<std::string> imagesCachedThisSession;
    std::set<std::string> imagesDownloading;
    std::vector<std::function<void()>> onAllDownloadsCompleted;
    std::map<std::string, std::shared_ptr<Networking::KVXRESTRequest>> requests;
  };
  static void OnDownloadEnded(const std::shared_ptr<State>& state, const std::string& name,
                              bool succeeded);

  std::shared_ptr<State> state_;
};

}  // namespace KVX
