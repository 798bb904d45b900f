// The Rozed tutorial steps over the scene's Rozed game (its router, and a driver that records
// the logs the steps hand it), card cells on screen and the board screen: the waits for named
// game events, the daub staged on a copied cell, the board's tutorial operations by name and
// the scripted ball.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/rozed/rozed_tutorial_port.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/tests/tutorial_fixture.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/widgets/game_widgets.h"
#include "testing/file_contents.h"
#include "testing/frame_driver.h"

namespace {

using namespace tutorial_fixture;
namespace G = Corvel::Game;
namespace RZ = Corvel::Game::Rozed;
namespace Rz = Corvel::GameLogic::Rozed;

// Builds one row of the tutorial table by joining text, with no escaping, so neither the command
// nor the value may hold a quote or a backslash. Row(120, "Focus_Create_Tile", "7,0.5") gives
// {"Index":120,"Command":"Focus_Create_Tile","CommandValue":"7,0.5"}. The caller adds the commas
// and the square brackets. Rows that share an index run one after another as one tutorial.
std::string Row(int index, const std::string& command, const std::string& value) {
  return R"({"Index":)" + std::to_string(index) + R"(,"Command":")" + command +
         R"(","CommandValue":")" + value + R"("})";
}

// A card cell: its content root and one look per state.
eng::SceneObject* BuildCell(const std::string& name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {100, 100});
  auto* cell = root->AddComponent<RZ::UI_Rozed_Board>();
  eng::SceneObject* content = eng::SceneObject::Create("Root", root);
  // The number label sits under Root, while the state looks made below are Root's siblings.
  // Switching Root off therefore hides the cell's content and leaves the cell object and its
  // component active, and the tests read exactly that to tell a hidden cell from a shown one.
  cell->Root = eng::ObjPtr<eng::SceneObject>(content);
  cell->Texts.emplace_back(eng::SceneObject::Create("Number", content)->AddComponent<eng::Label>());
  for (auto state :
       {RZ::RozedBoardState::Normal, RZ::RozedBoardState::Marking, RZ::RozedBoardState::Joker,
        RZ::RozedBoardState::Rozed, RZ::RozedBoardState::Disable}) {
    // The object takes the state's text as its name, and the pair in Transform_States is what
    // links a state to its look.
    cell->Transform_States.push_back({state, eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(
                                                 std::string(rt::ToString(state)), root))});
  }
  return root;
}

// The bingo button: its two looks.
eng::SceneObject* BuildRozedButton() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_RozedButton");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {200, 100});
  auto* button = root->AddComponent<Corvel::App::UI_Rozed_RozedButton>();
  // This builder makes the board's own button only. The copy a step lays over it comes from the
  // template registered in SetUp, so a change to the looks here does not reach the copy.
  button->TrsDefault = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("Default", root));
  button->TrsCanRozed = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("CanRozed", root));
  return root;
}

// The driver of the scene's game: keeps the logs handed to it.
struct RecordingDriver final : G::RozedInstance::IDriver {
  // In order of arrival and never emptied. A test that runs one step can read index 0; a test that
  // runs several must compare sizes before and after.
  std::vector<std::shared_ptr<Rz::Base_Game_Log>> logs;
  // Runs inside AddLog when set.
  std::function<void()> onLog;
  // Does nothing, so a recorded log stays unprocessed: the test itself has to raise the event the
  // game would answer with, or mark the log as processed.
  void Update() override {}
  void AddLog(std::shared_ptr<Rz::Base_Game_Log> log) override {
    // Stored before onLog runs, so a callback that ends the tutorial still leaves the log there to
    // be counted. The pointer is moved from here on and must not be read again in this method.
    logs.push_back(std::move(log));
    if (onLog) onLog();
  }
};

