// The progression manager: granting XP across levels, titles unlocked on the way, won games
// and their day bonuses, the queue the screens animate, save and load through the app's real
// save file, and restore links.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::KVXGender;
using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::Result_ZVM_Game_Won_Exp;
using B = Result_ZVM_Game_Won_Exp::BonusType;
using progression_test_support::Levels;
using progression_test_support::Titles;

// Appended to the level text before hashing, so Hash("4") is the MD5 of "4" followed by these
// characters. A restore link counts as genuine only while SetRestoreMd5Salt holds the same text.
constexpr const char* kSalt = "0123456789abcdef";

class ProgressionTest : public ::testing::Test {
 protected:
  // The order matters: the data folder is configured before any object exists, so the storage
  // manager and everything saved later work in the temporary folder. The managers come last, once
  // the application they save through is in place.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    root = eng::SceneObject::Create("App");
    root->AddComponent<KVX::KVXStorageManager>();
    app = root->AddComponent<progression_test_support::TestAppManager>();
    progression = MakeManager();
  }

  // An index into the level table is the level itself. Climbing from level n to n + 1 costs entry
  // n + 1, so 1 to 2 costs 150, 2 to 3 costs 200, and later steps reuse 200. Titles get the
  // identifiers 1, 2 and 3, earned at levels 1, 3 and 5.
  Manager_ZVM_Progression* MakeManager() {
    auto* manager =
        eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    manager->levelData = Levels({0, 100, 150, 200});
    manager->titles = Titles({1, 3, 5});
    manager->SetPlayerLevel(1);
    return manager;
  }

  // Saves the manager into the save file, forgets it and loads a fresh one from the file.
  Manager_ZVM_Progression* SaveAndReload(Manager_ZVM_Progression* manager) {
    // The app calls this hook while it writes the save file. The lambda holds a raw pointer, so
    // the hook is cleared again before the manager it points to is destroyed.
    app->save = [manager](KVX::KVXIStorageWriter* writer) { manager->SaveMyData(writer); };
    app->SaveApplicationState(true, true, true);
    app->save = nullptr;
    // The caller's pointer is dead from here on. Tests must go on with the returned manager, even
    // when they passed in the fixture's own progression.
    eng::DestroyImmediate(manager);
    // MakeManager sets level 1 and fresh tables, so any other value seen after the load can only
    // have come from the file.
    Manager_ZVM_Progression* fresh = MakeManager();
    app->load = [fresh](KVX::KVXIStorageReader* reader) { fresh->LoadMyData(reader); };
    app->LoadApplicationState();
    app->load = nullptr;
    return fresh;
  }

  // The level and hash parameters follow an unrelated one, and one name is the beginning of the
  // other, so the parser has to find whole parameter names at any position.
  static std::string Link(const std::string& level, const std::string& hash) {
    return "rollmere://open?x=1&prgrst=" + level + "&prgrsth=" + hash;
  }
  static std::string Hash(const std::string& level) { return KVX::KVXUtil::CalcMD5(level + kSalt); }
  // The cast to unsigned char is needed because std::toupper is undefined for negative char
  // values.
  static std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  }

  // Declared before the driver and therefore destroyed after it, so the folder still exists while
  // the driver is torn down.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::SceneObject* root = nullptr;
  progression_test_support::TestAppManager* app = nullptr;
  // A plain pointer that the fixture does not delete. It dangles once a test destroys the manager,
  // directly or through SaveAndReload.
  Manager_ZVM_Progression* progression = nullptr;
};

