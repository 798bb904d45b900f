// The streak notification badges: the digits' layout table, pasting opaque digit pixels, the
// badge file in the data folder read back as PNG, the reuse of a file for the same number, a
// rewrite for a new one, a badge that is too large, and missing pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/goals/streaks/tests/streak_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace daily_streak_badges_test {

using ZVM::Goals::Manager_ZVM_Daily_Streak;
using Type = ZVM::DailyStreak::DailyStreakNotificationTextureType;

std::shared_ptr<eng::Texture2D> Solid(int w, int h, eng::Color32 color) {
  auto texture = std::make_shared<eng::Texture2D>(w, h);
  texture->Fill(color);
  texture->Apply();
  return texture;
}

// Counts how often the badge's path is asked for, which is once per rebuilt picture; a count that
// stays put shows that the saved file was reused. The real path still comes back from the manager.
class Counting : public streak_test_support::Inert_ZVM_Daily_Streak {
 public:
  std::string GetBadgePath(NotificationTextureType type) override {
    ++badgeLoads;
    return Manager_ZVM_Daily_Streak::GetBadgePath(type);
  }
  int badgeLoads = 0;
};

class DailyStreakBadgesTest : public ::testing::Test {
 protected:
  // Points the application at the fixture's own data folder, then registers the ten digits and the
  // collected badge. The uncollected badge is left out, and the test that needs it registers its
  // own.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    std::filesystem::create_directories(config.data_folder);
    eng::Application::Configure(config);
    streak = eng::SceneObject::Create("Streak")->AddComponent<Counting>();
    // The resources hold what lies below "Resources/". Digits: a 10 x 10 opaque square whose
    // red channel names the digit.
    for (int d = 0; d <= 9; ++d) {
      // Digit 1 has red 101 and digit 2 has red 102, while the badge below is pure blue, so a
      // single pixel tells which digit was pasted there.
      eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>(
          "Notifications/Numbers/img_notification_number_" + std::to_string(d),
          Solid(10, 10, eng::Color32(static_cast<uint8_t>(100 + d), 0, 0, 255)));
    }
    eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>(
        "Notifications/Collected/Notification_img_daily_streak_collected",
        Solid(200, 200, eng::Color32(0, 0, 255, 255)));
  }

  // The name carries the badge type but no number, so gold badges for different numbers land in
  // the same file.
  std::filesystem::path GoldFile() const {
    return folder.Path() / "data" / "Attachments" / "GoldBadgeWithNumber_badgeWithNumber.png";
  }
  // Decodes the PNG from disk, so the checks see what was written and not a texture kept in
  // memory. The 1 x 1 size is a placeholder that LoadImage replaces.
  static std::shared_ptr<eng::Texture2D> ReadBack(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto texture = std::make_shared<eng::Texture2D>(1, 1);
    EXPECT_TRUE(texture->LoadImage(bytes));
    return texture;
  }

  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
  Counting* streak = nullptr;
  eng::LogCapture logs;
};

// Each row gives one x per digit, left to right, and a single y and scale shared by all digits of
// the number; the rows cover one to four digits. 105 in silver puts its digits at 12, 76 and 140,
// 64 apart.
TEST_F(DailyStreakBadgesTest, TheDigitsLayoutFollowsTheTable) {
  struct Case {
    int number;
    Type type;
    std::vector<int32_t> x;
    int32_t y;
    float scale;
  };
  for (const Case& c :
       {Case{105, Type::SilverBadgeWithNumber, {12, 76, 140}, 93, 0.76505f},
        Case{8, Type::GoldBadgeWithNumber, {68}, 57, 0.91f},
        Case{1000, Type::GoldBadgeWithNumber, {31, 70, 111, 152}, 85, 0.52f},
        Case{42, Type::SilverBadgeWithNumber, {25, 105}, 75, 0.9737f},
        Case{7304, Type::SilverBadgeWithNumber, {17, 67, 117, 167}, 103, 0.5564f}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Manager_ZVM_Daily_Streak::CalculateXOffsets(c.number, c.type), c.x);
    EXPECT_EQ(Manager_ZVM_Daily_Streak::CalculateYOffset(c.number, c.type), c.y);
    EXPECT_NEAR(Manager_ZVM_Daily_Streak::CalculateScale(c.number, c.type), c.scale, 1e-4f);
  }
}

