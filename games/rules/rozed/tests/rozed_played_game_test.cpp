// Seeded games played to their ends by a scripted player, then saved, decoded and replayed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "games/rules/rozed/tests/rozed_test_support.h"

namespace {

using namespace rozed_test;
using A = QUEST_GAME_ATTAIN;

// Keeps the dictionary's own iteration order, so EXPECT_EQ on two results compares the order of
// the entries as well as their keys and values.
template <class K, class V, class F>
auto Entries(const rt::Dictionary<K, V>& dictionary, F value) {
  std::vector<std::pair<int32_t, decltype(value(std::declval<const V&>()))>> entries;
  for (const auto& [key, v] : dictionary) entries.emplace_back(static_cast<int32_t>(key), value(v));
  return entries;
}

// Holds plain copies and no pointers into the game, so an outcome stays usable after its game has
// moved on or is gone.
struct Outcome {
  int32_t score = 0;
  int32_t endTimeMs = 0;
  bool fullHouse = false;
  std::vector<int32_t> card;
  std::vector<int32_t> balls;
  std::vector<ItemType> items;
  std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> statistics;
  std::vector<std::pair<int32_t, int32_t>> resultAttrs;
  std::vector<std::pair<int32_t, int32_t>> missionAttrs;
};

// Balls and items are collected from the recorded events, so the recorder must not be cleared
// before this runs. Daub marks are not captured; the pause test compares them itself.
Outcome Observe(Game& g) {
  Outcome o;
  o.score = g.game->Score();
  o.endTimeMs = g.game->GameTimeMs;
  o.fullHouse = g.game->IsFullHouse;
  for (const auto& cell : g.game->RozedBoard->GetTileList()) o.card.push_back(cell->Num);
  for (const auto& ball : g.recorder->All<OnGenRozedBall>()) o.balls.push_back(ball.Num);
  for (const auto& item : g.recorder->All<OnGenItem>()) o.items.push_back(item.ItemType);
  o.statistics = Entries(g.game->RozedStatistics->Statistics,
                         [](const Info_Statistics& s) { return std::make_pair(s.Score, s.Count); });
  o.resultAttrs = Entries(g.game->RozedStatistics->GetResultAttrs(), [](int32_t v) { return v; });
  o.missionAttrs = Entries(g.game->RozedMission->GetMissionAttrs(), [](int32_t v) { return v; });
  return o;
}

// EXPECT rather than ASSERT, so one run reports every field that differs.
void ExpectSame(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.endTimeMs, b.endTimeMs);
  EXPECT_EQ(a.fullHouse, b.fullHouse);
  EXPECT_EQ(a.card, b.card);
  EXPECT_EQ(a.balls, b.balls);
  EXPECT_EQ(a.items, b.items);
  EXPECT_EQ(a.statistics, b.statistics);
  EXPECT_EQ(a.resultAttrs, b.resultAttrs);
  EXPECT_EQ(a.missionAttrs, b.missionAttrs);
}

// A slot can be empty, so the item is tested before its type is read.
bool HoldsAFreeDaub(const Game& g) {
  for (const auto& [index, slot] : g.game->RozedItemGenerator->Slots()) {
    if (slot.RozedItem && slot.RozedItem->ItemType == ItemType::FreeDaub) return true;
  }
  return false;
}

