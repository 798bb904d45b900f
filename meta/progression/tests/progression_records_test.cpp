// The level and title tables, the won-game result and the shipped tables in content/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/services/localization/localization_assets.h"
#include "meta/progression/levels/data_zvm_progression_level.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"

namespace {

using ZVM::Progression::Data_ZVM_Progression_Level;
using ZVM::Progression::Data_ZVM_Progression_Title;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using B = Result_ZVM_Game_Won_Exp::BonusType;
using progression_test_support::Levels;
using progression_test_support::Titles;

// Level 7 in a table that ends at level 2 costs 100 once and then 200 for each of levels 2 to 7:
// 100 + 6 * 200 = 1300. Level 0 costs nothing.
TEST(LevelTableTest, LevelsPastTheEndReuseTheLastThreshold) {
  const auto levels = Levels({0, 100, 200});
  struct Case {
    uint32_t level;
    uint32_t needed;
    uint32_t total;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 100, 100}, {2, 200, 300}, {7, 200, 1300}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(levels->GetExperiencePointsNeededForLevel(c.level), c.needed);
    EXPECT_EQ(levels->GetTotalExperiencePointsNeededForLevel(c.level), c.total);
  }
}

// The three values differ, so a lookup that reads the wrong field can't pass by chance.
TEST(LevelTableTest, DayBonusesAreTheirOwnFieldsAndOtherTypesGetNothing) {
  Data_ZVM_Progression_Level levels;
  levels.firstWinOfTheDayExpBonus = 11;
  levels.fifthWinOfTheDayExpBonus = 55;
  levels.tenthWinOfTheDayExpBonus = 99;
  EXPECT_EQ(levels.GetNthWinOfTheDayBonusXp(B::FirstWinOfTheDay), 11u);
  EXPECT_EQ(levels.GetNthWinOfTheDayBonusXp(B::FifthWinOfTheDay), 55u);
  EXPECT_EQ(levels.GetNthWinOfTheDayBonusXp(B::TenthWinOfTheDay), 99u);
  EXPECT_EQ(levels.GetNthWinOfTheDayBonusXp(B::PerfectGame), 0u);
  EXPECT_EQ(levels.GetNthWinOfTheDayBonusXp(B::None), 0u);
}

// The level of the last title, 20, is the length of a cycle. At 45 two cycles are complete and 5
// levels of the third are done, so the titles of levels 1 and 5 count 3 while those of 10 and 20
// count 2.
TEST(TitleTableTest, TitleLevelsCountTheCyclesEarned) {
  auto titles = Titles({1, 5, 10, 20});
  struct Case {
    int32_t titleId;
    uint32_t playerLevel;
    uint32_t titleLevel;
  };
  const std::vector<Case> cases{
      {1, 45, 3},  {2, 45, 3}, {3, 45, 2},
      {4, 45, 2},                          // 45 = 2 cycles + 5
      {1, 20, 1},  {4, 20, 1}, {3, 3, 1},  // inside the first cycle every title counts once
      {1, 21, 2},  {2, 21, 1}, {4, 40, 2},
      {99, 45, 3},  // an unknown identifier reads as the first title
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.titleId) + "@" + std::to_string(c.playerLevel));
    EXPECT_EQ(titles->GetLevelForTitle(c.titleId, c.playerLevel), c.titleLevel);
  }
}

