// A five-dice match played to its end against the recording engine, its game data through the
// codec, and its replay in a new game, log by log in the steps of their recorded times.
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "games/rules/dice/tests/fake_dice_engine.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_module.h"

namespace {

using namespace yacht_test;
using Corvel::Shared::INVENTORY;
using Q = Corvel::Shared::QUEST_GAME_ATTAIN;
using Bytes = std::vector<uint8_t>;

// Plays one scripted match and uses its result three times: for the totals and log times, for a
// trip through the game data codec, and for a replay in a second game. The script adds logs at
// chosen 50 ms steps, so their recorded times are known in advance. The replay is then fed the
// decoded logs, and its engine calls must fall in the steps of those same times. Engine and
// listener belong to the fixture and are shared by both games, except that the replay gets a
// listener of its own.
class YachtMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    YachtPorts::SetDiceEngine(engine_);
    auto profile = std::make_shared<FakeProfile>();
    // BACKGROUND is left out, so its avatar entry is expected to come back from the codec as 0.
    profile->items = {{INVENTORY::AVATAR, 4}, {INVENTORY::BORDER, 8}};
    YachtPorts::SetProfileItems(profile);
  }

  std::shared_ptr<Data_Initialize> Init() {
    auto init = std::make_shared<Data_Initialize>();
    init->GameOption = std::make_shared<Corvel::Shared::GameOption>();
    init->GameOption->gameValues = rt::NList<int32_t>{4, 8, 15};
    init->GameOption->option.emplace();
    init->GameOption->option->Add(rt::NStr("yacht_bot_seed"), rt::NStr("1"));
    init->ReplayTimeMs = 360000;
    init->Version = 1;
    // The scripted match scores a full house and no bonus, so one mission ends at 1 and the other
    // at 0, and the codec check sees both values.
    init->MissionList = rt::NList<Q>{Q::PENTROLL_FULLHOUSE, Q::PENTROLL_BONUS};
    init->ExpireDate = rt::DateTime(2026, 12, 31, 10, 0, 0, rt::DateTimeKind::Utc);
    return init;
  }

  // Plays a scripted match: each entry is added before the update of its step.
  std::unique_ptr<YachtGame> PlayMatch() {
    auto game = std::make_unique<YachtGame>(listener_, Init(), false, nullptr, false, false);
    auto roll = std::make_shared<DiceRoll>();
    roll->DiceValues = {2, 2, 2, 4, 4};
    roll->DiceHelds = {false, false, false, false, false};
    roll->mulliganRolls = 1;
    roll->mulliganPercentage = 0.75f;
    roll->rollIndex = 1;
    auto select = std::make_shared<DiceSelect>();
    select->SelectedDice = 1;
    // Mulligan rolls and percentage stay at their defaults, which the replay later shows as pct=0
    // and rolls=0.
    auto reroll = std::make_shared<DiceRoll>();
    reroll->DiceValues = {2, 2, 2, 4, 4};
    reroll->DiceHelds = {false, true, false, false, false};
    reroll->rollIndex = 2;
    auto score = std::make_shared<ScoreSelected>();
    score->Category = 8;
    auto sure = std::make_shared<SureScoreSelected>();
    sure->SureSelectIndex = 8;
    // The first number is a step, and step n starts at n * 50 ms, so steps 2, 3, 5, 6 and 9 give
    // log times of 100, 150, 250, 300 and 450. Entries must stand in ascending order of step.
    const std::vector<std::pair<int, std::shared_ptr<Base_Game_Log>>> script = {
        {2, roll}, {3, select}, {5, reroll}, {6, score}, {9, sure}};
    std::size_t next = 0;
    for (int step = 0; step < 12; ++step) {
      // Looks at the next entry only and compares for equality, so an entry out of order would
      // block the ones behind it. Several entries for one step would all be added.
      while (next < script.size() && script[next].first == step)
        game->AddGameLog(script[next++].second);
      game->Update(50);
      // Called right after the update that handles the sure score; this is what brings the
      // full-house mission to 1.
      if (step == 9) game->OnScoreToSave(25, "FullHouse");
    }
    // Set after the last scripted step, so the final score holds the totals as they stand when the
    // match is completed: 210 plus a lead of 50 gives 260.
    engine_->humanScore = 210;
    engine_->opponentScore = 160;
    game->OnGameComplete(210);
    game->Update(50);
    return game;
  }

  std::shared_ptr<FakeDiceEngine> engine_ = std::make_shared<FakeDiceEngine>();
  std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST_F(YachtMatchTest, AMatchPlayedToItsEndIsWonWithTheEnginesTotals) {
  auto game = PlayMatch();
  EXPECT_EQ(game->GameEndReson, YachtGame::GameEndType::Won);
  EXPECT_EQ(listener_->events, (std::vector<std::string>{"DealNewGame", "WonGame"}));
  EXPECT_EQ(game->ScoreInfo->Score, 210);
  EXPECT_EQ(game->ScoreInfo->CoachScore, 160);
  EXPECT_EQ(game->GetGameCache()->ScoreInfo->TotalScore(), 260);
  EXPECT_TRUE(engine_->calls.empty());  // play only records
  std::vector<int64_t> times;
  for (const auto& log : game->GetLogs()) times.push_back(log->TimeMs());
  EXPECT_EQ(times, (std::vector<int64_t>{100, 150, 250, 300, 450}));
  EXPECT_EQ(game->BotSeed, 1);
}