// Fixture for steps that talk to a Rozed game. What a step hands to the game ends up in
// driverOfGame_, and what the game would say back is raised by hand through Raise, so a test
// decides the moment of both.
class RozedCommandsTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    // The template carries no number of its own. The copy gets it from the step, which is why a
    // test can check Number() on the copy to see that the right cell was copied.
    BundleTemplate("g-cell", RZ::UI_Rozed_Board::PrefabPath,
                   [] { return BuildCell("UI_Rozed_Board"); });
    // The copy a step lays over the board's button is the shipped one.
    if (withButtonCopy_) {
      BundleTemplate("g-rozedbutton", Corvel::App::UI_Rozed_RozedButton::PrefabPath,
                     &RZ::Templates::RozedButton);
    }
    Template("g-gameboard", "RozedGameboard", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Gameboard");
      Stretch(root);
      auto* board = root->AddComponent<RZ::UI::UI_Rozed_Gameboard>();
      // Nothing here switches this object or the corner below off. The test of the board's
      // operations reads the two to tell which operation ran.
      eng::SceneObject* tutorialOnly = eng::SceneObject::Create("TutorialOnly", root);
      board->ShowWhenTutorial.emplace_back(tutorialOnly);
      board->FocusGroup = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("Corner", root));
      eng::SceneObject* button = BuildRozedButton();
      button->GetTransform()->SetParent(root->GetTransform(), false);
      eng::LayoutRect::Of(button)->SetAnchoredPosition({100, -700});
      board->RozedButton = eng::ObjPtr<Corvel::App::UI_Rozed_RozedButton>(
          button->GetComponent<Corvel::App::UI_Rozed_RozedButton>());
      return root;
    });
    driverOfGame_ = std::make_shared<RecordingDriver>();
    // The maker captures its own shared pointer and not the fixture, so it returns a live driver
    // whenever it is called. Games created later in the same test get this same driver, and their
    // logs add up in one list.
    auto driver = driverOfGame_;
    G::RozedInstance::SetDriverMaker([driver](G::RozedInstance&) { return driver; });
    RZ::RegisterRozedTutorialPort();
  }

  // The tutorial table (written once: the first call's rows hold every case's), then the game.
  void Open(const std::string& rows) {
    if (!started_) Start(rows);
    started_ = true;
    // Runs on every call, unlike the table above, so a looping test that destroyed its game gets
    // one again here.
    instance_ = eng::ObjPtr<G::RozedInstance>(G::RozedInstance::Create(nullptr));
  }

 public:
  // Public, as are Marking and Running, because the lambdas in the case tables go through a
  // RozedCommandsTest reference. A test body is a derived class and may not reach protected
  // members through a reference to its base.
  void Raise(const Corvel::GameLogic::IGameEvent& e) {
    // The pointer turns false once the game is destroyed, and the event is then dropped. The event
    // goes straight to the router and passes no driver.
    if (instance_) instance_->RozedEventRouter->OnEvent(e);
  }
  static Rz::OnMarking Marking(int32_t number) {
    Rz::OnMarking e;
    e.Num = number;
    return e;
  }
  bool Running(const std::string& name) const {
    // The nullptr branch makes the whole expression a temporary, and the const reference extends
    // its life to the end of the function. With no manager or no running command the answer is
    // false.
    const auto& current = manager_ ? manager_->CurrentCommand() : nullptr;
    return current && current->GetData_Tutorial() && current->GetData_Tutorial()->Command == name;
  }

 protected:
  RZ::UI_Rozed_Board* Copy() const {
    // Real cells stand outside the window's UI root, so a cell found under it is a copy. The
    // search includes inactive objects, and the result is null when the manager, the window, the
    // root or the copy is absent.
    eng::SceneObject* root =
        manager_ && manager_->TutorialWindow() ? manager_->TutorialWindow()->GetUIRoot() : nullptr;
    return root ? root->GetComponentInChildren<RZ::UI_Rozed_Board>(true) : nullptr;
  }

  // Read by SetUp, so a derived fixture has to change it in its constructor; a later change has no
  // effect.
  bool withButtonCopy_ = true;
  std::shared_ptr<RecordingDriver> driverOfGame_;
  eng::ObjPtr<G::RozedInstance> instance_;
  // Handed to the router together with the callbacks a test adds, which capture this fixture.
  rt::LifeToken life_;
  bool started_ = false;
};

