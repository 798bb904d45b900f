// A download handler that streams the body into a file through an atomic file stream: the
// file appears, whole, only when the body has arrived; a transfer that fails or is aborted
// leaves the previous file (or none) and no partial one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/net/http_client.h"

namespace eng {

class AtomicFileStream;

class DownloadHandlerFile final : public DownloadHandler {
 public:
  // The folder of path must exist when the first bytes arrive.
  explicit DownloadHandlerFile(std::string path);
  ~DownloadHandlerFile() override;
  DownloadHandlerFile(const DownloadHandlerFile&) = delete;
  DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

  // A file error aborts the transfer (Error() tells why).
  bool ReceiveData(std::span<const uint8_t> data) override;
  // Puts the file in place (an empty body gives an empty file).
  void CompleteContent() override;

  const std::string& Path() const { return path_; }
  // The whole body is in the file at Path().
  bool Completed() const { return completed_; }
  // The file error that stopped the download; "" when there was none.
  const std::string& Error() const { return error_; }

 private:
  bool Open();

  std::string path_;
  std::unique_ptr<AtomicFileStream> stream_;
  bool completed_ = false;
  std::string error_;
};

}  // namespace eng
