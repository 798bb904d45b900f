// The five-dice log union: its bytes, its refusals, and what each log does in play and in a
// replay against a recording dice engine.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "games/rules/dice/tests/fake_dice_engine.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_game_log.h"

namespace {

using namespace yacht_test;
using Bytes = std::vector<uint8_t>;

// Checks the log union from two sides. The codec tests compare exact bytes, send each kind of log
// through encoding and back, and feed in malformed or unknown input. The action tests then add
// logs to a game and run updates, reading the recording engine's call list to see what each log
// did. In play the engine moves leave that list empty, while in a replay the same logs produce
// engine calls. An exit log ends the match in both modes.
TEST(YachtGameLogCodecTest, ALogIsTagThenRecordAndAnEmptyLogIsNil) {
  auto sure = std::make_shared<SureScoreSelected>();
  sure->SetTimeMs(150);
  sure->SetProceed(true);
  sure->SureSelectIndex = 5;
  // [3, [150, true, 5]]: the tag always as a full 32-bit integer.
  EXPECT_EQ(EncodeGameLog(sure), (Bytes{0x92, 0xD2, 0, 0, 0, 3, 0x93, 0xCC, 0x96, 0xC3, 0x05}));
  EXPECT_EQ(EncodeGameLog(nullptr), Bytes{0xC0});
  EXPECT_EQ(DecodeGameLog(Bytes{0xC0}), nullptr);

  // Neither time nor proceed flag is set here, so the record shows their defaults, 0 and false,
  // ahead of the selected die.
  auto select = std::make_shared<DiceSelect>();
  select->SelectedDice = 2;
  // [1, [0, false, 2, nil]]: the values the engine does not fill stay nil.
  EXPECT_EQ(EncodeGameLog(select), (Bytes{0x92, 0xD2, 0, 0, 0, 1, 0x94, 0x00, 0xC2, 0x02, 0xC0}));
}

TEST(YachtGameLogCodecTest, EveryKindReadsBackAsItself) {
  auto roll = std::make_shared<DiceRoll>();
  roll->SetTimeMs(300);
  // Differing values and mixed holds make a swapped or shifted element visible after decoding.
  roll->DiceValues = {0, 5, 5, 2, 7};
  roll->DiceHelds = {true, false, true, false, false};
  roll->mulliganRolls = 2;
  // A quarter is exact in binary, so the float loses nothing on its way through the bytes.
  roll->mulliganPercentage = 0.25f;
  roll->rollIndex = 3;
  auto select = std::make_shared<DiceSelect>();
  select->SelectedDice = 4;
  select->CurrentDiceValues = rt::NList<int32_t>{1, 2};
  auto score = std::make_shared<ScoreSelected>();
  score->Category = 11;
  auto sure = std::make_shared<SureScoreSelected>();
  sure->SureSelectIndex = 12;
  auto exit = std::make_shared<ExitGame>();
  exit->IsSkip = true;
  exit->SetProceed(true);

  // The order matters: the position of each log in this list is the tag expected for it, from 0
  // for the roll to 4 for the exit.
  const std::vector<std::shared_ptr<Base_Game_Log>> logs{roll, select, score, sure, exit};
  for (std::size_t tag = 0; tag < logs.size(); ++tag) {
    SCOPED_TRACE(tag);
    const Bytes bytes = EncodeGameLog(logs[tag]);
    // The array header, the integer marker and four tag bytes come first, so six bytes must exist
    // before index 5 is read. The tag is big-endian, so for values this small its last byte is the
    // whole number.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes[5], tag);
    const auto back = DecodeGameLog(bytes);
    ASSERT_NE(back, nullptr);
    // The pointers are dereferenced so that typeid gives the kind of the object itself; both
    // pointers have the same static type and would compare equal for any kind.
    EXPECT_EQ(typeid(*back), typeid(*logs[tag]));
    EXPECT_EQ(EncodeGameLog(back), bytes);
  }
  // Equal bytes alone would not reveal a field that the encoder leaves out, since both encodings
  // would lack it. The roll is therefore also compared field by field.
  const auto back = std::dynamic_pointer_cast<DiceRoll>(DecodeGameLog(EncodeGameLog(roll)));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->TimeMs(), 300);
  EXPECT_EQ(back->DiceValues, roll->DiceValues);
  EXPECT_EQ(back->DiceHelds, roll->DiceHelds);
  EXPECT_EQ(back->mulliganRolls, 2);
  EXPECT_FLOAT_EQ(back->mulliganPercentage, 0.25f);
  EXPECT_EQ(back->rollIndex, 3);
}

