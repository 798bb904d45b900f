// The game instance over the game context: the start board kept on disk right after a new
// match's deal, the fixed 50 ms steps with the remainder kept, paused time not caught up, a
// continued game starting paused with its resume sound, the tutorial writing no continue
// file, the save files of the Solitaire game, and the replay bar's remaining seconds.
#include "games/session/solitaire/solitaire_instance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/ui/selectable.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/solitaire/solitaire_save_game_data.h"
#include "games/session/solitaire/solitaire_templates.h"
#include "games/session/solitaire/tests/solitaire_board_fixture.h"
#include "games/session/widgets/game_widgets.h"
#include "services/manager_local_notification.h"
#include "testing/ui_driver.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

using namespace solitaire_fixture;
namespace fs = std::filesystem;
namespace S = Corvel::Shared;

// The room that SetUp puts into the start response. The save queries below compare against it, and
// "room-8" stands for a room that owns no save.
constexpr const char* kRoom = "room-7";

// Each test starts with a plain match already in the context and builds its own instance. A test
// that needs another mode or a stored game changes the context first, because the instance takes
// them up when it is created.
class SolitaireInstanceTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    // These keys must match the ones passed to SolitaireInstance::Create, here in Create() and in
    // the league deal test.
    Template("g-board", "SolitaireBoard", [] { return BuildBoard(); });
    Template("g-result", "SolitaireResult", [] { return BuildResult(); });
    Template("g-rules", "SolitaireRules", [] { return G::SolitaireTemplates::Rules(); });
    Start();
    impl_ = std::make_shared<Corvel::App::SolitaireGameImpl>();
    Context().SetGameImpl(impl_);
    auto start = std::make_shared<S::GameStart>();
    start->roomId = kRoom;
    start->leagueId = 4242;  // no league entry: a plain deal
    start->expireDate = rt::DateTime(2027, 1, 1);
    Context().GameStart().SetGameStartResponse(start);
    Context().SetMode(std::make_shared<G::Match>(S::LEAGUE_CATEGORY::BASIC, nullptr));
    // The pause popup is replaced by a counter, so a test can check how often it was asked for
    // without a real window covering the board.
    G::Object_Continue_Game::Instance()->showPausePopup =
        [this](const rt::DateTime&, G::Popup_Continue_Game::IListener*) { ++pausePopups_; };
    G::SolitaireInstance::SetExitGameInput([this] { ++exits_; });
  }
  // instance_ turns false once its object is destroyed, so a test that took the instance down
  // itself is not followed by a second destroy. The instance goes before the base fixture it was
  // built on.
  void TearDown() override {
    if (instance_) eng::DestroyImmediate(instance_->GetSceneObject());
    SolitaireTest::TearDown();
  }
  static G::Context_Game& Context() { return G::Context_Game::Instance(); }
  // instance_ follows the latest instance alone. A test that calls this twice has to destroy the
  // first one itself, since TearDown no longer reaches it.
  G::SolitaireInstance* Create() {
    instance_ = G::SolitaireInstance::Create({"g-board", "", "", "g-rules", "", DeckText({})});
    return instance_.Get();
  }
  // Looks at the disk directly rather than asking the save class, because
  // SolitaireSave_Game_Data::IsExistLocalData can remove files while it answers.
  bool FileExists(const char* name) const {
    return fs::exists(DataFolder() / "Message_LocalData" /
                      Save_Message_Pack_Local::Instance().FileName(name, false));
  }

  std::shared_ptr<Corvel::App::SolitaireGameImpl> impl_;
  eng::ObjPtr<G::SolitaireInstance> instance_;
  int pausePopups_ = 0;
  int exits_ = 0;
};

