// The progression manager's title texts (gender wording, Roman numeral of the title level),
// the first win of the day on the device's local clock (set back, time-zone change), the
// tables refused at load when they break their limits, and the restore salt read from the
// build's settings file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace progression_titles_test {

using KVX::KVXGender;
using ZVM::Progression::Data_ZVM_Progression_Level;
using ZVM::Progression::Data_ZVM_Progression_Title;
using ZVM::Progression::Manager_ZVM_Progression;
using B = ZVM::Progression::Result_ZVM_Game_Won_Exp::BonusType;

// Checks the progression manager's titles, first-win bonus and restore link, and the loading of
// its tables and salt. The title and clock tests set up a manager in code and query it directly,
// while the table and salt tests write JSON into a temporary folder and load it the way the
// program does. Clock, time zone and salt are process-wide, so the fixtures that change them reset
// them in TearDown. Several tests run their cases on one manager, where the level, the selected
// title and the day's wins carry on from step to step.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Title 1 is earned at level 1 and title 2 at level 5, so the titles repeat every 5 levels. The
// expected numerals and next titles below all follow from these two entries.
class TitleTextTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    object = eng::SceneObject::Create("Progression");
    progression = object->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = progression_test_support::Levels({0, 100});
    progression->titles = std::make_shared<Data_ZVM_Progression_Title>();
    progression->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
    progression->titles->AddNewTitle(2, 5, "ZVM_TITLE_ROLLER_FEMALE", "ZVM_TITLE_ROLLER_MALE");
  }
  void TearDown() override { eng::DestroyImmediate(object); }

  eng::SceneObject* object = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
};

TEST_F(TitleTextTest, TheWordingFollowsTheGenderAndUnknownShowsTheMaleOne) {
  // If both wordings were the same text, the gender checks below would pass whichever one was
  // chosen.
  ASSERT_NE(Text("ZVM_TITLE_ROLLER_MALE"), Text("ZVM_TITLE_ROLLER_FEMALE"));
  // Level 5 lies in the first cycle, so no numeral is added and the bare wording can be compared.
  progression->SetPlayerLevel(5);
  progression->titleId = 2;
  struct Case {
    KVXGender gender;
    const char* wording;
  };
  for (const Case& c : {Case{KVXGender::Unknown, "ZVM_TITLE_ROLLER_MALE"},
                        Case{KVXGender::Male, "ZVM_TITLE_ROLLER_MALE"},
                        Case{KVXGender::Female, "ZVM_TITLE_ROLLER_FEMALE"}}) {
    SCOPED_TRACE(static_cast<int>(c.gender));
    progression->SetTitleGender(c.gender);
    EXPECT_EQ(progression->GetPlayerTitleWithLevel(false), Text(c.wording));
    EXPECT_EQ(progression->GetPlayerTitleWithLevel(true), Text(c.wording));
    // Identifiers start at 1 and the vector at 0, so index 1 holds the selected title 2.
    EXPECT_EQ(progression->GetPlayerTitleForData(progression->titles->titles[1]), Text(c.wording));
  }
}

