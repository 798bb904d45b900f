// A live Rozed game on the scene instance over real files and the loopback game server: the
// room's "RozedDataCache" save under "RozedPrefKey", the board before and after the countdown,
// the log gate, the fixed 50 ms steps with their carried rest, the paused clock and the pause
// save. Continued games, a continue window that runs out and the come-back reminder an app
// pause schedules are in match_game_continue_test.cpp and match_game_app_pause_test.cpp.
#include "rozed_fixture.h"

#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/local_game_save.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "testing/ui_driver.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"

namespace {

using namespace rozed_fixture;

// No scene is started and no frame runs here, so the save must come from StartMatch itself. That
// is why it holds the seeds and the version but an empty log.
TEST_F(MatchGameTest, StartingAMatchSavesTheRoomInOneFileWithItsTextUnderTheRozedKey) {
  Connected();
  Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, StartRecord(Seeds(), {}));
  EXPECT_TRUE(Exists("RozedDataCache"));
  EXPECT_TRUE(Exists("Data_Continue"));
  EXPECT_FALSE(G::Save_Game_Data::LoadPrefValue("RozedPrefKey").empty());
  const auto& store = G::RozedSave_Game_Data::Store();
  ASSERT_TRUE(store.IsExistLocalData(kRoom));
  const auto saved = store.GetLocalGameData(kRoom);
  ASSERT_TRUE(saved.has_value());
  const R::GameData data = R::DecodeGameData(saved->GameData.Items());
  ASSERT_TRUE(data.Initializer);
  EXPECT_EQ(data.Initializer->Version, 5);
  EXPECT_EQ(data.Initializer->GameOption->gameValues.Items(), Seeds());
  EXPECT_TRUE(data.GameLogList.empty());
}

TEST_F(MatchGameTest, ASaveOfAnotherRoomIsAbsentAndKeptAndOneOfAnotherVersionIsNotOffered) {
  const auto& store = G::RozedSave_Game_Data::Store();
  R::GameData data;
  data.Initializer = std::make_shared<R::Initializer>(nullptr, R::GameDefine::Create(), 5,
                                                      rt::NList<S::QUEST_GAME_ATTAIN>());
  ASSERT_TRUE(store.Save("roomA", R::EncodeGameData(data)));
  EXPECT_FALSE(store.IsExistLocalData("roomB"));
  EXPECT_TRUE(Exists("RozedDataCache")) << "a look-up with another room deletes nothing";
  EXPECT_TRUE(store.IsExistLocalData("roomA")) << "room A's game can still be continued";

  // Only the version changes from 5 to 4. The record can still be read with GetLocalGameData, but
  // IsExistLocalData, which decides whether a game is offered, refuses it both in the store and in
  // the game implementation.
  data.Initializer->Version = 4;
  ASSERT_TRUE(store.Save("roomA", R::EncodeGameData(data)));
  EXPECT_TRUE(store.GetLocalGameData("roomA").has_value());
  EXPECT_FALSE(store.IsExistLocalData("roomA"));
  Corvel::App::RozedGameImpl impl;
  EXPECT_FALSE(impl.IsExistLocalData("roomA"));
}

TEST_F(MatchGameTest,
       TheBoardShowsTheFullTimeAndNoScoreAndTakesNoLogUntilTheCountdownStartsTheClockAtZero) {
  auto game = StartMatch();
  ASSERT_TRUE(game);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Shown(board->TimeText), "02:00");
  EXPECT_EQ(Shown(board->ScoreText), "0");
  EXPECT_TRUE(game->IsWaitCountdown());
  EXPECT_FLOAT_EQ(game->CountdownDelay(), 3.0f);

  // Two frames of a quarter second start the countdown but stay well inside its 3 seconds.
  driver.SetStep(0.25);
  driver.Tick(2);
  EXPECT_TRUE(board->IsCountdownStarted());
  EXPECT_TRUE(board->Intro->ActiveSelf());
  // The countdown voices went to the sound manager in order.
  std::vector<std::string> voices;
  // rfind with position 0 matches only at the start of the text, so requests for other sounds are
  // left out and the order of the voices is kept.
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    if (request.rfind("play V_ROZED_", 0) == 0) voices.push_back(request);
  }
  EXPECT_EQ(voices, (std::vector<std::string>{"play V_ROZED_COUNT_3", "play V_ROZED_COUNT_2",
                                              "play V_ROZED_COUNT_1", "play V_ROZED_GO"}));
  // This press falls into the countdown and must leave no log. The same press after the clock has
  // started, further down, makes exactly one.
  board->OnClick(board->RozedButton.Get());
  EXPECT_TRUE(game->RozedGame()->GetLogs().empty());
  const double started = eng::Time::TimeSinceStart();
  TickUntilReady(game);
  // Up to half a second of the 3 seconds may have gone in the two frames above, so more than 2.5
  // seconds must still pass before the game is ready.
  EXPECT_GT(eng::Time::TimeSinceStart() - started, 2.5);
  EXPECT_TRUE(board->isReady);
  EXPECT_EQ(GameTime(game), 0);
  board->OnClick(board->RozedButton.Get());
  ASSERT_EQ(game->RozedGame()->GetLogs().size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<R::DoRozed>(game->RozedGame()->GetLogs()[0]));
}

