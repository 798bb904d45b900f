#include "framework/core/storage/kvx_save_load_chain.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/storage/kvx_player_prefs.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "testing/file_contents.h"
#include "testing/temp_data_folder.h"

namespace {

using testing_support::ReadFileText;
using testing_support::WriteFileText;

namespace fs = std::filesystem;

class KVXSaveLoadChainTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // A fresh process on the same data folder.
  void Restart() {
    rt::StaticReset::ResetAll();
    failures_.clear();
    Start();
  }

  void Start() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    KVX::KVXPlayerPrefs::onSaveFailure_Load() +=
        rt::Delegate<void(std::string, std::string)>([this](std::string type, std::string desc) {
          failures_.emplace_back(std::move(type), std::move(desc));
        });
  }

  std::string Dir() const { return folder_.Path().string(); }
  fs::path FileA() const { return folder_.Path() / "KVXPlayerPrefsA.txt"; }
  fs::path FileB() const { return folder_.Path() / "KVXPlayerPrefsB.txt"; }

  static std::string Name(int g) { return "player" + std::to_string(g) + " with a long suffix"; }

  // Saves a store holding generation g.
  void SaveGeneration(int g) {
    KVX::KVXPlayerPrefs prefs(Dir());
    prefs.SetString("padding", "a long text value that fills the first cipher blocks");
    prefs.SetInt("generation", g);
    prefs.SetLong("big", 1234567890123456789LL);
    prefs.SetString("name", Name(g));
    ASSERT_TRUE(prefs.SavePrefs());
  }

  bool HasFailure(std::string_view type) const {
    for (const auto& failure : failures_) {
      if (failure.first == type) return true;
    }
    return false;
  }

  std::string LastSaveFile() { return eng::StoredSettings::Shared().GetString("KVX_LastSaveFile"); }

  testing_support::TempDataFolder folder_;
  std::vector<std::pair<std::string, std::string>> failures_;
};

TEST_F(KVXSaveLoadChainTest, SavesAlternateBetweenTheTwoFilesAndALoadReadsTheNewest) {
  SaveGeneration(1);
  EXPECT_TRUE(fs::exists(FileA()));
  EXPECT_FALSE(fs::exists(FileB()));
  EXPECT_EQ(LastSaveFile(), FileA().string());
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("KVX_LastSaveMethod"), "FileSave");
  SaveGeneration(2);
  EXPECT_TRUE(fs::exists(FileB()));
  EXPECT_EQ(LastSaveFile(), FileB().string());
  SaveGeneration(3);
  EXPECT_EQ(LastSaveFile(), FileA().string());
  // The file holds the Base64 text alone, without byte-order mark or line end.
  const std::string text = ReadFileText(FileA());
  EXPECT_EQ(KVX::KVXUtil::ToBase64(KVX::KVXUtil::FromBase64(text)), text);

  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_EQ(loaded.GetInt("generation"), 3);
  EXPECT_EQ(loaded.GetString("name").Value(), Name(3));
  EXPECT_EQ(loaded.GetString("KVX_LastSaveFile").Value(), FileA().string());
  EXPECT_TRUE(failures_.empty());
}

