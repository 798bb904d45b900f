#include "engine/platform/atomic_file.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace atomic_file_detail {

std::string Describe(AtomicWriteStep step, int error, const std::string& path) {
  std::string text;
  switch (step) {
    case AtomicWriteStep::Open:
      text = "Could not create the temporary file '" + AtomicTemporaryPath(path) + "' for '" +
             path + "'";
      break;
    case AtomicWriteStep::Write:
      text = "Could not write the new contents of '" + path + "'";
      break;
    case AtomicWriteStep::Flush:
      text = "Could not flush the new contents of '" + path + "' to disk";
      break;
    case AtomicWriteStep::Replace:
      text = "Could not replace '" + path + "'";
      break;
  }
  return text + ": " + std::strerror(error);
}

std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const AtomicFileFaultHook>& HookSlot() {
  static std::shared_ptr<const AtomicFileFaultHook> hook;
  return hook;
}

// The error the fault hook asks for before call, 0 for none.
int InjectedFault(AtomicFileCall call, const std::string& path) {
  std::shared_ptr<const AtomicFileFaultHook> hook;
  {
    std::lock_guard lock(HookMutex());
    hook = HookSlot();
  }
  return hook ? (*hook)(call, path) : 0;
}

// Runs the call unless the fault hook fails it: -1 with errno set then, as the call would.
template <class Run>
auto Call(AtomicFileCall call, const std::string& path, Run run) -> decltype(run()) {
  if (const int fault = InjectedFault(call, path); fault != 0) {
    errno = fault;
    return static_cast<decltype(run())>(-1);
  }
  return run();
}

// Temporary files being written now. Two writes of one target in this process take turns,
// as they share the temporary name; the clean-up of leftovers spares these.
struct InFlight {
  std::mutex mutex;
  std::condition_variable released;
  std::set<std::string, std::less<>> paths;
};

InFlight& Writes() {
  static InFlight writes;
  return writes;
}

class Claim {
 public:
  explicit Claim(const std::string& temporary) : temporary_(Key(temporary)) {
    std::unique_lock lock(Writes().mutex);
    Writes().released.wait(lock, [&] { return !Writes().paths.contains(temporary_); });
    Writes().paths.insert(temporary_);
  }
  ~Claim() {
    {
      std::lock_guard lock(Writes().mutex);
      Writes().paths.erase(temporary_);
    }
    Writes().released.notify_all();
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;

  static std::string Key(const std::filesystem::path& temporary) {
    return temporary.lexically_normal().string();
  }

 private:
  std::string temporary_;
};

// Flushes and closes fd, open on file; failures name reported (the target of a write).
void FlushAndCloseDescriptor(int fd, const std::string& file, const std::string& reported) {
  if (Call(AtomicFileCall::FlushFile, file, [&] { return ::fsync(fd); }) != 0) {
    const int error = errno;
    ::close(fd);
    throw AtomicWriteException(AtomicWriteStep::Flush, error, reported);
  }
  // Some file systems report a lost write only at the close, which releases the descriptor
  // all the same (an injected failure too).
  int error = ::close(fd) != 0 ? errno : 0;
  if (const int fault = InjectedFault(AtomicFileCall::CloseFile, file); fault != 0) error = fault;
  if (error != 0) throw AtomicWriteException(AtomicWriteStep::Flush, error, reported);
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& path, std::string temporary, mode_t mode = kOwnerOnlyFileMode)
      : temporary_(std::move(temporary)) {
    fd_ = Call(AtomicFileCall::CreateTemporary, temporary_, [&] {
      return ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    });
    if (fd_ < 0) throw AtomicWriteException(AtomicWriteStep::Open, errno, path);
    // A leftover of a crashed write keeps its old mode through O_TRUNC; set it again. A
    // constructor that throws runs no destructor: the file is closed and removed here.
    if (Call(AtomicFileCall::SetMode, temporary_, [&] { return ::fchmod(fd_, mode); }) != 0) {
      const int error = errno;
      ::close(fd_);
      fd_ = -1;
      ::unlink(temporary_.c_str());
      throw AtomicWriteException(AtomicWriteStep::Open, error, path);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(temporary_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void WriteAll(std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
      const ssize_t written = Call(AtomicFileCall::Write, temporary_,
                                   [&] { return ::write(fd_, bytes.data(), bytes.size()); });
      if (written < 0) {
        if (errno == EINTR) continue;
        throw AtomicWriteException(AtomicWriteStep::Write, errno, path);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void FlushAndClose(const std::string& path) {
    const int fd = fd_;
    fd_ = -1;
    FlushAndCloseDescriptor(fd, temporary_, path);
  }

  void RenameOver(const std::string& path) {
    if (Call(AtomicFileCall::Rename, temporary_,
             [&] { return ::rename(temporary_.c_str(), path.c_str()); }) != 0) {
      throw AtomicWriteException(AtomicWriteStep::Replace, errno, path);
    }
    renamed_ = true;
  }

 private:
  std::string temporary_;
  int fd_ = -1;
  bool renamed_ = false;
};

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// The rename lasts once the folder's entry is on disk too. A failure here is not a failed
// write: the new file is in place already, and the caller can do nothing about it.
void SyncFolder(const std::string& path) {
  try {
    FlushFolder(FolderOf(path));
  } catch (const AtomicWriteException&) {
  }
}

}  // namespace atomic_file_detail

AtomicWriteException::AtomicWriteException(AtomicWriteStep step, int error, const std::string& path)
    : rt::IOException(atomic_file_detail::Describe(step, error, path)),
      step_(step),
      error_(error),
      path_(path) {}

std::shared_ptr<rt::Exception> AtomicWriteException::Clone() const {
  return std::make_shared<AtomicWriteException>(*this);
}

std::string AtomicTemporaryPath(std::string_view path) {
  std::string temporary(path);
  temporary += kAtomicTemporarySuffix;
  return temporary;
}

bool IsAtomicTemporaryName(std::string_view file_name) {
  return file_name.size() > kAtomicTemporarySuffix.size() &&
         file_name.ends_with(kAtomicTemporarySuffix);
}

struct StagedAtomicWrite::Impl {
  Impl(const std::string& target, std::string temporary, mode_t mode = kOwnerOnlyFileMode)
      : path(target), claim(temporary), file(target, std::move(temporary), mode) {}
  std::string path;
  atomic_file_detail::Claim claim;
  atomic_file_detail::TemporaryFile file;
  bool committed = false;
};

StagedAtomicWrite::StagedAtomicWrite(const std::string& path, std::string_view contents)
    : impl_(std::make_unique<Impl>(path, AtomicTemporaryPath(path))) {
  impl_->file.WriteAll(contents, path);
  impl_->file.FlushAndClose(path);
}

StagedAtomicWrite::~StagedAtomicWrite() = default;
StagedAtomicWrite::StagedAtomicWrite(StagedAtomicWrite&&) noexcept = default;
StagedAtomicWrite& StagedAtomicWrite::operator=(StagedAtomicWrite&&) noexcept = default;

void StagedAtomicWrite::Commit() {
  if (!impl_ || impl_->committed)
    throw rt::InvalidOperationException("This write was committed already.");
  impl_->file.RenameOver(impl_->path);
  impl_->committed = true;
  atomic_file_detail::SyncFolder(impl_->path);
}

void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const std::function<void()>& before_replace) {
  StagedAtomicWrite write(path, contents);
  if (before_replace) before_replace();
  write.Commit();
}

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> contents,
                         const std::function<void()>& before_replace) {
  WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()),
      before_replace);
}

