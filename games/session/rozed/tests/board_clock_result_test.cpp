// The board's clock, warnings and double-score countdown as the rules' summary moves, and the
// result popup's rows, icons, total and records.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/json.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/resources/resources_loader.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/rules/rozed/rozed_statistics.h"
#include "games/session/common/game_records.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/tutorial/text_blink.h"
#include "rozed_fixture.h"
#include "ui/kit/manager_sound.h"

namespace {

using namespace rozed_fixture;

// Builds the board straight from its template instead of opening it through the UI manager, then
// drives it by changing the shared cache and calling SetTimes. The limit is two minutes, so a test
// reaches a given remaining time with At(120000 - remain).
class BoardClockTest : public RozedTest {
 protected:
  void SetUp() override {
    RozedTest::SetUp();
    eng::SceneObject* root = RZ::Templates::Board(TestPieces());
    board = root->GetComponent<RUI::UI_Rozed_Gameboard>();
    // A board built by hand has its Params made and filled here, before OnEnter sets it up.
    board->Params.emplace();
    board->Params->Set(RUI::UI_Rozed_Gameboard::Version, 5);
    board->OnEnter();
    cache = std::make_shared<R::GameCache>();
    cache->LimitTimeMs = 120000;
    board->SetGameCache(cache);
  }
  // The clock after the rules reached a game time.
  std::string At(int32_t timeMs) {
    // TimeMs counts up from the start of the game, so the time left is LimitTimeMs minus this
    // value. The board holds the same cache object and sees the change once SetTimes runs.
    cache->TimeMs = timeMs;
    board->SetTimes();
    return Shown(board->TimeText);
  }
  // Counts over the sound manager's whole request log, so the result is a running total and not
  // the plays since the last check.
  int Plays(const std::string& code) const {
    int n = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      n += request == "play " + code;
    return n;
  }