// Past the first cycle the level is reduced to its place within the cycle, and a full multiple
// counts as the end: 21 acts like 1, 40 like 20 and 45 like 5.
TEST(TitleTableTest, NewestTitleInsideAndPastTheFirstCycle) {
  auto titles = Titles({1, 5, 10, 20});
  struct Case {
    uint32_t playerLevel;
    int32_t newest;  // 0: none
  };
  for (const Case& c : std::vector<Case>{
           {0, 0}, {1, 1}, {4, 1}, {5, 2}, {19, 3}, {20, 4}, {21, 1}, {40, 4}, {41, 1}, {45, 2}}) {
    SCOPED_TRACE(c.playerLevel);
    const auto* title = titles->GetNewestTitleForLevel(c.playerLevel);
    // A null result means no title is earned yet; it is mapped to 0, which no title in the table
    // uses.
    EXPECT_EQ(title ? title->titleId : 0, c.newest);
  }
  EXPECT_EQ(titles->GetTitleForIDOrDefault(77)->titleId, 1);
  // This lookup wants the exact level at which a title is earned: 5 finds one, while 6 finds none
  // even though title 2 is held there.
  EXPECT_EQ(titles->GetTitleForLevel(5)->titleId, 2);
  EXPECT_EQ(titles->GetTitleForLevel(6), nullptr);
  std::vector<int32_t> available;
  for (const auto& title : titles->GetTitlesAvailableForLevel(10))
    available.push_back(title.titleId);
  // The bound is inclusive: the title of level 10 is already available at level 10.
  EXPECT_EQ(available, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(titles->GetTitlesAvailableForLevel(0).empty());
}

// A cycle of 0 would mean dividing by zero, and an empty table has no cycle at all. Both answer a
// title level of 1.
TEST(TitleTableTest, AnEmptyTableOrACycleOfZeroHasNoTitlesAndCountsOnce) {
  Data_ZVM_Progression_Title empty;
  EXPECT_EQ(empty.GetNewestTitleForLevel(10), nullptr);
  EXPECT_EQ(empty.GetTitleForIDOrDefault(1), nullptr);
  EXPECT_EQ(empty.GetLevelForTitle(1, 10), 1u);
  auto zero = Titles({0});
  EXPECT_EQ(zero->GetLevelForTitle(1, 10), 1u);
}

// The priority does not simply follow the order of adding: the event bonus goes in first, yet the
// perfect game wins. The total is the base plus every bonus, as in 150 + 10 + 25 = 185.
TEST(ResultTest, PriorityTypeExtraBonusAndTotal) {
  struct Case {
    std::string name;
    std::vector<Result_ZVM_Game_Won_Exp::Bonus> bonuses;
    B priority;
    bool extra;
    uint32_t total;
  };
  const std::vector<Case> cases{
      {"none", {}, B::None, false, 150},
      {"event and perfect", {{B::XpEvent, 10}, {B::PerfectGame, 25}}, B::PerfectGame, true, 185},
      {"subscriber only", {{B::ActiveSubscriber, 50}}, B::ActiveSubscriber, false, 200},
      {"event only", {{B::XpEvent, 5}}, B::XpEvent, false, 155},
      {"tenth win and subscriber",
       {{B::TenthWinOfTheDay, 100}, {B::ActiveSubscriber, 50}},
       B::TenthWinOfTheDay,
       true,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result_ZVM_Game_Won_Exp result(150);
    for (const auto& bonus : c.bonuses) result.AddBonus(bonus);
    EXPECT_EQ(result.GetPriorityBonusType(), c.priority);
    EXPECT_EQ(result.HasExtraBonus(), c.extra);
    EXPECT_EQ(result.GetTotalExpApplied(), c.total);
    // The list is created by the first AddBonus, so code that reads it has to expect it to be
    // unset.
    EXPECT_EQ(result.bonusesApplied.has_value(), !c.bonuses.empty());
  }
}

TEST(ShippedTablesTest, TheContentTablesMeetTheirInvariants) {
  testing_support::FrameDriver driver;
  eng::RunConfig config;
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
  // The titles refer to localized text, so the asset types are registered before the tables are
  // loaded.
  KVX::Localization::RegisterLocalizationAssets();
  const auto levels = Data_ZVM_Progression_Level::Load();
  ASSERT_TRUE(levels);
  // Stops the test here if the table is too short, because the next lines index into it.
  ASSERT_GE(levels->levelData.size(), 2u);
  EXPECT_EQ(levels->levelData[0].experiencePointThreshold, 0u);
  for (std::size_t i = 1; i < levels->levelData.size(); ++i) {
    // A threshold of 0 above level 0 would stop a player's climb just below that level for good.
    EXPECT_GE(levels->levelData[i].experiencePointThreshold, 1u) << i;
  }
  EXPECT_GT(levels->GetExpEarnedOnGameWon(), 0u);
  EXPECT_GE(levels->GetSignificantLevelUpInterval(), 1u);
  const auto titles = Data_ZVM_Progression_Title::Load();
  ASSERT_TRUE(titles);
  ASSERT_GE(titles->titles.size(), 2u);
  for (std::size_t i = 1; i < titles->titles.size(); ++i) {
    // The levels must rise strictly: finding the newest title and taking the last title's level as
    // the cycle length both depend on this order.
    EXPECT_LT(titles->titles[i - 1].levelEarned, titles->titles[i].levelEarned) << i;
  }
  EXPECT_TRUE(titles->titles.front().maleTitleId.IsValid());
  // A new player at level 1 must already hold a title, and it has to be the first one in the
  // table.
  EXPECT_EQ(titles->GetNewestTitleForLevel(1)->titleId, titles->titles.front().titleId);
}

}  // namespace
