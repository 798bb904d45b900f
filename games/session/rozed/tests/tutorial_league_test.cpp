// The Rozed modes beside a plain match: the scripted tutorial (its start panel, and the end
// row that returns to the lobby without a result or a log), the league-tutorial match (only
// the personal record, its plug-in events), a given-up match, the guide flag of the game end,
// and the countdown delay from the constant table.
#include "rozed_fixture.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_statistics.h"
#include "games/session/common/game_instances.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/tutorial/manager_tutorial.h"

namespace {

using namespace rozed_fixture;

// Runs one mode per test against canned server answers. Matches of a league category go through
// Start; the scripted tutorial has its own call on the context and builds its scene in the test.
class ModesTest : public RozedTest {
 protected:
  // Registers the reply for one end call; the path depends on the mode, TutorialGameEnd for the
  // league tutorial and GameEnd for a plain match. The reply carries both a daily best and a world
  // record with its holder, so a popup that leaves the world record out does so because of the
  // mode and not for lack of data.
  void AnswerEnd(const char* path) {
    Answer(path, [] {
      S::GameEnd end;
      end.errorCode = S::ErrorCode::SUCCESS;
      end.roomId = kRoom;
      end.dailyBestRecord = true;
      end.dailyBestRecordScore = 77;
      end.worldRecorder = std::make_shared<S::Profile_User>();
      end.worldRecorder->nickname = "ace";
      end.worldRecordScore = 9000;
      // The lambda is called on the spot, so Answer receives finished bytes and not a callback.
      return eng::MessagePackSerializer::Serialize(end);
    }());
  }
  // The order matters: connect, start the match on the context, then build the scene that picks it
  // up. The result is null when the scene's driver is not a MatchGame.
  std::shared_ptr<RZ::MatchGame> Start(S::LEAGUE_CATEGORY category) {
    Connected();
    Context().StartMatch(category, nullptr, StartRecord(Seeds(), {}));
    instance = StartScene();
    return std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
  }
  // Set anew by each start. Once its scene object is destroyed, the pointer must not be used until
  // the next start assigns it.
  G::RozedInstance* instance = nullptr;
};

TEST_F(ModesTest,
       TheTutorialStartsOnItsFirstFrameBehindTheStartPanelAndItsEndRowLeavesWithoutAResult) {
  Connected();
  Context().StartTutorial(false);
  instance = StartScene();
  auto game = std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->IsWaitCountdown());
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  driver.SetStep(0.1);
  // With no countdown to wait for, a single frame has to be enough to make the game ready.
  driver.Tick(1);
  EXPECT_TRUE(game->IsUpdateReady());
  EXPECT_FALSE(board->IsCountdownStarted());
  EXPECT_TRUE(game->RozedGame()->IsTutorial());
  // No local save in the tutorial.
  game->SaveGame();
  EXPECT_FALSE(Exists("RozedDataCache"));
  // Counted before the end, because a league match given up the same way does add an end log.
  const std::size_t logs = game->RozedGame()->GetLogs().size();
  board->EndNow();
  // The exit is counted inside EndNow itself, before another frame runs.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(game->RozedGame()->GetLogs().size(), logs);
  // Twenty frames of 0.1 s make 2 seconds, well past the half second after which a normal match
  // opens its result popup.
  driver.Tick(20);
  EXPECT_EQ(board->ResultPopup(), nullptr);
  EXPECT_TRUE(server.Requests().empty() || Received("ILobbyService/GameEnd").empty());
}

// A new player's tutorial board waits behind its start panel; the panel's start button hides it
// and starts the board's tutorial, and a tutorial that cannot start (no rows for its index here)
// ends the tutorial game at once instead of leaving the player on a board that never moves.
TEST_F(ModesTest, TheStartPanelsButtonHidesThePanelAndStartsTheBoardsTutorial) {
  Connected();
  Context().StartTutorial(false);
  instance = StartScene();
  RUI::UI_Rozed_Gameboard* board = Board();
  ASSERT_NE(board, nullptr);
  driver.SetStep(0.1);
  driver.Tick(1);
  eng::SceneObject* panel = board->WithDrawPanel.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  eng::SceneObject* start = panel->FindChild(Corvel::Game::Rozed::Templates::WithDrawStartName);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(exits, 0);
  // The capture has to exist before the press, or the error logged by the failing start would be
  // missed.
  eng::LogCapture log;
  start->GetComponent<eng::Button>()->Press();
  driver.Tick(2);
  // ActiveSelf shows that the panel itself was switched off, not just an object above it.
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "start tutorial failed, not exist data tutorial index (0)"));
  EXPECT_EQ(exits, 1);
}