TEST_F(DailyStreakBadgesTest, OnlyOpaqueDigitPixelsArePastedAtTheScaledPosition) {
  auto target = Solid(20, 20, eng::Color32(0, 0, 255, 255));
  auto digit = std::make_shared<eng::Texture2D>(4, 4);
  digit->Fill(eng::Color32(0, 0, 0, 0));
  digit->SetPixel(0, 0, eng::Color(1, 0, 0, 1));
  digit->SetPixel(2, 2, eng::Color(0, 1, 0, 1));
  digit->SetPixel(3, 3, eng::Color(1, 1, 1, 0.4f));  // too clear
  digit->Apply();
  Manager_ZVM_Daily_Streak::ApplyNumberPixelsToBadgeTexture(*target, *digit, 5, 6, 0.5f);
  // Each digit pixel lands at the offset plus its position times the scale: (0, 0) goes to (5, 6),
  // and (2, 2) goes to (5 + 1, 6 + 1) = (6, 7).
  EXPECT_EQ(target->GetPixel32(5, 6), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(target->GetPixel32(6, 7), eng::Color32(0, 255, 0, 255));
  // At half scale this spot is fed by digit pixels with x 2 or 3 and y 0 or 1, all of them clear.
  EXPECT_EQ(target->GetPixel32(6, 6), eng::Color32(0, 0, 255, 255)) << "untouched";
  // The position (3, 3) scales to 1.5, which is cut to 1, so it also aims at (6, 7); its alpha of
  // 0.4 must keep it from painting the green pixel white.
  EXPECT_EQ(target->GetPixel32(6, 7), eng::Color32(0, 255, 0, 255))
      << "the clear pixel at (3, 3) changed nothing";
  // Pixels outside the picture are dropped.
  Manager_ZVM_Daily_Streak::ApplyNumberPixelsToBadgeTexture(*target, *digit, 19, 19, 1.0f);
  // This is the last pixel of the 20 x 20 target. Only digit pixel (0, 0) fits; (2, 2) would fall
  // at (21, 21).
  EXPECT_EQ(target->GetPixel32(19, 19), eng::Color32(255, 0, 0, 255));
}

TEST_F(DailyStreakBadgesTest, TheGoldBadgeFileHoldsTheDigitsAndIsReusedForTheSameNumber) {
  const std::string path =
      streak->PrepareNotificationBadgeImageWithNumber(12, Type::GoldBadgeWithNumber, 0);
  ASSERT_EQ(path, GoldFile().string());
  // Records what the file holds, as type and number; reuse depends on this text and on the file
  // being there.
  EXPECT_EQ(streak->lastSavedGoldTextureInfo, "GoldBadgeWithNumber_12");
  auto picture = ReadBack(GoldFile());
  ASSERT_EQ(picture->Width(), 200);
  // "12": first digit 1, so x 30 and 101; y 57; scale 0.91.
  EXPECT_EQ(picture->GetPixel32(30, 57), eng::Color32(101, 0, 0, 255));
  EXPECT_EQ(picture->GetPixel32(101, 57), eng::Color32(102, 0, 0, 255));
  EXPECT_EQ(picture->GetPixel32(29, 57), eng::Color32(0, 0, 255, 255));
  // Ten pixels times 0.91 cover x 30 to 38: the last one is 9 x 0.91 = 8.19, cut to 8, so 39 is
  // still badge.
  EXPECT_EQ(picture->GetPixel32(30 + 9, 57), eng::Color32(0, 0, 255, 255))
      << "ten pixels scaled to nine";
  EXPECT_EQ(streak->badgeLoads, 1);

  // A different last argument does not force a rewrite.
  EXPECT_EQ(streak->PrepareNotificationBadgeImageWithNumber(12, Type::GoldBadgeWithNumber, 3),
            path);
  EXPECT_EQ(streak->badgeLoads, 1) << "the file is reused";

  EXPECT_EQ(streak->PrepareNotificationBadgeImageWithNumber(13, Type::GoldBadgeWithNumber, 0),
            path);
  EXPECT_EQ(streak->badgeLoads, 2);
  EXPECT_EQ(streak->lastSavedGoldTextureInfo, "GoldBadgeWithNumber_13");
  EXPECT_EQ(ReadBack(GoldFile())->GetPixel32(101, 57), eng::Color32(103, 0, 0, 255));
  // A removed file is made again.
  std::filesystem::remove(GoldFile());
  // The record still says 13, so a matching number alone is not enough: the file must exist too.
  EXPECT_EQ(streak->PrepareNotificationBadgeImageWithNumber(13, Type::GoldBadgeWithNumber, 0),
            path);
  EXPECT_TRUE(std::filesystem::exists(GoldFile()));
  EXPECT_EQ(streak->PrepareNotificationBadgeImageWithNumber(13, Type::None, 0), "");
}

TEST_F(DailyStreakBadgesTest, ATooLargeOrMissingBadgeGivesNoFile) {
  eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>(
      "Notifications/Uncollected/Notification_img_daily_streak_uncollected",
      Solid(257, 100, eng::Color32(0, 0, 255, 255)));
  // One side over 256 is enough for a refusal, though 257 x 100 is smaller in area than the limit.
  EXPECT_EQ(streak->PrepareNotificationBadgeImageWithNumber(5, Type::SilverBadgeWithNumber, 0), "");
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error,
                    "Notification badge texture is too large. It should be 256x256 or smaller."));
  // A refused picture is not recorded, so it cannot pass for a saved file later.
  EXPECT_EQ(streak->lastSavedSilverTextureInfo, "");
  EXPECT_EQ(streak->AddNumberToTexture(nullptr, 3, Type::GoldBadgeWithNumber), nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Invalid texture or number."));
  // The texture is valid here; the negative number alone causes the refusal.
  EXPECT_EQ(streak->AddNumberToTexture(Solid(10, 10, eng::Color32(0, 0, 0, 255)), -1,
                                       Type::GoldBadgeWithNumber),
            nullptr);
}

}  // namespace daily_streak_badges_test