TEST_F(YachtMatchTest, TheGameDataSurvivesTheCodecUnchanged) {
  auto game = PlayMatch();
  // The second argument becomes the continue flag of the data, which is checked below both in the
  // decoded object and in the raw bytes.
  const GameData data = GameData::Create(*game, true);
  const Bytes bytes = EncodeGameData(data);
  // [initial data, logs, cache, continue flag, missions]; the cache leaves key 2 nil.
  ASSERT_EQ(bytes[0], 0x95);
  const GameData back = DecodeGameData(bytes);
  // Encoding the decoded data again and comparing the bytes covers every encoded field at once;
  // the checks that follow make sure the values were there in the first place.
  EXPECT_EQ(EncodeGameData(back), bytes);

  ASSERT_NE(back.Data_Initialize, nullptr);
  EXPECT_EQ(back.Data_Initialize->GameOption->gameValues.Items(), (std::vector<int32_t>{4, 8, 15}));
  EXPECT_EQ(back.Data_Initialize->GetRandomSeeds(), 1);
  EXPECT_EQ(back.Data_Initialize->ExpireDate, data.Data_Initialize->ExpireDate);
  EXPECT_EQ(back.Data_Initialize->MissionList.Items(),
            (std::vector<Q>{Q::PENTROLL_FULLHOUSE, Q::PENTROLL_BONUS}));
  ASSERT_EQ(back.GameLogList.size(), 5u);
  // The list stores logs through their base type, so this shows that the last one came back as its
  // own kind.
  EXPECT_NE(std::dynamic_pointer_cast<SureScoreSelected>(back.GameLogList[4]), nullptr);
  ASSERT_NE(back.GameCache, nullptr);
  EXPECT_EQ(back.GameCache->TimeMs, game->GameTimeMs);
  EXPECT_TRUE(back.GameCache->IsGameWon);
  EXPECT_EQ(back.GameCache->GameEndReson, YachtGame::GameEndType::Won);
  EXPECT_EQ(back.GameCache->ScoreInfo->CoachScore, 160);
  ASSERT_TRUE(back.GameCache->AvatarInfo.has_value());
  EXPECT_EQ(back.GameCache->AvatarInfo->Get(INVENTORY::AVATAR), 4);
  EXPECT_EQ(back.GameCache->AvatarInfo->Get(INVENTORY::BACKGROUND), 0);
  EXPECT_TRUE(back.IsContinue);
  ASSERT_TRUE(back.MissionAttrs.has_value());
  EXPECT_EQ(back.MissionAttrs->Get(Q::PENTROLL_FULLHOUSE), 1);
  EXPECT_EQ(back.MissionAttrs->Get(Q::PENTROLL_BONUS), 0);

  // Read by an independent decoder: the cache is [TimeMs, LimitTimeMs, nil, TimeBonus, ...].
  msgpack::object_handle handle =
      msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The handle owns the decoded tree and this is a reference into it, so the handle has to stay
  // alive while root and cache are used.
  const msgpack::object& root = handle.get();
  ASSERT_EQ(root.type, msgpack::type::ARRAY);
  ASSERT_EQ(root.via.array.size, 5u);
  const msgpack::object& cache = root.via.array.ptr[2];
  ASSERT_EQ(cache.type, msgpack::type::ARRAY);
  // Fields are found by position, so the unused key 2 must still take a place as nil; without it
  // the end reason would no longer be at index 7.
  ASSERT_EQ(cache.via.array.size, 10u);
  EXPECT_EQ(cache.via.array.ptr[0].as<int32_t>(), game->GameTimeMs);
  EXPECT_EQ(cache.via.array.ptr[1].as<int32_t>(), 360000);
  EXPECT_EQ(cache.via.array.ptr[2].type, msgpack::type::NIL);
  EXPECT_EQ(cache.via.array.ptr[7].as<int32_t>(), 1);  // Won
  EXPECT_TRUE(root.via.array.ptr[3].as<bool>());
  EXPECT_EQ(Common::YachtModule().GetVersion(), 1);
}

