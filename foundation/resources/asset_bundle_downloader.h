// Downloads lists of bundles into the cache, at most MaxParallelDownloads() transfers at a
// time, with per-file progress averaged into DownloadProgress(). A run is cancelled through
// its cancellation source: cancelled during the confirmation step it ends cancelled before
// any request; cancelled during the transfers it ends normally with the files finished so
// far. Any other failure of a transfer fails the run (the first in list order), after the
// remaining transfers ran on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/resources/asset_bundle_data.h"

class AssetBundleDownloader : public std::enable_shared_from_this<AssetBundleDownloader> {
 public:
  // Called with the total byte count before any transfer; the run waits for the source.
  using DownloadPopup = std::function<eng::task::TaskCompletionSource<void>(int64_t)>;

  static constexpr int kDefaultMaxParallelDownloads = 4;
  // Transfers running at once in one run (at least 1).
  static int MaxParallelDownloads();
  static void SetMaxParallelDownloads(int count);
  // A transfer ends, failed, once its body passes the size the manifest lists by more than
  // kBodyMarginBytes, or once no byte has arrived for StallSeconds(): a server whose answer
  // never ends can neither fill the disk nor hold the start-up for ever. Its partial file is
  // removed and the bundle stays unrecorded, so the next start asks for it again.
  static constexpr int64_t kBodyMarginBytes = 4096;
  static constexpr int kDefaultStallSeconds = 30;
  static int StallSeconds();
  static void SetStallSeconds(int seconds);
  // Nor can a server that sends a byte now and then, never stalling: each transfer must end
  // within TransferDeadlineSeconds(), DeadlineFloorSeconds() plus its listed size at the
  // slowest rate taken, or it fails as a "Request timeout".
  static constexpr double kDefaultDeadlineFloorSeconds = 60;
  static constexpr double kSlowestBytesPerSecond = 16 * 1024;
  static double DeadlineFloorSeconds();
  // At least 1 s.
  static void SetDeadlineFloorSeconds(double seconds);
  // Whole seconds, rounded up.
  static int64_t TransferDeadlineSeconds(int64_t fileSize);
  // The largest size a list may give a bundle; a larger one, or a negative one, refuses the
  // list before anything is asked, with "Rejected Bundle Size : <name>". A bundle holds one
  // group of art or sound (the largest built, a game's full-screen art, is some tens of
  // megabytes): 1 GiB is past any of them, and its deadline at the slowest rate taken is some
  // 18 hours. The setting is at least 1 byte and at most kMaxListableBytes, the largest size
  // whose body limit (the size and its margin) still fits.
  static constexpr int64_t kDefaultMaxListedBytes = int64_t{1} << 30;
  static constexpr int64_t kMaxListableBytes = INT64_MAX - kBodyMarginBytes;
  static int64_t MaxListedBytes();
  static void SetMaxListedBytes(int64_t bytes);
  // Whether a list may give a bundle this size: 0 to MaxListedBytes().
  static bool IsListableSize(int64_t bytes);

  int CurrentDownloadCount() const { return _currentDownloadCount; }
  int DownloadCount() const { return _downloadCount; }
  float DownloadProgress() const {
    return _downloadCount == 0 ? 0.0f
                               : _currentCurrentTotalProgress / static_cast<float>(_downloadCount);
  }

  eng::task::Task<void> Download(std::vector<AssetBundleDataMP> downloads,
                                 eng::task::CancellationTokenSource cancellationTokenSource,
                                 bool isVersion, DownloadPopup downloadPopup);
  eng::task::Task<void> GetDownloadAssetBundle(
      AssetBundleDataMP bundleData, eng::task::CancellationTokenSource cancellationTokenSource,
      bool isVersion);

 private:
  struct Queue;
  static eng::task::Task<void> Run(std::shared_ptr<AssetBundleDownloader> self,
                                   std::vector<AssetBundleDataMP> downloads,
                                   eng::task::CancellationTokenSource cancellationTokenSource,
                                   bool isVersion, DownloadPopup downloadPopup);
  static eng::task::Task<void> Worker(std::shared_ptr<AssetBundleDownloader> self,
                                      std::shared_ptr<Queue> queue,
                                      eng::task::CancellationTokenSource cancellationTokenSource,
                                      bool isVersion);
  static eng::task::Task<void> Transfer(std::shared_ptr<AssetBundleDownloader> self,
                                        AssetBundleDataMP bundleData,
                                        eng::task::CancellationTokenSource cancellationTokenSource,
                                        bool isVersion);
  void OnProgress(const std::string& fileName, float value);

  float _currentCurrentTotalProgress = 0;
  int32_t _currentDownloadCount = 0;
  int32_t _downloadCount = 0;
  rt::Dictionary<std::string, float> _currentDownload;
};
