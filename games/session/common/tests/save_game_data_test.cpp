// The local game save store over real files and the real stored-settings file: saves per
// room, the key rule, deletes, and saves interrupted after each of their steps, with a restart
// (everything in memory dropped) before the next load.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "games/rules/dice/yacht_records.h"
#include "games/session/common/save_game_data.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Corvel::Game::Save_Game_Data;
using Corvel::GameLogic::Yacht::GameCache;
using Corvel::GameLogic::Yacht::GameData;
using Corvel::GameLogic::Yacht::Save_Game_Data_Local;

constexpr const char* kFile = "YachtDataCache";
const std::string kPrefKey = "YachtPrefKey";
// They differ within their first 8 characters, which is all of a room id the key keeps.
constexpr const char* kRoomA = "01HZXA7Q3M";
constexpr const char* kRoomB = "01HZXB9R5N";
constexpr const char* kIdentity = "_user42";

struct Interrupted {};

Save_Game_Data_Local Record(const char* room, int32_t time) {
  Save_Game_Data_Local record;
  record.RoomId = rt::NStr(room);
  record.GameData = std::make_shared<GameData>();
  record.GameData->IsContinue = true;
  record.GameData->GameCache = std::make_shared<GameCache>();
  record.GameData->GameCache->TimeMs = time;
  return record;
}

// The time of the loaded record, or -1 for none.
int32_t TimeOf(const std::optional<Save_Game_Data_Local>& record) {
  if (!record || !record->GameData || !record->GameData->GameCache) return -1;
  return record->GameData->GameCache->TimeMs;
}

class SaveGameDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // A fresh process over the same data folder: what was not written out is gone.
  void Restart() {
    Save_Game_Data::SetStepHookForTesting(nullptr);
    rt::StaticReset::ResetAll();
    Start();
  }
  void Start() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Save_Message_Pack_Local::Instance().SetIdentityValue(kIdentity);
  }
  void InterruptAfter(int step) {
    Save_Game_Data::SetStepHookForTesting([step](int reached) {
      if (reached == step) throw Interrupted{};
    });
  }
  void SaveInterrupted(const char* room, int32_t time, int step) {
    InterruptAfter(step);
    EXPECT_THROW(Save_Game_Data::Save(kFile, kPrefKey, room, Record(room, time)), Interrupted);
    Restart();
  }
  std::optional<Save_Game_Data_Local> Load(const char* room) {
    return Save_Game_Data::Load<Save_Game_Data_Local>(kFile, kPrefKey, room);
  }
  fs::path SaveFile() const {
    std::string name(kFile);
    name += kIdentity;
    return folder_.Path() / "Message_LocalData" / name;
  }

  testing_support::TempDataFolder folder_;
};

TEST_F(SaveGameDataTest, TheSecondOfTwoSavesIsTheOneReadBack) {
  ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
  const std::string first = Save_Game_Data::LoadPrefValue(kPrefKey);
  ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 200)));
  EXPECT_TRUE(fs::exists(SaveFile()));
  EXPECT_EQ(Save_Game_Data::LoadPrefValue(kPrefKey).size(), 8u);
  EXPECT_NE(Save_Game_Data::LoadPrefValue(kPrefKey), first);
  Restart();
  const auto loaded = Load(kRoomA);
  EXPECT_EQ(TimeOf(loaded), 200);
  EXPECT_EQ(loaded->RoomId.Value(), kRoomA);
  EXPECT_EQ(Save_Game_Data::LoadPrefValue(Save_Game_Data::PendingPrefKey(kPrefKey)), "");
}

TEST_F(SaveGameDataTest, ASaveOfOneRoomDoesNotOpenForAnother) {
  ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
  eng::LogCapture log;
  EXPECT_FALSE(Load(kRoomB).has_value());
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, eng::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[0].message.rfind("File load failed exception ", 0), 0u);
  const std::string tail = std::string(" : ") + kFile + kIdentity;
  EXPECT_EQ(log.Entries()[0].message.substr(log.Entries()[0].message.size() - tail.size()), tail);
  EXPECT_EQ(log.Entries()[0].message.find(Save_Game_Data::LoadPrefValue(kPrefKey)),
            std::string::npos);
  EXPECT_EQ(TimeOf(Load(kRoomA)), 100);
}

TEST_F(SaveGameDataTest, DeleteRemovesTheFileAndKeepsTheText) {
  ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
  const std::string text = Save_Game_Data::LoadPrefValue(kPrefKey);
  eng::LogCapture log;
  EXPECT_TRUE(Save_Game_Data::Delete(kFile));
  EXPECT_FALSE(fs::exists(SaveFile()));
  EXPECT_FALSE(Load(kRoomA).has_value());
  EXPECT_TRUE(log.Entries().empty());  // a missing file is no failure
  EXPECT_EQ(Save_Game_Data::LoadPrefValue(kPrefKey), text);
  EXPECT_FALSE(Save_Game_Data::Delete(kFile));
}