// Each case first raises an event the wait must ignore, then the one it is for. With "OnMarking,7"
// a marking of 12 leaves the step waiting and a marking of 7 ends it; in the other two cases the
// ignored event is of another type.
TEST_F(RozedCommandsTest, EventWaitGameEndsOnItsNamedEventOnly) {
  struct Case {
    const char* name;
    std::string value;
    std::function<void(RozedCommandsTest&)> ignored;
    std::function<void(RozedCommandsTest&)> awaited;
  };
  const Case cases[] = {
      {"a marking of the number", "OnMarking,7", [](RozedCommandsTest& t) { t.Raise(Marking(12)); },
       [](RozedCommandsTest& t) { t.Raise(Marking(7)); }},
      {"an item use", "OnUseItem,0", [](RozedCommandsTest& t) { t.Raise(Marking(7)); },
       [](RozedCommandsTest& t) { t.Raise(Rz::OnUseItem{}); }},
      {"the end of an operation", "Operation_On_End,0",
       [](RozedCommandsTest& t) { t.Raise(Rz::OnUseItem{}); },
       [](RozedCommandsTest& t) { t.Raise(Rz::Operation_On_End{}); }},
  };
  std::string rows;
  // The comma goes before every row but the first. Rows get the indexes 100 to 102 in the order of
  // the cases, and the index++ in the loop below relies on that order.
  for (int i = 0; i < 3; ++i)
    rows += (i ? "," : "") + Row(100 + i, "Event_Wait_Game", cases[i].value);
  int index = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ends_ gains one entry per ended tutorial: false when it ran to its end, true when it was
    // skipped. Clearing it lets each case compare with a single entry.
    ends_.clear();
    Open("[" + rows + "]");
    ASSERT_TRUE(StartRecorded(index++));
    // The step must be listening before an event is raised, since an event that comes earlier does
    // not reach it.
    driver_.Tick(2);
    c.ignored(*this);
    driver_.Tick(2);
    EXPECT_TRUE(ends_.empty());
    c.awaited(*this);
    driver_.Tick(2);
    EXPECT_EQ(ends_, std::vector<bool>{false});
    // The game goes at once, so the next round's Open does not start with the old one still in the
    // scene.
    eng::DestroyImmediate(instance_.Get());
  }
}

// Names match in exact case, so "onMarking" is unknown: the step logs it and finishes instead of
// waiting for an event that can't come.
TEST_F(RozedCommandsTest, EventWaitGameWithAnUnknownNameOrNoGameFinishesAtOnce) {
  Open("[" + Row(110, "Event_Wait_Game", "onMarking,7") + "," +
       Row(111, "Event_Wait_Game", "OnMarking,7") + "]");
  ASSERT_TRUE(StartRecorded(110));
  driver_.Tick(2);
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "NotFound onMarking"));
  EXPECT_EQ(ends_, std::vector<bool>{false});
  // Row 111 names a known event, so the missing game is the one reason left for it to finish.
  eng::DestroyImmediate(instance_.Get());
  ASSERT_TRUE(StartRecorded(111));
  driver_.Tick(2);
  // ends_ was not cleared in between, so it holds one entry for each of the two tutorials.
  EXPECT_EQ(ends_, (std::vector<bool>{false, false}));
}