// "Two levels at once" starts with 90 and gains 400: 490 - 150 leaves 340 at level 2, and 340 -
// 200 leaves 140 at level 3. "Past the top" pays the last threshold twice: 450 - 200 - 200 leaves
// 50 at level 5.
TEST_F(ProgressionTest, GrantsCrossAnyNumberOfLevelsAndLevelsPastTheTableReuseTheLastThreshold) {
  struct Case {
    std::string name;
    uint32_t level, exp, grant;
    uint32_t endLevel, endExp;
    bool gained;
  };
  const std::vector<Case> cases{
      {"nothing granted", 1, 0, 0, 1, 0, false},
      {"short of the next level", 1, 10, 139, 1, 149, false},
      {"exactly the threshold", 1, 50, 100, 2, 0, true},
      {"two levels at once", 1, 90, 400, 3, 140, true},
      {"past the top of the table", 3, 0, 450, 5, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progression->SetPlayerLevel(c.level);
    progression->SetExpForCurrentPlayerLevel(c.exp);
    // The GetDelta calls below answer from the queue, so an entry left by the previous case would
    // be read in place of this one.
    progression->ClearProgressionDeltaQueue();
    // The second argument asks for the grant to be queued for the screens. The player's level and
    // XP change at once either way; only the animation waits.
    const auto delta = progression->AddExpToPlayer(c.grant, true);
    EXPECT_EQ(progression->playerLevel, c.endLevel);
    EXPECT_EQ(progression->exp, c.endExp);
    EXPECT_EQ(progression->newLevelGained(), c.gained);
    EXPECT_EQ(delta.expAdded, c.grant);
    EXPECT_EQ(delta.startingLevel, c.level);
    EXPECT_EQ(delta.startingExp, c.exp);
    EXPECT_EQ(delta.endingLevel, c.endLevel);
    EXPECT_EQ(delta.endingExp, c.endExp);
    EXPECT_EQ(progression->GetDeltaWillLevel(), c.gained);
    // With an entry queued this is the level where the grant ends, not one above it: the zero
    // grant answers 1, and the two-level grant answers 3.
    EXPECT_EQ(progression->GetDeltaNextLevel(), c.endLevel);
    EXPECT_EQ(progression->GetDeltaExpSinceLevel(), c.exp);
  }
}

// The total includes the entry of level 1, so a new player already stands at 100. Level 3 with 199
// XP is 100 + 150 + 200 + 199 = 649, and level 6 is 100 + 150 + 4 * 200 = 1050.
TEST_F(ProgressionTest, TotalAndRemainingExperienceAtTheEdges) {
  struct Case {
    uint32_t level, exp;
    uint32_t total, remaining;
  };
  // Thresholds 0, 100, 150, 200 (and 200 for every later level).
  for (const Case& c : std::vector<Case>{{1, 0, 100, 150},
                                         {1, 149, 249, 1},
                                         {2, 0, 250, 200},
                                         {3, 199, 649, 1},
                                         {6, 0, 1050, 200}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
    progression->SetPlayerLevel(c.level);
    progression->SetExpForCurrentPlayerLevel(c.exp);
    EXPECT_EQ(progression->GetTotalPlayerExp(), c.total);
    EXPECT_EQ(progression->GetRemainingExpThresholdForNextPlayerLevel(), c.remaining);
  }
  progression->SetPlayerLevel(1);
  progression->SetExpForCurrentPlayerLevel(0);
  // Climbing from level 1 to level 4 pays the entries for levels 2, 3 and 4: 150 + 200 + 200.
  EXPECT_EQ(progression->GetRemainingExpThresholdForPlayerLevel(4), 550u);
}

// A threshold of 0 would be met again and again without using up any XP. The climb stops below
// such a level, logs an error, and the player keeps all of the granted XP.
TEST_F(ProgressionTest, ALevelThatNeedsNoExperienceStopsTheClimbInsteadOfLoopingForever) {
  progression->levelData = Levels({0, 100, 0});
  // The capture has to exist before the grant, because the error is logged during it.
  eng::LogCapture log;
  progression->AddExpToPlayer(1000, false);
  EXPECT_EQ(progression->playerLevel, 1u);
  EXPECT_EQ(progression->exp, 1000u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Level 2 needs no experience"));
}

TEST_F(ProgressionTest, ANewTitleIsMarkedAndTheSelectedTitleMovesUpOnlyWhenItsGrantIsShown) {
  progression->titleId = 1;
  // 350 pays exactly 150 + 200, so level 3 starts with 0 XP.
  progression->AddExpToPlayer(350, true);  // level 1 -> 3: the title of level 3 is earned
  EXPECT_EQ(progression->playerLevel, 3u);
  EXPECT_TRUE(progression->IsTitleNew(2));
  EXPECT_EQ(progression->titleId, 1);
  // Taking the entry off the queue stands for showing it. Only now does the selected title move
  // from 1 to 2, so the screens don't reveal the new title ahead of its animation.
  const auto shown = progression->DequeueProgressionDeltaQueue();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(progression->titleId, 2);
  EXPECT_FALSE(progression->DequeueProgressionDeltaQueue().has_value());
  // With the queue empty the answer falls back to the level after the player's own: 3 + 1.
  EXPECT_EQ(progression->GetDeltaNextLevel(), 4u);

  // A grant that is not queued moves the title at once, but only for a player who holds the
  // newest title: one who chose an older title keeps it.
  progression->SetSelectedTitleID(1);
  progression->AddExpToPlayer(400, false);  // 3 -> 5, the title of level 5 earned
  EXPECT_EQ(progression->titleId, 1);
  EXPECT_TRUE(progression->IsTitleNew(3));
  // Title 3 is the newest at level 5, so this player follows new titles again and the next grant
  // may move the selection.
  progression->SetSelectedTitleID(3);
  progression->AddExpToPlayer(200, false);  // 5 -> 6: the title of level 1 is earned again
  EXPECT_EQ(progression->titleId, 1);
  // The last title is earned at level 5, so a cycle is 5 levels long. Level 6 is one full cycle
  // plus 1, which earns the title of level 1 a second time.
  EXPECT_EQ(progression->GetTitleLevel(), 2u);
}

// The day bonus comes first, then the subscriber bonus, then the perfect game. Win 1 is worth 150
// + 100 + 50 + 25 = 325, a plain win 200, the fifth 150 + 500 + 50 = 700 and the tenth 150 + 1000
// + 50 = 1200.
TEST_F(ProgressionTest, WonGamesGetTheirDayBonusesInOrder) {
  progression->levelData->firstWinOfTheDayExpBonus = 100;
  progression->levelData->fifthWinOfTheDayExpBonus = 500;
  progression->levelData->tenthWinOfTheDayExpBonus = 1000;
  progression->levelData->subscriberExpBonus = 50;
  progression->levelData->perfectGameExpBonus = 25;
  std::vector<std::vector<B>> bonuses;
  std::vector<uint32_t> totals;
  for (int win = 1; win <= 11; ++win) {
    const auto result = progression->AddExpForGameWon(150, win == 1);
    std::vector<B> types;
    // bonusesApplied stays unset when a win earned no bonus, so an empty list stands in for it.
    // The temporary vector lives until the loop ends.
    for (const auto& bonus :
         result.bonusesApplied.value_or(std::vector<Result_ZVM_Game_Won_Exp::Bonus>{})) {
      types.push_back(bonus.type);
    }
    bonuses.push_back(types);
    totals.push_back(result.GetTotalExpApplied());
  }
  EXPECT_EQ(bonuses[0], (std::vector<B>{B::FirstWinOfTheDay, B::ActiveSubscriber, B::PerfectGame}));
  EXPECT_EQ(totals[0], 325u);
  EXPECT_EQ(bonuses[1], (std::vector<B>{B::ActiveSubscriber}));
  EXPECT_EQ(bonuses[4], (std::vector<B>{B::FifthWinOfTheDay, B::ActiveSubscriber}));
  EXPECT_EQ(bonuses[5], (std::vector<B>{B::ActiveSubscriber}));
  EXPECT_EQ(bonuses[9], (std::vector<B>{B::TenthWinOfTheDay, B::ActiveSubscriber}));
  EXPECT_EQ(bonuses[10], (std::vector<B>{B::ActiveSubscriber}));
  EXPECT_EQ(progression->numWinsForCurrentDay, 11);
  // Each win queues a single entry, however many bonuses it carries.
  EXPECT_EQ(progression->progressionDeltaQueue.size(), 11u);
  // Entry 1's 100, then the first win, eight plain wins, the fifth and the tenth.
  EXPECT_EQ(progression->GetTotalPlayerExp(), 100u + 325u + 8u * 200u + 700u + 1200u);
}

// Every identifier is followed by a comma, the last one too, and the set keeps them in ascending
// order. Loading skips empty and non-numeric pieces, so the trailing comma does no harm.
TEST_F(ProgressionTest, NewTitlesTextForm) {
  progression->newTitleIds = {3, 7};
  EXPECT_EQ(progression->GenerateNewTitleSerializationString(), "3,7,");
  progression->LoadSerializationString("3,,x,7");
  EXPECT_EQ(progression->newTitleIds, (std::set<int32_t>{3, 7}));
  // An empty text leaves the identifiers already held in place; it does not clear them.
  progression->LoadSerializationString("");
  EXPECT_EQ(progression->newTitleIds, (std::set<int32_t>{3, 7}));
  progression->newTitleIds.clear();
  EXPECT_EQ(progression->GenerateNewTitleSerializationString(), "");
}

TEST_F(ProgressionTest, EverythingSavedComesBackFromTheSaveFile) {
  // 360 - 150 - 200 leaves 10 XP at level 3.
  progression->AddExpToPlayer(360, true);  // level 3, 10 XP, title of level 3 new
  progression->SetSelectedTitleID(2);
  progression->SetTitleGender(KVXGender::Female);
  progression->AddExpForGameWon(0, false);
  progression->AddExpForGameWon(0, false);
  const rt::DateTime firstWin = progression->lastFirstWinOfTheDayTime;
  Manager_ZVM_Progression* loaded = SaveAndReload(progression);
  // The wins of 0 base add the first-win bonus (100) and twice the subscriber bonus (50):
  // 10 + 200 crosses level 4 (200).
  EXPECT_EQ(loaded->playerLevel, 4u);
  EXPECT_EQ(loaded->exp, 10u);
  EXPECT_EQ(loaded->titleId, 2);
  EXPECT_EQ(loaded->titleGender, KVXGender::Female);
  // Title 2 was selected before saving and is still marked new, so selecting a title does not
  // remove its mark.
  EXPECT_EQ(loaded->newTitleIds, (std::set<int32_t>{2}));
  EXPECT_EQ(loaded->lastFirstWinOfTheDayTime, firstWin);
  EXPECT_EQ(loaded->numWinsForCurrentDay, 2);
  // The queue lives only in memory.
  EXPECT_TRUE(loaded->progressionDeltaQueue.empty());
}

TEST_F(ProgressionTest, AFreshSaveLoadsANewPlayerAndADayOldCountLoadsAsZero) {
  Manager_ZVM_Progression* fresh = MakeManager();
  // Level 0 is set on purpose: if loading left the field alone, the check for level 1 below would
  // fail.
  fresh->SetPlayerLevel(0);
  app->load = [fresh](KVX::KVXIStorageReader* reader) { fresh->LoadMyData(reader); };
  app->LoadApplicationState();
  EXPECT_EQ(fresh->playerLevel, 1u);
  EXPECT_EQ(fresh->exp, 0u);
  EXPECT_EQ(fresh->titleGender, KVXGender::Unknown);
  EXPECT_TRUE(fresh->newTitleIds.empty());

  fresh->numWinsForCurrentDay = 4;
  // The win count belongs to the day of the stored first win. With that time moved back a day, the
  // saved 4 is out of date and loads as 0.
  fresh->lastFirstWinOfTheDayTime = KVX::KVXDateTime::Now().AddDays(-1);
  Manager_ZVM_Progression* loaded = SaveAndReload(fresh);
  EXPECT_EQ(loaded->numWinsForCurrentDay, 0);
}

// The level 0 and "x" cases carry a matching hash, so it is the range check that refuses them. The
// upper-case case shows that the comparison is exact and expects lower-case digits.
TEST_F(ProgressionTest, RestoreLinksOnlyRaiseTheLevelWithTheRightHash) {
  struct Case {
    std::string name;
    std::optional<std::string> salt;
    std::string level, hash;
    uint32_t startLevel;
    uint32_t endLevel;
    std::string error;
  };
  const std::vector<Case> cases{
      {"a higher level", kSalt, "4", Hash("4"), 1, 4, ""},
      {"a wrong hash", kSalt, "4", Hash("5"), 1, 1,
       "Progression restore hash code does not match. Restore level = 4"},
      {"the right digits in upper case", kSalt, "4", Upper(Hash("4")), 1, 1, "does not match"},
      {"no salt set", std::nullopt, "4", Hash("4"), 1, 1, "does not match"},
      {"level 0", kSalt, "0", Hash("0"), 1, 1,
       "Progression restore level is out of range. Restore level = 0."},
      {"no number", kSalt, "x", Hash("x"), 1, 1, "out of range. Restore level = x."},
      {"the current level", kSalt, "3", Hash("3"), 3, 3, ""},
      {"a lower level", kSalt, "2", Hash("2"), 3, 3, ""},
  };
  // Links are applied at once only after the first update; before it they are held.
  progression->DoFirstUpdate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_ZVM_Progression::SetRestoreMd5Salt(c.salt);
    progression->SetPlayerLevel(c.startLevel);
    // 7 XP serves as a marker: a restore that raises the level resets XP to 0, while a refused or
    // pointless link must leave the 7 untouched.
    progression->SetExpForCurrentPlayerLevel(7);
    progression->newTitleIds.clear();
    eng::LogCapture log;
    Manager_ZVM_Progression::AttemptRestoreFromUrl(Link(c.level, c.hash));
    EXPECT_EQ(progression->playerLevel, c.endLevel);
    if (c.error.empty()) {
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    } else {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
    }
    if (c.endLevel != c.startLevel) {
      EXPECT_EQ(progression->exp, 0u);
      // Going from level 1 to 4 passes the title of level 3, yet a restore neither marks it as new
      // nor queues anything to animate.
      EXPECT_TRUE(progression->newTitleIds.empty());
      EXPECT_TRUE(progression->progressionDeltaQueue.empty());
    } else {
      EXPECT_EQ(progression->exp, 7u);
    }
  }
}

// Both a level and a hash must be present. The first link has no hash; the second has an empty
// level whose hash does match, and it is still dropped.
TEST_F(ProgressionTest, ALinkBeforeTheFirstUpdateIsHeldUntilThenAndAnIncompleteLinkIsIgnored) {
  Manager_ZVM_Progression::SetRestoreMd5Salt(std::string(kSalt));
  Manager_ZVM_Progression::AttemptRestoreFromUrl("rollmere://open?prgrst=4");
  Manager_ZVM_Progression::AttemptRestoreFromUrl("rollmere://open?prgrst=&prgrsth=" + Hash(""));
  EXPECT_TRUE(Manager_ZVM_Progression::progressionRestoreCode().empty());
  Manager_ZVM_Progression::AttemptRestoreFromUrl(Link("5", Hash("5")));
  EXPECT_EQ(progression->playerLevel, 1u);
  EXPECT_FALSE(Manager_ZVM_Progression::IsProgressionEnabled());
  progression->DoFirstUpdate();
  EXPECT_TRUE(Manager_ZVM_Progression::IsProgressionEnabled());
  EXPECT_EQ(progression->playerLevel, 5u);
  EXPECT_EQ(progression->exp, 0u);
  // The held code and hash are static, so they must be emptied once used, or a later manager could
  // apply the same link again.
  EXPECT_TRUE(Manager_ZVM_Progression::progressionRestoreCode().empty());
  EXPECT_TRUE(Manager_ZVM_Progression::progressionRestoreHash().empty());
}

TEST_F(ProgressionTest, ProgressionIsEnabledOnlyWithBothTablesAfterTheFirstUpdate) {
  EXPECT_FALSE(Manager_ZVM_Progression::IsProgressionEnabled());
  progression->DoFirstUpdate();
  EXPECT_TRUE(Manager_ZVM_Progression::IsProgressionEnabled());
  progression->titles = nullptr;
  EXPECT_FALSE(Manager_ZVM_Progression::IsProgressionEnabled());
  // The table is put back so that destroying the manager is the only remaining reason for the last
  // answer to be false.
  progression->titles = Titles({1});
  eng::DestroyImmediate(progression);
  EXPECT_FALSE(Manager_ZVM_Progression::IsProgressionEnabled());
}

}  // namespace
