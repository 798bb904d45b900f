// The daily challenge's settings assets load their pictures out of a real asset bundle on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle_format.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/goals/daily_challenge/config_zvm_daily_challenge_assets.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace daily_challenge_assets_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using KVX::AssetManagement::KVXAssetBundleAssetLoader;

// Writes an asset bundle into a temporary folder and points the settings at it, so each load goes
// through the file on disk. Every picture has its own width, and a test recognises the loaded
// picture by that number alone. The trophy settings are filled in here, while the theme and
// day-image settings are filled in by the tests that use them.
class DailyChallengeAssetsTest : public ::testing::Test {
 protected:
  // The folders are configured first, so that the bundle path asked for further down and the later
  // loads agree on where the file is.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    config.content_folder = (folder.Path() / "content").string();
    eng::Application::Configure(config);
    std::vector<eng::BundleSource> sources;
    // Each texture's width tells which one was loaded.
    auto add = [&](const std::string& path, int width) {
      sources.push_back({path, "Texture", eng::Texture2D(width, 1).EncodeToPNG()});
    };
    // Trophies get widths 1 to 12, wreaths 21 to 32 and backgrounds 41 to 52; the single pictures
    // start at 61. No two ranges overlap, so a wrong month and a wrong kind of picture both show
    // up as a wrong number.
    for (int month = 1; month <= 12; ++month) {
      add("Trophies/trophy_" + std::to_string(month) + ".png", month);
      add("Trophies/wreath_" + std::to_string(month) + ".png", 20 + month);
      add("Backgrounds/bg_" + std::to_string(month) + ".png", 40 + month);
    }
    add("Trophies/stand_normal.png", 61);
    add("Trophies/stand_short.png", 62);
    add("Trophies/crown.png", 63);
    add("Trophies/bg.png", 64);
    add("Days/solved.png", 71);
    add("Days/unsolved.png", 72);
    add("Days/jeweled.png", 73);
    const std::filesystem::path path =
        KVXAssetBundleAssetLoader::GetAssetBundlePathForCurrentPlatform("dailychallenge");
    // An output stream creates the file but not the folders above it.
    std::filesystem::create_directories(path.parent_path());
    const std::vector<uint8_t> bytes = eng::BundleFormat::Write("dailychallenge", {}, sources);
    // Binary mode keeps the bytes as they are on platforms that translate line ends. The stream is
    // a temporary, so the file is flushed and closed at the end of this statement, before a test
    // loads from it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    trophies.assetBundleName = "dailychallenge";
    // The formats leave out the .png ending that the bundle's paths carry, so the loader has to
    // find the pictures without it.
    trophies.trophyTextureFormat = "Trophies/trophy_{0}";
    trophies.wreathTextureFormat = "Trophies/wreath_{0}";
    trophies.trophyStandTextureFormat = "Trophies/stand_{0}";
    trophies.crownTextureAssetPath = "Trophies/crown";
    trophies.bgTextureAssetPath = "Trophies/bg";
    // Three separate objects, so comparing the pointers is enough to tell which one was returned.
    trophies.bronzeMaterial = std::make_shared<eng::Material>();
    trophies.silverMaterial = std::make_shared<eng::Material>();
    trophies.goldMaterial = std::make_shared<eng::Material>();
  }

  template <class Handle>
  static int Width(const Handle& handle) {
    // A missing handle or asset gives -1, a width that no picture has, so a failed load fails the
    // comparison without a null access.
    return handle && handle->asset() ? handle->asset()->Width() : -1;
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  Config_ZVM_Trophy_Month trophies;
  eng::LogCapture logs;
};