TEST_F(RozedCommandsTest, FocusCreateTileDaubsThroughTheCopiedCellAndShowsTheRealCellAgain) {
  Open("[" + Row(120, "Focus_Create_Tile", "7,0.5") + "]");
  // Started before the card exists because the card is parented through the tutorial window. The
  // step looks for the cell during the ticks further down, so the cell must be in place before
  // them.
  ASSERT_TRUE(StartRecorded(120));
  // The card stands on the screen's canvas, as the board screen does.
  eng::SceneObject* card =
      eng::SceneObject::Create("Card", Window()->GetTransform()->Parent()->GetSceneObject());
  Stretch(card);
  // The step finds the real cell by object name: for 42 it looks for UI_Rozed_Board_42, as the
  // error in the next test shows.
  eng::SceneObject* real = BuildCell(RZ::UI_Rozed_Board::GetGOName(7));
  real->GetTransform()->SetParent(card->GetTransform(), false);
  // Well off the centre, so a copy left at its default place would fail the position check below.
  eng::LayoutRect::Of(real)->SetAnchoredPosition({-240, -560});
  real->GetComponent<RZ::UI_Rozed_Board>()->SetNumber(7);
  driver_.Tick(2);
  RZ::UI_Rozed_Board* copy = Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Number(), 7);
  EXPECT_EQ(copy->GetTransform()->Position(), real->GetTransform()->Position());
  EXPECT_FALSE(real->GetComponent<RZ::UI_Rozed_Board>()->Root->ActiveSelf());
  // The second value in the row, 0.5, delays the cursor: it is still hidden after two ticks and
  // shown after six more.
  EXPECT_FALSE(Window()->Cursor->IsShown());
  driver_.Tick(6);
  EXPECT_TRUE(Window()->Cursor->IsShown());
  // The player's touch on the copy daubs its number through the game.
  copy->OnClick();
  ASSERT_EQ(driverOfGame_->logs.size(), 1u);
  const auto* daub = dynamic_cast<const Rz::DoMarking*>(driverOfGame_->logs[0].get());
  ASSERT_NE(daub, nullptr);
  EXPECT_EQ(daub->Num, 7);
  // The click only handed a DoMarking to the driver, which processes nothing, so the answer is
  // raised by hand. A marking of 12 must not end a step that waits for 7.
  Raise(Marking(12));
  driver_.Tick(2);
  EXPECT_TRUE(ends_.empty());
  Raise(Marking(7));
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_TRUE(real->GetComponent<RZ::UI_Rozed_Board>()->Root->ActiveSelf());
}

TEST_F(RozedCommandsTest, FocusCreateTileOnANumberNotOnTheCardLogsAndTheTutorialGoesOn) {
  // Both rows have index 121 and form one tutorial. The missing cell ends just the first row's
  // step, so the second row's command is the one running three ticks later.
  Open("[" + Row(121, "Focus_Create_Tile", "42") + "," + Row(121, "Event_Wait_Game", "OnUseItem") +
       "]");
  ASSERT_TRUE(StartRecorded(121));
  driver_.Tick(3);
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "Not Found Game Object Name Of UI_Rozed_Board_42"));
  EXPECT_TRUE(Running("Event_Wait_Game"));
}

TEST_F(RozedCommandsTest, ASkipWhileTheCopiedCellShowsRestoresTheRealCell) {
  Open("[" + Row(122, "Focus_Create_Tile", "7,0.5") + "]");
  // The cell has no card above it here; its object name alone is enough for the step to find it.
  eng::SceneObject* real = BuildCell(RZ::UI_Rozed_Board::GetGOName(7));
  ASSERT_TRUE(StartRecorded(122));
  driver_.Tick(2);
  ASSERT_NE(Copy(), nullptr);
  ASSERT_FALSE(real->GetComponent<RZ::UI_Rozed_Board>()->Root->ActiveSelf());
  // The skip comes while the copy shows and the 0.5 delay of the cursor is still running. The
  // checks follow without a tick, so the real cell must be restored inside OnSkip itself.
  Manager()->OnSkip();
  EXPECT_EQ(ends_, std::vector<bool>{true});
  EXPECT_TRUE(real->GetComponent<RZ::UI_Rozed_Board>()->Root->ActiveSelf());
  // The delayed cursor never comes once the tutorial is gone.
  driver_.Tick(10);
}