TEST_F(TitleTextTest, ATitleEarnedAgainCarriesItsRomanNumeral) {
  const std::string rookie = Text("ZVM_TITLE_ROOKIE_MALE");
  const std::string roller = Text("ZVM_TITLE_ROLLER_MALE");
  // The cycle is 5 levels: at level 12 the level-1 title was earned three times, the level-5
  // one twice; inside the first cycle every title counts once.
  struct Case {
    uint32_t playerLevel;
    int32_t selected;
    std::string shown;
  };
  // For level 1999, (1999 - 1) / 5 gives 399 whole cycles after the first earning, so title 1 was
  // earned 400 times, which is CD. A count of one shows no numeral.
  const std::vector<Case> cases{
      {3, 1, rookie},
      {5, 2, roller},
      {12, 1, rookie + " III"},
      {12, 2, roller + " II"},
      {1999, 1, rookie + " CD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.playerLevel) + "/" + std::to_string(c.selected));
    progression->SetPlayerLevel(c.playerLevel);
    progression->titleId = c.selected;
    EXPECT_EQ(progression->GetPlayerTitleWithLevel(false), c.shown);
    EXPECT_EQ(progression->GetPlayerTitleForData(
                  progression->titles->titles[static_cast<std::size_t>(c.selected - 1)]),
              c.shown);
  }
  // The format key decides the shape.
  progression->SetPlayerLevel(12);
  // The last case left title 1 selected, so level 12 gives III; with title 2 selected it would be
  // II.
  EXPECT_EQ(
      progression->GetTitleWithLevelNumeral("X"),
      KVX::Localization::LocStringExtentions::Format(
          KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_TITLE_LEVEL_FORMAT"), "X", "III"));
}

TEST_F(TitleTextTest, TheNextTitleAndTheLevelItArrivesAt) {
  struct Case {
    uint32_t from;
    int32_t next;
    uint32_t at;
  };
  // The search starts above the given level: from 5, where title 2 was just earned, the next is
  // title 1 at 6, the start of the second cycle. From 7 it is title 2 at 5 + 5 = 10.
  for (const Case& c :
       {Case{0, 1, 1}, Case{1, 2, 5}, Case{4, 2, 5}, Case{5, 1, 6}, Case{7, 2, 10}}) {
    SCOPED_TRACE(c.from);
    uint32_t at = 0;
    const auto* next = progression->GetNextTitleUnlocked(c.from, at);
    // The result is dereferenced next, so a null has to end the test here.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->titleId, c.next);
    EXPECT_EQ(at, c.at);
  }
  // A table of one title never changes its newest title: the search ends without one.
  progression->titles->ClearTitleData();
  progression->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
  uint32_t at = 0;
  EXPECT_EQ(progression->GetNextTitleUnlocked(3, at), nullptr);
}

// The device's local clock decides the day of the first-win bonus.
class FirstWinClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With UTC as the local zone, the times given to At() are also the local times until a test
    // changes the zone.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    object = eng::SceneObject::Create("Progression");
    progression = object->AddComponent<Manager_ZVM_Progression>();
    // The threshold is far above the few wins of 10 made here, so no level-up gets mixed in.
    progression->levelData = progression_test_support::Levels({0, 100000});
    progression->titles = progression_test_support::Titles({1, 5});
    progression->SetPlayerLevel(1);
  }
  void TearDown() override {
    eng::DestroyImmediate(object);
    rt::DateTime::SetClock(nullptr);
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
  }
  static void At(int day, int hour, int minute) {
    // The instant is fixed in UTC, so a change of zone moves the local time and leaves the instant
    // alone.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, day, hour, minute, 0, rt::DateTimeKind::Utc));
  }
  // Asking counts as a win: each call grants experience and adds to the day's wins, so the number
  // and order of calls matter.
  bool WinGetsFirstWinBonus() {
    return progression->AddExpForGameWon(10, false).HasBonusType(B::FirstWinOfTheDay);
  }

  eng::SceneObject* object = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
};

TEST_F(FirstWinClockTest, AClockSetBackWaitsForTheMidnightAfterTheStoredFirstWin) {
  At(4, 20, 0);
  EXPECT_TRUE(WinGetsFirstWinBonus());
  At(3, 12, 0);  // the clock goes back a day
  // 3 May is another calendar day than the stored 4 May, yet it earns nothing: the day has to be
  // later than the stored one, not merely different.
  EXPECT_FALSE(WinGetsFirstWinBonus());
  // A win on the set-back clock still adds to the running count, which is now the first win and
  // this one.
  EXPECT_EQ(progression->numWinsForCurrentDay, 2);
  At(4, 23, 59);
  EXPECT_FALSE(WinGetsFirstWinBonus());
  // One minute after the refused win at 23:59 the stored day is over, so the bonus returns and the
  // count starts again at 1.
  At(5, 0, 0);
  EXPECT_TRUE(WinGetsFirstWinBonus());
  EXPECT_EQ(progression->numWinsForCurrentDay, 1);
}

TEST_F(FirstWinClockTest, ATimeZoneChangeMovesTheDayBoundaryWithTheLocalClock) {
  At(4, 22, 30);
  EXPECT_TRUE(WinGetsFirstWinBonus());
  At(4, 23, 0);
  EXPECT_FALSE(WinGetsFirstWinBonus());
  // Same instant of the world, two hours east: already the next local day.
  rt::TimeZoneProvider::SetLocal(
      rt::TimeZoneInfo::CreateCustomTimeZone("East", rt::TimeSpan(2, 0, 0), "East", "East"));
  // 23:00 UTC is 01:00 on 5 May in the new zone. The first win at 22:30 UTC would be 00:30 on 5
  // May there, so the bonus depends on that win keeping the local day it was made on, 4 May;
  // converted to the new zone, both wins would share a day.
  EXPECT_TRUE(WinGetsFirstWinBonus());
}

// Points the application's content folder at a temporary one, so that Load() reads the JSON a test
// has just written.
class TableLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ofstream creates no directories, so the settings path has to exist before the first
    // Write().
    std::filesystem::create_directories(folder.Path() / "content" / "Settings" / "Progression");
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    config.content_folder = (folder.Path() / "content").string();
    eng::Application::Configure(config);
  }
  void TearDown() override { eng::AssetRegistry::UnloadUnusedAssets(); }
  void Write(const std::string& name, const std::string& json) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before a load.
    std::ofstream(folder.Path() / "content" / "Settings" / "Progression" / name) << json;
    // A table cached from the case before would hide the new file, so unused assets are dropped
    // after each write.
    eng::AssetRegistry::UnloadUnusedAssets();
  }

  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
};

