// The file side of an asset bundle, safe to use on a worker thread: positioned reads on a
// shared descriptor (no shared file position), and opening a file up to its checked header.
// Nothing here touches an engine object or logs; callers report the failures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/bundle_format.h"

namespace eng::task {
class WorkerProgress;
}

namespace eng::bundle_file {

class BundleFile {
 public:
  // Null when the path cannot be opened for reading.
  static std::shared_ptr<BundleFile> Open(const std::string& path);
  ~BundleFile();
  BundleFile(const BundleFile&) = delete;
  BundleFile& operator=(const BundleFile&) = delete;

  // The file's size now; nullopt when it cannot be told.
  std::optional<uint64_t> Size() const;
  // Fills `out` from `offset`; false when the file ends first or cannot be read. With a
  // progress, reads in pieces and reports the fraction read times `progress_scale`.
  bool Read(uint64_t offset, std::span<uint8_t> out, task::WorkerProgress* progress = nullptr,
            float progress_scale = 1.0f) const;

 private:
  explicit BundleFile(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

struct OpenedBundle {
  std::shared_ptr<BundleFile> file;
  BundleHeader header;
  // Why the file is no readable bundle; empty on success.
  std::string error;
};

// Opens the file and reads and checks its header; `progress` hears the fraction of the
// header read.
OpenedBundle OpenBundle(const std::string& path, task::WorkerProgress* progress = nullptr);

}  // namespace eng::bundle_file