// Months outside 1 to 12 are moved to the nearest end: 0 gives trophy 1, 13 gives trophy 12, and
// -4 gives wreath 1 with width 20 + 1 = 21.
TEST_F(DailyChallengeAssetsTest, TrophyPicturesOfTheClampedMonthAndTheStands) {
  EXPECT_EQ(Width(trophies.LoadTrophyTexture(0)), 1);
  EXPECT_EQ(Width(trophies.LoadTrophyTexture(13)), 12);
  EXPECT_EQ(Width(trophies.LoadTrophyTexture(5)), 5);
  EXPECT_EQ(Width(trophies.LoadWreathTexture(-4)), 21);
  // The stand type goes into the path in lower case: Normal loads stand_normal, width 61.
  EXPECT_EQ(Width(trophies.LoadTrophyStandTexture(TrophyStandType::Normal)), 61);
  EXPECT_EQ(Width(trophies.LoadTrophyStandTexture(TrophyStandType::Short)), 62);
  EXPECT_EQ(Width(trophies.LoadCrownTexture()), 63);
  EXPECT_EQ(Width(trophies.LoadBackgroundTexture()), 64);
  Config_ZVM_Daily_Challenge_Theme theme;
  theme.assetBundleBg = "dailychallenge";
  theme.assetPathBgFormat = "Backgrounds/bg_{0}";
  // Month 3 loads bg_3, width 40 + 3.
  EXPECT_EQ(Width(theme.LoadBackgroundForMonth(3)), 43);
}

// Just the two completed statuses have a picture of their own; Attempted, Viewed and
// NeverAttempted share the unsolved one.
TEST_F(DailyChallengeAssetsTest, DayImagesByStatusAlsoServeTheShellsIcons) {
  Config_ZVM_Daily_Challenge_Images images;
  images.assetBundleBg = "dailychallenge";
  images.assetDayStatusSolvedImage = "Days/solved";
  images.assetDayStatusUnsolvedImage = "Days/unsolved";
  images.assetDayStatusSolvedJeweledImage = "Days/jeweled";
  using Status = ZVMDailyChallengeDayStatus;
  struct Case {
    Status status;
    int width;
  };
  for (const Case& c :
       {Case{Status::CompletedOnTime, 73}, Case{Status::CompletedLate, 71},
        Case{Status::Attempted, 72}, Case{Status::Viewed, 72}, Case{Status::NeverAttempted, 72}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    EXPECT_EQ(Width(images.LoadImageForDayStatus(c.status)), c.width);
    // The same object seen through the shell's interface. Both ways in must give the same picture
    // for a status.
    ZVM::Shell::ZVMIDailyChallengeDayImages& port = images;
    EXPECT_EQ(Width(port.LoadDayStatusTexture(c.status)), c.width);
  }
}

TEST_F(DailyChallengeAssetsTest, MaterialsOfTheTrophyTypes) {
  using Type = ZVMDailyChallengeTrophyType;
  EXPECT_EQ(trophies.GetMaterialForTrophyType(Type::Gold), trophies.goldMaterial);
  EXPECT_EQ(trophies.GetMaterialForTrophyType(Type::Bronze), trophies.bronzeMaterial);
  EXPECT_EQ(trophies.GetMaterialForTrophyType(Type::Silver), trophies.silverMaterial);
  // None has no material of its own and gets the silver one, so a caller still receives a
  // material.
  EXPECT_EQ(trophies.GetMaterialForTrophyType(Type::None), trophies.silverMaterial);
}

// Separate from the fixture above because the names come from the translated texts, which need the
// localization set-up and no asset bundle.
class TrophyNamesTest : public localization_test_support::LocalizationRun {
 protected:
  eng::LogCapture logs;
};

TEST_F(TrophyNamesTest, EachTrophyColourHasItsTextAndNoneLogs) {
  using Type = ZVMDailyChallengeTrophyType;
  // Compared with the translation of the key itself, so the check does not depend on the wording
  // in one language.
  EXPECT_EQ(Config_ZVM_Trophy_Month::GetNameForTrophyType(Type::Gold),
            KVX::Localization::KVXLocalization::GetTranslatedValue(
                KVX::Localization::LocKeyFromName("ZVM_TROPHY_COLOR_GOLD")));
  EXPECT_FALSE(Config_ZVM_Trophy_Month::GetNameForTrophyType(Type::Bronze).empty());
  // None returns an empty name and logs an error, so a caller that shows names has to deal with
  // None first.
  EXPECT_EQ(Config_ZVM_Trophy_Month::GetNameForTrophyType(Type::None), "");
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "Unable to get localization key for TrophyType None."));
}

}  // namespace daily_challenge_assets_test