// Daubs each called card number after the next delay of its list (some past expiry), misses
// now and then, uses every item at once, picks every other choice (the rest run out) and
// calls the bingo whenever it would claim something.
void PlayToTheEnd(Game& g, int32_t stopAt = 1000000) {
  const std::vector<int32_t> delays = {300, 1400, 600, 3600, 2400, 900, 4500};
  // Ordered by card number, so numbers that fall due in the same step are marked in ascending
  // order in every run.
  std::map<int32_t, int32_t> due;
  // The three sets let each number, item and effect be acted on once, although the loop meets them
  // again on later steps.
  std::set<int32_t> seen;
  std::set<int32_t> used;
  std::set<int32_t> handled;
  int32_t calls = 0;
  // Leaves at the first step boundary at or past stopAt; the guard ends the loop even if the game
  // never finishes.
  for (int guard = 0; !g.game->IsEnd() && g.game->GameTimeMs < stopAt && guard < 20000; ++guard) {
    const int32_t now = g.game->GameTimeMs;
    const auto& controller = *g.game->RozedItemController;
    for (const auto& cell : g.game->RozedBoard->GetTileList()) {
      // The insert has to come last: a number enters seen only once it is called and still
      // unmarked. Inserted earlier, it would be skipped when its call came.
      if (cell->IsMark || !g.game->RozedBallGenerator->IsCreatedBall(cell->Num) ||
          !seen.insert(cell->Num).second)
        continue;
      // The delays repeat in order. With now = 5000, the eighth number uses index 7 % 7 = 0 and
      // falls due at 5300.
      due[cell->Num] = now + delays[static_cast<std::size_t>(calls++) % delays.size()];
      // Every ninth call also brings a tap on a number that was not called.
      if (calls % 9 == 0 && !controller.IsOperation_On(ItemType::FreeDaub) && !HoldsAFreeDaub(g)) {
        // OpenNumbers leaves out called numbers, so this tap hits an uncalled one. The condition
        // above holds it back while a free daub is held or running, because the script spends that
        // on an open number itself.
        const auto open = OpenNumbers(g);
        if (!open.empty()) g.Mark(open.back());
      }
    }
    for (auto it = due.begin(); it != due.end();) {
      // A due time need not fall on a step, so the first step at or after it takes the daub. erase
      // returns the next iterator, which keeps the loop valid.
      if (it->second <= now) {
        g.Mark(it->first);
        it = due.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& [index, slot] : g.game->RozedItemGenerator->Slots()) {
      if (slot.RozedItem && used.insert(slot.RozedItem->Uid).second) g.Use(slot.RozedItem->Uid);
    }
    for (const auto& effect : controller.Operations()) {
      // An effect counts as handled at first sight even when nothing is done with it, which is how
      // a choice with an even Uid is left to run out.
      if (!handled.insert(effect->Uid()).second) continue;
      if (effect->ItemType() == ItemType::FreeDaub) {
        const auto open = OpenNumbers(g);
        if (!open.empty()) g.Mark(open.front());
      } else if (effect->ItemType() == ItemType::Choice && effect->Uid() % 2 == 1 &&
                 !controller.PickNumbers.empty()) {
        auto pick = std::make_shared<PickNumber>();
        pick->Num = controller.PickNumbers.front();
        g.game->AddGameLog(pick);
      }
    }
    if (g.game->CanRozed) g.Call();
    // Everything logged in this round is queued before the step that processes it, so one round
    // acts at one game time.
    g.Step();
  }
}

const rt::NList<A> kMissions{A::ROZED,      A::PATTERN_B,     A::PATTERN_N,
                             A::SUPER_FAST, A::PERFECT_SPEED, A::SUPER_FAST_OR_BETTER,
                             A::FULL_HOUSE};

TEST(RozedPlayedGameTest, ASeededGameReplaysFromItsGameDataToTheSameEnd) {
  struct Case {
    uint32_t fixture;
    const char* sureCount;
    bool fullHouse;
  };
  // Without a sure count the option stays unset and these games run to their time limit; with "24"
  // they end in a full house.
  for (const Case c : {Case{71, nullptr, false}, Case{72, nullptr, false}, Case{73, nullptr, false},
                       Case{74, "24", true}, Case{75, "24", true}}) {
    SCOPED_TRACE(c.fixture);
    Game g(Option(Seeds(c.fixture), c.sureCount), GameDefine::Create(), 5, kMissions);
    PlayToTheEnd(g);
    ASSERT_TRUE(g.game->IsEnd());
    const Outcome played = Observe(g);
    EXPECT_EQ(played.fullHouse, c.fullHouse);
    if (!c.fullHouse) {
      EXPECT_EQ(played.endTimeMs, g.game->LimitTimeMs);
    }
    // These checks make sure the game had scores, items, misses and bingos, so that the
    // comparisons below do not pass on empty data.
    EXPECT_GT(played.score, 0);
    EXPECT_FALSE(played.items.empty());
    EXPECT_FALSE(g.recorder->All<OnMissing>().empty());
    EXPECT_NE(g.game->RozedStatistics->Statistics.Find(StatisticsType::Bingos), nullptr);

    // The same seeds and the same play give the same card, calls and items.
    Game again(Option(Seeds(c.fixture), c.sureCount), GameDefine::Create(), 5, kMissions);
    PlayToTheEnd(again);
    ExpectSame(Observe(again), played);

    const GameData decoded = DecodeGameData(EncodeGameData(GameData::Create(*g.game)));
    ASSERT_FALSE(decoded.GameLogList.empty());
    const auto& init = *decoded.Initializer;
    // Built from the decoded data alone, so a setting lost in encoding shows up as a different
    // outcome.
    Game replay(init.GameOption, init.GameDefine, init.Version, init.MissionList);
    replay.game->AddGameLog(ReplayLogs(decoded));
    // Only an upper bound: RunTo returns as soon as the game ends.
    replay.RunTo(1000000);
    ASSERT_TRUE(replay.game->IsEnd());
    ExpectSame(Observe(replay), played);
  }
}

TEST(RozedPlayedGameTest, APauseSaveReplaysToItsPauseInTheSameState) {
  Game g(Option(Seeds(76)), GameDefine::Create(), 5, kMissions);
  PlayToTheEnd(g, 61250);
  ASSERT_FALSE(g.game->IsEnd());
  // The pause event is expected at exactly this time below, so the stop time must fall on a step
  // boundary.
  ASSERT_EQ(g.game->GameTimeMs, 61250);
  ASSERT_GT(g.game->Score(), 0);
  const GameData decoded = DecodeGameData(EncodeGameData(GameData::CreatePause(*g.game)));
  const auto& init = *decoded.Initializer;
  Game replay(init.GameOption, init.GameDefine, init.Version, init.MissionList);
  replay.game->AddGameLog(ReplayLogs(decoded));
  Outcome atPause;
  // The score is sampled inside the event because the replay runs on past the pause, to 62000.
  replay.recorder->onEvent = [&](const IGameEvent& e) {
    if (dynamic_cast<const OnPause*>(&e) != nullptr) atPause.score = replay.game->Score();
  };
  replay.RunTo(62000);
  // The callback refers to atPause, which is destroyed before replay, so it is removed once the
  // run is over.
  replay.recorder->onEvent = nullptr;
  const auto pauses = replay.recorder->All<OnPause>();
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].TimeMs, 61250);
  EXPECT_EQ(atPause.score, g.game->Score());
  // The replay's marks are read after its run, so they must also have stayed unchanged between the
  // pause and 62000.
  std::vector<bool> marks;
  std::vector<bool> replayMarks;
  for (const auto& cell : g.game->RozedBoard->GetTileList()) marks.push_back(cell->IsMark);
  for (const auto& cell : replay.game->RozedBoard->GetTileList())
    replayMarks.push_back(cell->IsMark);
  EXPECT_EQ(replayMarks, marks);
}

}  // namespace
