// The bubble shooter's local records on real files: the continue record of the running game
// and its game data, read back per room, and removed.
#include "games/session/bubble/data/bubble_save_game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/common/context_game.h"
#include "net/protocol/game_room_records.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace Bb = Corvel::GameLogic::Bubble;
namespace fs = std::filesystem;
using Corvel::Game::Bubble::BubbleSave_Game_Data;

// The store appends this identity to the record name, so the continue record lies in
// "BubbleLocalGameData_player7"; FileOf builds its paths on that.
constexpr const char* kIdentity = "_player7";

// Derives from both interfaces because the context holds it as an IGameImpl, while RunningGameData
// casts it across to IBubbleRunningGame. With the second base missing, each save would act as if
// no game were running.
class RunningBubble final : public Corvel::Game::IGameImpl,
                            public Corvel::Game::Bubble::IBubbleRunningGame {
 public:
  std::shared_ptr<Corvel::GameLogic::Common::ICorvelModule> GetModule() override { return nullptr; }
  void Reset() override { running.reset(); }
  void SetReplayData(const Corvel::Shared::GameData&) override {}
  void SetData_Continue(const std::string&) override {}
  bool IsExistLocalData(const std::string& roomId) override {
    return BubbleSave_Game_Data::IsExistLocalData(roomId);
  }
  void Save(const std::string&) override {}
  void SetGameData(const Corvel::Shared::GameData&, bool) override {}
  std::shared_ptr<Corvel::Shared::GameData> SharedGameData() const override { return nullptr; }
  std::shared_ptr<Bb::Data::BubbleGameData> RunningBubbleGameData() const override {
    return running;
  }
  void SetRunningBubbleGameData(std::shared_ptr<Bb::Data::BubbleGameData> data) override {
    running = std::move(data);
  }
  std::shared_ptr<Bb::GameData> RecordedBubbleGameData() const override { return nullptr; }

  // Null until Run fills it, which is how a test gets the state before a game is built. It is
  // public so that tests can change the game between two saves.
  std::shared_ptr<Bb::Data::BubbleGameData> running;
};

// Wires the real store and the real game context to a temporary folder. Each test starts in
// "room-1" with no running game and calls Run when it needs one.
class BubbleSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The identity has to be set before the first save, or the files would not have the names that
    // FileOf looks for.
    Save_Message_Pack_Local::Instance().SetIdentityValue(kIdentity);
    impl_ = std::make_shared<RunningBubble>();
    // The context is a singleton, so a fresh implementation is set for each test; otherwise the
    // game of the test before could still be found.
    Corvel::Game::Context_Game::Instance().SetGameImpl(impl_);
    EnterRoom("room-1");
  }
  // SaveBubbleLocalGameData takes the room id from the context, not from a parameter, so a test
  // changes rooms by storing a new start response.
  void EnterRoom(const char* room) {
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = room;
    Corvel::Game::Context_Game::Instance().GameStart().SetGameStartResponse(start);
  }
  // A running two-minute game 4.5 s in, with an aim and a shot applied.
  void Run() {
    auto init = std::make_shared<Bb::Data_Initialize>();
    init->gameTimeStr = "00:02:00";
    init->bubbleZoneSize = {517.0f, 900.0f};
    init->bubbleSize = 47.0f;
    // A fixed series, 7, 104736 and so on up to 20841078, replaces random numbers, so each run
    // starts from the same values and stays well inside int32_t.
    for (int32_t i = 0; i < 200; ++i) init->RandomValues.push_back(i * 104729 + 7);
    impl_->running = std::make_shared<Bb::Data::BubbleGameData>(init);
    impl_->running->_timePassedMs = 4500;
    auto aim = std::make_shared<Bb::BubbleShootDragBeginLog>();
    aim->SetTimeMs(4000);
    aim->_duration = 500.0f;
    auto shot = std::make_shared<Bb::BubbleShootLog>();
    shot->SetTimeMs(4500);
    shot->result = {3, 9};
    impl_->running->GameLogList = {aim, shot};
    impl_->running->_Score = 120;
  }
  fs::path FileOf(std::string_view name) const {
    return folder_.Path() / "Message_LocalData" / (std::string(name) + kIdentity);
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  std::shared_ptr<RunningBubble> impl_;
};