  RUI::UI_Rozed_Gameboard* board = nullptr;
  std::shared_ptr<R::GameCache> cache;
};

TEST_F(BoardClockTest, TheClockShowsMinutesAndSecondsWithoutTheClosingHalfSecond) {
  // This is the text right after SetGameCache, before any SetTimes: the full 120000 ms, with no
  // half second taken off yet.
  EXPECT_EQ(Shown(board->TimeText), "02:00");
  struct Case {
    int32_t remainMs;
    const char* shown;
  };
  // Half a second comes off first and the rest is rounded down: 65500 leaves 65000 and 66000
  // leaves 65500, both shown as 01:05, while 10600 leaves 10100, shown as 00:10. With 300 or 0 ms
  // the subtraction would go below zero, and the clock stays at 00:00.
  for (const Case& c : std::vector<Case>{{65500, "01:05"},
                                         {66000, "01:05"},
                                         {500, "00:00"},
                                         {300, "00:00"},
                                         {0, "00:00"},
                                         {10600, "00:10"}}) {
    SCOPED_TRACE(c.remainMs);
    EXPECT_EQ(At(120000 - c.remainMs), c.shown);
  }
}

// Walks the clock down a second at a time, past both warnings, then raises the limit in the middle
// of the last ten seconds and walks down again. The lists and sound counts it checks are
// cumulative, so the later expectations include the earlier entries.
TEST_F(BoardClockTest, ThirtyAndTenSecondsWarnAndTheLastTenSpeedUpUntilBonusTimeLiftsTheClock) {
  // The 500 ms offsets cancel the half second, so the clock shows exactly 40, 39 and so on down to
  // 30. Reaching 30 adds one warning and one sound.
  for (int32_t remain = 40500; remain >= 30500; remain -= 1000) At(120000 - remain);
  EXPECT_EQ(board->TimeWarnings(), std::vector<int32_t>{30});
  EXPECT_EQ(Plays("S_ROZED_TIME30"), 1);
  // Goes on from a shown 29 down to 10, so the second warning comes on the last call of the loop.
  for (int32_t remain = 29500; remain >= 10500; remain -= 1000) At(120000 - remain);
  EXPECT_EQ(board->TimeWarnings(), (std::vector<int32_t>{30, 10}));
  EXPECT_TRUE(board->TextBlink->IsPlaying());
  EXPECT_TRUE(board->IsTimeLimitSoundHeld());
  EXPECT_EQ(Plays("S_ROZED_TIMELIMIT"), 1);
  At(120000 - 8500);
  // Bonus time at 8 s: the clock shows 18 and the last-ten-seconds effects stop.
  cache->LimitTimeMs += 10000;
  // The limit is now 130000 and the game time is still 111500, which leaves 18500 ms, or 18 s
  // after the half second.
  EXPECT_EQ(At(120000 - 8500), "00:18");
  EXPECT_FALSE(board->TextBlink->IsPlaying());
  EXPECT_FALSE(board->IsTimeLimitSoundHeld());
  // Down to 10 again: warning, blinking and the faster music come back.
  for (int32_t remain = 17500; remain >= 10500; remain -= 1000) At(130000 - remain);
  // The 30 is not repeated because the clock came back at 18, below that mark; the second 10 shows
  // that leaving the last ten seconds arms this warning again.
  EXPECT_EQ(board->TimeWarnings(), (std::vector<int32_t>{30, 10, 10}));
  EXPECT_TRUE(board->TextBlink->IsPlaying());
  EXPECT_TRUE(board->IsTimeLimitSoundHeld());
  EXPECT_EQ(Plays("S_ROZED_TIMELIMIT"), 2);
}

TEST_F(BoardClockTest, ADoubleScoreShowsItsWholeSecondsLeftAndItsShareOfTheDuration) {
  // The pair is the time left and the whole duration, in milliseconds. 2500 rounds down to 2 s for
  // the label, and 2500 / 10000 gives the slider its 0.25.
  cache->ItemRemainTimes.Set(R::ItemType::BonusScore, R::GameCache::ItemDuration{2500, 10000});
  // The game time has no part in the expected values; the call is made for its SetTimes, which
  // reads the item times from the cache.
  At(1000);
  EXPECT_EQ(Shown(board->SkillScoreText), "x2 2s");
  EXPECT_FLOAT_EQ(board->SkillScoreSlider->Value(), 0.25f);
}

// Checks the popup as its template builds it. Create is called with hand-made statistics, and the
// rows are then read back by name, text, colour and sprite.
class ResultPopupTest : public RozedTest {
 protected:
  void SetUp() override {
    RozedTest::SetUp();
    popup = RZ::Templates::Result()->GetComponent<RUI::UI_Rozed_Result_PopUp>();
  }
  // The rows' icon ids under the paths the content's resource map gives them.
  void BeforeBundle() override {
    // The real resource map is read from the source tree, so the variable must name its root. If
    // it is unset the assertion leaves this function, and no icon is mapped.
    const char* source = std::getenv("CORVEL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(fs::path(source) / "content/resource_map.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const rt::Json map = rt::Json::Parse(text);
    // Just the result icons are taken from the map, so the other content it lists does not enter
    // this test's loader.
    std::set<std::string> ids(std::begin(RZ::Templates::ResultIconIds),
                              std::end(RZ::Templates::ResultIconIds));
    ids.insert(RZ::Templates::ResultTotalIconId);
    for (const rt::JsonMember& member : map.AsObject()) {
      if (ids.count(member.name))
        map_.AddModify(member.name, AssetDataMP{member.value.AsString(), "", "", false});
    }
  }
  // The sprite the resource loader gives an id.
  static std::shared_ptr<eng::Sprite> SpriteOf(const std::string& id) {
    // The icon test compares this pointer with the one a row holds, which relies on the loader
    // giving the same sprite object for the same id.
    return ResourcesLoader::Instance()->Load<eng::Sprite>(id);
  }
  // A type left out of the list is missing from the result, which differs from a type present with
  // zeros: a missing full house loses its row.
  static RUI::UI_Rozed_Result_PopUp::Statistics Stats(
      std::vector<std::tuple<R::StatisticsType, int, int>> rows) {
    RUI::UI_Rozed_Result_PopUp::Statistics stats;
    for (const auto& [type, count, score] : rows) {
      R::GameCache::Cache_Statistics_Info info;
      info.Count = count;
      info.Score = score;
      stats.Set(type, info);
    }
    return stats;
  }
  // Each shown row as "name count score".
  std::vector<std::string> Rows() const {
    // The object's name is part of the text because the popup marks a row as disabled by putting
    // "Disable_" in front of its name.
    std::vector<std::string> shown;
    for (const auto& row : popup->Scores) {
      if (!row->GetSceneObject()->ActiveSelf()) continue;
      shown.push_back(row->GetSceneObject()->Name() + " " + Shown(row->Count) + " " +
                      Shown(row->Score));
    }
    return shown;
  }
  RUI::UI_Rozed_Result_PopUp* popup = nullptr;
};

TEST_F(ResultPopupTest, RowsInTypeOrderSkipAMissingFullHouseAndCountTheTotalUp) {
  // MultiBingos, FullHouse and FullHouseTimeBonus are missing. The first still gets a row of
  // zeros, the other two get none, so the penalties move up from row 6 to row 4.
  popup->Create(Stats({{R::StatisticsType::Daubs, 12, 1200},
                       {R::StatisticsType::Bingos, 2, 2000},
                       {R::StatisticsType::DoubleScore, 1, 300},
                       {R::StatisticsType::Penalties, 1, 50}}));
  // Row 2 has the prefix for scoring nothing, and row 4 has it as the penalties row although it
  // shows a count and an amount.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Row0 12 1200", "Row1 2 2000", "Disable_Row2 0 0",
                                              "Row3 1 300", "Disable_Row4 1 50"}));
  // The two unused rows stay in Scores but are switched off, so the list's size does not tell how
  // many rows show.
  EXPECT_FALSE(popup->Scores[5]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->Scores[6]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown(popup->Scores[1]->Desc), "<result_popup_rozed_text>");
  EXPECT_EQ(popup->Scores[4]->Score->GetColor(), popup->ResultTextNegative);
  EXPECT_EQ(popup->Scores[0]->Score->GetColor(), popup->ResultTextPositive);
  EXPECT_EQ(Shown(popup->TotalScore->Desc), "<result_popup_your_final_score_text>");
  // The total starts at 0 and climbs as frames pass; after 2.5 s it has reached 1200 + 2000 + 300
  // - 50 = 3450. The penalty is passed in as a positive 50 and taken off.
  EXPECT_EQ(Shown(popup->TotalScore->Score), "0");
  driver.SetStep(0.1);
  driver.TickFor(2.5);
  EXPECT_EQ(Shown(popup->TotalScore->Score), "3450");
  // A second fill takes the prefix off a row that now scores.
  popup->Create(Stats({{R::StatisticsType::MultiBingos, 1, 500},
                       {R::StatisticsType::FullHouse, 1, 1000},
                       {R::StatisticsType::FullHouseTimeBonus, 1, 100}}));
  // With a full house present all seven rows show, and the missing penalties keep a row of zeros
  // at the end.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Disable_Row0 0 0", "Disable_Row1 0 0", "Row2 1 500",
                                              "Disable_Row3 0 0", "Row4 1 1000", "Row5 1 100",
                                              "Disable_Row6 0 0"}));
  // No frame has run since Create, so Total() gives the final sum, 500 + 1000 + 100, and not the
  // number counting up.
  EXPECT_EQ(popup->Total(), 1600);
}

