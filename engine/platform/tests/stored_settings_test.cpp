#include "engine/platform/stored_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "testing/file_contents.h"
#include "testing/temp_data_folder.h"

namespace {

using testing_support::ReadFileText;
using testing_support::WriteFileText;

class StoredSettingsTest : public ::testing::Test {
 protected:
  std::string SettingsPath() const { return (folder_.Path() / "settings.txt").string(); }

  testing_support::TempDataFolder folder_;
};

TEST_F(StoredSettingsTest, SavedValuesAreReadBackByAFreshStore) {
  {
    eng::StoredSettings store(SettingsPath());
    store.SetInt("coins", -42);
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetFloat("volume", 0.1f);
    store.SetFloat("tiny", 1.0e-38f);
    store.SetString("name", "Player One");
    store.Save();
  }
  ASSERT_TRUE(std::filesystem::exists(SettingsPath()));
  eng::StoredSettings fresh(SettingsPath());
  EXPECT_EQ(fresh.GetInt("coins"), -42);
  EXPECT_EQ(fresh.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(fresh.GetFloat("volume"), 0.1f);  // exact: the text round-trips the float
  EXPECT_EQ(fresh.GetFloat("tiny"), 1.0e-38f);
  EXPECT_EQ(fresh.GetString("name"), "Player One");
  EXPECT_FALSE(fresh.HasKey("absent"));
  EXPECT_EQ(fresh.GetInt("absent", 7), 7);
}

TEST_F(StoredSettingsTest, UnsavedChangesDoNotReachTheFile) {
  eng::StoredSettings store(SettingsPath());
  store.SetInt("a", 1);
  store.Save();
  store.SetInt("a", 2);
  store.SetInt("b", 3);
  eng::StoredSettings other(SettingsPath());
  EXPECT_EQ(other.GetInt("a"), 1);
  EXPECT_FALSE(other.HasKey("b"));
}

TEST_F(StoredSettingsTest, FileIsReadOnFirstUseNotAtConstruction) {
  eng::StoredSettings early(SettingsPath());
  {
    eng::StoredSettings writer(SettingsPath());
    writer.SetString("k", "v");
    writer.Save();
  }
  EXPECT_EQ(early.GetString("k"), "v");
}

TEST_F(StoredSettingsTest, InterruptedSaveLeavesThePreviousFileWhole) {
  eng::StoredSettings store(SettingsPath());
  store.SetInt("level", 3);
  store.SetString("name", "before");
  store.Save();
  const std::string before = ReadFileText(SettingsPath());

  store.SetInt("level", 4);
  store.DeleteKey("name");
  store.SetBeforeReplaceHookForTesting([] { throw std::runtime_error("power cut"); });
  EXPECT_THROW(store.Save(), std::runtime_error);

  EXPECT_EQ(ReadFileText(SettingsPath()), before);
  eng::StoredSettings after_crash(SettingsPath());
  EXPECT_EQ(after_crash.GetInt("level"), 3);
  EXPECT_EQ(after_crash.GetString("name"), "before");

  // The changes are still pending, and the next save goes through over the stale temp file.
  store.SetBeforeReplaceHookForTesting(nullptr);
  store.Save();
  eng::StoredSettings reloaded(SettingsPath());
  EXPECT_EQ(reloaded.GetInt("level"), 4);
  EXPECT_FALSE(reloaded.HasKey("name"));
}

// A real failed write: a folder stands where the temporary file goes, so the new file
// cannot even be created. The old file keeps every byte and the changes stay pending.
TEST_F(StoredSettingsTest, AFailedWriteLeavesThePreviousFileByteForByte) {
  eng::StoredSettings store(SettingsPath());
  store.SetInt("level", 3);
  store.SetString("name", "before");
  store.Save();
  const std::string before = ReadFileText(SettingsPath());
  const std::string temporary = eng::AtomicTemporaryPath(SettingsPath());
  std::filesystem::create_directory(temporary);

  store.SetInt("level", 4);
  try {
    store.Save();
    ADD_FAILURE() << "the save did not fail";
  } catch (const rt::IOException& failure) {
    EXPECT_NE(std::string(failure.what()).find(SettingsPath()), std::string::npos)
        << failure.what();
  }
  EXPECT_EQ(ReadFileText(SettingsPath()), before);
  EXPECT_TRUE(std::filesystem::is_directory(temporary));

  std::filesystem::remove(temporary);
  store.Save();
  EXPECT_EQ(eng::StoredSettings(SettingsPath()).GetInt("level"), 4);
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(StoredSettingsTest, ValuesKeepTheirType) {
  eng::StoredSettings store(SettingsPath());
  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "12");
  store.Save();
  eng::StoredSettings fresh(SettingsPath());
  EXPECT_EQ(fresh.GetString("i", "default"), "default");
  EXPECT_EQ(fresh.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(fresh.GetInt("f", -1), -1);
  EXPECT_EQ(fresh.GetInt("s", -1), -1);  // no parsing of a string value
  EXPECT_TRUE(fresh.HasKey("i"));

  fresh.SetString("i", "now text");  // another type replaces value and type
  EXPECT_EQ(fresh.GetInt("i", -1), -1);
  EXPECT_EQ(fresh.GetString("i"), "now text");
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAllReachTheFile) {
  eng::StoredSettings store(SettingsPath());
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetInt("c", 3);
  store.Save();

  store.DeleteKey("b");
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("b"));
  store.Save();
  {
    eng::StoredSettings fresh(SettingsPath());
    EXPECT_TRUE(fresh.HasKey("a"));
    EXPECT_FALSE(fresh.HasKey("b"));
    EXPECT_TRUE(fresh.HasKey("c"));
  }

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  store.Save();
  eng::StoredSettings fresh(SettingsPath());
  EXPECT_FALSE(fresh.HasKey("a"));
  EXPECT_FALSE(fresh.HasKey("c"));
}

TEST_F(StoredSettingsTest, OddTextsRoundTrip) {
  struct Case {
    const char* name;
    std::string key;
    std::string value;
  };
  const Case cases[] = {
      {"empty value", "empty", ""},
      {"empty key", "", "value of the empty key"},
      {"newlines", "multi\nline\r\nkey", "line 1\nline 2\r\n"},
      {"tabs", "a\tb", "\t\tindented\t"},
      {"separators", "a:b;c = d", "x ; y : z | w = v"},
      {"backslashes", "back\\slash\\", "\\n is not a newline\\"},
      {"escape look-alikes", "\\x41", "\\t\\\\x00"},
      {"control bytes", std::string("nul\0byte", 8), std::string("\x01\x1f\x7f end", 7)},
      {"UTF-8", "名前", "Привет, 世界 — 🎲"},
      {"header look-alike", "corvel-stored-settings\t1", "end\t0"},
  };
  {
    eng::StoredSettings store(SettingsPath());
    for (const auto& c : cases) store.SetString(c.key, c.value);
    store.Save();
  }
  eng::StoredSettings fresh(SettingsPath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fresh.HasKey(c.key));
    EXPECT_EQ(fresh.GetString(c.key, "<missing>"), c.value);
  }
}

TEST_F(StoredSettingsTest, SpecialFloatsRoundTrip) {
  const float values[] = {0.0f,
                          -0.0f,
                          3.4028235e38f,
                          -1.17549435e-38f,
                          1.0e-45f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    eng::StoredSettings store(SettingsPath());
    for (std::size_t i = 0; i < std::size(values); ++i) {
      store.SetFloat("f" + std::to_string(i), values[i]);
    }
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.Save();
  }
  eng::StoredSettings fresh(SettingsPath());
  for (std::size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(i);
    float read = fresh.GetFloat("f" + std::to_string(i), 99.0f);
    EXPECT_EQ(read, values[i]);
    EXPECT_EQ(std::signbit(read), std::signbit(values[i]));
  }
  EXPECT_TRUE(std::isnan(fresh.GetFloat("nan")));
}

TEST_F(StoredSettingsTest, FileHasTheDocumentedLayout) {
  eng::StoredSettings store(SettingsPath());
  store.SetString("name", "Ann\tLee");
  store.SetInt("coins", 250);
  store.SetFloat("volume", 0.75f);
  store.Save();
  EXPECT_EQ(ReadFileText(SettingsPath()),
            "corvel-stored-settings\t1\n"
            "int\tcoins\t250\n"
            "string\tname\tAnn\\tLee\n"
            "float\tvolume\t0.75\n"
            "end\t3\n");
}

TEST_F(StoredSettingsTest, DamagedFilesStartEmptyAndAreReported) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"truncated before the end line", "corvel-stored-settings\t1\nint\ta\t1\n"},
      {"truncated mid-line", "corvel-stored-settings\t1\nint\ta\t1\nend\t1"},
      {"wrong count", "corvel-stored-settings\t1\nint\ta\t1\nend\t2\n"},
      {"unknown header", "settings 2\nend\t0\n"},
      {"unknown type", "corvel-stored-settings\t1\nbool\ta\t1\nend\t1\n"},
      {"bad number", "corvel-stored-settings\t1\nint\ta\t1.5\nend\t1\n"},
      {"int out of range", "corvel-stored-settings\t1\nint\ta\t2147483648\nend\t1\n"},
      {"bad escape", "corvel-stored-settings\t1\nstring\ta\\q\tx\nend\t1\n"},
      {"duplicate key", "corvel-stored-settings\t1\nint\ta\t1\nint\ta\t2\nend\t2\n"},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileText(SettingsPath(), c.text);
    eng::LogCapture log;
    eng::StoredSettings store(SettingsPath());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "damaged"));
  }
}