TEST_F(ModesTest, ALeagueTutorialMatchShowsOnlyThePersonalRecordAndSendsItsPluginEvents) {
  AnswerEnd("ILobbyService/TutorialGameEnd");
  // Created before the match, since the start event is logged on the way to the ready state
  // checked below.
  eng::LogCapture log;
  auto game = Start(S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->RozedGame()->IsTutorialLeague());
  RUI::UI_Rozed_Gameboard* board = Board();
  driver.SetStep(0.25);
  ASSERT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 100));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "### AddEvent:second_tutorialgame_Start"));
  // The player gives up from the settings' end row.
  board->EndNow();
  ASSERT_TRUE(driver.TickUntil([&] { return board->ResultPopup() != nullptr; }, 100));
  // The popup reveals its records some time after it opens. Waiting for the personal one first
  // keeps the world record check below from passing merely because nothing is shown yet.
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return board->ResultPopup()->PersonalRecordRoot->ActiveSelf(); }, 20.0));
  RUI::UI_Rozed_Result_PopUp* popup = board->ResultPopup();
  EXPECT_EQ(Shown(popup->DailyBestScoreText), "77");
  EXPECT_FALSE(popup->WorldRecordRoot->ActiveSelf());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "### AddEvent:second_tutorialgame_result"));
  const auto sent = Received("ILobbyService/TutorialGameEnd");
  ASSERT_EQ(sent.size(), 1u);
  // Packs the game's own logs again and decodes them. The end log must be the last entry, and the
  // cast gives null if another kind of log stands there.
  const auto data = game->CreateGameData();
  const R::GameData decoded = R::DecodeGameData(data->gameData.Items());
  ASSERT_FALSE(decoded.GameLogList.empty());
  auto end = std::dynamic_pointer_cast<R::SetGameEnd>(decoded.GameLogList.back());
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->IsGiveUp);
}

// Uses the same reply as the league tutorial, but here the world record must appear along with its
// holder's nickname.
TEST_F(ModesTest, AMatchShowsTheWorldRecordWithAHolder) {
  AnswerEnd("ILobbyService/GameEnd");
  auto game = Start(S::LEAGUE_CATEGORY::BASIC);
  RUI::UI_Rozed_Gameboard* board = Board();
  driver.SetStep(0.25);
  ASSERT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 100));
  board->EndNow();
  ASSERT_TRUE(driver.TickUntil([&] { return board->ResultPopup() != nullptr; }, 100));
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return board->ResultPopup()->WorldRecordRoot->ActiveSelf(); }, 20.0));
  EXPECT_EQ(Shown(board->ResultPopup()->WorldRankerIdText), "ace");
}

TEST_F(ModesTest, TheGuideIsAskedForOnlyWhenItemsCameAndNoneWasUsedInAPlainMatchWithTheFlagOn) {
  using A = R::ResultAttrID;
  struct Case {
    const char* name;
    const char* flag;
    S::LEAGUE_CATEGORY category;
    int32_t items;
    A used;
    bool asked;
  };
  // The first row meets every condition for the guide; each other row breaks exactly one of them,
  // so a wrong answer points to the condition at fault.
  for (const Case& c : std::vector<Case>{
           {"received, none used", "true", S::LEAGUE_CATEGORY::BASIC, 2, A::None, true},
           {"one used", "true", S::LEAGUE_CATEGORY::BASIC, 2, A::UseFreeDaub, false},
           {"a double score used", "true", S::LEAGUE_CATEGORY::BASIC, 1, A::UseDoubleScore, false},
           {"none received", "true", S::LEAGUE_CATEGORY::BASIC, 0, A::None, false},
           {"flag off", "false", S::LEAGUE_CATEGORY::BASIC, 2, A::None, false},
           {"league tutorial", "true", S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, 2, A::None, false}}) {
    SCOPED_TRACE(c.name);
    // The flag is spliced into the JSON as a string, giving "Value":"true" or "Value":"false", and
    // is set before the match starts.
    Constants(std::string(R"([{"Key":"Rozed_ShowGameGuidePopup","Value":")") + c.flag + R"("}])");
    auto game = Start(c.category);
    auto& stats = *game->RozedGame()->RozedStatistics;
    // The counts are written straight into the statistics, so no item has to be earned or used in
    // play. A::None means that no use is recorded at all.
    stats.Set(A::ItemTotal, c.items);
    if (c.used != A::None) stats.Set(c.used, 1);
    EXPECT_EQ(game->ShowItemGuide(), c.asked);
    // Takes down the scene and its screens, so the next case's match does not start among the
    // leftovers of this one.
    eng::DestroyImmediate(instance->GetSceneObject());
    UIManager::Instance()->Clear(true);
  }
}

TEST_F(ModesTest, TheCountdownDelayComesFromTheConstantTable) {
  Constants(R"([{"Key":"RozedCountdownDelay","Value":"1.5"}])");
  auto game = Start(S::LEAGUE_CATEGORY::BASIC);
  EXPECT_FLOAT_EQ(game->CountdownDelay(), 1.5f);
  driver.SetStep(0.25);
  const double start = eng::Time::TimeSinceStart();
  ASSERT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 100));
  // At 0.25 s a frame the 1.5 s delay takes six frames. The limit leaves room for two more, ending
  // at 2.0 s, while a ninth would reach 2.25 s and fail.
  EXPECT_LT(eng::Time::TimeSinceStart() - start, 2.1);
}

}  // namespace
