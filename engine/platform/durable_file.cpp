#include "engine/platform/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/runtime/exception.h"

namespace eng {
namespace durable_file_detail {

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int error) {
  throw rt::IOException(what + " '" + path + "': " + std::strerror(error));
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      ThrowIo("Could not write", path, error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// The rename is only durable once the folder's entry is on disk too; a failure here is not
// worth failing the write for, since the new file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace durable_file_detail

std::string DurableFile::WriteTemporary(const std::string& path, std::string_view bytes) {
  using durable_file_detail::ThrowIo;
  std::filesystem::path target(path);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  if (error) ThrowIo("Could not create the folder of", path, error.value());

  std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo("Could not open", temporary, errno);
  durable_file_detail::WriteAll(fd, bytes, temporary);
  if (::fsync(fd) != 0) {
    int sync_error = errno;
    ::close(fd);
    ThrowIo("Could not flush", temporary, sync_error);
  }
  if (::close(fd) != 0) ThrowIo("Could not close", temporary, errno);
  return temporary;
}

void DurableFile::Commit(const std::string& temporary, const std::string& path) {
  if (std::rename(temporary.c_str(), path.c_str()) != 0) durable_file_detail::ThrowIo("Could not replace", path, errno);
  durable_file_detail::SyncFolder(std::filesystem::path(path).parent_path());
}

void DurableFile::Replace(const std::string& path, std::string_view bytes, const std::function<void()>& before_replace) {
  const std::string temporary = WriteTemporary(path, bytes);
  if (before_replace) before_replace();
  Commit(temporary, path);
}

}  // namespace eng
