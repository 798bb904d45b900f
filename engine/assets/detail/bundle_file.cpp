/*
 * Opens a bundle file and reads it up to its checked header. OpenBundle reads the fixed prefix,
 * learns the header's length from BundleFormat::ReadHeaderSize, then reads the rest and parses it;
 * on failure it returns with `error` set and no file. On success the BundleFile keeps its
 * descriptor open for further reads until the last owner lets go.
 */
#include "engine/assets/detail/bundle_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/tasks/worker_pool.h"

namespace eng::bundle_file {
namespace bundle_file_detail {

// Pieces of a read with progress.
constexpr std::size_t kPiece = 256u << 10;

}  // namespace bundle_file_detail

std::shared_ptr<BundleFile> BundleFile::Open(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<BundleFile>(new BundleFile(descriptor));
}

BundleFile::~BundleFile() {
  ::close(descriptor_);
}

std::optional<uint64_t> BundleFile::Size() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return std::nullopt;
  return static_cast<uint64_t>(info.st_size);
}

bool BundleFile::Read(uint64_t offset, std::span<uint8_t> out, task::WorkerProgress* progress,
                      float progress_scale) const {
  std::size_t done = 0;
  while (done < out.size()) {
    std::size_t want = out.size() - done;
    // Only a read with progress is cut up: 600 KiB goes as 256, 256 and 88 KiB.
    if (progress) want = std::min(want, bundle_file_detail::kPiece);
    // pread may deliver less than asked, so the loop goes on from `done`. An interrupted call is
    // repeated; 0 means the file has ended and counts as failure.
    const ssize_t got =
        ::pread(descriptor_, out.data() + done, want, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
    if (progress)
      progress->Report(progress_scale * static_cast<float>(done) / static_cast<float>(out.size()));
  }
  return true;
}

OpenedBundle OpenBundle(const std::string& path, task::WorkerProgress* progress) {
  OpenedBundle opened;
  struct stat info {};
  // Checked before opening, because opening a FIFO that has no writer would block.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    opened.error = "no such file";
    return opened;
  }
  std::shared_ptr<BundleFile> file = BundleFile::Open(path);
  // Measured on the opened file: the one that will be read.
  std::optional<uint64_t> size = file ? file->Size() : std::nullopt;
  if (!size) {
    opened.error = "the file cannot be read";
    return opened;
  }
  const uint64_t file_size = *size;
  // A file under 16 bytes is read whole, so that ReadHeaderSize can tell a cut-off bundle from a
  // foreign file.
  std::vector<uint8_t> bytes(
      static_cast<std::size_t>(std::min<uint64_t>(file_size, BundleHeader::kPrefixSize)));
  if (!file->Read(0, bytes)) {
    opened.error = "the file cannot be read";
    return opened;
  }
  std::optional<uint32_t> header_size =
      BundleFormat::ReadHeaderSize(bytes, file_size, opened.error);
  if (!header_size) return opened;
  // The size is already bounded by the prefix check, which limits this allocation; growing keeps
  // the 16 bytes read before.
  bytes.resize(*header_size);
  if (!file->Read(BundleHeader::kPrefixSize, std::span(bytes).subspan(BundleHeader::kPrefixSize),
                  progress)) {
    opened.error = "the file cannot be read";
    return opened;
  }
  std::optional<BundleHeader> header = BundleFormat::ReadHeader(bytes, file_size, opened.error);
  if (!header) return opened;
  opened.file = std::move(file);
  opened.header = std::move(*header);
  return opened;
}

}  // namespace eng::bundle_file
