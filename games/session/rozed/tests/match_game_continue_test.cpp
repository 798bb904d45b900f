// A live Rozed game on the scene instance over real files and the loopback game server: a
// continued game caught up in its first frame behind the paused presentation, and a continue
// window that runs out.
#include "rozed_fixture.h"

#include "appcore/services/manager_localize.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/local_game_save.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/common/save_game_data.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "services/manager_local_notification.h"

namespace {

using namespace rozed_fixture;

// A stored game of 40 logs, the last a pause at 63,250 ms.
R::GameData StoredGame() {
  R::GameData data;
  data.Initializer = std::make_shared<R::Initializer>(nullptr, R::GameDefine::Create(), 5,
                                                      rt::NList<S::QUEST_GAME_ATTAIN>());
  // The marks lie at 1,500 ms to 58,500 ms (39 times 1,500) with the numbers 1 to 39. The pause
  // follows 4,750 ms after the last mark, so the times only rise and the pause decides how far a
  // continued game must catch up.
  for (int i = 0; i < 39; ++i) {
    auto log = std::make_shared<R::DoMarking>();
    log->Num = 1 + i;
    log->SetTimeMs(1500 * (i + 1));
    data.GameLogList.push_back(log);
  }
  auto pause = std::make_shared<R::SetPause>();
  pause->SetTimeMs(63250);
  data.GameLogList.push_back(pause);
  return data;
}

TEST_F(MatchGameTest,
       AContinuedGameCatchesUpInItsFirstFrameBehindThePausedPresentationAndRunsOnAfterTheResume) {
  Connected();
  auto start = StartRecord(Seeds(), {});
  Context().GameStart().SetGameStartResponse(start);
  Context().SetMode(std::make_shared<G::Match>(S::LEAGUE_CATEGORY::BASIC, nullptr));
  auto impl = Context().GetGameImpl<Corvel::App::RozedGameImpl>();
  // The stored game has to be in place before StartScene, so the match is set up by hand here
  // instead of through StartMatch.
  impl->RozedGameData = std::make_shared<R::GameData>(StoredGame());
  instance = StartScene();
  auto game = std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->IsWaitCountdown());
  // Before the first frame the time still to catch up equals the time of the last log, the pause.
  EXPECT_EQ(game->RemainTimeMs(), 63250);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->ActingQueue().Immediately());
  EXPECT_FALSE(board->SoundController().IsActive());
  // A 20 ms frame is shorter than one 50 ms step, so the jump to 63,250 ms can only come from the
  // catch-up and not from the frame's own time.
  driver.SetStep(0.02);
  driver.Tick(1);
  EXPECT_GE(GameTime(game), 63250);
  EXPECT_LT(GameTime(game), 63250 + 100);
  EXPECT_FALSE(board->IsCountdownStarted());
  EXPECT_EQ(Shown(board->ScoreText), std::to_string(game->RozedGame()->Score()));
  // Resume gives the presentation back: acts play out in time again and sounds are on. Until then
  // both were held so that the replayed marks passed without show or noise.
  game->Resume();
  EXPECT_FALSE(board->ActingQueue().Immediately());
  EXPECT_TRUE(board->SoundController().IsActive());
  const int32_t resumed = GameTime(game);
  driver.SetStep(0.1);
  driver.Tick(5);
  EXPECT_GT(GameTime(game), resumed);
}

TEST_F(MatchGameTest, AnExpiredContinueWindowSendsScoreZeroWithoutDataAndGoesBackToTheLobby) {
  // The reply is built at once by calling the lambda, and it is set before the match starts so
  // that the server has it when the game end arrives.
  Answer("ILobbyService/GameEnd", [] {
    S::GameEnd end;
    end.errorCode = S::ErrorCode::SUCCESS;
    end.roomId = kRoom;
    return eng::MessagePackSerializer::Serialize(end);
  }());
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  game->TimeOut();
  // No tick has run since TimeOut, so the way back to the lobby does not wait for the server's
  // reply.
  EXPECT_EQ(exits, 1);
  // Both conditions are needed: the request has arrived, and the client has finished with its
  // reply. Only then is the removed save below a settled result.
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return !Received("ILobbyService/GameEnd").empty() && !Context().IsSendingGameEnd(); },
      20.0));
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(calls_testing::Render(got[0].body), "[\"room42\",0,nil,0,nil,nil]");
  EXPECT_FALSE(Exists("RozedDataCache"));
}

}  // namespace
