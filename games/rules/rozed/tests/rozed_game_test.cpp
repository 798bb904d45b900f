// The engine, daubs and logs: the clock and the end, the test switch, a daub log for a number
// off the card, the log bytes, and a listener that destroys the game while its events arrive.
#include <gtest/gtest.h>

#include "games/rules/rozed/rozed_settings.h"
#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;
using Bytes = std::vector<uint8_t>;

// A number in the card's column ranges that is not on the card and not called yet.
int32_t UncalledCardNumber(const Game& g) {
  // The walk goes in cell order and returns the first number that is neither daubed nor called, so
  // the wild centre is never chosen. It gives -1 when no such cell is left, and callers check for
  // a positive number before they use it.
  for (const auto& cell : g.game->RozedBoard->GetTileList()) {
    if (!cell->IsMark && !g.game->RozedBallGenerator->IsCreatedBall(cell->Num)) return cell->Num;
  }
  return -1;
}

TEST(RozedGameTest, AFreshGameEndsAfterTheStepThatReachesItsLimit) {
  Game g(Option(Seeds(31)));
  EXPECT_EQ(g.game->LimitTimeMs, 120500);
  EXPECT_EQ(g.game->GameTimeMs, 0);
  g.Step();
  EXPECT_EQ(g.game->GameTimeMs, 50);
  ASSERT_EQ(g.recorder->All<OnGenRozedBall>().size(), 1u);
  // The first ball is stamped 0 although the clock reads 50 after the step: events carry the time
  // at which the step began, and the clock moves on after them.
  EXPECT_EQ(g.recorder->All<OnGenRozedBall>()[0].TimeMs, 0);
  // The target lies far beyond the end on purpose. The run has to stop by itself at 120500, which
  // is 2410 steps of 50 ms.
  g.RunTo(1000000);
  EXPECT_EQ(g.game->GameTimeMs, 120500);
  EXPECT_TRUE(g.game->IsEnd());
  const std::size_t events = g.recorder->events.size();
  g.Step(3);
  EXPECT_EQ(g.game->GameTimeMs, 120500);
  EXPECT_EQ(g.recorder->events.size(), events);
}

TEST(RozedGameTest, AGiveUpEndsItsStepAndAnEndWithoutGiveUpChangesNothing) {
  Game g(Option(Seeds(32)));
  g.RunTo(5000);
  // IsGiveUp keeps its default here, and the log then has no effect on the game, even though its
  // type is the one that ends it.
  auto notGiveUp = std::make_shared<SetGameEnd>();
  g.game->AddGameLog(notGiveUp);
  g.Step();
  EXPECT_FALSE(g.game->IsEnd());
  auto giveUp = std::make_shared<SetGameEnd>();
  giveUp->IsGiveUp = true;
  g.game->AddGameLog(giveUp);
  g.Step();
  EXPECT_TRUE(g.game->IsEnd());
  // The first end log was applied in the step that began at 5000, the second in the one that began
  // at 5050, and a log is stamped with the start of its step.
  EXPECT_EQ(giveUp->TimeMs(), 5050);
}

TEST(RozedGameTest, AnUncalledNumberIsAMissUnlessTheTestSwitchIsSet) {
  struct Case {
    bool test;
    int32_t score;
  };
  // The same seeds and the same kind of number run twice, so only the switch can make the
  // difference between a miss for 0 points and a daub for 140.
  for (const Case c : {Case{false, 0}, Case{true, 140}}) {
    SCOPED_TRACE(c.test);
    RozedRulesSettings::SetIsTest(c.test);
    Game g(Option(Seeds(33)));
    g.Step();
    const int32_t num = UncalledCardNumber(g);
    ASSERT_GT(num, 0);
    g.Mark(num);
    g.Step();
    // The switch is static and outlives the game, so it is put back before the results are
    // checked.
    RozedRulesSettings::SetIsTest(false);
    EXPECT_EQ(g.game->Score(), c.score);
    EXPECT_EQ(g.game->RozedBoard->IsMark(num), c.test);
    EXPECT_EQ(g.recorder->All<OnMissing>().size(), c.test ? 0u : 1u);
    const auto changes = g.recorder->All<Score_On_Change>();
    // A miss at score 0 still raises one score change, from 0 to 0, so listeners cannot take such
    // an event as proof that the score moved.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Pre, 0);
    EXPECT_EQ(changes[0].Curr, c.score);
  }
  EXPECT_FALSE(RozedRulesSettings::IsTest());
}