TEST_F(SolitaireInstanceTest, ANewMatchKeepsItsDealtBoardForTheRoomBeforeAnyMove) {
  // Shows the file is absent beforehand, so that finding it after Create proves this deal wrote
  // it.
  EXPECT_FALSE(FileExists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  ASSERT_TRUE(FileExists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  auto stored = G::SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(kRoom);
  ASSERT_TRUE(stored.has_value());
  ASSERT_NE(stored->SolitaireBoardData, nullptr);
  // Both boards are compared in their encoded form, so one string comparison covers the whole
  // layout.
  EXPECT_EQ(So::EncodeBoard(*stored->SolitaireBoardData),
            So::EncodeBoard(instance->SolitaireGame()->SolitaireBoard));
  EXPECT_FALSE(G::SolitaireSave_Game_Data::GetSolitaireGameGameLocalData("room-8").has_value());
  // The next game of the same room deals that board again.
  eng::DestroyImmediate(instance->GetSceneObject());
  // The stored copy was read before the first instance was destroyed, so this compares the second
  // deal with the first and not with itself.
  G::SolitaireInstance* again = Create();
  EXPECT_EQ(So::EncodeBoard(*stored->SolitaireBoardData),
            So::EncodeBoard(again->SolitaireGame()->SolitaireBoard));
}

// The board's rules button opens the rules asset as the window it holds, on its first page, and
// puts no other window class on it; a paused board opens nothing.
TEST_F(SolitaireInstanceTest, TheRulesButtonOpensTheRulesWindowTheRulesAssetHolds) {
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  eng::SceneObject* button = instance->Render()->GetSceneObject()->Find("BottomRoot/ButtonRules");
  ASSERT_NE(button, nullptr);
  // The press during the pause comes first: had it opened the window, the null check would catch
  // it before the allowed press opens one.
  instance->Pause();
  button->GetComponent<eng::Button>()->Press();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::App::UISolitaireRules>(eUILayer::BASE),
            nullptr);
  instance->Resume();
  button->GetComponent<eng::Button>()->Press();
  driver_.Tick();
  UIBase* top = UIManager::Instance()->GetLastUIBase();
  // The cast goes by the real class of the top window, so a different window on top gives null and
  // stops the test here.
  auto* rules = dynamic_cast<Corvel::App::UISolitaireRules*>(top);
  ASSERT_NE(rules, nullptr) << "the rules window is on top";
  EXPECT_EQ(rules->GetSceneObject()->GetComponent<Corvel::UI::Popup_UI_Game_Guide>(), nullptr);
  EXPECT_EQ(rules->Page(), 1);
  EXPECT_TRUE(rules->buttonNext->ActiveSelf());
  EXPECT_FALSE(rules->buttonContinue->ActiveSelf());
  // Continue on the last page closes it over the board.
  for (int i = 0; i < 4; ++i) rules->buttonNext->GetComponent<eng::Button>()->Press();
  // Four presses from page 1 are enough to reach the last page, where the continue button appears.
  ASSERT_TRUE(rules->buttonContinue->ActiveSelf());
  const eng::ObjPtr<Corvel::App::UISolitaireRules> alive(rules);
  rules->buttonContinue->GetComponent<eng::Button>()->Press();
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::App::UISolitaireRules>(eUILayer::BASE),
            nullptr);
  // With the rules closed, the board's own render is the top window again, so nothing is left
  // lying over the game.
  EXPECT_EQ(UIManager::Instance()->GetLastUIBase(), instance->Render());
}

TEST_F(SolitaireInstanceTest, FramesRunWhole50MsStepsKeepTheRestAndPausedTimeIsNotCaughtUp) {
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  auto game = instance->SolitaireGame();
  // 130 ms hold two whole 50 ms steps, which make 100 ms of game time, and leave 30 ms over.
  driver_.TickWith(0.13);
  EXPECT_EQ(game->GameTimeMs, 100) << "two steps";
  EXPECT_EQ(instance->Timer()->Elpased(), 30) << "30 ms kept for the next frame";
  // The kept 30 ms and these 20 ms make exactly one more step, so the game time goes from 100 to
  // 150. Without the remainder this frame would advance nothing.
  driver_.TickWith(0.02);
  EXPECT_EQ(game->GameTimeMs, 150);
  instance->Pause();
  EXPECT_TRUE(instance->Render()->Pause());
  // Twenty frames of 100 ms are 2000 ms, or forty steps if the pause did not hold them back.
  for (int i = 0; i < 20; ++i) driver_.TickWith(0.1);
  EXPECT_EQ(game->GameTimeMs, 150) << "two seconds paused advance nothing";
  instance->Resume();
  EXPECT_FALSE(instance->Render()->Pause());
  EXPECT_EQ(instance->Timer()->Elpased(), 0);
  // 60 ms give one step, from 150 to 200. Had the paused 2000 ms been kept, 2060 ms would give 41
  // steps and a game time of 2200.
  driver_.TickWith(0.06);
  EXPECT_EQ(game->GameTimeMs, 200) << "the clock restarted from 0 at the resume";
  instance->SaveGame();
  EXPECT_TRUE(FileExists(G::SolitaireSave_Game_Data::PauseFileName));
}