TEST_F(BubbleSaveTest, ContinueRecordIsReadBackForItsOwnRoomOnly) {
  // The save has to fail before it touches the store, so the next line checks that no file was
  // left behind.
  EXPECT_FALSE(BubbleSave_Game_Data::SaveBubbleLocalGameData()) << "no running game";
  EXPECT_FALSE(fs::exists(FileOf("BubbleLocalGameData")));
  Run();
  ASSERT_TRUE(BubbleSave_Game_Data::SaveBubbleLocalGameData());
  ASSERT_TRUE(fs::exists(FileOf("BubbleLocalGameData")));

  const auto back = BubbleSave_Game_Data::LoadBubbleLocalGameData("room-1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->RoomId.Value(), "room-1");
  ASSERT_TRUE(back->BubbleGameData);
  EXPECT_EQ(back->BubbleGameData->_timePassedMs, 4500);
  EXPECT_EQ(back->BubbleGameData->_Score, 120);
  ASSERT_EQ(back->BubbleGameData->GameLogList.size(), 2u);
  // The loaded game is a separate object, so the maps are compared by their text and not by
  // identity.
  EXPECT_EQ(back->BubbleGameData->bubbleMap.ToString(), impl_->running->bubbleMap.ToString());
  EXPECT_TRUE(BubbleSave_Game_Data::IsExistLocalData("room-1"));
  EXPECT_FALSE(BubbleSave_Game_Data::IsExistLocalData("room-2"))
      << "another room's record is not offered";
  EXPECT_FALSE(BubbleSave_Game_Data::IsContinue()) << "saved for a room, not for the empty id";

  BubbleSave_Game_Data::DeleteBubbleLocalGameData();
  EXPECT_FALSE(fs::exists(FileOf("BubbleLocalGameData")));
  EXPECT_FALSE(BubbleSave_Game_Data::IsExistLocalData("room-1"));
  // A second delete finds no record and must pass quietly; the Contains check in the delete method
  // covers this case.
  BubbleSave_Game_Data::DeleteBubbleLocalGameData();
}

TEST_F(BubbleSaveTest, OnlyAnUndecidedGameSavedWithoutARoomContinues) {
  Run();
  EnterRoom("");
  ASSERT_TRUE(BubbleSave_Game_Data::SaveBubbleLocalGameData());
  EXPECT_TRUE(BubbleSave_Game_Data::IsContinue());
  // Changing the running game does not reach the file by itself. The second save replaces the
  // record, and only then does IsContinue see a decided game.
  impl_->running->gameCheck = Bb::eGameCheck::GAME_OVER;
  ASSERT_TRUE(BubbleSave_Game_Data::SaveBubbleLocalGameData());
  EXPECT_FALSE(BubbleSave_Game_Data::IsContinue());
}

TEST_F(BubbleSaveTest, AnUnreadableContinueRecordIsMissingWithAWarning) {
  // No save has run yet, so the folder does not exist, and an ofstream would not create it.
  fs::create_directories(FileOf("BubbleLocalGameData").parent_path());
  // The stream is a temporary that is destroyed at the end of this statement, so the bytes are
  // written and the file closed before the load opens it.
  std::ofstream(FileOf("BubbleLocalGameData"), std::ios::binary) << "\x93not a record";
  eng::LogCapture logs;
  EXPECT_FALSE(BubbleSave_Game_Data::LoadBubbleLocalGameData("room-1"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "BubbleLocalGameData"));
}

TEST_F(BubbleSaveTest, GameDataCarriesTheStartRecordWithThePlayedTimeAndTheAppliedLogs) {
  Run();
  const Bb::GameData data = BubbleSave_Game_Data::GetGameData();
  // This compares pointers: GetGameData hands on the running game's own start record, so the time
  // checked next has been set in the running game as well.
  EXPECT_EQ(data.Data_Initialize, impl_->running->_Data_Initialize) << "the same start record";
  EXPECT_EQ(data.Data_Initialize->ReplayTimeMs, 4500);
  EXPECT_EQ(data.GameLogList, impl_->running->GameLogList);

  ASSERT_TRUE(BubbleSave_Game_Data::SaveGameData());
  ASSERT_TRUE(fs::exists(FileOf("BubbleGameData")));
  const auto back = BubbleSave_Game_Data::LoadGameData();
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->Data_Initialize);
  EXPECT_EQ(back->Data_Initialize->ReplayTimeMs, 4500);
  EXPECT_EQ(back->Data_Initialize->gameTimeStr.Value(), "00:02:00");
  ASSERT_EQ(back->GameLogList.size(), 2u);
  // The list holds pointers to a common log type, so these casts prove that each log's concrete
  // type and order survive the file, not just the number of logs.
  EXPECT_NE(std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(back->GameLogList[0]), nullptr);
  auto shot = std::dynamic_pointer_cast<Bb::BubbleShootLog>(back->GameLogList[1]);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->TimeMs(), 4500);
  EXPECT_EQ(shot->result, (Bb::Position{3, 9}));

  BubbleSave_Game_Data::DeleteBubbleGameData();
  EXPECT_FALSE(fs::exists(FileOf("BubbleGameData")));
  EXPECT_FALSE(BubbleSave_Game_Data::LoadGameData());
}

}  // namespace
