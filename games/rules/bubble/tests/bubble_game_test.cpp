// The bubble engine: its start from a tutorial record, misses and pushed rows, refused logs,
// one log per update, the start events, the value split, and the replay routine on the frame
// loop, including a game destroyed while its replay waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/cancellation_token_source.h"
#include "games/rules/bubble/bubble_game.h"
#include "testing/frame_driver.h"

namespace {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Bubble;
using Data::BubbleGameData;

struct Recorder : IGameEventListener {
  std::vector<std::string> lines;
  void OnEvent(const IGameEvent& e) override {
    if (dynamic_cast<const InitBubbleEvent*>(&e))
      lines.push_back("Init");
    else if (dynamic_cast<const PauseEvent*>(&e))
      lines.push_back("Pause");
    else if (dynamic_cast<const BubbleTutorialEvent*>(&e))
      lines.push_back("Tutorial");
    else if (dynamic_cast<const BubbleChangeEvent*>(&e))
      lines.push_back("Change");
    else if (auto* s = dynamic_cast<const BubbleShootEvent*>(&e))
      lines.push_back("Shoot " + std::to_string(s->point));
    else
      lines.push_back("?");
  }
};

// A tutorial start record: map and ball values of equal length, Red, Yellow and Blue.
std::shared_ptr<Bubble::Data_Initialize> TutorialRecord() {
  auto init = std::make_shared<Bubble::Data_Initialize>();
  init->gameTimeStr = rt::NStr("00:05:00");
  init->bubbleZoneSize = {220.0f, 320.0f};
  init->bubbleSize = 10.0f;
  for (int32_t i = 0; i < 400; ++i) init->RandomValues.push_back(i * 31 + 7);
  init->mapSeedCount = 200;
  init->ballSeedCount = 200;
  init->initBubbleType = {eBubbleType::Red, eBubbleType::Yellow, eBubbleType::Blue};
  return init;
}

std::shared_ptr<BubbleShootLog> ShotAt(int32_t x, int32_t y) {
  auto log = std::make_shared<BubbleShootLog>();
  log->result = {x, y};
  return log;
}

TEST(BubbleGameTest, TutorialStartTakesEightyEightMapValuesAndTwoBallValues) {
  auto recorder = std::make_shared<Recorder>();
  auto data = std::make_shared<BubbleGameData>(TutorialRecord());
  BubbleGame game(recorder, data, false, false, true);
  EXPECT_EQ(data->bubbleMap.Random().Index(), 88);
  EXPECT_EQ(data->_bubbleBallRandom.Index(), 2);
  EXPECT_EQ(data->shooterBubbleDatas.size(), 2u);
  game.Update(0);
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{"Init", "Tutorial"}));
  // The tutorial hint shows once per run of the application.
  auto second = std::make_shared<Recorder>();
  BubbleGame later(second, std::make_shared<BubbleGameData>(TutorialRecord()), false, false, true);
  later.Update(0);
  EXPECT_EQ(second->lines, std::vector<std::string>{"Init"});
  auto resumed = std::make_shared<Recorder>();
  BubbleGame continued(resumed, data, true, false, false);
  continued.Update(0);
  EXPECT_EQ(resumed->lines, (std::vector<std::string>{"Init", "Pause"}));
}

TEST(BubbleGameTest, TwoMissesInARowPushThreeRowsAndRefusedShotsAreDropped) {
  auto recorder = std::make_shared<Recorder>();
  auto data = std::make_shared<BubbleGameData>(TutorialRecord());
  BubbleGame game(recorder, data, false, false, true);
  game.Update(0);
  // Outside the board and onto an occupied cell: dropped, nothing recorded.
  game.AddGameLog(ShotAt(11, 9));
  game.AddGameLog(ShotAt(0, 0));
  game.Update(16);
  game.Update(16);
  EXPECT_TRUE(data->GameLogList.empty());
  EXPECT_EQ(data->shooterBubbleDatas.size(), 2u);
  // Far from the board's bubbles: nothing pops.
  game.AddGameLog(ShotAt(0, 12));
  game.AddGameLog(ShotAt(10, 12));
  game.Update(16);
  EXPECT_EQ(data->_hp, 0);
  EXPECT_EQ(data->GameLogList.size(), 1u);  // one log per update
  game.Update(16);
  EXPECT_EQ(data->_hp, 1);
  EXPECT_EQ(data->bubbleMap.Random().Index(), 88 + 33);
  EXPECT_EQ(data->GameLogList.size(), 2u);
}

TEST(BubbleGameTest, StartRecordWithASingleValueIsRefused) {
  auto init = TutorialRecord();
  init->RandomValues = {5};
  init->mapSeedCount = 0;
  init->ballSeedCount = 0;
  EXPECT_THROW(BubbleGameData{init}, rt::ArgumentException);
  init->RandomValues = {5, 6, 7};
  init->mapSeedCount = 4;
  EXPECT_THROW(BubbleGameData{init}, rt::ArgumentException);
}

TEST(BubbleReplayTest, ReplayAppliesLogsAtTheirTimesAndDropsOnesThatDoNotFit) {
  testing_support::FrameDriver driver(0.05);
  auto data = std::make_shared<BubbleGameData>(TutorialRecord());
  BubbleGame game(nullptr, data, false, true, true);
  auto bad = ShotAt(11, 3);
  bad->SetTimeMs(100);
  auto swap = std::make_shared<BubbleChangeLog>();
  swap->SetTimeMs(100);
  auto shot = ShotAt(0, 12);
  shot->SetTimeMs(300);
  game.EnqueueLog(bad);
  game.EnqueueLog(swap);
  game.EnqueueLog(shot);
  const BubbleRef first = data->shooterBubbleDatas[0];
  auto replay = game.ReplayGameLog({});
  ASSERT_TRUE(driver.TickUntil([&] { return game.ReplayQueue().size() == 1; }, 100));
  // The bad shot was dropped and the swap, due at the same time, followed at once.
  EXPECT_EQ(data->shooterBubbleDatas[1], first);
  ASSERT_TRUE(driver.TickUntil([&] { return game.ReplayQueue().empty(); }, 100));
  EXPECT_EQ(data->_timePassedMs, 300);
  // The lone shot bubble hangs from nothing and drops: 100 points.
  EXPECT_EQ(data->_Score, 100);
}

TEST(BubbleReplayTest, GameDestroyedWhileItsReplayWaitsIsNeverTouched) {
  testing_support::FrameDriver driver(0.05);
  auto game = std::make_unique<BubbleGame>(
      nullptr, std::make_shared<BubbleGameData>(TutorialRecord()), false, true, true);
  auto shot = ShotAt(0, 12);
  shot->SetTimeMs(1000);
  game->EnqueueLog(shot);
  auto replay = game->ReplayGameLog({});
  driver.Tick(3);
  game.reset();
  driver.Tick(40);
  EXPECT_TRUE(replay.IsCompleted());
  EXPECT_FALSE(replay.IsFaulted());
}

}  // namespace
