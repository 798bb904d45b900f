// The protected store on disk: values survive a restart, the files are owner-only and hold no
// value in clear, and damage never yields a wrong value.
#include "engine/platform/protected_store.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temp_data_folder.h"

namespace eng {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

void Spit(const std::string& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << contents;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(ProtectedStoreTest, ValuesSurviveARestartAndAreNeverInClear) {
  testing_support::TempDataFolder folder;
  const std::string dir = folder.Path().string();
  {
    ProtectedStore store(dir);
    EXPECT_FALSE(store.HasKey("app.Live.SessionKeyV2"));
    store.SetString("app.Live.SessionKeyV2", "secret-session-123");
    store.SetString("app.Live.LoginPlatform", "EMAIL|||me@example.com|||");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
  }
  ProtectedStore restarted(dir);
  EXPECT_EQ(restarted.GetString("app.Live.SessionKeyV2"), "secret-session-123");
  EXPECT_EQ(restarted.GetString("app.Live.LoginPlatform"), "EMAIL|||me@example.com|||");
  EXPECT_FALSE(restarted.HasKey("gone"));
  EXPECT_EQ(restarted.GetString("gone", "default"), "default");

  const std::string contents = Slurp(restarted.FilePath());
  EXPECT_EQ(contents.find("secret-session-123"), std::string::npos);
  EXPECT_EQ(contents.find("me@example.com"), std::string::npos);
  EXPECT_EQ(ModeOf(restarted.FilePath()), 0600u);
  EXPECT_EQ(ModeOf(restarted.KeyFilePath()), 0600u);
  EXPECT_EQ(std::filesystem::path(restarted.KeyFilePath()).parent_path(),
            std::filesystem::path(restarted.FilePath()).parent_path());
}

TEST(ProtectedStoreTest, EachInstallHasItsOwnKey) {
  testing_support::TempDataFolder a, b;
  ProtectedStore storeA(a.Path().string());
  ProtectedStore storeB(b.Path().string());
  storeA.SetString("k", "v");
  storeB.SetString("k", "v");
  EXPECT_NE(Slurp(storeA.KeyFilePath()), Slurp(storeB.KeyFilePath()));
  EXPECT_NE(Slurp(storeA.FilePath()), Slurp(storeB.FilePath()));
}

// Whatever happens to the files, a value reads back right or not at all.
TEST(ProtectedStoreTest, DamagedFilesReadAsAbsent) {
  struct Case {
    const char* what;
    std::function<void(const ProtectedStore&, const std::string& otherKeyFile)> damage;
  };
  const std::vector<Case> cases = {
      {"key file removed",
       [](const auto& s, const auto&) { std::filesystem::remove(s.KeyFilePath()); }},
      {"key file truncated",
       [](const auto& s, const auto&) {
         const std::string k = Slurp(s.KeyFilePath());
         Spit(s.KeyFilePath(), k.substr(0, k.size() / 2));
       }},
      {"key file of another install",
       [](const auto& s, const auto& other) { Spit(s.KeyFilePath(), Slurp(other)); }},
      {"one ciphertext byte flipped",
       [](const auto& s, const auto&) {
         std::string c = Slurp(s.FilePath());
         const auto pos = c.size() - 3;  // inside the last entry's tag
         c[pos] = c[pos] == '0' ? '1' : '0';
         Spit(s.FilePath(), c);
       }},
      {"entries swapped between names",
       [](const auto& s, const auto&) {
         std::istringstream lines(Slurp(s.FilePath()));
         std::string header, first, second;
         std::getline(lines, header);
         std::getline(lines, first);
         std::getline(lines, second);
         const auto t1 = first.find('\t'), t2 = second.find('\t');
         Spit(s.FilePath(), header + "\n" + first.substr(0, t1) + second.substr(t2) + "\n" +
                                second.substr(0, t2) + first.substr(t1) + "\n");
       }},
      {"header replaced", [](const auto& s, const auto&) { Spit(s.FilePath(), "garbage\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDataFolder folder, other;
    ProtectedStore otherStore(other.Path().string());
    otherStore.SetString("x", "y");
    {
      ProtectedStore store(folder.Path().string());
      store.SetString("a", "value-a");
      store.SetString("b", "value-b");
      c.damage(store, otherStore.KeyFilePath());
    }
    ProtectedStore restarted(folder.Path().string());
    for (const char* name : {"a", "b"}) {
      const std::string value = restarted.GetString(name);
      EXPECT_TRUE(value.empty() || value == std::string("value-") + name) << name << " = " << value;
    }
    if (std::string(c.what) != "one ciphertext byte flipped") {
      EXPECT_FALSE(restarted.HasKey("a"));
      EXPECT_FALSE(restarted.HasKey("b"));
    } else {
      EXPECT_EQ(restarted.GetString("a"), "value-a");
      EXPECT_FALSE(restarted.HasKey("b"));
    }
    // The store goes on working: a new value is written and read back after a restart.
    restarted.SetString("c", "value-c");
    EXPECT_EQ(ProtectedStore(folder.Path().string()).GetString("c"), "value-c");
  }
}

}  // namespace
}  // namespace eng
