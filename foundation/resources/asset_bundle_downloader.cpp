/*
 * Downloads a list of bundles through a few worker coroutines that draw from one shared queue.
 * Download hands its list to Run, which resets the progress fields, checks the whole list, waits
 * for the optional confirmation and starts the workers. Each worker awaits one Transfer at a time
 * and records a failure in the queue, and Run rethrows after the workers have ended. The limits
 * are process-wide settings, while the counts and progress belong to the downloader object.
 */
#include "foundation/resources/asset_bundle_downloader.h"

#include "engine/net/http_task.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/when_all.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/custom_asset_bundle_download_handler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace asset_bundle_downloader_detail {

// The reset hook is registered once, on the first call, because a local static is initialised a
// single time. The setter and getter both come through here, so a changed value cannot exist
// without the hook that restores the default.
int& MaxParallel() {
  static int value = AssetBundleDownloader::kDefaultMaxParallelDownloads;
  static const bool registered = rt::StaticReset::Register(
      [] { value = AssetBundleDownloader::kDefaultMaxParallelDownloads; });
  (void)registered;
  return value;
}

double& DeadlineFloor() {
  static double value = AssetBundleDownloader::kDefaultDeadlineFloorSeconds;
  static const bool registered = rt::StaticReset::Register(
      [] { value = AssetBundleDownloader::kDefaultDeadlineFloorSeconds; });
  (void)registered;
  return value;
}

int& Stall() {
  static int value = AssetBundleDownloader::kDefaultStallSeconds;
  static const bool registered =
      rt::StaticReset::Register([] { value = AssetBundleDownloader::kDefaultStallSeconds; });
  (void)registered;
  return value;
}

int64_t& MaxListed() {
  static int64_t value = AssetBundleDownloader::kDefaultMaxListedBytes;
  static const bool registered =
      rt::StaticReset::Register([] { value = AssetBundleDownloader::kDefaultMaxListedBytes; });
  (void)registered;
  return value;
}

void RefuseUnlistableSize(const AssetBundleDataMP& entry) {
  // A size past the limit would make the body limit (size + margin) wrap, and the deadline
  // endless; a negative one is no file's.
  if (!AssetBundleDownloader::IsListableSize(entry.FileSize)) {
    throw rt::ArgumentException("Rejected Bundle Size : " + entry.FileName.Value());
  }
}

}  // namespace asset_bundle_downloader_detail

// Shared by the workers of one run. `next` is the first item not yet taken. `items` keeps its
// order and size once the workers start, so an index names the same bundle in `failures`.
struct AssetBundleDownloader::Queue {
  std::vector<AssetBundleDataMP> items;
  std::size_t next = 0;
  // One slot per item: the failure of its transfer.
  std::vector<std::exception_ptr> failures;
};

int AssetBundleDownloader::MaxParallelDownloads() {
  return asset_bundle_downloader_detail::MaxParallel();
}

// With a limit of 0, Run would start no worker and end as if it had succeeded, with nothing
// downloaded.
void AssetBundleDownloader::SetMaxParallelDownloads(int count) {
  asset_bundle_downloader_detail::MaxParallel() = std::max(count, 1);
}

int AssetBundleDownloader::StallSeconds() {
  return asset_bundle_downloader_detail::Stall();
}

void AssetBundleDownloader::SetStallSeconds(int seconds) {
  asset_bundle_downloader_detail::Stall() = std::max(seconds, 1);
}

double AssetBundleDownloader::DeadlineFloorSeconds() {
  return asset_bundle_downloader_detail::DeadlineFloor();
}

void AssetBundleDownloader::SetDeadlineFloorSeconds(double seconds) {
  asset_bundle_downloader_detail::DeadlineFloor() = std::max(seconds, 1.0);
}

int64_t AssetBundleDownloader::MaxListedBytes() {
  return asset_bundle_downloader_detail::MaxListed();
}

