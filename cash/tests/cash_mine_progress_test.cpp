// The cash mine's common gauge on a real slider and text, and the mining result's pickaxe
// picture and grade from the constant table: exaggerated slider values, whole percents, the
// step reached by the pickaxes used, exclusive upper bounds, the top grade above the table.
#include "cash/events/cash_mine_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "testing/temp_data_folder.h"

namespace cash_mine_progress_test {

using Corvel::Cash::Cash_Mine_Grade;
using Corvel::Cash::CashMineGrade;
using Corvel::Cash::CashMinePickaxeStep;
using Corvel::Cash::Gauge_UI_Cash_Mine_Progress;

// The constant table is one shared instance, so it is cleared before and after a test. A test then
// sees just the constants it adds itself, and a missing key is really missing.
class CashMineProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { Constants()->Clear(); }
  void TearDown() override { Constants()->Clear(); }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
  // CashMineGrade returns a plain number; the enum is cast so that both sides of a comparison have
  // the same type.
  static int Grade(Cash_Mine_Grade grade) { return static_cast<int>(grade); }
};

TEST_F(CashMineProgressTest, TheGaugeRunsAheadBelowFourFifthsAndShowsTheRealWholePercent) {
  eng::SceneObject* root = eng::SceneObject::Create("Gauge");
  root->AddComponent<eng::LayoutRect>();
  Gauge_UI_Cash_Mine_Progress gauge;
  gauge.ProgressGaugeSlider = eng::SceneObject::Create("Slider", root)->AddComponent<eng::Slider>();
  eng::SceneObject* text = eng::SceneObject::Create("Text", root);
  text->AddComponent<eng::LayoutRect>();
  gauge.ProgressText = text->AddComponent<eng::Label>();
  struct Case {
    int current, max;
    float slider;
    const char* text;
  };
  // Up to four fifths the slider shows 1.1 times the real share: 0.4 becomes 0.44 and 0.333
  // becomes 0.3663. Above that it covers the rest evenly: 0.9 is halfway from 0.8 to 1, so it
  // shows 0.88 + 0.5 * 0.12 = 0.94 and meets the true value at 1. A maximum of 0 must give 0
  // without a division.
  for (const Case c : {Case{80, 100, 0.88f, "80%"}, Case{90, 100, 0.94f, "90%"},
                       Case{0, 0, 0.f, "0%"}, Case{40, 100, 0.44f, "40%"},
                       Case{100, 100, 1.f, "100%"}, Case{333, 1000, 0.3663f, "33%"}}) {
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.max));
    gauge.Set(c.current, c.max);
    EXPECT_NEAR(gauge.ProgressGaugeSlider->Value(), c.slider, 1e-4);
    EXPECT_EQ(gauge.ProgressText->Text(), c.text);
  }
  // A gauge without its parts does nothing.
  Gauge_UI_Cash_Mine_Progress bare;
  bare.Set(5, 10);
  eng::DestroyImmediate(root);
}

TEST_F(CashMineProgressTest, ThePickaxePictureIsTheStepTheUsedPickaxesReached) {
  Constant("cashmine_pickaxe_step_1_count", "1");
  Constant("cashmine_pickaxe_step_2_count", "5");
  Constant("cashmine_pickaxe_step_3_count", "10");
  struct Case {
    int used, step;
  };
  // Thresholds count as reached when met exactly: 5 gives step 2, while 9 stays there until 10.
  // Below the first threshold the step is 0, and far above the last one it remains 3.
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}, Case{50, 3}}) {
    SCOPED_TRACE(c.used);
    EXPECT_EQ(CashMinePickaxeStep(c.used), c.step);
  }
}