TEST_F(KVXSaveLoadChainTest, DamagedNewestFileFallsBackToTheOtherWithEveryEntry) {
  struct Case {
    const char* name;
    std::string (*damage)(std::string);
  };
  const Case cases[] = {
      {"truncated", [](std::string t) { return t.substr(0, t.size() / 2 + 1); }},
      {"last cipher block",
       [](std::string t) {
         std::vector<uint8_t> bytes = KVX::KVXUtil::FromBase64(t);
         bytes[bytes.size() - 1] ^= 0x5A;
         bytes[bytes.size() - 3] ^= 0x21;
         return KVX::KVXUtil::ToBase64(bytes);
       }},
      {"not Base64",
       [](std::string t) {
         t[t.size() / 2] = '*';
         return t;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::KVXFileSaveLoad::DeleteAllFilesOnDisk(Dir());
    SaveGeneration(1);
    SaveGeneration(2);
    WriteFileText(FileB(), c.damage(ReadFileText(FileB())));
    Restart();
    KVX::KVXPlayerPrefs loaded(Dir());
    loaded.LoadPrefs();
    EXPECT_TRUE(HasFailure("FileDecryptionFail"));
    EXPECT_EQ(loaded.GetInt("generation"), 1);
    EXPECT_EQ(loaded.GetString("name").Value(), Name(1));
    EXPECT_EQ(loaded.GetString("padding").Value(),
              "a long text value that fills the first cipher blocks");
    EXPECT_EQ(loaded.GetString("KVX_LastSaveFile").Value(), FileA().string());
  }
}

// In CBC mode a changed cipher byte garbles its own block and changes the same byte of the
// next clear block; these tests aim that byte at one character of the clear text.
class KVXSaveLoadChainFlipTest : public KVXSaveLoadChainTest {
 protected:
  // Replaces the clear character at the first occurrence of `marker` + offset by `to`.
  void DamageClearCharacter(const fs::path& file, const std::string& marker, std::size_t offset,
                            char to) {
    KVX::KVXPlayerPrefs prefs(Dir());
    prefs.SetString("padding", "a long text value that fills the first cipher blocks");
    prefs.SetInt("generation", 2);
    prefs.SetLong("big", 1234567890123456789LL);
    prefs.SetString("name", Name(2));
    const std::string clear = prefs.Serialize();
    const std::size_t at = clear.find(marker) + offset;
    ASSERT_GE(at, 8u);
    std::vector<uint8_t> bytes = KVX::KVXUtil::FromBase64(ReadFileText(file));
    bytes[at - 8] ^= static_cast<uint8_t>(clear[at] ^ to);
    WriteFileText(file, KVX::KVXUtil::ToBase64(bytes));
  }
};

TEST_F(KVXSaveLoadChainFlipTest, DamagedSeparatorSkipsThatEntryOnly) {
  SaveGeneration(1);
  SaveGeneration(2);
  // The colon before the name's type name is lost: that piece has two parts. The garbled
  // block before it lies inside the long name.
  DamageClearCharacter(FileB(), Name(2) + " : System.String", Name(2).size() + 1, 'x');
  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_TRUE(HasFailure("DeserializeFail"));
  EXPECT_FALSE(HasFailure("FileDecryptionFail"));
  EXPECT_EQ(loaded.GetInt("generation"), 2);
  EXPECT_FALSE(loaded.HasKey("name"));
}

TEST_F(KVXSaveLoadChainFlipTest, DamagedNumberFailsTheFileAndTheOtherLoadsWhole) {
  SaveGeneration(1);
  SaveGeneration(2);
  // The last digit of the 19-digit number; the garbled block before it holds digits only.
  DamageClearCharacter(FileB(), "1234567890123456789", 18, 'x');
  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_TRUE(HasFailure("FileDecryptionException"));
  EXPECT_EQ(loaded.GetInt("generation"), 1);
  EXPECT_EQ(loaded.GetString("name").Value(), Name(1));
  EXPECT_EQ(loaded.dictionary.Count(), 5);  // four entries and the loaded path
}

TEST_F(KVXSaveLoadChainTest, UnwritableFilesGoToTheStoredSettingWhichIsReadFirst) {
  // Folders in the files' places make every file write fail.
  fs::create_directory(FileA());
  fs::create_directory(FileB());
  SaveGeneration(7);
  EXPECT_TRUE(HasFailure("FileSaveException"));
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("KVX_LastSaveMethod"), "UnityPlayerPrefsSave");
  EXPECT_FALSE(eng::StoredSettings::Shared().GetString("PlayerPrefsStorage").empty());

  Restart();
  KVX::KVXPlayerPrefs prefs(Dir());
  auto head = prefs.GetLoadChain();
  EXPECT_NE(dynamic_cast<KVX::KVXPlayerPrefsSaveLoad*>(head.get()), nullptr);
  prefs.LoadPrefs();
  EXPECT_EQ(prefs.GetInt("generation"), 7);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(KVXSaveLoadChainTest, EveryLinkFailingIsReportedAndTheNextSaveTriesAgain) {
  fs::create_directory(FileA());
  fs::create_directory(FileB());
  eng::StoredSettings::Shared().SetBeforeReplaceHookForTesting(
      [] { throw rt::IOException("disk full"); });
  KVX::KVXPlayerPrefs prefs(Dir());
  prefs.SetInt("generation", 1);
  EXPECT_FALSE(prefs.SavePrefs());
  EXPECT_TRUE(prefs.dictionaryChanged);
  EXPECT_TRUE(HasFailure("PlayerPrefsSaveException"));
  EXPECT_TRUE(HasFailure("FailedToSaveAll"));

  fs::remove(FileA());
  eng::StoredSettings::Shared().SetBeforeReplaceHookForTesting(nullptr);
  EXPECT_TRUE(prefs.SavePrefs());
  EXPECT_FALSE(prefs.dictionaryChanged);
  EXPECT_TRUE(fs::is_regular_file(FileA()));
}

TEST_F(KVXSaveLoadChainTest, UnchangedStoreWritesNothing) {
  KVX::KVXPlayerPrefs prefs(Dir());
  EXPECT_TRUE(prefs.SavePrefs());
  EXPECT_FALSE(fs::exists(FileA()));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("KVX_LastSaveFile"));
}

TEST_F(KVXSaveLoadChainTest, NothingToLoadGivesAnEmptyStoreWithoutReports) {
  KVX::KVXPlayerPrefs prefs(Dir());
  prefs.SetInt("stale", 1);
  prefs.LoadPrefs();
  EXPECT_EQ(prefs.dictionary.Count(), 0);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(KVXSaveLoadChainTest, CandidatesStartWithTheRecordedFileAndItsAlternate) {
  SaveGeneration(1);
  SaveGeneration(2);  // B recorded
  const std::vector<std::string> paths = KVX::KVXFileSaveLoad::GetPossibleFilePaths(Dir(), false);
  ASSERT_GE(paths.size(), 4u);
  EXPECT_EQ(paths[0], FileB().string());
  EXPECT_EQ(paths[1], FileA().string());
  EXPECT_EQ(paths.back(), KVX::KVXFileSaveLoad::ALT_ANDROID_PATH() + "KVXPlayerPrefsA.txt");
  EXPECT_EQ(KVX::KVXFileSaveLoad::GetAlternateFilePath("/x/KVXPlayerPrefsA.txt"),
            "/x/KVXPlayerPrefsB.txt");
  EXPECT_EQ(KVX::KVXFileSaveLoad::GetAlternateFilePath("/x/other.txt"), "/x/KVXPlayerPrefsA.txt");
  EXPECT_EQ(KVX::KVXFileSaveLoad::JoinPath("/x/", "f"), "/x/f");
  EXPECT_EQ(KVX::KVXFileSaveLoad::JoinPath("/x", "f"), "/x/f");
}

TEST_F(KVXSaveLoadChainTest, ClearingKeepsTheDataFilesFolderOnly) {
  const fs::path saves = folder_.Path() / "saves";
  fs::create_directories(saves / "DataFiles" / "inner");
  WriteFileText(saves / "DataFiles" / "inner" / "keep.bin", "kept");
  WriteFileText(saves / "drop.txt", "dropped");
  fs::create_directories(saves / "other");
  {
    KVX::KVXPlayerPrefs prefs(saves.string());
    prefs.SetInt("x", 1);
    ASSERT_TRUE(prefs.SavePrefs());
  }
  ASSERT_TRUE(KVX::KVXPlayerPrefs::DoesPlayerPrefsDataExist(saves.string()));
  KVX::KVXPlayerPrefs::ClearAllPlayerPrefsSaveData(saves.string());
  EXPECT_EQ(ReadFileText(saves / "DataFiles" / "inner" / "keep.bin"), "kept");
  EXPECT_FALSE(fs::exists(saves / "drop.txt"));
  EXPECT_FALSE(fs::exists(saves / "other"));
  EXPECT_FALSE(fs::exists(saves / "KVXPlayerPrefsA.txt"));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("KVX_LastSaveMethod"));
}

TEST_F(KVXSaveLoadChainTest, StorageManagerSavesAndReloadsThroughTheChain) {
  KVX::KVXStorageManager manager;
  KVX::KVXIStorageWriter* writer = manager.GetAndResetStorageWriter(Dir());
  writer->SetInt("score", 12);
  EXPECT_TRUE(manager.WriteStorageValues(Dir()));
  manager.ClearAndDeleteCurrPlayerPrefs();
  EXPECT_EQ(manager.playerPrefs(), nullptr);
  KVX::KVXIStorageReader* reader = manager.GetAndReloadStorageReader(Dir());
  EXPECT_EQ(reader->GetInt("score"), 12);
}

// Saves {"coins": coins} through a new store of the folder.
void SaveCoins(const std::string& dir, int coins) {
  KVX::KVXPlayerPrefs prefs(dir);
  prefs.LoadPrefs();
  prefs.SetInt("coins", coins);
  ASSERT_TRUE(prefs.SavePrefs());
}

// A save that once fell back to the stored setting leaves no copy there once the files work
// again: emptying the store, or losing both files, must not bring the old coins back.
TEST_F(KVXSaveLoadChainTest, AnOlderFallbackCopyNeverComesBackAfterAFileSave) {
  struct Case {
    const char* name;
    bool reset_progress;  // else both files are damaged
  };
  const Case cases[] = {{"progress reset", true}, {"both files damaged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::KVXPlayerPrefs::ClearAllPlayerPrefsSaveData(Dir());
    fs::create_directory(FileA());
    fs::create_directory(FileB());
    SaveCoins(Dir(), 1);
    ASSERT_TRUE(KVX::KVXPlayerPrefsSaveLoad::DoesPlayerPrefsSaveDataExist());
    fs::remove(FileA());
    fs::remove(FileB());
    SaveCoins(Dir(), 2);
    EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("PlayerPrefsStorage"));
    EXPECT_EQ(eng::StoredSettings::Shared().GetString("KVX_LastSaveMethod"), "FileSave");
    if (c.reset_progress) {
      KVX::KVXPlayerPrefs prefs(Dir());
      prefs.LoadPrefs();
      ASSERT_EQ(prefs.GetInt("coins", 0), 2);
      prefs.DeleteAll();
      ASSERT_TRUE(prefs.SavePrefs());
    } else {
      SaveCoins(Dir(), 3);  // both files hold a save now
      WriteFileText(FileA(), "damaged");
      WriteFileText(FileB(), "damaged");
    }
    Restart();
    KVX::KVXPlayerPrefs reloaded(Dir());
    reloaded.LoadPrefs();
    EXPECT_FALSE(reloaded.HasKey("coins")) << "coins = " << reloaded.GetInt("coins", -1);
    if (c.reset_progress) {
      EXPECT_TRUE(failures_.empty()) << "the emptied store loads cleanly, not as a damaged file";
    } else {
      EXPECT_TRUE(HasFailure("FileDecryptionFail"));
    }
  }
}

TEST_F(KVXSaveLoadChainTest, AnEmptyFileIsAnEmptiedStoreOnlyWhenItIsTheRecordedLastSave) {
  SaveGeneration(1);  // A
  SaveGeneration(2);  // B, recorded
  WriteFileText(FileB(), "");
  {
    KVX::KVXPlayerPrefs loaded(Dir());
    loaded.LoadPrefs();
    EXPECT_FALSE(loaded.HasKey("generation"));
    EXPECT_TRUE(failures_.empty());
  }
  // An empty file that is not the recorded one is damage: reported, and the next one is read.
  SaveGeneration(3);  // A
  SaveGeneration(4);  // B
  WriteFileText(FileA(), "");
  eng::StoredSettings::Shared().DeleteKey("KVX_LastSaveFile");  // A is then read first
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_TRUE(HasFailure("FileDecryptionFail"));
  EXPECT_EQ(loaded.GetInt("generation", 0), 4);
}

// An emptied store is saved even when the old files cannot be deleted first.
TEST_F(KVXSaveLoadChainTest, SavingAnEmptiedStoreReportsFilesThatCannotBeDeleted) {
  KVX::KVXPlayerPrefs prefs(Dir());
  prefs.SetInt("coins", 2);
  ASSERT_TRUE(prefs.SavePrefs());  // A
  fs::create_directories(FileB() / "blocked");
  prefs.DeleteAll();
  bool saved = false;
  EXPECT_NO_THROW(saved = prefs.SavePrefs());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(HasFailure("DeleteFilesException"));
  EXPECT_FALSE(prefs.dictionaryChanged);
  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_FALSE(loaded.HasKey("coins"));
}

// Keeps file writes of this process below a size for one scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = SIG_DFL;
};