TEST_F(RozedCommandsTest, FocusCreateTileSurvivesTheTutorialEndingInsideTheMarkingEvent) {
  Open("[" + Row(123, "Focus_Create_Tile", "7,0") + "]");
  BuildCell(RZ::UI_Rozed_Board::GetGOName(7));
  ASSERT_TRUE(StartRecorded(123));
  driver_.Tick(2);
  RZ::UI_Rozed_Board* copy = Copy();
  ASSERT_NE(copy, nullptr);
  // The game answers the daub at once, and the tutorial ends inside that answer.
  instance_->RozedEventRouter->AddCallback_Game_EventSafe<Rz::OnMarking>(
      std::make_shared<Corvel::GameLogic::Callback_Game_Event<Rz::OnMarking>>(
          life_, [this](const Rz::OnMarking&) { Manager()->EndTutorial(); }));
  // The step's own callback and the one added above run in the same dispatch, so the step can be
  // dropped while the router is still working through its callbacks.
  Raise(Marking(7));
  EXPECT_FALSE(Manager()->IsProgressing());
  // Runs whatever the step had left scheduled; work that still touched the dropped step would show
  // up in these frames.
  driver_.Tick(3);
}

TEST_F(RozedCommandsTest, CallRozedGameBoardRunsTheBoardOperationNamedInExactCase) {
  struct Case {
    const char* name;
    std::string message;
    const char* error;
    bool tutorialShown;
    bool cornerShown;
  };
  // An operation may change its own object only: "SetTutorialDim" shows ShowWhenTutorial[0] and
  // leaves FocusGroup hidden, "FocusCorner" does the reverse, and a name that is not recognised
  // changes neither.
  const Case cases[] = {
      {"the tutorial dim", "SetTutorialDim", nullptr, true, false},
      {"a lower-case first letter", "setTutorialDim",
       "[CallRozedGameBoard] wrong message : setTutorialDim", false, false},
      {"the corner focus", "FocusCorner", nullptr, false, true},
      {"no message", "", "[CallRozedGameBoard] message == null", false, false},
  };
  std::string rows;
  for (int i = 0; i < 4; ++i)
    rows += (i ? "," : "") + Row(130 + i, "CallRozedGameBoard", cases[i].message);
  int index = 130;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ends_.clear();
    // The checks search the whole captured log. Without this, the error of the second case would
    // still be there when the third expects none.
    logs_.Clear();
    Open("[" + rows + "]");
    // A new board for each case, so both objects start hidden again and a state left by the case
    // before can't pass for a result.
    auto* board = UIManager::Instance()->Add<RZ::UI::UI_Rozed_Gameboard>("g-gameboard");
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->ShowWhenTutorial[0]->ActiveSelf());
    ASSERT_TRUE(StartRecorded(index++));
    driver_.Tick(2);
    // Holds for the failing cases too: a wrong message costs an error in the log but does not stop
    // the tutorial.
    EXPECT_EQ(ends_, std::vector<bool>{false});
    EXPECT_EQ(board->ShowWhenTutorial[0]->ActiveSelf(), c.tutorialShown);
    EXPECT_EQ(board->FocusGroup->ActiveSelf(), c.cornerShown);
    if (c.error) {
      EXPECT_TRUE(Logged(eng::LogLevel::Error, c.error));
    } else {
      EXPECT_FALSE(logs_.Contains(eng::LogLevel::Error, "[CallRozedGameBoard]"));
    }
    board->Remove();
    driver_.Tick(2);
  }
}

TEST_F(RozedCommandsTest, CreateRozedBallWaitsUntilTheGameHasProcessedTheScriptedBall) {
  Open("[" + Row(140, "CreateRozedBall", "17") + "]");
  ASSERT_TRUE(StartRecorded(140));
  driver_.Tick(2);
  ASSERT_EQ(driverOfGame_->logs.size(), 1u);
  const auto* ball = dynamic_cast<const Rz::GenNumber*>(driverOfGame_->logs[0].get());
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Num, 17);
  driver_.Tick(3);
  EXPECT_TRUE(ends_.empty());
  // The step watches the very log object it handed over, so setting the flag through the recorded
  // pointer reaches it. Until then it waits, since the driver never marks a log as processed.
  driverOfGame_->logs[0]->SetProceed(true);
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

