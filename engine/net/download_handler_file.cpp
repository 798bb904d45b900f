/*
 * Opens its file stream on first use, writes each received block to it and commits it at the end.
 * Exceptions from the stream become error text here and do not reach the transfer.
 */
#include "engine/net/download_handler_file.h"

#include <exception>
#include <utility>

#include "engine/platform/atomic_file.h"

namespace eng {

DownloadHandlerFile::DownloadHandlerFile(std::string path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() = default;

bool DownloadHandlerFile::Open() {
  if (stream_) return true;
  // A failed write drops the stream, so without this test the next block would open a fresh one
  // lacking the earlier data.
  if (!error_.empty()) return false;
  try {
    stream_ = std::make_unique<AtomicFileStream>(path_);
    return true;
  } catch (const std::exception& error) {
    error_ = error.what();
    return false;
  }
}

bool DownloadHandlerFile::ReceiveData(std::span<const uint8_t> data) {
  if (!Open()) return false;
  try {
    stream_->Write(data);
    return true;
  } catch (const std::exception& error) {
    error_ = error.what();
    stream_.reset();
    return false;
  }
}

void DownloadHandlerFile::CompleteContent() {
  if (!Open()) return;
  try {
    stream_->Commit();
    completed_ = true;
  } catch (const std::exception& error) {
    error_ = error.what();
  }
  stream_.reset();
}

}  // namespace eng