TEST(YachtGameLogCodecTest, AnythingButATwoElementArrayIsRefusedAndAnUnknownTagIsEmpty) {
  // The map case holds the same two parts as a valid log, a number and an array, but as key and
  // value, so it must be refused for its type and not for its content.
  const std::vector<std::pair<const char*, Bytes>> refused = {
      {"three elements", {0x93, 0x00, 0x90, 0x00}},
      {"one element", {0x91, 0x00}},
      {"empty array", {0x90}},
      {"a number", {0x05}},
      {"a map", {0x81, 0x00, 0x90}},
  };
  for (const auto& [name, bytes] : refused) {
    SCOPED_TRACE(name);
    // A plain try block instead of EXPECT_THROW, because the message is checked too: its start and
    // the type name at its end are fixed, and what stands between them is left open.
    try {
      DecodeGameLog(bytes);
      ADD_FAILURE() << "decoded";
    } catch (const std::exception& failure) {
      const std::string text = failure.what();
      EXPECT_EQ(text.rfind("Invalid Union data was detected. Type:", 0), 0u) << text;
      const std::string tail = "Corvel.GameLogic.Yacht.Base_Game_Log";
      // Without this check a shorter message would make the subtraction below wrap around.
      ASSERT_GE(text.size(), tail.size());
      EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
  }

  // An unknown tag: the record is skipped, so a list goes on with the next log.
  const Bytes list{0x92, 0x92, 0x09, 0x93, 0x01, 0xC2, 0x05, 0x92, 0x02, 0x93, 0x00, 0xC2, 0x07};
  // The list holds [9, [1, false, 5]] and [2, [0, false, 7]]. Tag 9 belongs to no kind, and its
  // record must be consumed whole, or the second log would be read from the wrong byte. The tags
  // here take one byte, so the reader has to accept that form as well as the full-width one the
  // encoder writes.
  const auto logs =
      eng::MessagePackSerializer::Deserialize<std::vector<std::shared_ptr<Base_Game_Log>>>(list);
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0], nullptr);
  const auto score = std::dynamic_pointer_cast<ScoreSelected>(logs[1]);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->Category, 7);
}

class YachtLogActionTest : public ::testing::Test {
 protected:
  // The engine is installed through YachtPorts and not passed to the game, so it has to be in
  // place before a game uses it.
  void SetUp() override { YachtPorts::SetDiceEngine(engine_); }

  std::unique_ptr<YachtGame> MakeGame(bool replay) {
    auto init = std::make_shared<Data_Initialize>();
    // Far beyond the few 50 ms updates these tests run, so no match here ends by time-out.
    init->ReplayTimeMs = 360000;
    return std::make_unique<YachtGame>(nullptr, init, replay, nullptr, false, false);
  }

  std::shared_ptr<FakeDiceEngine> engine_ = std::make_shared<FakeDiceEngine>();
};

// Builds a new object per call, because adding a log to a game and updating changes its proceed
// flag and time.
std::shared_ptr<DiceRoll> SampleRoll() {
  auto roll = std::make_shared<DiceRoll>();
  roll->DiceValues = {5, 5, 1, 5, 5};
  roll->DiceHelds = {true, true, false, false, true};
  roll->mulliganRolls = 2;
  roll->mulliganPercentage = 0.5f;
  roll->rollIndex = 2;
  return roll;
}