TEST_F(YachtMatchTest, AReplayCallsTheEngineForEachLogInTheStepOfItsTime) {
  auto game = PlayMatch();
  // Going through the codec gives the replay its own log objects, so marking them does not touch
  // those of the played match.
  GameData data = DecodeGameData(EncodeGameData(GameData::Create(*game, false)));
  // Logs come out of play already marked as proceeded. They are reset so that the last check of
  // this test can hold only if the replay handled them.
  for (const auto& log : data.GameLogList) log->SetProceed(false);

  engine_->calls.clear();
  // An empty hand sets the two sources apart: the second roll shows hold=00000 in its move line,
  // although its log holds die 1 and SetDiceHeld 0 1 1 follows.
  engine_->hand = std::vector<bool>(5, false);
  auto replayListener = std::make_shared<RecordingListener>();
  YachtGame replay(replayListener, data.Data_Initialize, true, nullptr, false, false);
  replay.AddGameLog(data.GameLogList);
  std::vector<std::string> seen;
  for (int step = 0; step < 12; ++step) {
    // Taken before the update, since the update moves the clock. A log recorded at 100 is expected
    // in the update that starts at 100, not in the one that ends there.
    const int32_t time = replay.GameTimeMs;
    replay.Update(50);
    for (const auto& call : engine_->calls) seen.push_back(std::to_string(time) + " " + call);
    // Emptied after every step, so each call is listed once, under the time of the step that made
    // it.
    engine_->calls.clear();
  }
  const std::vector<std::string> expected = {
      "100 move type=1 hold=00000 mulligans=1 pct=0.75 rolls=1 dice=2,2,2,4,4",
      "100 rollIndex 1",
      "100 ReplayRoll",
      "100 SetDiceHeld 0 0 0",
      "100 SetDiceHeld 0 1 0",
      "100 SetDiceHeld 0 2 0",
      "100 SetDiceHeld 0 3 0",
      "100 SetDiceHeld 0 4 0",
      "150 ReplayDice 1 0",
      "250 move type=1 hold=00000 mulligans=1 pct=0 rolls=0 dice=2,2,2,4,4",
      "250 rollIndex 2",
      "250 ReplayRoll",
      "250 SetDiceHeld 0 0 0",
      "250 SetDiceHeld 0 1 1",
      "250 SetDiceHeld 0 2 0",
      "250 SetDiceHeld 0 3 0",
      "250 SetDiceHeld 0 4 0",
      "300 ReplayScoreSlot 8",
      "450 ReplayScoreSlotSure 8",
  };
  EXPECT_EQ(seen, expected);
  // The win was reported by a call and not by a log, so the replay has nothing to raise it from
  // and its deal is the sole event.
  EXPECT_EQ(replayListener->events, std::vector<std::string>{"DealNewGame replay"});
  for (const auto& log : replay.GetLogs()) EXPECT_TRUE(log->Proceed());
}

}  // namespace