void WriteOwnerOnlyFileAtomically(const std::string& path, std::string_view contents) {
  StagedAtomicWrite::Impl impl(path, AtomicTemporaryPath(path), kOwnerOnlyFileMode);
  impl.file.WriteAll(contents, path);
  impl.file.FlushAndClose(path);
  impl.file.RenameOver(path);
  atomic_file_detail::SyncFolder(path);
}

struct AtomicFileStream::Impl {
  explicit Impl(const std::string& target)
      : path(target),
        claim(AtomicTemporaryPath(target)),
        file(target, AtomicTemporaryPath(target)) {}
  std::string path;
  atomic_file_detail::Claim claim;
  atomic_file_detail::TemporaryFile file;
  bool committed = false;
};

AtomicFileStream::AtomicFileStream(const std::string& path) : impl_(std::make_unique<Impl>(path)) {}
AtomicFileStream::~AtomicFileStream() = default;
AtomicFileStream::AtomicFileStream(AtomicFileStream&&) noexcept = default;
AtomicFileStream& AtomicFileStream::operator=(AtomicFileStream&&) noexcept = default;

const std::string& AtomicFileStream::Path() const {
  return impl_->path;
}

void AtomicFileStream::Write(std::span<const uint8_t> bytes) {
  if (impl_->committed) throw rt::InvalidOperationException("This write was committed already.");
  impl_->file.WriteAll(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       impl_->path);
}

void AtomicFileStream::Commit() {
  if (impl_->committed) throw rt::InvalidOperationException("This write was committed already.");
  impl_->file.FlushAndClose(impl_->path);
  impl_->file.RenameOver(impl_->path);
  impl_->committed = true;
  atomic_file_detail::SyncFolder(impl_->path);
}

void RemoveAtomicLeftovers(const std::string& folder) {
  namespace d = atomic_file_detail;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!IsAtomicTemporaryName(name)) continue;
    std::lock_guard lock(d::Writes().mutex);
    if (d::Writes().paths.contains(d::Claim::Key(entry.path()))) continue;
    std::error_code ignored;
    std::filesystem::remove(entry.path(), ignored);
  }
}

void FlushFile(const std::string& path) {
  namespace d = atomic_file_detail;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw AtomicWriteException(AtomicWriteStep::Flush, errno, path);
  d::FlushAndCloseDescriptor(fd, path, path);
}

void FlushFolder(const std::string& folder) {
  namespace d = atomic_file_detail;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw AtomicWriteException(AtomicWriteStep::Flush, errno, folder);
  if (d::Call(AtomicFileCall::FlushFolder, folder, [&] { return ::fsync(fd); }) != 0) {
    const int error = errno;
    ::close(fd);
    throw AtomicWriteException(AtomicWriteStep::Flush, error, folder);
  }
  ::close(fd);
}

void CreateFolderDurably(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = fs::path(folder).lexically_normal(); !at.empty(); at = at.parent_path()) {
    if (at.filename().empty()) at = at.parent_path();  // a trailing separator
    if (at.empty() || fs::exists(at, error)) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    const std::string path = at->string();
    if (atomic_file_detail::Call(AtomicFileCall::CreateFolder, path, [&] {
          return ::mkdir(path.c_str(), kOwnerOnlyFolderMode);
        }) != 0) {
      if (errno == EEXIST) continue;  // made meanwhile by someone else, who flushes it
      return;
    }
    FlushFolder(atomic_file_detail::FolderOf(path));
  }
}

void SetAtomicFileFaultHook(AtomicFileFaultHook hook) {
  namespace d = atomic_file_detail;
  std::shared_ptr<const AtomicFileFaultHook> installed;
  if (hook) installed = std::make_shared<const AtomicFileFaultHook>(std::move(hook));
  std::lock_guard lock(d::HookMutex());
  d::HookSlot().swap(installed);
}

}  // namespace eng