TEST(RozedGameTest, AMissCostsAtMostTheScore) {
  struct Case {
    int32_t before;
    int32_t after;
    bool penalty;
  };
  // A miss costs 25 when the score can bear it, as from 200 to 175. From 10 only 10 can be taken,
  // and from 0 nothing, so the score never falls below zero.
  for (const Case c : {Case{10, 0, true}, Case{0, 0, false}, Case{200, 175, true}}) {
    SCOPED_TRACE(c.before);
    Game g(Option(Seeds(38)));
    g.Step();
    g.game->RozedStatistics->Score = c.before;
    g.recorder->Clear();
    const int32_t num = UncalledCardNumber(g);
    ASSERT_GT(num, 0);
    g.Mark(num);
    g.Step();
    EXPECT_EQ(g.game->Score(), c.after);
    EXPECT_FALSE(g.game->RozedBoard->IsMark(num));
    EXPECT_EQ(g.recorder->All<OnMissing>().size(), 1u);
    const auto* penalties = g.game->RozedStatistics->Statistics.Find(StatisticsType::Penalties);
    // With nothing taken there is no penalty entry at all, not one with a zero score. The miss
    // event and the score change are raised all the same.
    ASSERT_EQ(penalties != nullptr, c.penalty);
    if (c.penalty) {
      EXPECT_EQ(penalties->Count, 1);
      // The entry records the points really taken, so a miss at score 10 counts as 10 and not as
      // the full 25.
      EXPECT_EQ(penalties->Score, c.before - c.after);
    }
    const auto changes = g.recorder->All<Score_On_Change>();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].ChangeType, Score_On_Change::Type::Miss);
    EXPECT_EQ(changes[0].Pre, c.before);
    EXPECT_EQ(changes[0].Curr, c.after);
  }
}

TEST(RozedGameTest, ADaubLogOfANumberOffTheCardDoesNothing) {
  Game g(Option(Seeds(34)));
  g.Step();
  // The card holds 25 numbers, so the search for one that is missing ends after at most 26 tries.
  int32_t off = 1;
  while (g.game->RozedBoard->Get(off) != nullptr) ++off;
  g.recorder->Clear();
  g.Mark(off);
  // The number 100 is the wild centre, which is on the card but already daubed. It must be ignored
  // just like the number that is not there.
  g.Mark(100);
  g.Step();
  EXPECT_EQ(g.game->Score(), 0);
  EXPECT_TRUE(g.recorder->All<OnMissing>().empty());
  EXPECT_TRUE(g.recorder->All<Score_On_Change>().empty());
  EXPECT_TRUE(g.recorder->All<OnMarking>().empty());
  EXPECT_TRUE(g.game->RozedStatistics->Statistics.empty());
}

// The first seed list whose first called ball lies on its card.
int32_t SeedWithFirstBallOnTheCard() {
  // Each probe runs a single step, enough for the first ball to be called. The result is checked
  // by the caller, as -1 means that no list in the range fits.
  for (int32_t seed = 1; seed < 500; ++seed) {
    Game probe(Option(Seeds(seed)));
    probe.Step();
    const int32_t first = probe.recorder->All<OnGenRozedBall>().at(0).Num;
    if (probe.game->RozedBoard->Get(first) != nullptr) return seed;
  }
  return -1;
}

TEST(RozedGameTest, ACalledDaubScoresByItsAge) {
  struct Case {
    int32_t at;
    int32_t score;
    OnNotice::Type notice;
    int32_t energy;
  };
  const int32_t seed = SeedWithFirstBallOnTheCard();
  ASSERT_GT(seed, 0);
  // The first ball is called at time 0, so the daub time is also its age. At 1400 it lies within
  // the 3300 ms of the bonus and earns 30 points extra and 700 energy; at 6000 the bonus is over,
  // which leaves 100 points and 100 energy.
  for (const Case c : {Case{1400, 130, OnNotice::Type::Amazing, 700},
                       Case{6000, 100, OnNotice::Type::None, 100}}) {
    SCOPED_TRACE(c.at);
    Game g(Option(Seeds(seed)));
    g.Step();
    const int32_t first = g.recorder->All<OnGenRozedBall>().at(0).Num;
    ASSERT_NE(g.game->RozedBoard->Get(first), nullptr);
    g.RunTo(c.at);
    g.Mark(first);
    g.Step();
    EXPECT_TRUE(g.game->RozedBoard->IsMark(first));
    EXPECT_EQ(g.game->Score(), c.score);
    EXPECT_EQ(g.recorder->All<OnNotice>().back().Notice, c.notice);
    EXPECT_EQ(g.game->RozedItemGenerator->Energy(), c.energy);
  }
}