// A save stopped half-way (here the disk refuses more bytes) leaves the file it was replacing
// as it was, and no half-written file beside it.
TEST_F(KVXSaveLoadChainTest, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
  SaveGeneration(1);
  const std::string before = ReadFileText(FileA());
  ASSERT_GT(before.size(), 32u);
  KVX::KVXPlayerPrefs prefs(Dir());
  prefs.SetString("padding", std::string(before.size(), 'x'));
  const std::string data = prefs.SerializeAndEncrypt();
  {
    FileSizeLimit limit(16);
    EXPECT_FALSE(KVX::KVXFileSaveLoad::SavePrefsToFile(data, FileA().string()));
  }
  EXPECT_TRUE(HasFailure("FileSaveWriteException"));
  EXPECT_EQ(ReadFileText(FileA()), before);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
    EXPECT_FALSE(eng::IsAtomicTemporaryName(entry.path().filename().string()))
        << "half-written file left: " << entry.path();
  }
  EXPECT_FALSE(fs::exists(FileB()));
  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_EQ(loaded.GetInt("generation"), 1);
}

// A real failed write (a folder stands where the temporary file goes, so the new file cannot
// be created): the file keeps every byte, and the store still loads it.
TEST_F(KVXSaveLoadChainTest, AFailedWriteLeavesThePreviousFileByteForByte) {
  SaveGeneration(1);
  const std::string before = ReadFileText(FileA());
  const fs::path temporary = eng::AtomicTemporaryPath(FileA().string());
  fs::create_directory(temporary);
  KVX::KVXPlayerPrefs prefs(Dir());
  prefs.SetInt("generation", 2);
  EXPECT_FALSE(
      KVX::KVXFileSaveLoad::SavePrefsToFile(prefs.SerializeAndEncrypt(), FileA().string()));
  EXPECT_TRUE(HasFailure("FileSaveException"));
  EXPECT_EQ(ReadFileText(FileA()), before);
  EXPECT_TRUE(fs::is_directory(temporary));

  Restart();
  KVX::KVXPlayerPrefs loaded(Dir());
  loaded.LoadPrefs();
  EXPECT_EQ(loaded.GetInt("generation"), 1);
}

}  // namespace
