/*
 * Writes a bundle's bytes to a temporary file as they arrive and moves it into the cache once it
 * matches the size and MD5 the manifest lists. The pieces go through ReceiveData, then
 * CompleteContent marks the end, and Commit does the checks, the move and the cache record. A
 * failed open, write or close sets _failed, which makes Commit refuse. Until Commit has renamed
 * the temporary file, Dispose or the destructor deletes it.
 */
#include "foundation/resources/custom_asset_bundle_download_handler.h"

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_cache.h"

#include <cctype>
#include <filesystem>

namespace custom_asset_bundle_download_handler_detail {

bool SameHex(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace custom_asset_bundle_download_handler_detail

CustomAssetBundleDownloadHandler::CustomAssetBundleDownloadHandler(AssetBundleDataMP bundleData,
                                                                   std::size_t bufferSize)
    : _bundleData(std::move(bundleData)) {
  _localDownloadPath = AssetBundleCache::GetBundlePath(_bundleData.FileName.Value());
  _temporaryPath = AssetBundleCache::GetBundlePath(
      AssetBundleCache::DownloadTemporaryName(_bundleData.FileName.Value()));
  // GetBundlePath made the cache folder when it was missing.
  _stream = std::fopen(_temporaryPath.c_str(), "wb");
  if (!_stream) {
    eng::Log::Error("Cannot write " + _temporaryPath);
    _failed = true;
    return;
  }
  // The stream uses _buffer until it is closed, so the buffer must outlive it; the destructor
  // closes the stream in its body, before the members are destroyed. setvbuf has to come before
  // the first write.
  _buffer = std::make_unique<char[]>(std::max<std::size_t>(bufferSize, 1));
  std::setvbuf(_stream, _buffer.get(), _IOFBF, std::max<std::size_t>(bufferSize, 1));
}

CustomAssetBundleDownloadHandler::~CustomAssetBundleDownloadHandler() {
  Dispose();
}

bool CustomAssetBundleDownloadHandler::ReceiveData(std::span<const uint8_t> data) {
  if (data.empty() || !_stream) return false;
  _received += data.size();
  if (std::fwrite(data.data(), 1, data.size(), _stream) != data.size()) {
    _failed = true;
    return false;
  }
  return true;
}

void CustomAssetBundleDownloadHandler::CompleteContent() {
  CloseStream();
  _completed = true;
}

float CustomAssetBundleDownloadHandler::GetProgress() const {
  // Avoids dividing when neither a length nor a byte is known yet. With a length of 200, 150
  // received bytes give 0.75.
  if (_contentLength == 0 && _received == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(_received) /
                                           static_cast<double>(contentLength())));
}

void CustomAssetBundleDownloadHandler::CloseStream() {
  if (!_stream) return;
  // fclose writes out what is still buffered, so a full disk may show only here. Commit therefore
  // closes before it looks at _failed and the file's size.
  if (std::fclose(_stream) != 0) _failed = true;
  _stream = nullptr;
}

void CustomAssetBundleDownloadHandler::Dispose() {
  CloseStream();
  // An empty path means the file was already removed or renamed, so repeated calls do nothing.
  if (_temporaryPath.empty()) return;
  std::error_code error;
  std::filesystem::remove(_temporaryPath, error);
  _temporaryPath.clear();
}

std::string CustomAssetBundleDownloadHandler::Commit() {
  const std::string name = _bundleData.FileName.Value();
  CloseStream();
  if (!_completed || _failed || _temporaryPath.empty())
    return "Download of " + name + " did not complete";
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(_temporaryPath, error);
  // The size is compared before the hash, so a file of 999 bytes listed with 1000 is refused
  // without being read.
  if (error || size != static_cast<uint64_t>(_bundleData.FileSize)) {
    return "Downloaded " + name + " has " + std::to_string(size) + " bytes, the manifest lists " +
           std::to_string(_bundleData.FileSize);
  }
  std::string md5;
  try {
    md5 = Util::Runtime::MD5Util::GetMD5HashFromFile(_temporaryPath);
  } catch (const std::exception& failure) {
    return "Downloaded " + name + " cannot be read: " + failure.what();
  }
  if (!custom_asset_bundle_download_handler_detail::SameHex(md5, _bundleData.MD5.Value())) {
    return "Downloaded " + name + " does not match its MD5 " + _bundleData.MD5.Value();
  }
  // The bytes reach the disk before the file takes the bundle's name, and its folder's entry
  // before the record names it: a power cut never leaves a record naming a bundle whose bytes
  // are not there.
  try {
    eng::FlushFile(_temporaryPath);
  } catch (const std::exception& failure) {
    return "Downloaded " + name + " cannot be kept: " + failure.what();
  }
  std::filesystem::rename(_temporaryPath, _localDownloadPath, error);
  // After a failed rename _temporaryPath is still set, so Dispose deletes the file.
  if (error) return "Cannot replace " + _localDownloadPath + ": " + error.message();
  _temporaryPath.clear();
  try {
    eng::FlushFolder(std::filesystem::path(_localDownloadPath).parent_path().string());
  } catch (const std::exception& failure) {
    // The new file is in place but may not last: no record may trust it (nor the old
    // record, whose bytes are gone), and the next list fetches it again.
    AssetBundleCache::DeleteCache(name);
    return "Downloaded " + name + " cannot be kept: " + failure.what();
  }
  // The record is written last, once the file is in place; the empty string returned means
  // success.
  AssetBundleCache::AddBundle(_bundleData);
  AssetBundleCache::SaveBundleCacheData();
  return {};
}