TEST_F(CashMineProgressTest, TheGradeComesFromThePointsPerPickaxeWithExclusiveUpperBounds) {
  Constant("cashmine_mining_result_grade_0", "0,10");
  Constant("cashmine_mining_result_grade_1", "10,20");
  Constant("cashmine_mining_result_grade_2", "20,30");
  struct Case {
    const char* name;
    int used, score;
    Cash_Mine_Grade grade;
  };
  // Points are divided by pickaxes before the lookup: 10 / 2 = 5 is a miss, 25 / 2 = 12.5 is good.
  // Exactly 10 or 20 belongs to the next range. 99 lies in no range and gets the top grade, and 0
  // pickaxes must be a miss without dividing.
  for (const Case c :
       {Case{"no pickaxes", 0, 100, Cash_Mine_Grade::Miss},
        Case{"no points", 3, 0, Cash_Mine_Grade::Miss}, Case{"low", 2, 10, Cash_Mine_Grade::Miss},
        Case{"upper bound of the first", 1, 10, Cash_Mine_Grade::Good},
        Case{"inside the second", 2, 25, Cash_Mine_Grade::Good},
        Case{"upper bound of the second", 1, 20, Cash_Mine_Grade::Perfect},
        Case{"above the table", 1, 99, Cash_Mine_Grade::Perfect}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CashMineGrade(c.used, c.score), Grade(c.grade));
  }
  // A grade whose list is short is passed over.
  Constants()->Clear();
  // "0" has no upper bound, so this entry cannot match. 5 points then fall into "0,20", and the
  // result is good because the grade follows the number in the key and not the count of usable
  // lists.
  Constant("cashmine_mining_result_grade_0", "0");
  Constant("cashmine_mining_result_grade_1", "0,20");
  EXPECT_EQ(CashMineGrade(1, 5), Grade(Cash_Mine_Grade::Good));
}

TEST_F(CashMineProgressTest, ThePickaxeGaugeFillsReachedStepsAndThePartOfTheFirstStepNotReached) {
  using Corvel::Cash::Cash_Mine_Pickaxe_Marker;
  using Corvel::Cash::CashMinePickaxeFill;
  // Markers at 104, 204 and 304 on a gauge 400 wide, line offset 4: 0.25 of the gauge each.
  const std::vector<Cash_Mine_Pickaxe_Marker> markers{{104, 1}, {204, 5}, {304, 10}};
  struct Case {
    int pickaxes;
    float fill;
    std::vector<bool> complete;
    int icon;
  };
  // A reached marker fills its position less the offset, (104 - 4) / 400 = 0.25, and the pickaxes
  // beyond it add their part of the next stretch. For 7 that is 0.5 + (7 - 5) / (10 - 5) * 0.25 =
  // 0.6. After the last marker nothing is added, so 10 gives 0.75. The icon is the index of the
  // last reached marker, -1 for none.
  for (const Case& c :
       {Case{3, 0.375f, {true, false, false}, 0}, Case{0, 0.f, {false, false, false}, -1},
        Case{1, 0.25f, {true, false, false}, 0}, Case{7, 0.6f, {true, true, false}, 1},
        Case{10, 0.75f, {true, true, true}, 2}}) {
    SCOPED_TRACE(c.pickaxes);
    const auto result = CashMinePickaxeFill(markers, c.pickaxes, 400, 4);
    EXPECT_NEAR(result.fill, c.fill, 1e-5);
    EXPECT_EQ(result.complete, c.complete);
    EXPECT_EQ(result.iconMarker, c.icon);
  }
}

TEST_F(CashMineProgressTest, TheStartSoundIsTakenOncePerMineAndAccountAndKeptOnDisk) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  // The notice is kept in the settings file of the configured data folder, so this must come
  // before the first call.
  eng::Application::Configure(config);
  using Corvel::Cash::TakeCashMineStartNotice;
  // One mine index is stored per account, not a list of mines seen. After 7 and then 8, mine 7
  // therefore counts as new again for the same account.
  EXPECT_TRUE(TakeCashMineStartNotice("ULID1", 7));
  EXPECT_FALSE(TakeCashMineStartNotice("ULID1", 7));
  EXPECT_TRUE(TakeCashMineStartNotice("ULID2", 7));  // another account on the device
  EXPECT_TRUE(TakeCashMineStartNotice("ULID1", 8));  // another mine
  EXPECT_TRUE(TakeCashMineStartNotice("ULID1", 7));  // the last mine seen changed
  // A separate settings object reads the file from disk, which shows that the notices were saved
  // and not just held in memory.
  eng::StoredSettings file((folder.Path() / std::string(eng::StoredSettings::kFileName)).string());
  EXPECT_EQ(file.GetInt("CashMine_EventStartNotice_ULID1", 0), 7);
  EXPECT_EQ(file.GetInt("CashMine_EventStartNotice_ULID2", 0), 7);
  // Drops the static state tied to this folder while the folder still exists; it is removed at the
  // end of the scope.
  rt::StaticReset::ResetAll();
}

}  // namespace cash_mine_progress_test