TEST_F(RozedCommandsTest, CreateRozedFocusCallsBingoThroughTheCopiedButtonAndEndsOnTheBingo) {
  Open("[" + Row(150, "CreateRozedFocus", "true,0.5") + "," +
       Row(151, "CreateRozedFocus", "false") + "]");
  auto* board = UIManager::Instance()->Add<RZ::UI::UI_Rozed_Gameboard>("g-gameboard");
  ASSERT_NE(board, nullptr);
  // Taken before the step hides the button, to check the same object again once the step has
  // ended. It belongs to the board and must not be used after Remove.
  eng::SceneObject* real = board->RozedButton->GetSceneObject();
  ASSERT_TRUE(StartRecorded(150));
  driver_.Tick(2);
  eng::SceneObject* root = Window()->GetUIRoot();
  auto* copy = root->GetComponentInChildren<Corvel::App::UI_Rozed_RozedButton>(true);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->TrsCanRozed->ActiveSelf());
  EXPECT_FALSE(copy->TrsDefault->ActiveSelf());
  EXPECT_EQ(copy->GetTransform()->Position(), real->GetTransform()->Position());
  // Here the whole button object is switched off, while a copied cell only has its Root hidden.
  EXPECT_FALSE(real->ActiveSelf());
  EXPECT_FALSE(Window()->Cursor->IsShown());
  driver_.Tick(5);
  EXPECT_TRUE(Window()->Cursor->IsShown());
  copy->OnClick();
  ASSERT_EQ(driverOfGame_->logs.size(), 1u);
  EXPECT_NE(dynamic_cast<const Rz::DoRozed*>(driverOfGame_->logs[0].get()), nullptr);
  // The tap asks for the bingo but does not end the step; the game's OnRozed does.
  EXPECT_TRUE(ends_.empty());
  Raise(Rz::OnRozed{});
  // Checked with no tick in between, so the cursor has to go inside the event itself.
  EXPECT_FALSE(Window()->Cursor->IsShown());
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_TRUE(real->ActiveSelf());
  // Without the board screen the step logs and goes on.
  board->Remove();
  driver_.Tick(2);
  logs_.Clear();
  ASSERT_TRUE(StartRecorded(151));
  driver_.Tick(2);
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "Not Found UI UI_Rozed_Gameboard"));
  EXPECT_EQ(ends_, (std::vector<bool>{false, false}));
}

TEST_F(RozedCommandsTest, ATouchOnACopyWhoseLogEndsTheTutorialInsideTheGameIsSafe) {
  struct Case {
    const char* name;
    std::string command;
    std::string value;
  };
  const Case cases[] = {{"the copied cell", "Focus_Create_Tile", "7,0"},
                        {"the copied bingo button", "CreateRozedFocus", "true,0"}};
  Open("[" + Row(170, cases[0].command, cases[0].value) + "," +
       Row(171, cases[1].command, cases[1].value) + "]");
  BuildCell(RZ::UI_Rozed_Board::GetGOName(7));
  auto* board = UIManager::Instance()->Add<RZ::UI::UI_Rozed_Gameboard>("g-gameboard");
  ASSERT_NE(board, nullptr);
  // Ends the tutorial from within AddLog, which runs inside the copy's OnClick. The step and its
  // copy can thus be taken down while their own click is still on the stack, and nothing after the
  // call may rely on them.
  driverOfGame_->onLog = [this] { Manager()->EndTutorial(); };
  int index = 170;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartRecorded(index++));
    driver_.Tick(2);
    eng::SceneObject* root = Window()->GetUIRoot();
    // Both cases share one driver, so the count is compared with its value before the touch and
    // not with 1.
    const std::size_t before = driverOfGame_->logs.size();
    // A case stages one of the two copies, so just one of these clicks happens and the log grows
    // by exactly one.
    if (auto* cell = root->GetComponentInChildren<RZ::UI_Rozed_Board>(true)) cell->OnClick();
    if (auto* button = root->GetComponentInChildren<Corvel::App::UI_Rozed_RozedButton>(true))
      button->OnClick();
    EXPECT_EQ(driverOfGame_->logs.size(), before + 1);
    EXPECT_FALSE(Manager()->IsProgressing());
    driver_.Tick(3);
  }
  // EndTutorial adds no entry, unlike a skip or a run to the last step.
  EXPECT_TRUE(ends_.empty());
}

