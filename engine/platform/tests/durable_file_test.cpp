#include "engine/platform/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/runtime/exception.h"
#include "testing/temp_data_folder.h"

namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DurableFileTest, TemporariesReplaceTheirFilesOnlyWhenCommitted) {
  testing_support::TempDataFolder folder;
  const std::string a = (folder.Path() / "sub" / "a.dat").string();
  const std::string b = (folder.Path() / "sub" / "b.png").string();
  eng::DurableFile::Replace(a, "old");
  const std::string ta = eng::DurableFile::WriteTemporary(a, "new a");
  const std::string tb = eng::DurableFile::WriteTemporary(b, "new b");
  EXPECT_EQ(Read(a), "old");
  EXPECT_FALSE(std::filesystem::exists(b));
  eng::DurableFile::Commit(ta, a);
  eng::DurableFile::Commit(tb, b);
  EXPECT_EQ(Read(a), "new a");
  EXPECT_EQ(Read(b), "new b");
  EXPECT_FALSE(std::filesystem::exists(ta));
}

TEST(DurableFileTest, UnwritablePlacesThrow) {
  testing_support::TempDataFolder folder;
  const std::filesystem::path blocker = folder.Path() / "file";
  eng::DurableFile::Replace(blocker.string(), "x");
  EXPECT_THROW(eng::DurableFile::WriteTemporary((blocker / "inside.dat").string(), "y"), rt::IOException);
  EXPECT_THROW(eng::DurableFile::Commit((folder.Path() / "missing.tmp").string(), blocker.string()), rt::IOException);
  EXPECT_EQ(Read(blocker), "x");
}

}  // namespace