TEST_F(TableLimitsTest, ALevelTableWithAThresholdBelowOneIsRefusedWithALoggedError) {
  struct Case {
    std::string name, levels;
    bool loads;
    std::string error;
  };
  // Entry 0 has to be exactly 0 and each later entry at least 1: {0, 100, 0} is refused for level
  // 2, and a lone 5 for level 0.
  const std::vector<Case> cases{
      {"thresholds of at least 1",
       R"([{"experiencePointThreshold":0},{"experiencePointThreshold":1}])", true, ""},
      {"a zero past entry 0",
       R"([{"experiencePointThreshold":0},{"experiencePointThreshold":100},{"experiencePointThreshold":0}])",
       false, "level 2 needs no experience"},
      {"no levels", "[]", false, "it has no levels"},
      {"entry 0 above 0", R"([{"experiencePointThreshold":5}])", false, "level 0 needs experience"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Levels.json", R"({"expEarnedOnGameWon":150,"levelData":)" + c.levels + "}");
    // The capture starts after the write and lasts for one case, so the counts cover just this
    // load.
    eng::LogCapture log;
    const auto table = Data_ZVM_Progression_Level::Load();
    EXPECT_EQ(table != nullptr, c.loads);
    if (c.loads) {
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    } else {
      EXPECT_TRUE(
          log.Contains(eng::LogLevel::Error,
                       "The level table Settings/Progression/Levels is refused: " + c.error));
    }
  }
}

TEST_F(TableLimitsTest, ATitleTableOfOneTitleOrOfRepeatedLevelsIsRefusedWithALoggedError) {
  const std::string rookie =
      R"({"titleId":1,"levelEarned":1,"femaleTitle":"ZVM_TITLE_ROOKIE_FEMALE","maleTitle":"ZVM_TITLE_ROOKIE_MALE"})";
  const std::string roller =
      R"({"titleId":2,"levelEarned":5,"femaleTitle":"ZVM_TITLE_ROLLER_FEMALE","maleTitle":"ZVM_TITLE_ROLLER_MALE"})";
  // It shares level 5 with title 2, and a title has to lie strictly above the one before it.
  const std::string again =
      R"({"titleId":3,"levelEarned":5,"femaleTitle":"ZVM_TITLE_ACE_FEMALE","maleTitle":"ZVM_TITLE_ACE_MALE"})";
  struct Case {
    std::string name, titles;
    bool loads;
    std::string error;
  };
  // The single title is refused because such a table has no next title, which is where
  // GetNextTitleUnlocked returns null.
  const std::vector<Case> cases{
      {"two titles", rookie + "," + roller, true, ""},
      {"a single title", rookie, false, "it needs at least two titles, it has 1."},
      {"two titles at one level", rookie + "," + roller + "," + again, false,
       "title 3 is not above the level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Titles.json", R"({"titles":[)" + c.titles + "]}");
    eng::LogCapture log;
    const auto table = Data_ZVM_Progression_Title::Load();
    EXPECT_EQ(table != nullptr, c.loads);
    if (c.loads) {
      EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "refused"));
      EXPECT_EQ(table->titles.size(), 2u);
    } else {
      EXPECT_TRUE(
          log.Contains(eng::LogLevel::Error,
                       "The title table Settings/Progression/Titles is refused: " + c.error));
    }
  }
}

