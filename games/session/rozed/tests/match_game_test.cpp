// A live Rozed game on the scene instance over real files and the loopback game server: the
// room's "RozedDataCache" save under "RozedPrefKey", the board before and after the countdown,
// the log gate, the fixed 50 ms steps with their carried rest, the paused clock, the pause
// save, a continued game caught up in its first frame behind the paused presentation, and a
// continue window that runs out.
#include "rozed_fixture.h"

#include "games/session/common/save_game_data.h"

namespace {

using namespace rozed_fixture;

class MatchGameTest : public RozedTest {
 protected:
  std::shared_ptr<RZ::MatchGame> StartMatch() {
    Connected();
    Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, StartRecord(Seeds(), {S::QUEST_GAME_ATTAIN(103), S::QUEST_GAME_ATTAIN(105)}));
    instance = StartScene();
    return std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
  }
  // Frames of the current step until the driver's clock runs.
  void TickUntilReady(const std::shared_ptr<RZ::GameBase>& game) {
    ASSERT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 200));
  }
  int32_t GameTime(const std::shared_ptr<RZ::GameBase>& game) const { return game->RozedGame()->GameTimeMs; }

  G::RozedInstance* instance = nullptr;
};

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

TEST_F(MatchGameTest, ASaveOfAnotherRoomIsAbsentAndGoneAndOneOfAnotherVersionIsNotOffered) {
  const auto& store = G::RozedSave_Game_Data::Store();
  R::GameData data;
  data.Initializer = std::make_shared<R::Initializer>(nullptr, R::GameDefine::Create(), 5, rt::NList<S::QUEST_GAME_ATTAIN>());
  ASSERT_TRUE(store.Save("roomA", R::EncodeGameData(data)));
  EXPECT_FALSE(store.IsExistLocalData("roomB"));
  EXPECT_FALSE(Exists("RozedDataCache"));
  EXPECT_FALSE(store.IsExistLocalData("roomA"));

  data.Initializer->Version = 4;
  ASSERT_TRUE(store.Save("roomA", R::EncodeGameData(data)));
  EXPECT_TRUE(store.GetLocalGameData("roomA").has_value());
  EXPECT_FALSE(store.IsExistLocalData("roomA"));
  Corvel::App::RozedGameImpl impl;
  EXPECT_FALSE(impl.IsExistLocalData("roomA"));
}

TEST_F(MatchGameTest, TheBoardShowsTheFullTimeAndNoScoreAndTakesNoLogUntilTheCountdownStartsTheClockAtZero) {
  auto game = StartMatch();
  ASSERT_TRUE(game);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Shown(board->TimeText), "02:00");
  EXPECT_EQ(Shown(board->ScoreText), "0");
  EXPECT_TRUE(game->IsWaitCountdown());
  EXPECT_FLOAT_EQ(game->CountdownDelay(), 3.0f);

  driver.SetStep(0.25);
  driver.Tick(2);
  EXPECT_TRUE(board->IsCountdownStarted());
  EXPECT_TRUE(board->Intro->ActiveSelf());
  // The countdown voices went to the sound manager in order.
  std::vector<std::string> voices;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    if (request.rfind("play V_ROZED_", 0) == 0) voices.push_back(request);
  }
  EXPECT_EQ(voices, (std::vector<std::string>{"play V_ROZED_COUNT_3", "play V_ROZED_COUNT_2", "play V_ROZED_COUNT_1",
                                               "play V_ROZED_GO"}));
  board->OnClick(board->RozedButton.Get());
  EXPECT_TRUE(game->RozedGame()->GetLogs().empty());
  const double started = eng::Time::TimeSinceStart();
  TickUntilReady(game);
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
  RZ::UI_Rozed_Board* centre = board->Cell(12);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->CurrentState(), RZ::UI_Rozed_Board::State::Joker);
  RZ::UI_Rozed_Board* cell = board->Cell(3);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->CurrentState(), RZ::UI_Rozed_Board::State::Normal);
  EXPECT_EQ(cell->GetSceneObject()->Name(), RZ::UI_Rozed_Board::GetGOName(cell->Number()));
  ASSERT_TRUE(ui.Tap(RZ::UI_Rozed_Board::GetGOName(cell->Number())));
  ASSERT_TRUE(ui.Tap(centre->GetSceneObject()->Name()));
  const auto& logs = game->RozedGame()->GetLogs();
  ASSERT_EQ(logs.size(), 1u);
  auto mark = std::dynamic_pointer_cast<R::DoMarking>(logs[0]);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->Num, cell->Number());
}

