// The streaming download handler of one bundle transfer. The body goes to a temporary file
// in the cache folder, never to the bundle's own file: only Commit, called once the transfer
// has succeeded, checks the received file against the manifest record (size and MD5, hex
// digits compared ignoring letter case), flushes it to disk, renames it over the cached file,
// flushes the cache folder and enters the record in the cache manifest, which is saved at
// once. A transfer that fails, is cancelled or brings other bytes, and a flush or rename that
// fails, leave the old file and its record as they were; the temporary file goes with the
// handler. Should the folder's flush fail after the rename, the bundle's file and record both
// go (nothing may trust a file that may not last) and the next list fetches it again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "engine/net/http_client.h"
#include "foundation/resources/asset_bundle_data.h"

class CustomAssetBundleDownloadHandler final : public eng::DownloadHandler {
 public:
  CustomAssetBundleDownloadHandler(AssetBundleDataMP bundleData, std::size_t bufferSize);
  ~CustomAssetBundleDownloadHandler() override;
  CustomAssetBundleDownloadHandler(const CustomAssetBundleDownloadHandler&) = delete;
  CustomAssetBundleDownloadHandler& operator=(const CustomAssetBundleDownloadHandler&) = delete;

  void ReceiveContentLengthHeader(uint64_t contentLength) override {
    _contentLength = contentLength;
  }
  // False for no data or a write that failed (the transfer is then aborted).
  bool ReceiveData(std::span<const uint8_t> data) override;
  void CompleteContent() override;
  float GetProgress() const override;

  uint64_t contentLength() const { return std::max(_contentLength, _received); }
  void CloseStream();
  // CloseStream, and the temporary file goes unless it was committed.
  void Dispose();

  // "" when the received file matched the record and is now the cached bundle; otherwise
  // the reason, and nothing changed.
  std::string Commit();

  const std::string& LocalDownloadPath() const { return _localDownloadPath; }
  const std::string& TemporaryPath() const { return _temporaryPath; }

 private:
  uint64_t _contentLength = 0;
  uint64_t _received = 0;
  std::FILE* _stream = nullptr;
  std::unique_ptr<char[]> _buffer;
  AssetBundleDataMP _bundleData;
  std::string _localDownloadPath;
  std::string _temporaryPath;
  bool _completed = false;
  bool _failed = false;
};