TEST(RozedGameLogTest, LogsEncodeAsTagThenRecord) {
  auto mark = std::make_shared<DoMarking>();
  mark->SetTimeMs(3350);
  mark->SetProceed(true);
  mark->Num = 42;
  // The expected bytes pin the saved form, so a change of field order or tag breaks old saves and
  // this test alike. The record holds the time, the proceed flag and the number: 3350 is 0x0D16
  // and 42 is 0x2A.
  EXPECT_EQ(EncodeGameLog(mark),
            (Bytes{0x92, 0xD2, 0, 0, 0, 0, 0x93, 0xCD, 0x0D, 0x16, 0xC3, 0x2A}));
  auto call = std::make_shared<DoRozed>();
  call->SetTimeMs(6700);
  call->SetProceed(true);
  // This log has no number, so its record has one field less; 6700 is 0x1A2C.
  EXPECT_EQ(EncodeGameLog(call), (Bytes{0x92, 0xD2, 0, 0, 0, 2, 0x92, 0xCD, 0x1A, 0x2C, 0xC3}));
  const auto back = std::dynamic_pointer_cast<DoMarking>(DecodeGameLog(EncodeGameLog(mark)));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Num, 42);
  EXPECT_EQ(back->TimeMs(), 3350);
}

TEST(RozedGameLogTest, GameDataKeepsAppliedLogsAndAPauseSaveEndsWithItsPause) {
  Game g(Option(Seeds(36)));
  g.Step();
  g.Mark(1);
  g.game->AddGameLog(std::make_shared<SetPause>());
  g.Step();
  // This call is added after the step and so has not been applied yet, which keeps it out of the
  // data made next.
  g.Call();
  const GameData data = GameData::Create(*g.game);
  // Three logs were added and one is kept: the call is still waiting, and the pause, though its
  // step has run, is not part of the game data. The daub of 1 stays, whether or not it hit a cell.
  ASSERT_EQ(data.GameLogList.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<DoMarking>(data.GameLogList[0]), nullptr);
  EXPECT_EQ(data.Initializer, g.init);
  g.RunTo(61250);
  const GameData pause = GameData::CreatePause(*g.game);
  // The pause save appends a pause log of its own, stamped with the current time: 61250 is 0xEF42.
  // Its proceed flag is still false, as the running game never applied it.
  EXPECT_EQ(EncodeGameLog(pause.GameLogList.back()),
            (Bytes{0x92, 0xD2, 0, 0, 0, 5, 0x92, 0xCD, 0xEF, 0x42, 0xC2}));
  // Encoded, decoded and replayed: the pause is raised at the save's time.
  const GameData decoded = DecodeGameData(EncodeGameData(pause));
  Game replay(decoded.Initializer->GameOption, decoded.Initializer->GameDefine,
              decoded.Initializer->Version);
  replay.game->AddGameLog(ReplayLogs(decoded));
  // The replay runs past the saved time so that the final pause log comes due. Exactly one pause
  // may appear, which also shows that the earlier one was not saved.
  replay.RunTo(62000);
  const auto pauses = replay.recorder->All<OnPause>();
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].TimeMs, 61250);
  EXPECT_EQ(replay.game->Score(), g.game->Score());
}

TEST(RozedGameTest, AListenerMayDestroyTheGameWhileItsEventsArrive) {
  Game g(Option(Seeds(37)));
  g.Mark(1);
  g.Call();
  int seen = 0;
  // The first event to arrive frees the game while Update is still running on it. Update must
  // therefore touch no member of a destroyed game after a delivery, and must deliver nothing more,
  // hence a count of one.
  g.recorder->onEvent = [&](const IGameEvent&) {
    ++seen;
    g.game.reset();
  };
  g.game->Update(50);
  EXPECT_EQ(g.game, nullptr);
  EXPECT_EQ(seen, 1);
}

}  // namespace