class RestoreSaltTest : public ::testing::Test {
 protected:
  // The salt is static and would otherwise reach the tests that run later.
  void TearDown() override { Manager_ZVM_Progression::SetRestoreMd5Salt(std::nullopt); }
  std::string WriteSettings(const std::string& json) {
    const auto path = folder.Path() / "BuildSecrets.json";
    std::ofstream(path) << json;
    return path.string();
  }
  testing_support::TempDataFolder folder;
};

TEST_F(RestoreSaltTest, TheSaltComesFromTheBuildSettingsOnlyWhenWellFormed) {
  struct Case {
    std::string name;
    std::optional<std::string> json;  // none: no file
    bool set;
  };
  // The refused values miss the rule of 16 lowercase hex digits by one property each: letter case,
  // a length of 15, or a final g.
  const std::vector<Case> cases{
      {"16 lowercase hex", R"({"progressionRestoreMd5Salt":"0123456789abcdef"})", true},
      {"upper case", R"({"progressionRestoreMd5Salt":"0123456789ABCDEF"})", false},
      {"too short", R"({"progressionRestoreMd5Salt":"0123456789abcde"})", false},
      {"not hex", R"({"progressionRestoreMd5Salt":"0123456789abcdeg"})", false},
      {"no field", R"({"other":"0123456789abcdef"})", false},
      {"not json", "progressionRestoreMd5Salt=0123456789abcdef", false},
      {"no file", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A well-formed salt is set beforehand, so a failed load has to clear it; leaving the old
    // value in place would fail the has_value() check.
    Manager_ZVM_Progression::SetRestoreMd5Salt(std::string("ffffffffffffffff"));
    const std::string path =
        c.json ? WriteSettings(*c.json) : (folder.Path() / "missing.json").string();
    eng::LogCapture log;
    EXPECT_EQ(Manager_ZVM_Progression::LoadRestoreMd5SaltFromBuildSettings(path), c.set);
    EXPECT_EQ(Manager_ZVM_Progression::restoreMd5Salt().has_value(), c.set);
    if (c.set) {
      EXPECT_EQ(*Manager_ZVM_Progression::restoreMd5Salt(), "0123456789abcdef");
    } else {
      EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 1u);
      // Together with the sum of 1 above, a missing file gives one warning and no error, while a
      // file with bad content gives one error and no warning.
      EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.json ? 0u : 1u);
      // The message may say that the salt is malformed but must not print the value, which would
      // put it in the log.
      EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "0123456789"));
    }
  }
}

TEST_F(RestoreSaltTest, ALinkSignedWithTheBuildSaltRestoresTheLevel) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Progression");
  auto* progression = object->AddComponent<Manager_ZVM_Progression>();
  progression->levelData = progression_test_support::Levels({0, 100, 150});
  progression->titles = progression_test_support::Titles({1, 3});
  progression->SetPlayerLevel(1);
  progression->DoFirstUpdate();
  ASSERT_TRUE(Manager_ZVM_Progression::LoadRestoreMd5SaltFromBuildSettings(
      WriteSettings(R"({"progressionRestoreMd5Salt":"00ff00ff00ff00ff"})")));
  // The hash covers the level's text followed directly by the salt, so both sides have to join
  // them in this order with nothing between.
  Manager_ZVM_Progression::AttemptRestoreFromUrl(
      "rollmere://open?prgrst=3&prgrsth=" +
      KVX::KVXUtil::CalcMD5(std::string("3") + "00ff00ff00ff00ff"));
  // A restore sets the level outright: no experience is left over, no grant is queued to animate,
  // and the title at level 3 is not announced as new although the player moved up to it.
  EXPECT_EQ(progression->playerLevel, 3u);
  EXPECT_EQ(progression->exp, 0u);
  EXPECT_TRUE(progression->progressionDeltaQueue.empty());
  EXPECT_TRUE(progression->newTitleIds.empty());
  eng::DestroyImmediate(object);
}

}  // namespace progression_titles_test