TEST_F(YachtLogActionTest, InPlayTheEngineMovesAreOnlyRecordedAndStamped) {
  auto game = MakeGame(false);
  const std::vector<std::shared_ptr<Base_Game_Log>> logs{
      SampleRoll(), std::make_shared<DiceSelect>(), std::make_shared<ScoreSelected>(),
      std::make_shared<SureScoreSelected>()};
  // The logs are added at 150 and the next update moves the clock on, so the expected stamp of 150
  // is the time at which they were added, not the time after that update.
  for (int i = 0; i < 3; ++i) game->Update(50);  // game time 150
  for (const auto& log : logs) game->AddGameLog(log);
  game->Update(50);
  EXPECT_TRUE(engine_->calls.empty());
  for (const auto& log : logs) {
    EXPECT_TRUE(log->Proceed());
    EXPECT_EQ(log->TimeMs(), 150);
  }
  EXPECT_FALSE(game->IsEnd());
}

TEST_F(YachtLogActionTest, InAReplayEachLogDrivesTheEngineInItsOrder) {
  // Differs on purpose from the roll's own holds of 11001. The expected move line shows
  // hold=10000, taken from this hand, while the SetDiceHeld calls that follow carry the log's
  // flags.
  engine_->hand = {true, false, false, false, false};
  struct Case {
    const char* name;
    std::shared_ptr<Base_Game_Log> log;
    bool hasModel;
    std::vector<std::string> calls;
  };
  auto select = std::make_shared<DiceSelect>();
  select->SelectedDice = 3;
  auto score = std::make_shared<ScoreSelected>();
  score->Category = 9;
  auto sure = std::make_shared<SureScoreSelected>();
  sure->SureSelectIndex = 9;
  // Without a player model the roll is expected to make no call at all, not even the roll index.
  // The logs keep their default time of 0, so a single update from a clock of 0 reaches them.
  const std::vector<Case> cases = {
      {"roll",
       SampleRoll(),
       true,
       {"move type=1 hold=10000 mulligans=1 pct=0.5 rolls=2 dice=5,5,1,5,5", "rollIndex 2",
        "ReplayRoll", "SetDiceHeld 0 0 1", "SetDiceHeld 0 1 1", "SetDiceHeld 0 2 0",
        "SetDiceHeld 0 3 0", "SetDiceHeld 0 4 1"}},
      {"roll without a player model", SampleRoll(), false, {}},
      {"select", select, true, {"ReplayDice 3 0"}},
      {"score", score, true, {"ReplayScoreSlot 9"}},
      {"sure score", sure, true, {"ReplayScoreSlotSure 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine is shared by the cases while each one gets its own game, so calls left from the
    // case before must go first.
    engine_->calls.clear();
    engine_->hasModel = c.hasModel;
    auto game = MakeGame(true);
    game->AddGameLog(c.log);
    game->Update(50);
    EXPECT_EQ(engine_->calls, c.calls);
  }
}

TEST_F(YachtLogActionTest, AnExitLogEndsTheMatchInPlayAndInAReplay) {
  struct Case {
    bool replay;
    bool skip;
    YachtGame::GameEndType end;
  };
  for (const Case& c : {Case{false, true, YachtGame::GameEndType::Skip},
                        Case{false, false, YachtGame::GameEndType::Exit},
                        Case{true, true, YachtGame::GameEndType::Skip},
                        Case{true, false, YachtGame::GameEndType::Exit}}) {
    SCOPED_TRACE(std::string(c.replay ? "replay " : "play ") + (c.skip ? "skip" : "exit"));
    auto game = MakeGame(c.replay);
    auto exit = std::make_shared<ExitGame>();
    exit->IsSkip = c.skip;
    game->AddGameLog(exit);
    game->Update(50);
    EXPECT_TRUE(game->IsGameOver);
    EXPECT_EQ(game->GameEndReson, c.end);
    const auto time = game->GameTimeMs;
    game->Update(50);
    EXPECT_EQ(game->GameTimeMs, time);  // the clock stops at the end
  }
}

}  // namespace