TEST_F(SaveGameDataTest, RandomTextsAreEightBase64CharactersWithoutPadding) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    const std::string text = Save_Game_Data::GetRandomString();
    ASSERT_EQ(text.size(), static_cast<std::size_t>(Save_Game_Data::KeyLength));
    EXPECT_EQ(text.find_first_not_of(alphabet), std::string::npos) << text;
    seen.insert(text);
  }
  EXPECT_GT(seen.size(), 490u);
  EXPECT_EQ(Save_Game_Data::GetEncKey(kRoomA, "abcdefgh"), std::string("abcdefgh") + kRoomA);
}

TEST_F(SaveGameDataTest, WithoutATextAndARoomTheFileIsReadUnencrypted) {
  EXPECT_EQ(Save_Game_Data::GetEncKey("", Save_Game_Data::LoadPrefValue(kPrefKey)), "");
  ASSERT_TRUE(Save_Message_Pack_Local::Instance().Save(kFile, Record("", 70), "", false));
  EXPECT_EQ(TimeOf(Load("")), 70);
}

// An interruption after each step of a save, then a restart: the previous record (before the
// file was replaced) or the new one (after) still loads, and stays loadable.
TEST_F(SaveGameDataTest, ASaveInterruptedAfterAnyStepLeavesALoadableRecord) {
  struct Case {
    int step;
    int32_t expected;
  };
  for (const Case& c : {Case{1, 100}, Case{2, 200}, Case{3, 200}}) {
    SCOPED_TRACE(c.step);
    ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
    Restart();
    SaveInterrupted(kRoomA, 200, c.step);
    eng::LogCapture log;
    EXPECT_EQ(TimeOf(Load(kRoomA)), c.expected);
    EXPECT_TRUE(log.Entries().empty());
    // After the file was replaced, the pending text that opens it is now the current one
    // (before, the current text still opens the file and the next save settles the other).
    if (c.step >= 2) {
      EXPECT_EQ(Save_Game_Data::LoadPrefValue(Save_Game_Data::PendingPrefKey(kPrefKey)), "");
    }
    Restart();  // what the load settled was written out
    EXPECT_EQ(TimeOf(Load(kRoomA)), c.expected);
    EXPECT_TRUE(Save_Game_Data::Delete(kFile));
    Restart();
  }
}

// The save after an interrupted one must not overwrite the only text that opens the file:
// interrupted once more after its first step, the record before it still loads.
TEST_F(SaveGameDataTest, ASaveAfterAnInterruptedOneKeepsTheFileOpenable) {
  struct Case {
    int firstStep;
    int secondStep;  // 0: the second save completes
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {1, 1, 100}, {2, 1, 200}, {3, 1, 200}, {1, 2, 300}, {2, 2, 300}, {2, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstStep) + " then " + std::to_string(c.secondStep));
    ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
    Restart();
    SaveInterrupted(kRoomA, 200, c.firstStep);
    if (c.secondStep == 0) {
      EXPECT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 300)));
      Restart();
    } else {
      SaveInterrupted(kRoomA, 300, c.secondStep);
    }
    eng::LogCapture log;
    EXPECT_EQ(TimeOf(Load(kRoomA)), c.expected);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Save_Game_Data::Delete(kFile));
    Restart();
  }
}

// A real failed write (a folder stands where the store's temporary file goes): the save
// reports false and the previous record and its text stay.
TEST_F(SaveGameDataTest, AFailedWriteKeepsThePreviousRecordAndText) {
  ASSERT_TRUE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 100)));
  const std::string text = Save_Game_Data::LoadPrefValue(kPrefKey);
  const fs::path temporary = eng::AtomicTemporaryPath(SaveFile().string());
  fs::create_directory(temporary);
  {
    eng::LogCapture log;
    EXPECT_FALSE(Save_Game_Data::Save(kFile, kPrefKey, kRoomA, Record(kRoomA, 200)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "file save failed exception"));
  }
  fs::remove(temporary);
  Restart();
  EXPECT_EQ(Save_Game_Data::LoadPrefValue(kPrefKey), text);
  EXPECT_EQ(Save_Game_Data::LoadPrefValue(Save_Game_Data::PendingPrefKey(kPrefKey)), "");
  EXPECT_EQ(TimeOf(Load(kRoomA)), 100);
}

}  // namespace