TEST_F(MatchGameTest, ATapOnAnUnmarkedCellIsOneDaubLogAndATapOnAMarkedOneNone) {
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  RUI::UI_Rozed_Gameboard* board = Board();
  testing_support::UiDriver ui(driver);
  // Cell 12 is the centre of the board and starts as a joker, so it counts as marked without a
  // tap. Cell 3 serves as the plain, unmarked one.
  RZ::UI_Rozed_Board* centre = board->Cell(12);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->CurrentState(), RZ::UI_Rozed_Board::State::Joker);
  RZ::UI_Rozed_Board* cell = board->Cell(3);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->CurrentState(), RZ::UI_Rozed_Board::State::Normal);
  EXPECT_EQ(cell->GetSceneObject()->Name(), RZ::UI_Rozed_Board::GetGOName(cell->Number()));
  // Both taps go through the UI by object name, which for an ordinary cell derives from its
  // number. One log after two taps shows that the tap on the joker was dropped.
  ASSERT_TRUE(ui.Tap(RZ::UI_Rozed_Board::GetGOName(cell->Number())));
  ASSERT_TRUE(ui.Tap(centre->GetSceneObject()->Name()));
  const auto& logs = game->RozedGame()->GetLogs();
  ASSERT_EQ(logs.size(), 1u);
  auto mark = std::dynamic_pointer_cast<R::DoMarking>(logs[0]);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->Num, cell->Number());
}

TEST_F(MatchGameTest,
       TheBackKeyOpensTheSettingsOnlyOnceTheClockRunsAndTheirEndRowEndsTheGameAndClosesThem) {
  auto game = StartMatch();
  testing_support::UiDriver ui(driver);
  RUI::UI_Rozed_Gameboard* board = Board();
  driver.SetStep(0.25);
  driver.Tick(2);
  // The first back press comes during the countdown and must open nothing. The same key opens the
  // settings once the game is ready.
  ui.PressBack();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE),
            nullptr);
  TickUntilReady(game);
  ui.PressBack();
  auto* settings = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(board->SettingPopup(), settings);
  settings->OnClicked_HowToPlay(std::string(Corvel::UI::Popup_UI_Settings::kLinkHowToPlay));
  auto* guide = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Game_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->GetParam<bool>("IsInGameGuide"));
  // The guide opened from the settings is taken away first, so that the end row is used with the
  // settings alone.
  UIManager::Instance()->Remove(guide);
  settings->OnClicked_GameEnd();
  // The end is reached over the following frames and not within the click, and the result comes
  // later still, so each is waited for in turn.
  ASSERT_TRUE(driver.TickUntil([&] { return game->RozedGame()->IsEnd(); }, 20));
  EXPECT_TRUE(game->RozedGame()->GiveUp);
  ASSERT_TRUE(driver.TickUntil([&] { return board->IsShowResult(); }, 20));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE),
            nullptr);
  // After the end the settings button does nothing.
  board->OnClickSettingButton();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE),
            nullptr);
}

TEST_F(MatchGameTest, FramesAdvanceTheRulesInWholeStepsAndCarryTheRest) {
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  // The 250 ms frames before this point are five whole steps each, so no rest is carried into the
  // sums below.
  const int32_t begin = GameTime(game);
  // 40 ms make no step.
  driver.SetStep(0.04);
  driver.Tick(1);
  EXPECT_EQ(GameTime(game), begin);
  // With 80 more, 120 ms: two steps and 20 ms carried.
  driver.SetStep(0.08);
  driver.Tick(1);
  EXPECT_EQ(GameTime(game), begin + 100);
  // The carried 20 ms make a 35 ms frame a whole step.
  driver.SetStep(0.035);
  driver.Tick(1);
  // 20 and 35 make 55 ms: one step is taken and 5 ms stay over.
  EXPECT_EQ(GameTime(game), begin + 150);
}

TEST_F(MatchGameTest, APausedClockCountsNothingAndCatchesNothingUpAfterTheResume) {
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(2);
  const int32_t before = GameTime(game);
  game->Pause();
  // These 20 frames are 2 seconds of paused time. If the game caught them up, the clock would jump
  // by about 2,000 ms at the resume.
  driver.Tick(20);
  EXPECT_EQ(GameTime(game), before);
  game->Resume();
  driver.Tick(1);
  // The bounds are upper ones only, 100 ms for each frame since the resume. A first frame that
  // counts less is fine; one that counts paused time is not.
  EXPECT_LE(GameTime(game), before + 100);
  driver.Tick(1);
  EXPECT_LE(GameTime(game), before + 200);
}

TEST_F(MatchGameTest, TheSaveOfAPauseHoldsThePauseRecordAtTheCurrentTime) {
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(10);
  const int32_t now = GameTime(game);
  // A clock still at 0 would make the time check below pass for a record that was never stamped.
  ASSERT_GT(now, 0);
  // SaveGame is called without a Pause before it, so the pause record at the end of the log must
  // come from the save itself. It carries the current game time, the point from which a continued
  // game goes on.
  game->SaveGame();
  const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
  ASSERT_TRUE(saved.has_value());
  const R::GameData data = R::DecodeGameData(saved->GameData.Items());
  ASSERT_FALSE(data.GameLogList.empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(data.GameLogList.back()));
  EXPECT_EQ(data.GameLogList.back()->TimeMs(), now);
}

}  // namespace