// The upper bound keeps size plus kBodyMarginBytes within int64_t when Transfer computes its body
// limit.
void AssetBundleDownloader::SetMaxListedBytes(int64_t bytes) {
  asset_bundle_downloader_detail::MaxListed() = std::clamp<int64_t>(bytes, 1, kMaxListableBytes);
}

bool AssetBundleDownloader::IsListableSize(int64_t bytes) {
  return bytes >= 0 && bytes <= MaxListedBytes();
}

// With the default settings, 1 MiB gives 60 + 1048576 / 16384 = 124 seconds, and 1 byte gives 61
// because of the rounding up. A negative size counts as 0, and one past the limit counts as the
// limit.
int64_t AssetBundleDownloader::TransferDeadlineSeconds(int64_t fileSize) {
  const double size = static_cast<double>(std::clamp<int64_t>(fileSize, 0, MaxListedBytes()));
  return static_cast<int64_t>(std::ceil(DeadlineFloorSeconds() + size / kSlowestBytesPerSecond));
}

// shared_from_this puts an owning pointer in the coroutine, so the downloader outlives its
// caller's reference. The object must already be held by a shared_ptr, or this throws
// std::bad_weak_ptr.
eng::task::Task<void> AssetBundleDownloader::Download(
    std::vector<AssetBundleDataMP> downloads,
    eng::task::CancellationTokenSource cancellationTokenSource, bool isVersion,
    DownloadPopup downloadPopup) {
  return Run(shared_from_this(), std::move(downloads), std::move(cancellationTokenSource),
             isVersion, std::move(downloadPopup));
}

eng::task::Task<void> AssetBundleDownloader::GetDownloadAssetBundle(
    AssetBundleDataMP bundleData, eng::task::CancellationTokenSource cancellationTokenSource,
    bool isVersion) {
  return Transfer(shared_from_this(), std::move(bundleData), std::move(cancellationTokenSource),
                  isVersion);
}

