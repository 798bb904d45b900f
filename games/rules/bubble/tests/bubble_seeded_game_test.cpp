// Seeded bubble games played to their ends by a scripted player with fixed frame times, then
// encoded, decoded and replayed on the frame loop to the same result.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "games/rules/bubble/bubble_game.h"
#include "testing/frame_driver.h"

namespace {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Bubble;
using Corvel::Shared::QUEST_GAME_ATTAIN;
using Data::BubbleGameData;
using Types = std::vector<eBubbleType>;

// Counts the missions as the game screen does and keeps the end.
struct Screen : IGameEventListener {
  // Not owned. The game takes its listener on construction, so this can only be set afterwards,
  // and it must be set before the first shot is played.
  BubbleGame* game = nullptr;
  std::optional<BubbleEvent_End_Game> end;
  eGameCheck lastShotCheck = eGameCheck::NONE;
  int shots = 0;
  void OnEvent(const IGameEvent& e) override {
    if (auto* s = dynamic_cast<const BubbleShootEvent*>(&e)) {
      ++shots;
      lastShotCheck = s->gameCheck;
      if (!s->matchBubbles.empty())
        game->Mission().OnMatchBubbles(s->targetBubble, s->matchBubbles);
    } else if (auto* over = dynamic_cast<const BubbleEvent_End_Game*>(&e)) {
      end = *over;
      // The win must be counted here, before OutcomeOf reads the missions.
      if (over->endGame == eGameCheck::GAME_WIN) game->Mission().OnGameWin();
    }
  }
};

const rt::NList<QUEST_GAME_ATTAIN> kMissions{
    QUEST_GAME_ATTAIN::BOARD_CLEAR, QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED,
    QUEST_GAME_ATTAIN::BUBBLE_REMOVE_YELLOW, QUEST_GAME_ATTAIN::BUBBLE_REMOVE_BLUE};

std::shared_ptr<Bubble::Data_Initialize> TutorialRecord(int32_t seed) {
  auto init = std::make_shared<Bubble::Data_Initialize>();
  init->gameTimeStr = rt::NStr("00:05:00");
  init->bubbleZoneSize = {220.0f, 320.0f};
  init->bubbleSize = 10.0f;
  uint32_t v = static_cast<uint32_t>(seed);
  for (int32_t i = 0; i < 1000; ++i) {
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
    // platform. Dropping the lowest bit keeps each value within 0 to 2147483647, so none turns
    // negative as an int32.
    v = v * 1103515245u + 12345u;
    init->RandomValues.push_back(static_cast<int32_t>(v >> 1));
  }
  init->mapSeedCount = 500;
  init->ballSeedCount = 500;
  init->initBubbleType = {eBubbleType::Red, eBubbleType::Yellow, eBubbleType::Blue};
  init->MissionList = kMissions;
  return init;
}

// How many bubbles the deck's first ball would join in the cell, and how many of them are in the
// top row; nothing for a cell that is taken or hangs from nothing.
std::optional<std::pair<int32_t, int32_t>> Try(BubbleGameData& d, Position cell) {
  if (d.bubbleMap.At(cell)) return std::nullopt;
  // A copy of the ball is placed, so trying a cell leaves the deck unchanged.
  auto probe = std::make_shared<BubbleData>(*d.shooterBubbleDatas.front());
  probe->pos = cell;
  probe->even = d.bubbleMap.RowParity(cell.Y);
  // A cell in row 0 hangs from the ceiling and needs no neighbour.
  if (cell.Y > 0 && d.bubbleMap.GetNeighbors(*probe).empty()) return std::nullopt;
  const BubbleList group = d.bubbleMap.FindCluster(probe, true, true);
  int32_t top = 0;
  // The probe is left out, so only bubbles already on the board count as top row.
  for (const BubbleRef& b : group) top += (b != probe && b->pos.Y == 0) ? 1 : 0;
  return std::make_pair(static_cast<int32_t>(group.size()), top);
}

// The winning player aims at the biggest group, the top row first; the losing one never pops.
Position Choose(BubbleGameData& d, bool toWin) {
  std::optional<Position> best;
  std::pair<int32_t, int32_t> bestScore{-1, -1};
  // The lowest row is left out of the search and serves only as the last resort when no cell fits.
  for (int32_t y = 0; y < BubbleGameData::HEIGHT - 1; ++y) {
    for (int32_t x = 0; x < BubbleGameData::WIDTH; ++x) {
      const auto t = Try(d, {x, y});
      if (!t) continue;
      const bool pops = t->first >= BubbleGameData::MATCH_COUNT;
      if (!toWin) {
        // The losing player takes the first free cell, from the top and the left, where the ball
        // pops nothing.
        if (!pops) return {x, y};
        continue;
      }
      // Pairs compare their first number first: a group of three with two in the top row (2, 3)
      // beats a group of six with one there (1, 6). A cell that pops nothing scores (-1, 0), just
      // above the starting (-1, -1), so it is taken only if nothing pops.
      const std::pair<int32_t, int32_t> score =
          pops ? std::make_pair(t->second, t->first) : std::make_pair(-1, 0);
      if (score > bestScore) {
        bestScore = score;
        best = Position{x, y};
      }
    }
  }
  return best.value_or(Position{0, BubbleGameData::HEIGHT - 1});
}

// The defaulted comparison covers every field, including the order of the missions.
struct Outcome {
  eGameCheck end = eGameCheck::NONE;
  int32_t score = 0;
  int32_t clearBonus = 0;
  int32_t timeBonus = 0;
  std::vector<std::pair<QUEST_GAME_ATTAIN, int32_t>> missions;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome OutcomeOf(BubbleGame& game, const Screen& screen) {
  Outcome o;
  o.end = screen.end ? screen.end->endGame : eGameCheck::NONE;
  // Without an end event the numbers become -1, which cannot be mistaken for a real score or bonus
  // of 0.
  o.score = screen.end ? screen.end->BubbleScore : -1;
  o.clearBonus = screen.end ? screen.end->ClearBonus : -1;
  o.timeBonus = screen.end ? screen.end->TimeBonus : -1;
  for (const auto& [kind, count] : game.Mission().GetMissionAttrs())
    o.missions.emplace_back(kind, count);
  return o;
}

// Plays a match with 50 ms frames and a shot every fourth frame until the game ends.
Outcome Play(const std::shared_ptr<Bubble::Data_Initialize>& init, bool toWin, bool tutorial,
             GameData& recorded) {
  auto screen = std::make_shared<Screen>();
  auto data = std::make_shared<BubbleGameData>(init);
  BubbleGame game(screen, data, false, false, tutorial);
  screen->game = &game;
  // 4000 frames of 50 ms are 200 seconds, less than the game time of 300, so the clock cannot end
  // a played game.
  for (int frame = 0; frame < 4000 && !screen->end; ++frame) {
    if (frame % 4 == 1) {
      auto shot = std::make_shared<BubbleShootLog>();
      shot->result = Choose(*data, toWin);
      game.AddGameLog(shot);
    }
    game.Update(50);
    game.OnGameCheck();
  }
  // Taken from the data after play, so the record includes the colours a game outside the tutorial
  // drew for itself.
  recorded.Data_Initialize = data->_Data_Initialize;
  recorded.GameLogList = data->GameLogList;
  return OutcomeOf(game, *screen);
}

Outcome Replay(const GameData& recorded, bool tutorial) {
  const GameData back = DecodeGameData(EncodeGameData(recorded));
  EXPECT_EQ(back.GameLogList.size(), recorded.GameLogList.size());
  testing_support::FrameDriver driver(0.05);
  auto screen = std::make_shared<Screen>();
  auto data = std::make_shared<BubbleGameData>(
      std::shared_ptr<Bubble::Data_Initialize>(back.Data_Initialize));
  BubbleGame game(screen, data, false, true, tutorial);
  screen->game = &game;
  for (const auto& log : back.GameLogList) {
    // The flag is part of the encoded log, so it is cleared before the log is queued to be played
    // again.
    log->SetProceed(false);
    game.EnqueueLog(log);
  }
  auto routine = game.ReplayGameLog({});
  // The end test waits for the last log.
  game.OnGameCheck();
  EXPECT_FALSE(screen->end.has_value());
  EXPECT_TRUE(driver.TickUntil(
      [&] {
        // Update adds no time of its own here; the driver's ticks carry the replay routine
        // forward.
        game.Update(0);
        game.OnGameCheck();
        return screen->end.has_value();
      },
      200000));
  // An empty queue and a finished routine show that the end came after the last log and not
  // partway through.
  EXPECT_TRUE(game.ReplayQueue().empty());
  EXPECT_TRUE(routine.IsCompleted());
  return OutcomeOf(game, *screen);
}

struct SeededCase {
  bool tutorial;
  bool toWin;
  eGameCheck end;
};

TEST(BubbleSeededGameTest, PlayedGamesReplayToTheSameEnd) {
  for (const SeededCase& c : {SeededCase{true, true, eGameCheck::GAME_WIN},
                              SeededCase{true, false, eGameCheck::GAME_OVER},
                              SeededCase{false, true, eGameCheck::GAME_WIN}}) {
    SCOPED_TRACE(std::to_string(c.tutorial) + " " + std::to_string(c.toWin));
    GameData recorded;
    // The same seed is used for each case, so only the player and the tutorial flag make the games
    // differ.
    const Outcome played = Play(TutorialRecord(12345), c.toWin, c.tutorial, recorded);
    ASSERT_EQ(played.end, c.end);
    EXPECT_FALSE(recorded.GameLogList.empty());
    if (c.end == eGameCheck::GAME_WIN) {
      EXPECT_GT(played.score, 0);
      ASSERT_FALSE(played.missions.empty());
      EXPECT_EQ(played.missions.front(), std::make_pair(QUEST_GAME_ATTAIN::BOARD_CLEAR, 1));
      EXPECT_EQ(played.clearBonus, BubbleGameData::CLEAR_BONUS);
      // Play stops within 200 seconds, so a win leaves at least 100 seconds to be paid for.
      EXPECT_GT(played.timeBonus, 0);
    } else {
      EXPECT_EQ(played.clearBonus, 0);
      EXPECT_EQ(played.timeBonus, 0);
    }
    const Outcome replayed = Replay(recorded, c.tutorial);
    EXPECT_EQ(replayed, played);
  }
}

}  // namespace