// The clip addresses the rows by name, so the order inside Create matters: the new names must be
// in place when the animation starts again, or a disabled row would still be moved.
TEST_F(ResultPopupTest, FillingTheRowsStartsThePopupsAnimationAgainOverTheRowsUnderTheirNewNames) {
  // The reveal grows the first row and the third; a row renamed as disabled is left alone.
  auto clip = std::make_shared<eng::AnimationClip>("Reveal");
  // Both curves run from 0 to 1 over the first second, so the first and third rows have the same
  // scale while both are animated.
  clip->SetCurve("Row0", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, 1, 1));
  clip->SetCurve("Row2", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, 1, 1));
  auto controller = std::make_shared<eng::AnimatorController>("Reveal");
  controller->AddState("Reveal", clip);
  auto* animator = popup->GetSceneObject()->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  eng::Transform* first = popup->Scores[0]->GetTransform();
  eng::Transform* third = popup->Scores[2]->GetTransform();
  driver.SetStep(0.1);
  // Stops about halfway, where a restart from 0 can be told apart from an animation that simply
  // went on.
  ASSERT_TRUE(driver.TickUntil([&] { return first->LocalScale().x > 0.5f; }));
  const float before = third->LocalScale().x;
  // With daubs alone, row 0 keeps its name and stays bound to the clip, while row 2 scores nothing
  // and is renamed.
  popup->Create(Stats({{R::StatisticsType::Daubs, 12, 1200}}));
  // Checked without a tick in between: Create itself must put the row back at the clip's first
  // value.
  EXPECT_FLOAT_EQ(first->LocalScale().x, 0.0f) << "the reveal starts again from its beginning";
  EXPECT_EQ(popup->Scores[2]->GetSceneObject()->Name(), "Disable_Row2");
  ASSERT_TRUE(driver.TickUntil([&] { return first->LocalScale().x > 0.5f; }));
  // Had the animator kept its old binding, this row would have gone back to 0 and grown again
  // along with the first.
  EXPECT_FLOAT_EQ(third->LocalScale().x, before) << "a disabled row is no longer animated";
}