TEST_F(SolitaireInstanceTest, AContinuedGameStartsPausedWithItsResumeSoundAndItsStoredLogs) {
  // No pile can count -1 cards, so the last check cannot pass by accident if the first game fails
  // to set this.
  int wasteBefore = -1;
  {
    // The first game exists to leave a save behind. The block ends the raw pointer's scope
    // together with the object it points to.
    G::SolitaireInstance* first = Create();
    driver_.TickWith(0.2);
    first->AddLog(std::make_shared<So::Stock_Touched>());
    // Two more steps run after the log is added, so the stock turn can take effect before the
    // board is counted and saved.
    driver_.TickWith(0.1);
    first->SaveGame();
    wasteBefore = first->SolitaireGame()->SolitaireBoard.Waste.Count();
    eng::DestroyImmediate(first->GetSceneObject());
    driver_.Tick();
  }
  ASSERT_TRUE(impl_->IsExistLocalData(kRoom));
  // Loads the stored game into the impl that the context already holds. This has to happen before
  // Create, or the new instance would have no game to continue.
  impl_->SetData_Continue(kRoom);
  ASSERT_NE(impl_->SolitaireGameData, nullptr);
  ASSERT_TRUE(impl_->SolitaireGameData->IsContinue);
  // Taken after the first game is gone, so its sounds cannot satisfy the search below.
  const std::size_t mark = SoundMark();
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  driver_.TickWith(0.05);
  const auto sounds = SoundsSince(mark);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play S_SOLI_RESUME"), sounds.end());
  EXPECT_TRUE(instance->IsPaused());
  // The counter runs from SetUp, so 1 also means that the first game asked for no popup.
  EXPECT_EQ(pausePopups_, 1);
  EXPECT_EQ(instance->SolitaireGame()->GetLogs().size(), 1u)
      << "the stock turn of the stored game is there again";
  // An equal count shows that the stored stock turn was neither lost nor applied a second time on
  // top of the saved board.
  EXPECT_EQ(instance->SolitaireGame()->SolitaireBoard.Waste.Count(), wasteBefore);
}

