// The five-dice game's save over real files: one "YachtDataCache" file whatever the room,
// readable only for the room it was saved for, marked as a game to continue, and deleted
// without touching its stored random text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace Ya = Corvel::GameLogic::Yacht;
using Corvel::Game::Yacht::YachtSave_Game_Data;

// Saves small matches to a temporary data folder and checks which room can read them back and what
// deletion leaves behind. Match builds the least a save needs here, with a clock value that tells
// one save from another. Each test starts by pointing the application at its own folder, and the
// file checks look at the disk directly rather than trusting the save class's own answers.
Ya::GameData Match(int32_t timeMs) {
  Ya::GameData data;
  data.Data_Initialize = std::make_shared<Ya::Data_Initialize>();
  data.Data_Initialize->ReplayTimeMs = 360000;
  data.GameCache = std::make_shared<Ya::GameCache>();
  data.GameCache->TimeMs = timeMs;
  return data;
}

class YachtSaveGameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the first save, because the save path follows the configured data folder.
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  std::filesystem::path SaveFolder() const { return folder_.Path() / "Message_LocalData"; }
  // The name on disk comes from the save layer's own mapping, so the test does not repeat that
  // rule.
  std::filesystem::path File() const {
    return SaveFolder() /
           Save_Message_Pack_Local::Instance().FileName(YachtSave_Game_Data::PauseFileName, false);
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(YachtSaveGameDataTest, TheSaveIsTheRoomsOnlyAndTheLatestOne) {
  EXPECT_FALSE(YachtSave_Game_Data::IsExistLocalData("R1"));
  ASSERT_TRUE(YachtSave_Game_Data::Save("R1", Match(1000)));
  // The second save replaces the first: 1000 then 2000 must load as 2000.
  ASSERT_TRUE(YachtSave_Game_Data::Save("R1", Match(2000)));
  EXPECT_TRUE(std::filesystem::exists(File()));
  const auto saved = YachtSave_Game_Data::GetLocalGameData("R1");
  ASSERT_TRUE(saved && saved->GameData && saved->GameData->GameCache);
  EXPECT_EQ(std::string(saved->RoomId), "R1");
  // Match never sets this flag, so the test does not supply the value it expects.
  EXPECT_TRUE(saved->GameData->IsContinue);
  EXPECT_EQ(saved->GameData->GameCache->TimeMs, 2000);
  // Another room does not open it; a save for that room replaces it.
  EXPECT_FALSE(YachtSave_Game_Data::GetLocalGameData("R2"));
  ASSERT_TRUE(YachtSave_Game_Data::Save("R2", Match(3000)));
  EXPECT_FALSE(YachtSave_Game_Data::IsExistLocalData("R1"));
  EXPECT_TRUE(YachtSave_Game_Data::IsExistLocalData("R2"));
  // Three saves for two rooms still leave one file in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(YachtSaveGameDataTest, DeletingRemovesTheFileAndKeepsTheStoredText) {
  ASSERT_TRUE(YachtSave_Game_Data::Save("R1", Match(1000)));
  // Read while the save exists, then compared after the deletion to show that the text outlives
  // the file.
  const std::string text = YachtSave_Game_Data::LoadPrefValue(YachtSave_Game_Data::PrefKey);
  EXPECT_EQ(text.size(), 8u);
  EXPECT_TRUE(YachtSave_Game_Data::Delete());
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(YachtSave_Game_Data::GetLocalGameData("R1"));
  EXPECT_EQ(YachtSave_Game_Data::LoadPrefValue(YachtSave_Game_Data::PrefKey), text);
  // With the file already gone, a second deletion reports false.
  EXPECT_FALSE(YachtSave_Game_Data::Delete());
}

}  // namespace
