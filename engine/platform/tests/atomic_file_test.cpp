/*
 * Checks the atomic file functions against real files: a write goes to a temporary file beside the
 * target, is flushed, and is then renamed over it. Whatever step fails, the target must keep its
 * old contents and the folder its old list of names. Failures come either from real obstacles,
 * such as a folder in the way, or from a fault hook that FaultInjection sets and clears. The same
 * hook records calls, which shows which files and folders were flushed. The last test checks the
 * modes of the files and folders that the writers create.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "testing/file_contents.h"
#include "testing/temp_data_folder.h"

namespace {

using testing_support::ReadFileText;
using testing_support::WriteFileText;

namespace fs = std::filesystem;

// The length is given because of the zero byte inside: 8 + 1 + 5 = 14. Without it the string would
// end at "previous", and a target cut off at a zero byte would go unnoticed.
const std::string kPrevious("previous\0bytes", 14);

// Sorted because directory iteration has no set order, so that lists can be compared whole.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Keeps the nine permission bits and drops the file type. If stat fails, the zeroed struct gives
  // 0, which matches none of the expected modes.
  return info.st_mode & 0777;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  fs::path Target() const { return folder_.Path() / "save.bin"; }
  fs::path Temporary() const { return eng::AtomicTemporaryPath(Target().string()); }

  testing_support::TempDataFolder folder_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
  // The old text is longer on purpose: writing "new" over its start without truncating would leave
  // "new contents that are longer than the new ones".
  WriteFileText(Target(), "old contents that are longer than the new ones");
  eng::WriteFileAtomically(Target().string(), std::string_view("new"));
  EXPECT_EQ(ReadFileText(Target()), "new");
  // Zero, newline and non-text bytes must come through unchanged, so the expected string also
  // needs its explicit length of 4.
  const std::vector<uint8_t> bytes = {0x00, 0xFF, 0x0A, 0x00};
  eng::WriteFileAtomically(Target().string(), std::span<const uint8_t>(bytes));
  EXPECT_EQ(ReadFileText(Target()), std::string("\0\xFF\n\0", 4));
  // Empty contents still produce a file: it is read back as empty and is listed by name below.
  eng::WriteFileAtomically(Target().string(), std::string_view());
  EXPECT_EQ(ReadFileText(Target()), "");
  EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, StagedWritesChangeTheirTargetsOnlyWhenCommitted) {
  const fs::path other = folder_.Path() / "index.dat";
  WriteFileText(Target(), "old image");
  WriteFileText(other, "old index");
  {
    eng::StagedAtomicWrite image(Target().string(), std::string_view("new image"));
    // Both stages are open at once and each has its own temporary file, so committing one must not
    // affect the other.
    eng::StagedAtomicWrite index(other.string(), std::string_view("new index"));
    EXPECT_EQ(ReadFileText(Target()), "old image");
    EXPECT_EQ(ReadFileText(other), "old index");
    image.Commit();
    EXPECT_THROW(image.Commit(), rt::InvalidOperationException);
    // index goes out of scope uncommitted: its target stays, its temporary file goes.
  }
  EXPECT_EQ(ReadFileText(Target()), "new image");
  EXPECT_EQ(ReadFileText(other), "old index");
  EXPECT_EQ(Names(folder_.Path()), (std::vector<std::string>{"index.dat", "save.bin"}));

  // A stage that cannot be written throws and leaves nothing behind.
  const fs::path blocked = folder_.Path() / "blocked";
  // A folder under the temporary name stops the stage from opening its file, so the constructor
  // itself throws.
  fs::create_directories(fs::path(eng::AtomicTemporaryPath(blocked.string())));
  EXPECT_THROW(eng::StagedAtomicWrite(blocked.string(), std::string_view("x")),
               eng::AtomicWriteException);
  EXPECT_FALSE(fs::exists(blocked));
}

TEST_F(AtomicFileTest, ATemporaryFileLeftByACrashIsReplacedByTheNextWrite) {
  WriteFileText(Target(), "old");
  // Longer than the new contents, so reusing the leftover without truncating would show up as
  // "newf of a write that never finished".
  WriteFileText(Temporary(), "half of a write that never finished");
  eng::WriteFileAtomically(Target().string(), std::string_view("new"));
  EXPECT_EQ(ReadFileText(Target()), "new");
  EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"save.bin"});
}

// Real failures at each step (the tests run as root, so none relies on file modes): the
// file keeps its bytes and the write leaves no temporary file of its own.
TEST_F(AtomicFileTest, AFailedWriteLeavesThePreviousFileAndNoTemporaryFile) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    eng::AtomicWriteStep step;
    int error;
  };
  // The second case has nothing to arrange: the loop makes the target a folder whenever the
  // expected step is Replace.
  const std::vector<Case> cases = {
      {"a folder holds the temporary name", [this] { fs::create_directory(Temporary()); },
       eng::AtomicWriteStep::Open, EISDIR},
      {"the target is a folder", nullptr, eng::AtomicWriteStep::Replace, EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Target());
    fs::remove_all(Temporary());
    if (c.step == eng::AtomicWriteStep::Replace) {
      fs::create_directory(Target());
      // A file inside lets the check after the write tell that the folder survived with its
      // contents, not just its name.
      WriteFileText(Target() / "inside", "kept");
    } else {
      WriteFileText(Target(), kPrevious);
    }
    if (c.arrange) c.arrange();
    // Taken after arranging, so a folder placed under the temporary name counts as already there
    // and must still exist afterwards.
    const std::vector<std::string> names_before = Names(folder_.Path());
    try {
      eng::WriteFileAtomically(Target().string(), std::string_view("new"));
      ADD_FAILURE() << "the write did not fail";
    } catch (const eng::AtomicWriteException& failure) {
      EXPECT_EQ(failure.Step(), c.step);
      EXPECT_EQ(failure.Error(), c.error);
      EXPECT_EQ(failure.Path(), Target().string());
      EXPECT_NE(std::string(failure.what()).find("'" + Target().string() + "'"), std::string::npos)
          << failure.what();
    }
    EXPECT_EQ(Names(folder_.Path()), names_before);
    if (c.step == eng::AtomicWriteStep::Replace) {
      EXPECT_EQ(ReadFileText(Target() / "inside"), "kept");
    } else {
      EXPECT_EQ(ReadFileText(Target()), kPrevious);
    }
  }
}

TEST_F(AtomicFileTest, AWriteStoppedBeforeTheRenameRemovesItsTemporaryFile) {
  WriteFileText(Target(), "previous");
  bool flushed_before_stop = false;
  // The callback runs once the temporary file is complete and before the rename. What it throws
  // must reach the caller as it is, not turned into an AtomicWriteException.
  EXPECT_THROW(eng::WriteFileAtomically(Target().string(), std::string_view("new"),
                                        [&] {
                                          // Read inside the callback, since the temporary file is
                                          // gone once the exception has left the write.
                                          flushed_before_stop = ReadFileText(Temporary()) == "new";
                                          throw std::runtime_error("power cut");
                                        }),
               std::runtime_error);
  EXPECT_TRUE(flushed_before_stop);
  EXPECT_EQ(ReadFileText(Target()), "previous");
  EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"save.bin"});
}

TEST_F(AtomicFileTest, AMissingFolderIsAnOpenFailureNamingThePath) {
  // A plain file used as a parent folder gives ENOTDIR, a failure that does not depend on
  // permissions and so also occurs for root.
  WriteFileText(folder_.Path() / "plain", "a file, not a folder");
  const std::string path = (folder_.Path() / "plain" / "save.bin").string();
  try {
    eng::WriteFileAtomically(path, std::string_view("new"));
    ADD_FAILURE() << "the write did not fail";
  } catch (const eng::AtomicWriteException& failure) {
    EXPECT_EQ(failure.Step(), eng::AtomicWriteStep::Open);
    EXPECT_EQ(failure.Error(), ENOTDIR);
    EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    EXPECT_EQ(failure.Clone()->ToString(), failure.ToString());
  }
}

// Open descriptors of this process.
std::size_t OpenDescriptors() {
  // The iteration itself holds a descriptor on the folder and counts it. That adds the same amount
  // to each call, so results are only meaningful when compared with one another.
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// Records every file system call for as long as it lives, and makes the calls of one kind
// fail with an error when given one.
class FaultInjection {
 public:
  // Error 0 means the matching call is let through too, so this form only records.
  FaultInjection() : FaultInjection(eng::AtomicFileCall::CreateTemporary, 0) {}
  FaultInjection(eng::AtomicFileCall failing, int error) {
    // The hook keeps a pointer to this object, which is why copying is deleted and the destructor
    // must clear the hook. Clearing does not bring back an earlier hook, so the lifetimes of two
    // instances must not overlap.
    eng::SetAtomicFileFaultHook(
        [this, failing, error](eng::AtomicFileCall call, const std::string& path) {
          // Recorded before the result is chosen, so a call that is made to fail can still be
          // found by Saw.
          calls_.emplace_back(call, path);
          return call == failing ? error : 0;
        });
  }
  ~FaultInjection() { eng::SetAtomicFileFaultHook(nullptr); }
  FaultInjection(const FaultInjection&) = delete;
  FaultInjection& operator=(const FaultInjection&) = delete;

  bool Saw(eng::AtomicFileCall call, const fs::path& path) const {
    // Paths are compared as text: the same folder spelled with a trailing slash would not match.
    return std::find(calls_.begin(), calls_.end(), std::pair(call, path.string())) != calls_.end();
  }

 private:
  std::vector<std::pair<eng::AtomicFileCall, std::string>> calls_;
};

// Each step failing in turn: the target keeps its bytes, the step is reported, and the
// temporary file is closed and gone.
TEST_F(AtomicFileTest, EachFailingCallClosesAndRemovesTheTemporaryFileAndNamesItsStep) {
  struct Case {
    eng::AtomicFileCall call;
    eng::AtomicWriteStep step;
  };
  // Six calls map to four steps: setting the mode is reported as part of Open, and closing as part
  // of Flush, because a close can still report a write error.
  const std::vector<Case> cases = {
      {eng::AtomicFileCall::CreateTemporary, eng::AtomicWriteStep::Open},
      {eng::AtomicFileCall::SetMode, eng::AtomicWriteStep::Open},
      {eng::AtomicFileCall::Write, eng::AtomicWriteStep::Write},
      {eng::AtomicFileCall::FlushFile, eng::AtomicWriteStep::Flush},
      {eng::AtomicFileCall::CloseFile, eng::AtomicWriteStep::Flush},
      {eng::AtomicFileCall::Rename, eng::AtomicWriteStep::Replace},
  };
  // Written once for all rounds: each round has to leave it intact for the next.
  WriteFileText(Target(), kPrevious);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.call));
    for (const bool ownerOnly : {false, true}) {
      SCOPED_TRACE(ownerOnly ? "owner only" : "plain");
      const std::size_t descriptors = OpenDescriptors();
      {
        // The inner scope ends the injection before descriptors and names are checked.
        FaultInjection fault(c.call, EIO);
        try {
          if (ownerOnly) {
            eng::WriteOwnerOnlyFileAtomically(Target().string(), "new");
          } else {
            eng::WriteFileAtomically(Target().string(), std::string_view("new"));
          }
          ADD_FAILURE() << "the write did not fail";
        } catch (const eng::AtomicWriteException& failure) {
          EXPECT_EQ(failure.Step(), c.step);
          EXPECT_EQ(failure.Error(), EIO);
          EXPECT_EQ(failure.Path(), Target().string());
        }
        // Shows that the failing call was made on the temporary file, not on the target.
        EXPECT_TRUE(fault.Saw(c.call, Temporary()));
      }
      EXPECT_EQ(OpenDescriptors(), descriptors);
      EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"save.bin"});
      EXPECT_EQ(ReadFileText(Target()), kPrevious);
    }
  }
}

TEST_F(AtomicFileTest, TheFlushStepsServeFilesWrittenByOtherMeans) {
  WriteFileText(Target(), "written elsewhere");
  {
    FaultInjection observed;
    eng::FlushFile(Target().string());
    eng::FlushFolder(folder_.Path().string());
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::FlushFile, Target()));
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::FlushFolder, folder_.Path()));
  }
  struct Case {
    const char* name;
    std::function<void()> flush;
    eng::AtomicFileCall failing;
    // With 0 nothing is injected and the failure must come from the file system itself; the error
    // number is then left unchecked.
    int error;
    fs::path reported;
  };
  const std::vector<Case> cases = {
      {"a missing file", [this] { eng::FlushFile((folder_.Path() / "missing").string()); },
       eng::AtomicFileCall::FlushFile, 0, folder_.Path() / "missing"},
      {"a file whose flush fails", [this] { eng::FlushFile(Target().string()); },
       eng::AtomicFileCall::FlushFile, EIO, Target()},
      {"a file whose close fails", [this] { eng::FlushFile(Target().string()); },
       eng::AtomicFileCall::CloseFile, ENOSPC, Target()},
      {"a file in place of a folder", [this] { eng::FlushFolder(Target().string()); },
       eng::AtomicFileCall::FlushFolder, 0, Target()},
      {"a folder whose flush fails", [this] { eng::FlushFolder(folder_.Path().string()); },
       eng::AtomicFileCall::FlushFolder, EIO, folder_.Path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t descriptors = OpenDescriptors();
    {
      FaultInjection fault(c.failing, c.error);
      try {
        c.flush();
        ADD_FAILURE() << "the flush did not fail";
      } catch (const eng::AtomicWriteException& failure) {
        EXPECT_EQ(failure.Step(), eng::AtomicWriteStep::Flush);
        if (c.error != 0) {
          EXPECT_EQ(failure.Error(), c.error);
        }
        EXPECT_EQ(failure.Path(), c.reported.string());
      }
    }
    // A flush opens what it flushes, so the descriptor must be closed on the failing paths too.
    EXPECT_EQ(OpenDescriptors(), descriptors);
  }
}

// Each folder made is flushed into its parent, from the outermost down; one that cannot be
// made is left to the write that follows.
TEST_F(AtomicFileTest, FoldersMadeForAWriteAreFlushedIntoTheirParents) {
  const fs::path outer = folder_.Path() / "saves";
  const fs::path inner = outer / "LOCAL_DATA";
  {
    FaultInjection observed;
    // The trailing slash must not produce an extra, empty folder name; the recorded paths are
    // expected without it.
    eng::CreateFolderDurably(inner.string() + "/");
    EXPECT_TRUE(fs::is_directory(inner));
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::CreateFolder, outer));
    // A new folder's entry is stored in its parent, so making "saves" flushes the data folder, and
    // making "LOCAL_DATA" flushes "saves".
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::FlushFolder, folder_.Path()));
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::CreateFolder, inner));
    EXPECT_TRUE(observed.Saw(eng::AtomicFileCall::FlushFolder, outer));
  }
  {
    // Present already: nothing made, nothing flushed.
    FaultInjection observed;
    eng::CreateFolderDurably(inner.string());
    EXPECT_FALSE(observed.Saw(eng::AtomicFileCall::FlushFolder, outer));
  }
  // The folders have to be made again, as existing ones would cause no flush and the injected
  // error would never be met.
  fs::remove_all(outer);
  {
    FaultInjection fault(eng::AtomicFileCall::FlushFolder, EIO);
    try {
      eng::CreateFolderDurably(inner.string());
      ADD_FAILURE() << "the flush of the parent did not fail";
    } catch (const eng::AtomicWriteException& failure) {
      EXPECT_EQ(failure.Step(), eng::AtomicWriteStep::Flush);
      // Every folder flush fails here, so the path reported is that of the first one. It is the
      // parent of "saves", which shows that the outermost folder is handled first.
      EXPECT_EQ(failure.Path(), folder_.Path().string());
    }
  }
  WriteFileText(folder_.Path() / "plain", "a file, not a folder");
  eng::CreateFolderDurably((folder_.Path() / "plain" / "inside").string());  // no throw
  EXPECT_EQ(ReadFileText(folder_.Path() / "plain"), "a file, not a folder");
}

TEST_F(AtomicFileTest, LeftoversAreRecognisedAndRemovedByName) {
  struct Case {
    std::string name;
    bool temporary;
  };
  // The suffix counts only at the end of a name and with something before it: alone or in the
  // middle it marks an ordinary file, which the removal must keep.
  const std::vector<Case> cases = {
      {"save.bin" + std::string(eng::kAtomicTemporarySuffix), true},
      {"a" + std::string(eng::kAtomicTemporarySuffix), true},
      {std::string(eng::kAtomicTemporarySuffix), false},
      {"save.bin", false},
      {"save.bin.tmp", false},
      {"save" + std::string(eng::kAtomicTemporarySuffix) + ".bin", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::IsAtomicTemporaryName(c.name), c.temporary) << c.name;
    WriteFileText(folder_.Path() / c.name, "x");
  }
  eng::RemoveAtomicLeftovers(folder_.Path().string());
  std::vector<std::string> kept;
  for (const Case& c : cases) {
    if (!c.temporary) kept.push_back(c.name);
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(folder_.Path()), kept);
  eng::RemoveAtomicLeftovers((folder_.Path() / "missing").string());  // nothing to do, no throw
}

}  // namespace

namespace {

// The data folder holds the player's settings, saves and keys: whichever writer made them, the
// files are the owner's only and so are the folders made for them, also when a file of a
// wider mode was there before.
TEST_F(AtomicFileTest, FilesAndFoldersOfTheDataFolderAreTheOwnersOnly) {
  // Does not exist yet, so its mode is set by the code under test and not by the fixture.
  const fs::path data = folder_.Path() / "data";
  const fs::path widened = data / "save.bin";
  eng::CreateFolderDurably((data / "LOCAL_DATA").string());
  WriteFileText(widened, "old");
  // This makes the mode 0744. The replacement must end up as 0600, so the old file's mode is not
  // carried over.
  fs::permissions(widened, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  eng::WriteFileAtomically(widened.string(), "new");
  eng::WriteFileAtomically((data / "LOCAL_DATA" / "game.bin").string(), "game");
  {
    // Neither "prefs" nor "secure" has been made at this point; the settings and the store create
    // their own folders, which must be as private as the others.
    eng::StoredSettings settings((data / "prefs" / "settings.txt").string());
    settings.SetString("Key", "value");
    settings.Save();
  }
  eng::ProtectedStore store((data / "secure").string());
  // No save call follows: SetString alone must have put both the store file and its key file on
  // disk, or reading their modes below would fail.
  store.SetString("Token", "secret");
  for (const fs::path& file :
       {widened, data / "LOCAL_DATA" / "game.bin", data / "prefs" / "settings.txt",
        fs::path(store.FilePath()), fs::path(store.KeyFilePath())}) {
    EXPECT_EQ(ModeOf(file), 0600u) << file;
  }
  for (const fs::path& folder : {data, data / "LOCAL_DATA", data / "prefs", data / "secure"}) {
    EXPECT_EQ(ModeOf(folder), 0700u) << folder;
  }
}

}  // namespace