TEST_F(SolitaireInstanceTest, AQueryForAnotherRoomAnswersNoAndLeavesNoSolitaireFile) {
  G::SolitaireInstance* instance = Create();
  instance->SaveGame();
  ASSERT_TRUE(FileExists(G::SolitaireSave_Game_Data::PauseFileName));
  ASSERT_TRUE(FileExists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  // The order matters. The matching room is asked first and leaves the files alone; the question
  // for "room-8" then removes both, so the same question for kRoom answers no at the end.
  EXPECT_TRUE(G::SolitaireSave_Game_Data::IsExistLocalData(kRoom));
  EXPECT_FALSE(G::SolitaireSave_Game_Data::IsExistLocalData("room-8"));
  EXPECT_FALSE(FileExists(G::SolitaireSave_Game_Data::PauseFileName));
  EXPECT_FALSE(FileExists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  EXPECT_FALSE(G::SolitaireSave_Game_Data::IsExistLocalData(kRoom));
}

// The result is whole seconds, cut and not rounded: 125000 - 4500 = 120500 ms gives 120, and the
// last 1 ms gives 0. A limit of 0 gives 0 although the same 120500 ms would remain.
TEST_F(SolitaireInstanceTest, TheReplayBarCountsTheSecondsLeftOfTheRecordedGame) {
  struct Case {
    float total;
    int timeMs, limitMs, seconds;
  };
  const Case cases[] = {{125000, 4500, 300000, 120},
                        {125000, 124999, 300000, 0},
                        {125000, 4500, 0, 0},
                        {300000, 0, 300000, 300}};
  for (const Case& c : cases) {
    EXPECT_EQ(G::SolitaireInstance::RemainTimeSec(c.total, c.timeMs, c.limitMs), c.seconds)
        << c.total << " " << c.timeMs;
  }
}

TEST_F(SolitaireInstanceTest, TheTutorialDealsItsDeckAndNeverWritesTheContinueFile) {
  // Replaces the match mode from SetUp, and must do so before Create.
  Context().SetMode(G::Tutorial::CreateTutorial(false));
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  for (int i = 0; i < 30; ++i) driver_.TickWith(0.1);
  EXPECT_EQ(instance->SolitaireGame()->SolitaireBoard.Tableaus[0].Cards.front().ToString(), "HA")
      << "the deck text dealt by rows";
  // Tries both ways to a save, the pause through the continue object and a direct SaveGame, so
  // that neither one writes a file in the tutorial.
  G::Object_Continue_Game::Instance()->Pause(true);
  instance->SaveGame();
  EXPECT_FALSE(FileExists(G::SolitaireSave_Game_Data::PauseFileName));
  EXPECT_FALSE(FileExists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
}

// The exit input may take the instance down from inside its own BackToLobby.
TEST_F(SolitaireInstanceTest, AnInstanceDestroyedByLeavingTheGameFromInsideBackToLobbyIsLeftAlone) {
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  const eng::ObjPtr<G::SolitaireInstance> alive(instance);
  // Takes the place of the fixture's counting hook. The raw pointer is still good when the hook
  // runs, because OnExit calls it while the instance exists.
  G::SolitaireInstance::SetExitGameInput(
      [instance] { eng::DestroyImmediate(instance->GetSceneObject()); });
  instance->OnExit();
  // From here on the raw pointer dangles, so the test asks the weak pointer and a static method
  // instead.
  EXPECT_FALSE(alive);
  EXPECT_TRUE(G::SolitaireInstance::IsBackToLobby());
  // Two further frames would show up anything that still tried to run on the destroyed instance.
  driver_.Tick(2);
}

}  // namespace

namespace {

TEST_F(SolitaireInstanceTest, APauseSchedulesTheComeBackReminderInPlaceOfAPendingOne) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Solitaire";
  const auto table =
      PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
  std::filesystem::create_directories(table.parent_path());
  // Both rows have the same notification type and differ in their code. Choosing the second one
  // would show as another title and a delay of 3600 seconds. The file has to be written before the
  // table's Load below.
  std::ofstream(table) << R"([
    {"ID":1,"NotificationType":100000000,"Code":"solitaire","TITLE":"t_back","SHORT_MSG":"m_back","IntervalTime":"02:00:00","Repeat":true,"Enable":true},
    {"ID":2,"NotificationType":100000000,"Code":"rozed","TITLE":"other game","SHORT_MSG":"x","IntervalTime":"01:00:00","Enable":true}])";
  Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
  (void)Corvel::Data::Manager_Client_Info::Instance();
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  // A pending notification with the same id as the reminder. The single entry expected after the
  // pause proves it was replaced and not joined by a second one.
  notifications.SendNotification(100000000, "old", "old", 60.0, false);
  G::SolitaireInstance* instance = Create();
  ASSERT_NE(instance, nullptr);
  instance->Pause();
  ASSERT_EQ(notifications.Pending().size(), 1u);
  const auto& reminder = notifications.Pending().front();
  EXPECT_EQ(reminder.Id, 100000000);
  EXPECT_EQ(reminder.Title, "@t_back");
  EXPECT_EQ(reminder.Body, "@m_back");
  // The table's "02:00:00" is 2 * 3600 = 7200 seconds, not the 60 of the notification that was
  // pending.
  EXPECT_DOUBLE_EQ(reminder.DelaySeconds, 7200.0);
  EXPECT_TRUE(reminder.Repeat);
}

}  // namespace

