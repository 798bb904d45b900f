// The five-dice instance in a running match: its 50 ms ticks on the play clock, the paused
// clock, the countdown text, the play-again offer, the room time-out's game end, the periodic
// save, the pause popup held back by an advertisement and its time's-up view, and a replay's
// remaining time and progress. A continued match, the pause's reminder, the exit button and
// the instance destroyed from inside its own call-outs are in yacht_instance_continue_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/common/save_game_data.h"
#include "games/session/dice/tests/yacht_session_fixture.h"
#include "games/session/dice/yacht_event_executer.h"
#include "games/session/dice/yacht_instance.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "games/session/game_impl/game_timers.h"
#include "meta/shell/popups/controller_ui_replay_game_popup.h"
#include "net/protocol/error_code.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/shared_values.h"
#include "services/manager_advertisement.h"
#include "services/manager_local_notification.h"

namespace yacht_session_test {
namespace {

TEST_F(YachtInstanceTest, AFrameRunsEveryWholeTickAndCarriesTheRemainder) {
  StartDealtMatch();
  // Whole milliseconds at both ends of the frame, so the clock's single-precision reading is exact.
  frames->Clock().Set(64.0);
  Instance()->GameTimer()->SetAdditionalTimeMs(0);
  const int32_t before = TimeMs();
  frames->TickWith(0.12);
  EXPECT_EQ(TimeMs(), before + 100);
  EXPECT_EQ(Instance()->GameTimer()->Elpased(), 20);
  // The carried 20 ms and 30 more make the next tick.
  frames->TickWith(0.03);
  EXPECT_EQ(TimeMs(), before + 150);
  EXPECT_EQ(Instance()->GameTimer()->Elpased(), 0);
}

TEST_F(YachtInstanceTest, PausedTicksLeaveTheClockWhereItStoppedAndResumeGoesOnFromThere) {
  StartDealtMatch();
  Instance()->ContinueGame()->Pause();
  EXPECT_TRUE(Instance()->IsPaused());
  const int32_t stopped = TimeMs();
  frames->Tick(20);
  EXPECT_EQ(TimeMs(), stopped);
  EXPECT_LT(Instance()->GameTimer()->Elpased(), YachtInstance::TickMs);
  Instance()->ContinueGame()->Resume();
  EXPECT_FALSE(Instance()->IsPaused());
  ASSERT_TRUE(frames->TickUntil([&] { return TimeMs() != stopped; }, 10));
  EXPECT_EQ(TimeMs(), stopped + YachtInstance::TickMs);
}

TEST_F(YachtInstanceTest, TheCountdownShowsMinutesAndSecondsInRedFromThirtySecondsDown) {
  struct Case {
    int64_t remainMs;
    const char* text;
  };
  const std::vector<Case> cases = {
      {65000, "01:05"},
      {31000, "00:31"},
      {30000, "<color=red>00:30</color>"},
      {360000, "06:00"},
      {999, "<color=red>00:00</color>"},
      {-1000, "<color=red>00:00</color>"},
      {-65000, "<color=red>00:00</color>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(YachtInstance::RemainTimeText(c.remainMs), c.text) << c.remainMs;

  StartMatch();
  ASSERT_TRUE(frames->TickUntil([&] { return TimeMs() > 0; }, 10));
  ASSERT_EQ(TimeMs(), 50);
  // 359.95 s left of the six minutes.
  EXPECT_EQ(ui->gameContainer().countdownText(), "05:59");
}

// The match's time left shows on the board's info panel, as the shipped panel draws it.
TEST_F(YachtInstanceTest, TheInfoPanelShowsTheMatchsTimeLeft) {
  StartMatch();
  ASSERT_TRUE(frames->TickUntil([&] { return TimeMs() > 0; }, 10));
  Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = ui->gameInfoPanelController.Get();
  ASSERT_NE(panel, nullptr) << "the panel from its template";
  Rollmere::Elements_Roll_Mere_Game_Info_Panel* view = panel->currentlyDisplayedElement();
  ASSERT_TRUE(view != nullptr && view->countdownText) << "the template carries the countdown";
  EXPECT_TRUE(view->countdownText->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(view->countdownText->Text(), "05:59");
}

TEST_F(YachtInstanceTest, PlayingAgainIsOfferedOnceForAMatchLostToTheBotAndNeverOtherwise) {
  StartDealtMatch();
  struct Case {
    const char* name;
    int32_t score, coach;
    bool isExit, isTimeOut;
    bool offered;
  };
  const std::vector<Case> cases = {
      {"lost", 150, 200, false, false, true},      {"won", 250, 200, false, false, false},
      {"tie", 200, 200, false, false, false},      {"left", 150, 200, true, false, false},
      {"timed out", 150, 200, false, true, false},
  };
  for (const Case& c : cases) {
    EndWith(c.score, c.coach, c.isExit, c.isTimeOut);
    ASSERT_TRUE(ScorePopup()) << c.name;
    EXPECT_TRUE(ScorePopup()->IsOpen()) << c.name;
    EXPECT_EQ(ScorePopup()->CanPlayAgain(), c.offered) << c.name;
    EXPECT_EQ(ScorePopup()->Score(), c.score) << c.name;
    EXPECT_EQ(ScorePopup()->CoachScore(), c.coach) << c.name;
  }
  // The settings popup gives way to the score popup.
  match_test_support::UseSettingsPopupTemplate(*ui);
  ui->ShowSettingsPopupController(nullptr);
  ASSERT_TRUE(ui->settingsPopupController());
  frames->TickFor(0.5);
  EndWith(150, 200);
  frames->TickFor(1.0);
  EXPECT_FALSE(ui->settingsPopupController());
  ASSERT_TRUE(ScorePopup()->CanPlayAgain());
  ASSERT_TRUE(Exists("YachtDataCache"));
  const auto deals = [this] {
    return std::count_if(board.begin(), board.end(),
                         [](const std::string& line) { return line.rfind("DealGame(", 0) == 0; });
  };
  // The dice engine's match is over, as a lost match's is when its popup shows.
  ASSERT_TRUE(driver->ForfeitGame());
  leagues->forfeitLastGame = false;
  const auto dealtBefore = deals();
  ScorePopup()->OnClickPlayAgain();
  EXPECT_FALSE(ScorePopup()->IsOpen());
  ASSERT_TRUE(frames->TickUntil([&] { return Instance()->GetYachtGame()->ReGameTims == 1; }, 10));
  // The same room goes on with a fresh match; the lost match's save is gone until the next save.
  EXPECT_FALSE(Exists("YachtDataCache"));
  EXPECT_EQ(Instance()->GetYachtGame()->GetGameCache()->ReGameTimes, 1);
  // One new deal, and no league game forfeited on the way.
  EXPECT_EQ(deals(), dealtBefore + 1);
  EXPECT_FALSE(leagues->forfeitLastGame);
  EXPECT_TRUE(driver->IsGameInProgress());
  ASSERT_TRUE(frames->TickUntil([this] { return Exists("YachtDataCache"); }, 40));
  // After one replay the next loss offers none.
  EndWith(150, 200);
  EXPECT_FALSE(ScorePopup()->CanPlayAgain());
  ScorePopup()->OnClickPlayAgain();
  EXPECT_TRUE(ScorePopup()->IsOpen());

  // A tutorial league never offers it.
  DropInstance();
  StartDealtMatch(S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  EndWith(150, 200);
  EXPECT_FALSE(ScorePopup()->CanPlayAgain());
}

TEST_F(YachtInstanceTest, ARoomTimeOutSendsScoreZeroAndDeletesTheSaveOnlyWhenAccepted) {
  struct Case {
    const char* name;
    S::ErrorCode answer;
    bool saveKept;
  };
  const std::vector<Case> cases = {
      {"accepted", S::ErrorCode::SUCCESS, false},
      {"refused", S::ErrorCode::ROOM_IS_NULL, true},
  };
  Connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer("/ILobbyService/GameEnd", Body<S::GameEnd>(c.answer));
    const std::size_t sent = Received("/ILobbyService/GameEnd").size();
    const int exits = host->exits;
    StartDealtMatch();
    ASSERT_TRUE(Exists("YachtDataCache"));
    clock->now = clock->now.AddHours(2);
    frames->Tick(2);
    EXPECT_TRUE(Instance()->GetYachtGame()->IsRoomExpired);
    ASSERT_TRUE(ScorePopup() && ScorePopup()->IsOpen());
    EXPECT_FALSE(ScorePopup()->CanPlayAgain());
    ScorePopup()->OnClickClose();
    SettleSend();
    const auto got = Received("/ILobbyService/GameEnd");
    ASSERT_EQ(got.size(), sent + 1);
    const auto args = eng::MessagePackSerializer::Deserialize<GameEndArguments>(got.back().body);
    EXPECT_EQ(std::string(args.Get<0>()), "R1");
    EXPECT_EQ(args.Get<1>(), 0);
    EXPECT_FALSE(args.Get<2>());
    EXPECT_EQ(args.Get<3>(), 0);
    EXPECT_FALSE(args.Get<4>().has_value());
    EXPECT_FALSE(args.Get<5>().has_value());
    EXPECT_EQ(Exists("YachtDataCache"), c.saveKept);
    EXPECT_EQ(Exists("ReserveData"), c.saveKept);
    // Either way the player goes back to the lobby.
    EXPECT_EQ(host->exits, exits + 1);
    DropInstance();
    clock->now = clock->now.AddHours(-2);
  }
}

TEST_F(YachtInstanceTest, FramesEveryFourTenthsOfASecondSaveTheMatchEveryThirdFrame) {
  StartDealtMatch();
  frames->SetStep(0.4);
  // The save's random text changes with every save.
  std::string text = G::Save_Game_Data::LoadPrefValue(G::Yacht::YachtSave_Game_Data::PrefKey);
  std::vector<int> saved;
  for (int frame = 1; frame <= 9; ++frame) {
    frames->Tick(1);
    const std::string now =
        G::Save_Game_Data::LoadPrefValue(G::Yacht::YachtSave_Game_Data::PrefKey);
    if (now != text) saved.push_back(frame);
    text = now;
  }
  EXPECT_EQ(saved, (std::vector<int>{3, 6, 9}));
  const auto save = G::Yacht::YachtSave_Game_Data::GetLocalGameData("R1");
  ASSERT_TRUE(save && save->GameData && save->GameData->GameCache);
  EXPECT_TRUE(save->GameData->IsContinue);
  EXPECT_GT(save->GameData->GameCache->TimeMs, 0);
}

TEST_F(YachtInstanceTest, LosingFocusOpensThePausePopupUnlessAnAdvertisementIsPending) {
  StartDealtMatch();
  auto* continueObject = G::Object_Continue_Game::Instance();
  continueObject->ReadyForAds(true);
  continueObject->OnApplicationFocusChanged(false);
  EXPECT_EQ(ui->continueGamePopupController(), nullptr);
  continueObject->ReadyForAds(false);
  continueObject->OnApplicationFocusChanged(false);
  ASSERT_NE(ui->continueGamePopupController(), nullptr);
  EXPECT_TRUE(ui->continueGamePopupController()->IsOpen());
  EXPECT_EQ(ui->continueGamePopupController()->ShownRemainTime(), "30:00");
}

TEST_F(YachtInstanceTest, ThePausePopupTurnsToTimesUpAfterTheExpiryAndItsConfirmTimesTheMatchOut) {
  StartDealtMatch();
  auto* continueObject = G::Object_Continue_Game::Instance();
  continueObject->Pause(true);
  EXPECT_TRUE(Instance()->IsPaused());
  auto* popup = ui->continueGamePopupController();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->IsTimeOut());
  EXPECT_TRUE(popup->goGamePause->ActiveSelf());
  clock->now = clock->now.AddHours(2);
  frames->Tick(1);
  ASSERT_TRUE(popup->IsTimeOut());
  EXPECT_TRUE(popup->goTimesUp->ActiveSelf());
  EXPECT_FALSE(popup->goGamePause->ActiveSelf());
  // Paused, the match's own clock check stays quiet: only the confirm ends it.
  EXPECT_FALSE(Instance()->GetYachtGame()->IsRoomExpired);
  popup->OnClickConfirm();
  EXPECT_TRUE(Instance()->GetYachtGame()->IsRoomExpired);
  ASSERT_TRUE(ScorePopup() && ScorePopup()->IsOpen());
  EXPECT_FALSE(ScorePopup()->CanPlayAgain());
  frames->Tick(1);
  EXPECT_EQ(ui->continueGamePopupController(), nullptr);
}

TEST_F(YachtInstanceTest, AReplayReportsItsRemainingTimeAndProgressAndDropsNewRecords) {
  Ya::GameData data;
  data.Data_Initialize = std::make_shared<Ya::Data_Initialize>();
  data.Data_Initialize->ReplayTimeMs = 120000;
  data.Data_Initialize->Version = 1;
  const S::GameData shared =
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>(Ya::EncodeGameData(data)));
  ASSERT_TRUE(Context().StartReplay(shared, "R9"));
  ASSERT_TRUE(Instance());
  ASSERT_TRUE(frames->TickUntil([&] { return TimeMs() >= 30000; }, 2000));
  ASSERT_EQ(TimeMs(), 30000);
  EXPECT_EQ(Instance()->GetRemainTimeSec(), 90);
  EXPECT_FLOAT_EQ(Instance()->CurrentProgress(), 0.25f);
  ASSERT_NE(ui->conreplayGamePopupController(), nullptr);
  // The controls stand on the UI manager's view stack, as its popups do.
  auto* controls = ui->conreplayGamePopupController()
                       ->GetSceneObject()
                       ->GetComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
  ASSERT_NE(controls, nullptr);
  EXPECT_TRUE(ui->IsViewDisplayed(controls));
  // Its progress slider shows the played share of the replay, on screen.
  Corvel::Game::Bar_UI_Replay_Control* bar = ui->conreplayGamePopupController();
  ASSERT_NE(bar->Slider, nullptr);
  EXPECT_TRUE(bar->Slider->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(frames->TickUntil(
      [&] { return std::abs(bar->Slider->Value() - Instance()->CurrentProgress()) < 1e-4f; }, 50));
  EXPECT_GT(bar->Slider->Value(), 0.2f);
  const std::size_t logs = Instance()->GetYachtGame()->GetLogs().size();
  Instance()->GameLogInput()->AddLog(std::make_shared<Ya::DiceRoll>());
  EXPECT_EQ(Instance()->GetYachtGame()->GetLogs().size(), logs);
  // A replay is never attached for saving.
  EXPECT_EQ(G::Object_Continue_Game::Instance()->attachedGame(), nullptr);
  // Restarting forgets the rules and asks for the scene again; the frames then do nothing.
  Instance()->OnBackToFront();
  EXPECT_EQ(host->reloads, 1);
  EXPECT_EQ(host->exits, 0);
  EXPECT_EQ(Instance()->GetYachtGame(), nullptr);
  frames->Tick(5);
  EXPECT_EQ(Instance()->GetGameCache()->TimeMs, 30000);
}

TEST_F(YachtInstanceTest, AGameGuideTutorialThatEndsGoesStraightBackToTheLobby) {
  Connect();
  Context().StartTutorial(true);
  ASSERT_TRUE(Instance());
  frames->Tick(3);
  EndWith(150, 200);
  ASSERT_TRUE(ScorePopup());
  ScorePopup()->OnClickClose();
  EXPECT_EQ(host->exits, 1);
  SettleSend();
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace yacht_session_test