TEST_F(ResultPopupTest, EachShownRowShowsItsStatisticsIconAndTheTotalRowItsOwn) {
  using T = R::StatisticsType;
  struct Case {
    const char* name;
    std::vector<std::tuple<R::StatisticsType, int, int>> stats;
    std::vector<T> shown;  // the type of each shown row, top down
  };
  // In the first case the statistics left out still have rows, except the full house pair. The
  // penalties icon must therefore follow its type to the fifth row and not stay with the seventh.
  for (const Case& c :
       std::vector<Case>{{"no full house",
                          {{T::Daubs, 12, 1200}, {T::Bingos, 2, 2000}, {T::Penalties, 1, 50}},
                          {T::Daubs, T::Bingos, T::MultiBingos, T::DoubleScore, T::Penalties}},
                         {"every statistic",
                          {{T::Daubs, 3, 300},
                           {T::FullHouse, 1, 1000},
                           {T::FullHouseTimeBonus, 1, 100},
                           {T::Penalties, 2, 100}},
                          {T::Daubs, T::Bingos, T::MultiBingos, T::DoubleScore, T::FullHouse,
                           T::FullHouseTimeBonus, T::Penalties}}}) {
    SCOPED_TRACE(c.name);
    popup->Create(Stats(c.stats));
    std::set<const eng::Sprite*> distinct;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& row = popup->Scores[i];
      ASSERT_TRUE(row->GetSceneObject()->ActiveSelf());
      ASSERT_NE(row->Icon.Get(), nullptr);
      // The enum value is the index into ResultIconIds, so the two must keep the same order; a new
      // statistics type needs its id at the matching place.
      const auto sprite = SpriteOf(RZ::Templates::ResultIconIds[static_cast<int>(c.shown[i])]);
      ASSERT_NE(sprite, nullptr) << "the loader knows the statistic's icon";
      EXPECT_EQ(row->Icon->GetSprite(), sprite);
      distinct.insert(sprite.get());
    }
    EXPECT_EQ(distinct.size(), c.shown.size()) << "each statistic has an icon of its own";
    ASSERT_NE(popup->TotalScore->Icon.Get(), nullptr);
    const auto total = SpriteOf(RZ::Templates::ResultTotalIconId);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(popup->TotalScore->Icon->GetSprite(), total);
    EXPECT_EQ(distinct.count(total.get()), 0u);
  }
}

TEST_F(ResultPopupTest, AWorldRecordShowsOnlyWithAHolderAndAScoreAndAPersonalRecordAlways) {
  struct Case {
    const char* name;
    std::optional<G::Info_World_Record> record;
    bool shown;
  };
  // The two broken records are copies of this one with a single field changed, so each is refused
  // for one reason.
  G::Info_World_Record full;
  full.WorldRankerId = "ace";
  full.WorldRankerScore = 9000;
  full.newWorldRanker = true;
  G::Info_World_Record noName = full;
  noName.WorldRankerId.clear();
  G::Info_World_Record zero = full;
  zero.WorldRankerScore = 0;
  // The full record comes last because the checks after the loop read the texts and the tag it
  // leaves on the popup.
  for (const Case& c : std::vector<Case>{{"none", std::nullopt, false},
                                         {"no holder", noName, false},
                                         {"score 0", zero, false},
                                         {"full", full, true}}) {
    SCOPED_TRACE(c.name);
    popup->SetWorldRecord(c.record);
    EXPECT_EQ(popup->WorldRecordRoot->ActiveSelf(), c.shown);
  }
  EXPECT_EQ(Shown(popup->WorldRankerIdText), "ace");
  EXPECT_EQ(Shown(popup->WorldRankerScore), "9000");
  EXPECT_TRUE(popup->WorldRecordNewTag->ActiveSelf());
  // The daily fields keep their defaults, which is why the daily "new" image is expected to stay
  // off beside the all-time one.
  G::Info_Personal_Record personal;
  personal.AlltimeBestRecordScore = 4200;
  personal.IsAlltimeBestRecord = true;
  popup->SetPersonalRecord(personal);
  EXPECT_TRUE(popup->PersonalRecordRoot->ActiveSelf());
  EXPECT_EQ(Shown(popup->AllTimeBestScoreText), "4200");
  EXPECT_TRUE(popup->AllTimeBestScoreNewImage->ActiveSelf());
  EXPECT_FALSE(popup->DailyBestScoreNewImage->ActiveSelf());
  popup->SetPersonalRecord(std::nullopt);
  EXPECT_FALSE(popup->PersonalRecordRoot->ActiveSelf());
}

}  // namespace