namespace {

// Through the screens: a league deal laid out in full, the stock tapped, the exit button and its
// box's OK; the result popup opens with the score, the end stays reserved without a server.
TEST_F(SolitaireInstanceTest, ALeagueDealIsLaidOutInFullAndAPlayerWhoExitsSeesTheResult) {
  G::SolitaireInstance* instance =
      G::SolitaireInstance::Create({"g-board", "", "", "", "g-result", ""});
  // This test needs the result template and so goes around Create(). Storing the pointer here lets
  // TearDown still destroy the instance.
  instance_ = instance;
  ASSERT_NE(instance, nullptr);
  G::SolitaireRender* board = instance->Render();
  ASSERT_NE(board, nullptr);
  // Waits for the deal to end, for at most 80 frames or 4 seconds, so a deal that gets stuck
  // cannot hang the test.
  for (int i = 0; i < 80 && (board->IsDealing() || !board->IsCreateBoard()); ++i)
    driver_.TickWith(0.05);
  for (int i = 0; i < 4; ++i) driver_.TickWith(0.05);
  ASSERT_FALSE(board->Pause());
  // Every dealt tableau card lies in its pile, also past the seventh row of a league deal.
  int tallest = 0;
  for (const auto& pile : board->tableaus) tallest = std::max(tallest, pile->ChildCount());
  // Without a pile of more than seven cards the position checks below would pass without touching
  // the case they are for.
  ASSERT_GT(tallest, 7) << "this deal lays more than seven cards on a pile";
  for (const auto& pile : board->tableaus) {
    const std::vector<G::SolitaireCard*> cards = pile->GetChildren();
    for (std::size_t k = 0; k < cards.size(); ++k) {
      // Positions are local to the pile, so x stays 0 and y may only go down from the pile's
      // origin.
      EXPECT_FLOAT_EQ(cards[k]->GetTransform()->LocalPosition().x, 0.0f)
          << pile->Name() << " " << k;
      EXPECT_LE(cards[k]->GetTransform()->LocalPosition().y, 0.0f) << pile->Name() << " " << k;
    }
  }
  // Taps go in by screen position or object name, as a player's would, instead of calling Press on
  // the button.
  testing_support::UiDriver ui(driver_);
  // A move's worth of play: a tap on the stock (this league deal leaves the stock empty, so
  // the rules answer that nothing turned and the stock takes taps again).
  ASSERT_TRUE(ui.Tap("StockTap"));
  for (int i = 0; i < 4; ++i) driver_.TickWith(0.05);
  ASSERT_EQ(instance->SolitaireGame()->GetLogs().size(), 1u) << "the tap became a log";
  EXPECT_FALSE(board->IsTurnStockWait());
  ui.TapAt(ui.ScreenCenter(*board->buttonExit->GetSceneObject()));
  ASSERT_NE(board->ExitPopup(), nullptr);
  EXPECT_EQ(board->ExitPopup()->TitleKey(), "ingame_endgame_popup_title");
  board->ExitPopup()->PressOk();
  // Gives the exit up to six frames to become a log and open the result, and stops early once it
  // is open.
  for (int i = 0; i < 6 && !instance->IsResultOpen(); ++i) driver_.TickWith(0.05);
  ASSERT_TRUE(instance->IsResultOpen());
  std::vector<std::string> logs;
  for (const auto& log : instance->SolitaireGame()->GetLogs()) {
    if (dynamic_cast<const So::Stock_Touched*>(log.get())) logs.push_back("stock");
    if (dynamic_cast<const So::Undo_Touched*>(log.get())) logs.push_back("undo");
    if (dynamic_cast<const So::ExitGame*>(log.get())) logs.push_back("exit");
  }
  // The exact list checks the order too: the tap comes before the exit, and no undo slipped in
  // between.
  EXPECT_EQ(logs, (std::vector<std::string>{"stock", "exit"}));
  Corvel::App::UISolitaireResult* result = instance->ResultPopup();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->textYourScore->Text(), std::to_string(instance->GameCache()->Score));
  EXPECT_TRUE(Context().GameEnd().EndGameData != nullptr) << "the end was handed to the context";
}

}  // namespace