TEST_F(RozedCommandsTest, BallCallChoiceWithoutTheChoicePopupLogsAndGoesOn) {
  // Two steps under one index still give a single entry in ends_, because entries count tutorials
  // and not steps.
  Open("[" + Row(160, "Ball_Call_Choice", "focus,7") + "," +
       Row(160, "Ball_Focus_Choice", "true,key,Anchor") + "]");
  ASSERT_TRUE(StartRecorded(160));
  driver_.Tick(3);
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "[Ball_Call_Choice] choiceBall == null"));
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

// Without the bingo button's template no copy can be made, so no tap could bingo: the step
// logs it and ends, leaving the board's own button shown.
class RozedCommandsWithoutTheButtonCopyTest : public RozedCommandsTest {
 protected:
  // The constructor runs before SetUp, which reads the flag to decide on the template.
  RozedCommandsWithoutTheButtonCopyTest() { withButtonCopy_ = false; }
};

TEST_F(RozedCommandsWithoutTheButtonCopyTest, CreateRozedFocusEndsWithItsErrorAndKeepsTheButton) {
  Open("[" + Row(152, "CreateRozedFocus", "true,0") + "]");
  auto* board = UIManager::Instance()->Add<RZ::UI::UI_Rozed_Gameboard>("g-gameboard");
  ASSERT_NE(board, nullptr);
  eng::SceneObject* real = board->RozedButton->GetSceneObject();
  ASSERT_TRUE(StartRecorded(152));
  driver_.Tick(2);
  EXPECT_TRUE(Logged(eng::LogLevel::Error, "Not Found UI UI_Rozed_RozedButton"));
  EXPECT_EQ(ends_, std::vector<bool>{false}) << "the step ended without a bingo";
  // The step may hide the real button only once it has a copy to put in its place; otherwise the
  // player would be left with no button at all.
  EXPECT_TRUE(real->ActiveSelf());
  // The window may already have gone with the tutorial, so its content is checked only if it still
  // stands.
  if (D::Window_UI_Tutorial* window = Window()) {
    EXPECT_EQ(window->GetUIRoot()->GetComponentInChildren<Corvel::App::UI_Rozed_RozedButton>(true),
              nullptr);
  }
}

// The steps' copies as the client ships them: the content's bundles hold a ".prefab" file
// under the asset path of the tutorial-area outline and of the bingo button, each naming the
// builder the client registers under that path, which makes the outline (an image and an
// event trigger) and the button.
TEST(InGameTutorialTemplatesTest, TheContentShipsTheOutlineAndTheBingoButtonCopy) {
  testing_support::FrameDriver driver;
  // No fixture here, so the builders come from the client's own registration functions and none of
  // the test templates can answer in their place.
  RZ::Templates::RegisterRozedTemplates();
  Corvel::Data::TutorialTemplates::RegisterTutorialTemplates();
  for (const char* path :
       {Corvel::Data::Tutorial::TutorialAreaPath, Corvel::App::UI_Rozed_RozedButton::PrefabPath}) {
    SCOPED_TRACE(path);
    const std::string named =
        testing_support::ReadFileText(std::string(CORVEL_CONTENT_DIR) + "/" + path + ".prefab");
    ASSERT_EQ(named, path);
    ASSERT_TRUE(eng::TemplateRegistry::Contains(named));
    eng::SceneObject* made = eng::Instantiate(named, nullptr);
    ASSERT_NE(made, nullptr);
    // Compared as text: path is a char pointer, and comparing two such pointers directly would
    // compare addresses.
    if (std::string(path) == Corvel::Data::Tutorial::TutorialAreaPath) {
      EXPECT_NE(made->GetComponent<eng::Image>(), nullptr);
      EXPECT_NE(made->GetComponent<eng::EventTrigger>(), nullptr);
    } else {
      auto* button = made->GetComponent<Corvel::App::UI_Rozed_RozedButton>();
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->TrsDefault && button->TrsCanRozed);
    }
    eng::DestroyImmediate(made);
  }
}

}  // namespace
