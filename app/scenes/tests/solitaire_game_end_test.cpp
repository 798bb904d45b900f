// The Solitaire game end over the loopback game server (real gRPC, the client's wire codec):
// a match that the player exits sends one "GameEnd" with the score, the game data of the
// client's game type and version 3 (the initial data, the logs and the dealt start board),
// the moves and undos, and the asked missions; success deletes both Solitaire files; the
// bytes replay move for move. A room that expires sends score 0 and leaves for the lobby.
// The matches played through the Solitaire scene are in solitaire_game_end_scene_test.cpp.
#include <gtest/gtest.h>

#include "app/scenes/tests/solitaire_game_end_fixture.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_save_game_data.h"

namespace {

using namespace solitaire_game_end_fixture;

TEST_F(SolitaireGameEndTest, AnExitedMatchSendsItsGameDataWithTheDealtBoardAndTheBytesReplayIt) {
  AnswerGameEnd();
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* instance = instance_.Get();
  ASSERT_NE(instance, nullptr);
  const std::vector<uint8_t> dealt = So::EncodeBoard(instance->SolitaireGame()->SolitaireBoard);
  ASSERT_TRUE(Exists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  driver.Tick(3);
  instance->AddLog(std::make_shared<So::Stock_Touched>());
  driver.Tick(2);
  instance->AddLog(std::make_shared<So::ExitGame>());
  driver.Tick(2);
  ASSERT_TRUE(instance->SolitaireGame()->IsGameOver);
  const int32_t moves = instance->GameCache()->Moves;
  instance->OnEndGame(false);
  instance->OnEndGame(false);  // the end goes out once
  Settle();
  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(
      instance->GameCache()->Score + instance->GameCache()->TimeBonus, moves, 0, "", args, data));
  ASSERT_EQ(data.GameLogList.size(), 2u);
  EXPECT_NE(dynamic_cast<const So::Stock_Touched*>(data.GameLogList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const So::ExitGame*>(data.GameLogList[1].get()), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

  // The received bytes replay the game move for move.
  eng::DestroyImmediate(instance->GetSceneObject());
  ASSERT_TRUE(Context().StartReplay(*args.gameData, kRoom));
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* replay = instance_.Get();
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(So::EncodeBoard(replay->SolitaireGame()->SolitaireBoard), dealt);
  for (int i = 0; i < 40 && !replay->SolitaireGame()->IsGameOver; ++i) driver.Tick();
  EXPECT_TRUE(replay->SolitaireGame()->IsGameOver);
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(So::EncodeBoard(*replay->GameCache()->GameBoard),
            So::EncodeBoard(*data.GameCache->GameBoard));
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u) << "a replay sends no end";
}

TEST_F(SolitaireGameEndTest, AnExpiredRoomSendsScoreZeroAndLeavesForTheLobby) {
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* instance = instance_.Get();
  ASSERT_NE(instance, nullptr);
  driver.Tick(3);
  instance->SolitaireGame()->SetScore(340);
  driver.Tick(1);
  ASSERT_GT(instance->GameCache()->Score, 0);
  instance->TimeOut();
  EXPECT_EQ(exits_, 1);
  EXPECT_TRUE(G::SolitaireInstance::IsBackToLobby());
  Settle();
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
  EXPECT_EQ(args.score, 0);
  EXPECT_EQ(args.gameData, nullptr);
  EXPECT_FALSE(args.atts.has_value());
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::PauseFileName));
}

}  // namespace