TEST_F(MatchGameTest, TheBackKeyOpensTheSettingsOnlyOnceTheClockRunsAndTheirEndRowEndsTheGameAndClosesThem) {
  auto game = StartMatch();
  testing_support::UiDriver ui(driver);
  RUI::UI_Rozed_Gameboard* board = Board();
  driver.SetStep(0.25);
  driver.Tick(2);
  ui.PressBack();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE), nullptr);
  TickUntilReady(game);
  ui.PressBack();
  auto* settings = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(board->SettingPopup(), settings);
  settings->OnClicked_HowToPlay(std::string(Corvel::UI::Popup_UI_Settings::kLinkHowToPlay));
  auto* guide = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Game_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->GetParam<bool>("IsInGameGuide"));
  UIManager::Instance()->Remove(guide);
  settings->OnClicked_GameEnd();
  ASSERT_TRUE(driver.TickUntil([&] { return game->RozedGame()->IsEnd(); }, 20));
  EXPECT_TRUE(game->RozedGame()->GiveUp);
  ASSERT_TRUE(driver.TickUntil([&] { return board->IsShowResult(); }, 20));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE), nullptr);
  // After the end the settings button does nothing.
  board->OnClickSettingButton();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Settings>(eUILayer::BASE), nullptr);
}

TEST_F(MatchGameTest, FramesAdvanceTheRulesInWholeStepsAndCarryTheRest) {
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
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
  driver.Tick(20);
  EXPECT_EQ(GameTime(game), before);
  game->Resume();
  driver.Tick(1);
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
  ASSERT_GT(now, 0);
  game->SaveGame();
  const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
  ASSERT_TRUE(saved.has_value());
  const R::GameData data = R::DecodeGameData(saved->GameData.Items());
  ASSERT_FALSE(data.GameLogList.empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(data.GameLogList.back()));
  EXPECT_EQ(data.GameLogList.back()->TimeMs(), now);
}

// A stored game of 40 logs, the last a pause at 63,250 ms.
R::GameData StoredGame() {
  R::GameData data;
  data.Initializer = std::make_shared<R::Initializer>(nullptr, R::GameDefine::Create(), 5, rt::NList<S::QUEST_GAME_ATTAIN>());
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

TEST_F(MatchGameTest, AContinuedGameCatchesUpInItsFirstFrameBehindThePausedPresentationAndRunsOnAfterTheResume) {
  Connected();
  auto start = StartRecord(Seeds(), {});
  Context().GameStart().SetGameStartResponse(start);
  Context().SetMode(std::make_shared<G::Match>(S::LEAGUE_CATEGORY::BASIC, nullptr));
  auto impl = Context().GetGameImpl<Corvel::App::RozedGameImpl>();
  impl->RozedGameData = std::make_shared<R::GameData>(StoredGame());
  instance = StartScene();
  auto game = std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->IsWaitCountdown());
  EXPECT_EQ(game->RemainTimeMs(), 63250);
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->ActingQueue().Immediately());
  EXPECT_FALSE(board->SoundController().IsActive());
  driver.SetStep(0.02);
  driver.Tick(1);
  EXPECT_GE(GameTime(game), 63250);
  EXPECT_LT(GameTime(game), 63250 + 100);
  EXPECT_FALSE(board->IsCountdownStarted());
  EXPECT_EQ(Shown(board->ScoreText), std::to_string(game->RozedGame()->Score()));
  game->Resume();
  EXPECT_FALSE(board->ActingQueue().Immediately());
  EXPECT_TRUE(board->SoundController().IsActive());
  const int32_t resumed = GameTime(game);
  driver.SetStep(0.1);
  driver.Tick(5);
  EXPECT_GT(GameTime(game), resumed);
}

TEST_F(MatchGameTest, AnExpiredContinueWindowSendsScoreZeroWithoutDataAndGoesBackToTheLobby) {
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
  EXPECT_EQ(exits, 1);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !Received("ILobbyService/GameEnd").empty() && !Context().IsSendingGameEnd(); }, 20.0));
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(calls_testing::Render(got[0].body), "[\"room42\",0,nil,0,nil,nil]");
  EXPECT_FALSE(Exists("RozedDataCache"));
}

}  // namespace
