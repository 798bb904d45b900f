/*
 * Writes a file piece by piece through eng::AtomicFileStream and checks, against real files in a
 * temporary folder, that the target changes at Commit and not before. A finished, dropped or
 * failed stream must leave no temporary file. Failures are produced by a fault hook that lives
 * outside the fixture, so it has to be cleared after use.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "testing/file_contents.h"
#include "testing/temp_data_folder.h"

namespace atomic_file_stream_test {

namespace fs = std::filesystem;

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class AtomicFileStreamTest : public ::testing::Test {
 protected:
  // Also covers a test left early by an unexpected exception: the hook below captures a local by
  // reference and must not outlive it.
  void TearDown() override { eng::SetAtomicFileFaultHook({}); }
  fs::path Target() const { return folder_.Path() / "image.png"; }
  testing_support::TempDataFolder folder_;
};

TEST_F(AtomicFileStreamTest, PiecesReplaceTheTargetOnlyAtCommit) {
  testing_support::WriteFileText(Target(), "old");
  {
    eng::AtomicFileStream stream(Target().string());
    stream.Write(Bytes("new "));
    stream.Write(Bytes("contents"));
    EXPECT_EQ(testing_support::ReadFileText(Target()), "old");
    stream.Commit();
    EXPECT_THROW(stream.Commit(), rt::InvalidOperationException);
    // Commit ends the stream's use: a second Commit and a later Write both throw, and the checks
    // after the scope show that neither disturbed the new contents.
    EXPECT_THROW(stream.Write(Bytes("more")), rt::InvalidOperationException);
  }
  EXPECT_EQ(testing_support::ReadFileText(Target()), "new contents");
  EXPECT_FALSE(fs::exists(eng::AtomicTemporaryPath(Target().string())));
}

TEST_F(AtomicFileStreamTest, AStreamDroppedWithoutCommitLeavesNothingBehind) {
  struct Case {
    const char* name;
    bool target_before;
  };
  for (const Case c : {Case{"no target", false}, Case{"old target", true}}) {
    SCOPED_TRACE(c.name);
    // Clears the target of the previous round; removing a file that does not exist is not an error
    // here.
    fs::remove(Target());
    if (c.target_before) testing_support::WriteFileText(Target(), "old");
    {
      eng::AtomicFileStream stream(Target().string());
      stream.Write(Bytes("half a download"));
    }
    EXPECT_EQ(fs::exists(Target()), c.target_before);
    if (c.target_before) {
      EXPECT_EQ(testing_support::ReadFileText(Target()), "old");
    }
    EXPECT_FALSE(fs::exists(eng::AtomicTemporaryPath(Target().string())));
  }
}

TEST_F(AtomicFileStreamTest, FailuresNameTheirStepAndKeepTheTarget) {
  struct Case {
    eng::AtomicFileCall call;
    eng::AtomicWriteStep step;
  };
  const Case cases[] = {
      {eng::AtomicFileCall::CreateTemporary, eng::AtomicWriteStep::Open},
      {eng::AtomicFileCall::Write, eng::AtomicWriteStep::Write},
      {eng::AtomicFileCall::FlushFile, eng::AtomicWriteStep::Flush},
      {eng::AtomicFileCall::Rename, eng::AtomicWriteStep::Replace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.call));
    testing_support::WriteFileText(Target(), "old");
    // Returning 0 lets a call go ahead, and any other value makes it fail with that error.
    eng::SetAtomicFileFaultHook(
        [&c](eng::AtomicFileCall call, const std::string&) { return call == c.call ? ENOSPC : 0; });
    try {
      // Construction sits inside the try because creating the temporary file can fail before
      // anything is written.
      eng::AtomicFileStream stream(Target().string());
      stream.Write(Bytes("new"));
      stream.Commit();
      ADD_FAILURE() << "no failure";
    } catch (const eng::AtomicWriteException& error) {
      EXPECT_EQ(error.Step(), c.step);
      EXPECT_EQ(error.Error(), ENOSPC);
    }
    eng::SetAtomicFileFaultHook({});
    EXPECT_EQ(testing_support::ReadFileText(Target()), "old");
    EXPECT_FALSE(fs::exists(eng::AtomicTemporaryPath(Target().string())));
  }
}

}  // namespace atomic_file_stream_test
