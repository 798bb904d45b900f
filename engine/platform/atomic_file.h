// Replaces a file whole and durably: the new bytes go to a temporary file beside the target,
// are flushed to disk, renamed over the target, and the folder's entry is flushed too. At
// every moment the target is the old file or the new one, never a half-written one, and a
// failed write removes its temporary file.
//
// The temporary file is the target's name followed by kAtomicTemporarySuffix; listings of
// saved files skip such names (IsAtomicTemporaryName), and a write of the same target
// replaces one left by a crash.
//
// What is written here is the player's own (settings, saves, keys): every file is readable
// and writable by its owner only (0600) and every folder made here is its owner's only (0700).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/exception.h"

namespace eng {

inline constexpr std::string_view kAtomicTemporarySuffix = ".partial-write";

// The step of a replacement that failed; the target is untouched by every one of them.
enum class AtomicWriteStep { Open, Write, Flush, Replace };

class AtomicWriteException : public rt::IOException {
 public:
  // error is the errno value of the failed call.
  AtomicWriteException(AtomicWriteStep step, int error, const std::string& path);

  AtomicWriteStep Step() const noexcept { return step_; }
  int Error() const noexcept { return error_; }
  const std::string& Path() const noexcept { return path_; }
  std::shared_ptr<rt::Exception> Clone() const override;

 private:
  AtomicWriteStep step_;
  int error_;
  std::string path_;
};

inline constexpr unsigned kOwnerOnlyFileMode = 0600;
inline constexpr unsigned kOwnerOnlyFolderMode = 0700;

// Replaces the file at path with contents (mode 0600); the folder must exist. before_replace, when
// given, runs after the temporary file is on disk and before the rename (tests use it to
// stop a write there). Throws AtomicWriteException, or what before_replace throws; the
// temporary file is removed either way.
void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const std::function<void()>& before_replace = {});
void WriteFileAtomically(const std::string& path, std::span<const uint8_t> contents,
                         const std::function<void()>& before_replace = {});

// As WriteFileAtomically; kept for the stores whose secrecy the name should show.
void WriteOwnerOnlyFileAtomically(const std::string& path, std::string_view contents);

// A replacement whose temporary file is written and flushed but not yet renamed over its
// target, so that several files can be written first and then put in place together: a
// failure while writing any of them leaves every target as it was. Destroyed without Commit,
// it removes its temporary file.
class StagedAtomicWrite {
 public:
  // Throws AtomicWriteException; nothing is left behind then.
  StagedAtomicWrite(const std::string& path, std::string_view contents);
  ~StagedAtomicWrite();
  StagedAtomicWrite(StagedAtomicWrite&&) noexcept;
  StagedAtomicWrite& operator=(StagedAtomicWrite&&) noexcept;

  // Renames the temporary file over the target and flushes the folder; at most once.
  void Commit();

 private:
  friend void WriteOwnerOnlyFileAtomically(const std::string& path, std::string_view contents);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A replacement written piece by piece, for contents that arrive over time (a download):
// the pieces go to the temporary file, and Commit flushes it and renames it over the target.
// Destroyed without Commit (a transfer that failed), it removes its temporary file and the
// target stays as it was. One thread at a time.
class AtomicFileStream {
 public:
  // Creates the temporary file; the folder must exist. Throws AtomicWriteException (Open).
  explicit AtomicFileStream(const std::string& path);
  ~AtomicFileStream();
  AtomicFileStream(AtomicFileStream&&) noexcept;
  AtomicFileStream& operator=(AtomicFileStream&&) noexcept;

  const std::string& Path() const;
  // Appends to the temporary file. Throws AtomicWriteException (Write).
  void Write(std::span<const uint8_t> bytes);
  // Flushes the temporary file and renames it over the target; at most once, and no Write
  // after it. Throws AtomicWriteException (Flush, Replace), rt::InvalidOperationException
  // when committed already.
  void Commit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::string AtomicTemporaryPath(std::string_view path);
bool IsAtomicTemporaryName(std::string_view file_name);

// Removes the temporary files an interrupted write left in folder (not those of writes
// running now). Failures are ignored: a leftover is harmless.
void RemoveAtomicLeftovers(const std::string& folder);

// The flush steps of these writes, for files written by other means and put in place by
// their writer: flush the file, rename it, flush its folder.
//
// Flushes the bytes of the file at path to disk. Throws AtomicWriteException (Flush).
void FlushFile(const std::string& path);
// Flushes folder's entries to disk: a file created, renamed or removed in it lasts once this
// returns. Throws AtomicWriteException (Flush, naming the folder).
void FlushFolder(const std::string& folder);
// Makes folder and each missing folder above it (mode 0700), each new one flushed into its parent,
// so that the path of a file written there next lasts as well as its bytes. A folder that cannot be
// made is left to the write that follows (whose open fails, naming its file); throws
// AtomicWriteException (Flush, naming the parent) when a new folder's parent cannot be flushed.
void CreateFolderDurably(const std::string& folder);

// The file system calls made here, as a fault hook sees them.
enum class AtomicFileCall {
  CreateTemporary,
  SetMode,
  Write,
  FlushFile,
  CloseFile,
  Rename,
  FlushFolder,
  CreateFolder
};
// Test seam: while a hook is set it is asked before each call, with the path the call acts on
// (the temporary or flushed file, the folder flushed or made); a nonzero errno value it
// returns makes that call fail with that error without running it (a close runs all the
// same, releasing its descriptor as a failing close does). Any thread; an empty hook removes
// it.
using AtomicFileFaultHook = std::function<int(AtomicFileCall call, const std::string& path)>;
void SetAtomicFileFaultHook(AtomicFileFaultHook hook);

}  // namespace eng
