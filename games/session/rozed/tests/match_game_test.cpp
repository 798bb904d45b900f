// A live Rozed game on the scene instance over real files and the loopback game server: the
// room's "RozedDataCache" save under "RozedPrefKey", the board before and after the countdown,
// the log gate, the fixed 50 ms steps with their carried rest, the paused clock, the pause
// save, a continued game caught up in its first frame behind the paused presentation, a
// continue window that runs out, and the come-back reminder an app pause schedules.
#include "rozed_fixture.h"

#include "app/scenes/game_impl/game_impl.h"
#include "app/services/manager_localize.h"
#include "app/state/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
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
#include "games/session/common/object_continue_game.h"
#include "games/session/common/save_game_data.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "services/manager_local_notification.h"
#include "testing/ui_driver.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"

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

// The local-notification table's rows: one come-back entry of this game (enabled or not, with
// an interval or without) beside one of another game.
void NotificationTable(bool enabled, const std::string& interval) {
  (void)Corvel::Data::Manager_Client_Info::Instance();
  const auto& table = Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification();
  table->Clear();
  auto row = [](int32_t id, std::string code, std::string title, std::string interval, bool enabled) {
    auto record = std::make_shared<Corvel::Data::Data_Local_Notification>();
    record->ID = id;
    record->Code = std::move(code);
    record->TITLE = title;
    record->SHORT_MSG = "m_" + title;
    record->IntervalTime = std::move(interval);
    record->Repeat = true;
    record->Enable = enabled;
    return record;
  };
  table->AddData(row(1, "rozed", "t_back", interval, enabled));
  table->AddData(row(2, "solitaire", "other game", "01:00:00", true));
}

TEST_F(MatchGameTest, AnAppPauseSavesThePauseAndSchedulesTheComeBackReminderInPlaceOfAPendingOne) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
  struct Case {
    const char* name;
    bool enabled;
    const char* interval;
    bool scheduled;  // else the pending one is cancelled and nothing replaces it
  };
  const std::vector<Case> cases{
      {"enabled with an interval", true, "02:00:00", true},
      {"disabled", false, "02:00:00", false},
      {"without an interval", true, "", false},
      {"with an interval that does not read", true, "soon", false},
  };
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(10);
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  auto& continueGame = *G::Object_Continue_Game::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotificationTable(c.enabled, c.interval);
    notifications.CancelAllNotifications();
    notifications.SendNotification(RZ::MatchGame::ComeBackNotificationType, "old", "old", 60.0, false);
    const int32_t now = GameTime(game);
    continueGame.Pause(true);
    // The pause form of the game is on disk at the time the app went away.
    const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
    ASSERT_TRUE(saved.has_value());
    const R::GameData data = R::DecodeGameData(saved->GameData.Items());
    ASSERT_FALSE(data.GameLogList.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(data.GameLogList.back()));
    EXPECT_EQ(data.GameLogList.back()->TimeMs(), now);
    if (c.scheduled) {
      ASSERT_EQ(notifications.Pending().size(), 1u);
      const auto& reminder = notifications.Pending().front();
      EXPECT_EQ(reminder.Id, 100000000);
      EXPECT_EQ(reminder.Title, Corvel::App::Manager_Localize::Instance().GetString("t_back"));
      EXPECT_EQ(reminder.Body, Corvel::App::Manager_Localize::Instance().GetString("m_t_back"));
      EXPECT_NE(reminder.Title, "old");
      EXPECT_DOUBLE_EQ(reminder.DelaySeconds, 7200.0);
      EXPECT_TRUE(reminder.Repeat);
    } else {
      EXPECT_TRUE(notifications.Pending().empty());
    }
    // Paused: the clock stands still until the resume.
    driver.Tick(5);
    EXPECT_EQ(GameTime(game), now);
    continueGame.OnResume();
    driver.Tick(3);
    EXPECT_GT(GameTime(game), now);
  }
}

TEST_F(MatchGameTest, AnAppPauseBeforeTheNotificationServiceIsSetUpStillPausesAndSaves) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
  NotificationTable(true, "02:00:00");
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(10);
  ASSERT_FALSE(Corvel::Plugins::Manager_Local_Notification::Instance().IsInitialized());
  const int32_t now = GameTime(game);
  EXPECT_NO_THROW(G::Object_Continue_Game::Instance()->Pause(true));
  const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(R::DecodeGameData(saved->GameData.Items()).GameLogList.back()));
  driver.Tick(5);
  EXPECT_EQ(GameTime(game), now);
  EXPECT_TRUE(Corvel::Plugins::Manager_Local_Notification::Instance().Pending().empty());
}

}  // namespace
