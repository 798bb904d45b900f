/*
 * Checks how the option record is created, read back, edited, saved and replaced, comparing the
 * bytes on disk as hex text. The fixture points the application at a temporary folder, and tests
 * that need an existing save put it there before asking the manager for the record. The manager
 * hands out one shared object, so an edit shows in later reads at once but reaches the disk only
 * through SaveGameOption.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/save/message_pack_save.h"
#include "testing/frame_driver.h"
#include "testing/hex_bytes.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Corvel::Data_Game_Option;
using Corvel::Manager_Game_Option;

// The fields carry no names in the save, so their order in the record is part of the file format.
constexpr const char* kDefaultsOnDisk =
    "95 C3 C3 C3 94 CA 3F 80 00 00 CA 3F 80 00 00 CA 3F 80 00 00 CA 3F 80 00 00 C2";

class GameOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
  // The suffix is joined on without a separator, so "_42" gives Data_Game_Option_42.
  fs::path File(const std::string& suffix = "") const {
    return folder_.Path() / "Message_LocalData" / ("Data_Game_Option" + suffix);
  }
  std::string OnDisk(const std::string& suffix = "") const {
    std::ifstream in(File(suffix), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A missing file
    // yields no bytes, so a comparison fails instead of throwing.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return testing_support::Hex(bytes);
  }
  void WriteRaw(const std::vector<uint8_t>& bytes) {
    // An output stream does not create folders, and no save has made this one yet.
    fs::create_directories(File().parent_path());
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(GameOptionTest, TheFirstReadCreatesTheDefaultsAndWritesThemAtOnce) {
  EXPECT_FALSE(fs::exists(File()));
  std::shared_ptr<Data_Game_Option> option = Manager_Game_Option::Instance()->GameOption();
  ASSERT_TRUE(option);
  EXPECT_TRUE(option->BGM);
  EXPECT_TRUE(option->SFX);
  EXPECT_TRUE(option->VIBRATE);
  EXPECT_EQ(option->SoundVolume, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_FALSE(option->BUBBLE_PATTERN);
  // SaveGameOption was not called, so the read itself wrote the file.
  EXPECT_EQ(OnDisk(), kDefaultsOnDisk);
}

TEST_F(GameOptionTest, ASavedRecordIsReadBackAsSavedAndEveryReadGivesTheSameObject) {
  Data_Game_Option saved;
  saved.BGM = true;
  saved.SFX = false;
  saved.VIBRATE = false;
  saved.SoundVolume = {0.5f, 0.25f, 1.0f, 0.0f};
  saved.BUBBLE_PATTERN = true;
  // Saved without the manager, so its first read finds a file that differs from the defaults.
  ASSERT_TRUE(Save_Message_Pack_Local::Instance().Save("Data_Game_Option", saved, {}, false));
  const std::string before = OnDisk();

  auto first = Manager_Game_Option::Instance()->GameOption();
  EXPECT_FALSE(first->VIBRATE);
  EXPECT_FALSE(first->SFX);
  EXPECT_TRUE(first->BUBBLE_PATTERN);
  EXPECT_EQ(first->SoundVolume, (std::vector<float>{0.5f, 0.25f, 1.0f, 0.0f}));
  EXPECT_EQ(OnDisk(), before);  // reading writes nothing

  first->VIBRATE = true;  // a settings screen's change, not saved yet
  auto second = Manager_Game_Option::Instance()->GameOption();
  // Compares the pointers, not the values: both reads must give one object.
  EXPECT_EQ(second, first);
  EXPECT_TRUE(second->VIBRATE);
  EXPECT_EQ(OnDisk(), before);
  Manager_Game_Option::Instance()->SaveGameOption();
  // Only the third flag, VIBRATE, differs from the bytes saved at the start.
  EXPECT_EQ(OnDisk(),
            "95 C3 C2 C3 94 CA 3F 00 00 00 CA 3E 80 00 00 CA 3F 80 00 00 CA 00 00 00 00 C3");
}

class UnreadableGameOptionTest : public GameOptionTest,
                                 public ::testing::WithParamInterface<std::vector<uint8_t>> {};

TEST_P(UnreadableGameOptionTest, AnUnreadableSaveIsReplacedByTheDefaults) {
  WriteRaw(GetParam());
  auto option = Manager_Game_Option::Instance()->GameOption();
  EXPECT_TRUE(option->VIBRATE);
  // The unreadable bytes are overwritten during the read, without an explicit save.
  EXPECT_EQ(OnDisk(), kDefaultsOnDisk);
}

INSTANTIATE_TEST_SUITE_P(Saves, UnreadableGameOptionTest,
                         ::testing::Values(std::vector<uint8_t>{0x95, 0xC3},        // cut short
                                           std::vector<uint8_t>{0xC0},              // nil
                                           std::vector<uint8_t>{0x01, 0x02, 0x03},  // no record
                                           std::vector<uint8_t>{}));                // empty file

TEST_F(GameOptionTest, TheRecordIsKeptPerIdentityAndNotReloadedWhenTheIdentityChanges) {
  // Set before the first read, because that read already writes the defaults under the current
  // identity.
  Save_Message_Pack_Local::Instance().SetIdentityValue("_42");
  auto option = Manager_Game_Option::Instance()->GameOption();
  EXPECT_EQ(OnDisk("_42"), kDefaultsOnDisk);
  EXPECT_FALSE(fs::exists(File()));
  option->BGM = false;
  Save_Message_Pack_Local::Instance().SetIdentityValue("_7");
  EXPECT_EQ(Manager_Game_Option::Instance()->GameOption(), option);
  // The identity is looked up when saving, so the record created under "_42", with BGM now false,
  // lands in the "_7" file.
  Manager_Game_Option::Instance()->SaveGameOption();
  // Eight characters cover the first three bytes, and BGM is the second of them.
  EXPECT_EQ(OnDisk("_7").substr(0, 8), "95 C2 C3");
}

}  // namespace