eng::task::Task<void> AssetBundleDownloader::Run(
    std::shared_ptr<AssetBundleDownloader> self, std::vector<AssetBundleDataMP> downloads,
    eng::task::CancellationTokenSource cancellationTokenSource, bool isVersion,
    DownloadPopup downloadPopup) {
  self->_currentCurrentTotalProgress = 0;
  self->_currentDownloadCount = 0;
  self->_downloadCount = static_cast<int32_t>(downloads.size());
  self->_currentDownload.Clear();
  // The whole list is checked before the confirmation and the first request, so one bad entry
  // refuses it with nothing transferred.
  for (const AssetBundleDataMP& entry : downloads) {
    // A list made by hand may still name a file outside the cache folder, or give a size no
    // bundle has.
    if (!AssetBundleCache::IsSafeBundleName(entry.FileName.Value())) {
      throw rt::ArgumentException("Rejected Bundle Name : " + entry.FileName.Value());
    }
    asset_bundle_downloader_detail::RefuseUnlistableSize(entry);
  }
  int64_t total = 0;
  for (const AssetBundleDataMP& entry : downloads) {
    total += entry.FileSize;
    // The entry must exist before the transfer starts, since OnProgress ignores a name it does not
    // find.
    self->_currentDownload.Set(entry.FileName.Value(), 0.0f);
  }
  if (downloadPopup) {
    eng::task::TaskCompletionSource<void> confirmation = downloadPopup(total);
    co_await confirmation.Task();
  }
  auto queue = std::make_shared<Queue>();
  queue->items = std::move(downloads);
  queue->failures.resize(queue->items.size());
  // Ten items with a limit of 4 give 4 workers, two items give 2, and an empty list gives none.
  // The limit is read here once, so a later change applies to the next run.
  const std::size_t workers = std::min<std::size_t>(queue->items.size(), MaxParallelDownloads());
  std::vector<eng::task::Task<void>> running;
  for (std::size_t i = 0; i < workers; ++i)
    running.push_back(Worker(self, queue, cancellationTokenSource, isVersion));
  co_await eng::task::WhenAll(std::move(running));
  // This follows list order, not time: if item 5 fails before item 2, the error of item 2 is the
  // one thrown.
  for (const std::exception_ptr& failure : queue->failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

eng::task::Task<void> AssetBundleDownloader::Worker(
    std::shared_ptr<AssetBundleDownloader> self, std::shared_ptr<Queue> queue,
    eng::task::CancellationTokenSource cancellationTokenSource, bool isVersion) {
  // No await stands between this test and the increment of `next`, so on the one thread two
  // workers cannot take the same item. Cancellation is also seen here, which leaves the remaining
  // items unstarted.
  while (queue->next < queue->items.size() && !cancellationTokenSource.IsCancellationRequested()) {
    const std::size_t index = queue->next++;
    try {
      eng::task::Task<void> transfer =
          Transfer(self, queue->items[index], cancellationTokenSource, isVersion);
      co_await transfer;
    } catch (const rt::OperationCanceledException&) {
      // The run ends normally with the files finished so far.
    } catch (...) {
      // The error is stored rather than thrown, so this worker goes on to its next item.
      queue->failures[index] = std::current_exception();
    }
  }
}

eng::task::Task<void> AssetBundleDownloader::Transfer(
    std::shared_ptr<AssetBundleDownloader> self, AssetBundleDataMP bundleData,
    eng::task::CancellationTokenSource cancellationTokenSource, bool isVersion) {
  const std::string fileName = bundleData.FileName.Value();
  // Checked here as well as in Run, because GetDownloadAssetBundle comes straight to Transfer.
  asset_bundle_downloader_detail::RefuseUnlistableSize(bundleData);
  eng::HttpRequest request;
  request.url = isVersion ? AssetBundleManager::GetURL(eng::Application::version(), fileName, "")
                          : AssetBundleManager::GetURL(fileName);
  request.allowed_schemes = AssetBundleManager::AllowedSchemes(request.url);
  // A reference is kept here because the request is moved into SendAsync, and Commit is needed
  // afterwards.
  auto handler = std::make_shared<CustomAssetBundleDownloadHandler>(bundleData, 4096);
  request.download_handler = handler;
  request.receive_buffer_size = 4096;
  request.max_body_bytes =
      static_cast<uint64_t>(std::max<int64_t>(bundleData.FileSize, 0) + kBodyMarginBytes);
  request.stall_seconds = StallSeconds();
  request.timeout_seconds = static_cast<double>(TransferDeadlineSeconds(bundleData.FileSize));
  // This local reference keeps the client alive through the await, even if SetHttpClient replaces
  // it meanwhile.
  std::shared_ptr<eng::IHttpClient> client = AssetBundleManager::HttpClient();
  std::function<void(float)> progress =
      std::bind_front(&AssetBundleDownloader::OnProgress, self, fileName);
  eng::task::Task<std::shared_ptr<eng::HttpOperation>> sending = eng::SendAsync(
      *client, std::move(request), cancellationTokenSource.Token(), std::move(progress));
  std::shared_ptr<eng::HttpOperation> operation = co_await sending;
  // A transfer reported as a success that still carries an error text did not succeed either:
  // its file is not taken.
  if (operation->Result() != eng::HttpResult::Success || !operation->Error().empty()) {
    throw rt::Exception(operation->Error().empty()
                            ? "Download of " + fileName + " failed"
                            : "Download of " + fileName + " failed: " + operation->Error());
  }
  // Commit comes after the result test, so a failed transfer never reaches it. It reports a
  // problem as text, and the finished count rises only when that text is empty.
  if (std::string problem = handler->Commit(); !problem.empty()) throw rt::Exception(problem);
  self->_currentDownloadCount += 1;
}

// Adds just the change since the file's last report, so the total stays the sum of the stored
// values. A file going from 0.25 to 0.5 adds 0.25, which in a run of 4 files moves
// DownloadProgress by 0.0625.
void AssetBundleDownloader::OnProgress(const std::string& fileName, float value) {
  float* stored = _currentDownload.Find(fileName);
  if (!stored) return;
  _currentCurrentTotalProgress += value - *stored;
  *stored = value;
}