TEST_F(StoredSettingsTest, SaveCreatesMissingFoldersAndReportsFailures) {
  auto nested = folder_.Path() / "a" / "b" / "settings.txt";
  eng::StoredSettings store(nested.string());
  store.SetInt("x", 1);
  store.Save();
  EXPECT_EQ(eng::StoredSettings(nested.string()).GetInt("x"), 1);

  // A folder in the way of the file: the save fails with the managed I/O kind.
  auto blocked = folder_.Path() / "blocked";
  std::filesystem::create_directories(blocked / "settings.txt" / "child");
  eng::StoredSettings failing((blocked / "settings.txt").string());
  failing.SetInt("x", 1);
  EXPECT_THROW(failing.Save(), rt::IOException);
}

TEST_F(StoredSettingsTest, SharedStoreLivesInTheDataFolderAndIsResetBetweenRuns) {
  EXPECT_THROW(eng::StoredSettings::Shared(), rt::InvalidOperationException);

  eng::RunConfig config;
  config.data_folder = (folder_.Path() / "data").string();
  eng::Application::Configure(config);
  eng::StoredSettings::Shared().SetInt("runs", 1);
  eng::StoredSettings::Shared().Save();
  EXPECT_EQ(eng::StoredSettings::Shared().FilePath(),
            (folder_.Path() / "data" / eng::StoredSettings::kFileName).string());

  // Unsaved changes are lost with the reset, as in a crash; saved ones come back.
  eng::StoredSettings::Shared().SetInt("unsaved", 1);
  rt::StaticReset::ResetAll();
  eng::Application::Configure(config);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt("runs"), 1);
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("unsaved"));

  eng::RunConfig other;
  other.data_folder = (folder_.Path() / "other").string();
  eng::Application::Configure(other);
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("runs"));
}

}  // namespace
