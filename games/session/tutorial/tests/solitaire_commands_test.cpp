// The Solitaire tutorial steps over a real board screen and rules engine in tutorial mode: the
// card move staged with copies of the pile and the card, the focus over a row of piles, the
// wait for the deal, and tutorials or boards taken down from inside the game's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/session/solitaire/solitaire_assets.h"
#include "games/session/solitaire/solitaire_tutorial_port.h"
#include "games/session/solitaire/tests/solitaire_board_fixture.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/tests/tutorial_fixture.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace {

using namespace tutorial_fixture;
namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;
using solitaire_fixture::CardOf;

// Replaces whatever was dealt with a known layout. Names run from the bottom of a pile to its top,
// so {{"H6"}, {"S8", "C7"}} puts H6 alone on the first tableau and C7 on top of the second, where
// H6 may land. Tableaus not listed stay empty, and the list must not be longer than the board's
// tableaus.
void Lay(Corvel::GameLogic::SolitaireGame& game,
         const std::vector<std::vector<std::string>>& tableaus) {
  So::SolitaireBoard& board = game.SolitaireBoard;
  board.Clear();
  for (std::size_t i = 0; i < tableaus.size(); ++i) {
    for (const std::string& name : tableaus[i])
      board.Tableaus[i].Cards.push_back(CardOf(name, false, true));
  }
  // One card is enough for the test that turns the stock, which expects exactly one card in the
  // waste afterwards.
  board.Stock.Cards.push_back(CardOf("D2", true));
}

// Plain joining with no escaping, so a value may not hold quotes or backslashes. Row(85,
// "Deck_Create_Focus", "1,7") gives
// {"Index":85,"Command":"Deck_Create_Focus","CommandValue":"1,7"}.
std::string Row(int index, const std::string& command, const std::string& value) {
  return R"({"Index":)" + std::to_string(index) + R"(,"Command":")" + command +
         R"(","CommandValue":")" + value + R"("})";
}

// The fixture is also the board's game object and its log input. Logs from drags and touches
// therefore pass through AddLog, where they are recorded before the rules get them, and the steps
// ask EventRouter for the router they listen on, which a test can swap.
class SolitaireCommandsTest : public TutorialTest,
                              public G::ISolitaireGameObject,
                              public G::SolitaireRender::LogInput {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    // One frame is 0.05 s, the same 50 ms that Step gives the rules. The two must change together,
    // or animations and rules would run at different speeds.
    driver_.SetStep(0.05);
    table_ = G::LoadSolitaireCardSpriteTable(
        solitaire_fixture::ContentFile("Solitaire_Card_Sprites.json"));
    ASSERT_NE(table_, nullptr);
    for (const auto& [guid, path] : G::RegisterSolitaireCardSprites(*table_)) {
      map_.AddModify(guid, AssetDataMP{path, "", "", false});
    }
    // The template's lambda holds its own shared pointer to the table, so cards can be built for
    // as long as the template exists.
    auto table = table_;
    Template("g-card", "SolitaireCard",
             [table] { return solitaire_fixture::BuildCard(table, false); });
    Template("g-board", "SolitaireBoard", [] {
      // Piles with an image of their own, which takes drops; the drag pile, which carries the
      // held card over everything, takes none (as the shipped one).
      eng::SceneObject* root = solitaire_fixture::BuildBoard();
      auto* board = root->GetComponent<G::SolitaireRender>();
      for (auto* deck : root->GetComponentsInChildren<G::SolitaireDeck>(true)) {
        if (board && deck == board->run.Get()) continue;
        // A pile that already has an image keeps it, so no pile ends up with two.
        if (!deck->GetSceneObject()->GetComponent<eng::Image>())
          deck->GetSceneObject()->AddComponent<eng::Image>();
      }
      return root;
    });
    BundleTemplate("g-area", D::Tutorial::TutorialAreaPath, &D::TutorialTemplates::Area);
    G::RegisterSolitaireTutorialPort();
  }
  void TearDown() override {
    game_.reset();
    TutorialTest::TearDown();
  }

  // The tutorial table, then a tutorial-mode board over the laid-out tableaus, dealt.
  // The table is written once: the first call's rows hold every case's.
  G::SolitaireRender* Open(const std::string& rows,
                           const std::vector<std::vector<std::string>>& tableaus) {
    // Rows passed to a later call are ignored; a test that loops over cases has to hand in all of
    // them the first time.
    if (!started_) Start(rows);
    started_ = true;
    // A new router for every board, so callbacks left over from an earlier round do not hear this
    // round's events.
    router_ = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    auto init = std::make_shared<So::Data_Initialize>();
    init->LimitUnDoCount = 5;
    init->LimitContinueUnDoCount = 5;
    game_ = std::make_shared<Corvel::GameLogic::SolitaireGame>(
        router_, init, solitaire_fixture::DeckText({}), true);
    // The layout replaces the dealt cards before the screen is added, so the board only ever shows
    // the cards the test named.
    Lay(*game_, tableaus);
    G::SolitaireRender* board = UIManager::Instance()->Add<G::SolitaireRender>("g-board");
    if (!board) return nullptr;
    board->SetModes(false, true);
    board->SetGameLogic(game_);
    board->SetGameObj(this);
    board->SetEventRouter(*router_);
    board->SetGameLogInput(this);
    board->SetGameCache(game_->GetGameCache());
    board_ = board;
    // 60 frames of 50 ms make 3 s, time for the board to finish dealing before a step looks for
    // its piles and cards.
    Step(60);
    return board;
  }

  // Advances rules and engine together, the rules first, so what they raise in a frame is there
  // when the engine's frame runs. A plain driver_.Tick() moves the engine alone. The game may be
  // null, as after a reset between two cases.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (game_) game_->Update(50);
      driver_.Tick();
    }
  }

  // Counts from 0, so Tableau(1) is the pile that DeckPosition calls Tableaus_2. Open must have
  // returned a board first, since board_ is not checked here.
  G::SolitaireDeck* Tableau(int i) { return board_->tableaus[static_cast<std::size_t>(i)].Get(); }
  G::SolitaireDeck* Foundation(int i) {
    return board_->foundations[static_cast<std::size_t>(i)].Get();
  }
  // Hidden pieces stay active (their reloads go on) but show nothing.
  static bool Hidden(const eng::Component* piece) {
    // Looks at the piece's own object and not at its parents. Only an alpha of exactly 0 counts as
    // hidden, so a piece that is still fading counts as shown.
    const auto* group = piece->GetSceneObject()->GetComponent<eng::CanvasGroup>();
    return !piece->GetSceneObject()->ActiveSelf() || (group && group->Alpha() == 0.0f);
  }
  // The objects the steps made under the window's UI root, by the component they carry.
  template <class T>
  std::vector<T*> Made() const {
    // Takes direct children of the root only. With Card_Create_Move this finds one card, the
    // copied H6, although the copied pile under the same root holds S8 and C7 as well.
    std::vector<T*> found;
    eng::SceneObject* root =
        manager_ && manager_->TutorialWindow() ? manager_->TutorialWindow()->GetUIRoot() : nullptr;
    if (!root) return found;
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
      eng::SceneObject* child = root->GetTransform()->GetChild(i)->GetSceneObject();
      // A copy already given up may still hang under the root, switched off or waiting for its
      // destruction, and must not be counted.
      if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
      if (auto* component = child->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
  // An outline is told from the other copies by the event trigger on its own object.
  std::vector<eng::SceneObject*> Outlines() const {
    std::vector<eng::SceneObject*> found;
    for (eng::EventTrigger* trigger : Made<eng::EventTrigger>())
      found.push_back(trigger->GetSceneObject());
    return found;
  }
  bool CommandRunning(const std::string& name) const {
    // With no manager or no running command this is false, so it also tells that a tutorial is
    // over.
    const auto& current = manager_ ? manager_->CurrentCommand() : nullptr;
    return current && current->GetData_Tutorial() && current->GetData_Tutorial()->Command == name;
  }

  // The log input and the game object.
  void AddLog(std::shared_ptr<So::Base_Game_Log> log) override {
    // Recorded before the pointer is moved into the game, and recorded even when there is no game
    // to take it.
    logs_.push_back(log);
    if (game_) game_->AddGameLog(std::move(log));
  }
  void OpenResult() override {}
  bool IsResultOpen() const override { return false; }
  void OnEndGame(bool) override {}
  void BackToLobby() override {}
  void OpenRules() override {}
  // This is the game object's call and does not touch the tutorial under test. The tests end that
  // one through manager_.
  void EndTutorial() override {}
  void PauseForContinue() override {}
  Corvel::GameLogic::IGameEventListener* EventRouter() override {
    // Only those who ask the game object are switched over; the board was given router_ directly
    // in Open. The caller gets a bare pointer, so the router must stay alive for as long as a step
    // may use it.
    return stepRouter_ ? stepRouter_.get() : router_.get();
  }

  std::shared_ptr<Corvel::App::Object_Sprite_Path_Scriptable> table_;
  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router_;
  // When set, the router the steps hear instead of the board's: the test raises the game's
  // events on it at the moments it chooses.
  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> stepRouter_;
  std::shared_ptr<Corvel::GameLogic::SolitaireGame> game_;
  // Does not keep the board alive: it turns false once the board is destroyed, and a test below
  // checks for that.
  eng::ObjPtr<G::SolitaireRender> board_;
  // Hides the inherited member of the same name. In this class logs_ means the game's logs, while
  // Logged still searches the engine's messages.
  std::vector<std::shared_ptr<So::Base_Game_Log>> logs_;
  rt::LifeToken life_;
  bool started_ = false;
};

constexpr int kTableau2 = static_cast<int>(So::DeckPosition::Tableaus_2);
// Target pile, card, then the cursor flag, where 0 lets the cursor rest on the card. The numbers
// are taken from the enums, so the row follows them if they change.
const std::string kMoveH6 =
    std::to_string(kTableau2) + "," + std::to_string(static_cast<int>(So::CardType::H6)) + ",0";

TEST_F(SolitaireCommandsTest,
       CardCreateMoveStagesTheMoveWithCopiesAndEndsOnceTheCopiedCardHasLanded) {
  G::SolitaireRender* board =
      Open("[" + Row(70, "Card_Create_Move", kMoveH6) + "]", {{"H6"}, {"S8", "C7"}});
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StartRecorded(70));
  // The engine alone moves here: the step starts and makes its copies while the rules stand still.
  driver_.Tick();
  // The pile copy holds cards: after one frame it shows them, none playable, and the real
  // pile hides.
  Step();
  const auto decks = Made<G::SolitaireDeck>();
  ASSERT_EQ(decks.size(), 1u);
  G::SolitaireDeck* deckCopy = decks[0];
  std::vector<std::string> names;
  for (G::SolitaireCard* card : deckCopy->GetChildren()) {
    names.push_back(card->Card_Playing().ToString());
    // The cards in the copied pile are there to be dropped on. With none of them playable, the
    // copied H6 is the one card the player can pick up.
    EXPECT_FALSE(card->Card_Playing().IsPlayable()) << card->Card_Playing().ToString();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"S8", "C7"}));
  EXPECT_EQ(deckCopy->GetTransform()->Position(), Tableau(1)->GetTransform()->Position());
  EXPECT_TRUE(Hidden(Tableau(1)));
  const auto cards = Made<G::SolitaireCard>();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->Card_Playing().ToString(), "H6");
  EXPECT_TRUE(cards[0]->Card_Playing().IsPlayable());
  EXPECT_FALSE(cards[0]->Card_Playing().IsFaceDown());
  // The search includes inactive objects, since the real card is hidden while its copy shows.
  G::SolitaireCard* realH6 =
      Tableau(0)->GetSceneObject()->GetComponentInChildren<G::SolitaireCard>(true);
  ASSERT_NE(realH6, nullptr);
  EXPECT_EQ(cards[0]->GetTransform()->Position(), realH6->GetTransform()->Position());
  EXPECT_TRUE(Hidden(realH6));
  EXPECT_EQ(Outlines().size(), 2u);
  EXPECT_TRUE(Window()->Cursor->IsShown());

  // The player drags the copied card onto the copied pile.
  ui_.Drag(ui_.ScreenCenter(*cards[0]->GetSceneObject()),
           ui_.ScreenCenter(*deckCopy->GetChildren().back()->GetSceneObject()), 6);
  // Ten frames are 0.5 s, enough for the rules to take the drop and for the copy's glide of 0.15
  // s.
  Step(10);
  // The drag of a copy must reach the rules as one ordinary drop, neither lost nor sent twice.
  EXPECT_EQ(std::count_if(logs_.begin(), logs_.end(),
                          [](const auto& log) {
                            return dynamic_cast<const So::DropCard*>(log.get()) != nullptr;
                          }),
            1);
  EXPECT_TRUE(Logged(eng::LogLevel::Info, "# Tutorial Action: Card_Create_Move, "));
  EXPECT_EQ(ends_, std::vector<bool>{false});
  // The real pile and card show again and hold the move.
  EXPECT_FALSE(Hidden(Tableau(1)));
  std::vector<std::string> landed;
  for (G::SolitaireCard* card : Tableau(1)->GetChildren()) {
    landed.push_back(card->Card_Playing().ToString());
    EXPECT_FALSE(Hidden(card));
  }
  // Read from the real pile and not from the copy: the rules themselves have moved H6 on top of
  // C7.
  EXPECT_EQ(landed, (std::vector<std::string>{"S8", "C7", "H6"}));
}

// The step waits for two things, the end of its own glide and the board's update. It must remember
// whichever comes first and end on the second, so both orders are played.
TEST_F(SolitaireCommandsTest,
       CardCreateMoveEndsOnlyAfterBothItsGlideAndTheBoardUpdateInEitherOrder) {
  struct Case {
    const char* name;
    bool updateFirst;
  };
  const Case cases[] = {{"board update before the move", true},
                        {"board update after the glide", false}};
  const std::string rows =
      "[" + Row(71, "Card_Create_Move", kMoveH6) + "," + Row(72, "Card_Create_Move", kMoveH6) + "]";
  int index = 71;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board = Open(rows, {{"H6"}, {"S8", "C7"}});
    ASSERT_NE(board, nullptr);
    // Set before the step starts, because the step asks the game object for its router. The real
    // game goes on raising its events on router_, where they can't end the step by accident.
    stepRouter_ = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    ends_.clear();
    ASSERT_TRUE(StartRecorded(index++));
    Step(2);
    ASSERT_TRUE(CommandRunning("Card_Create_Move"));
    if (c.updateFirst) {
      // The update alone must not end the step, as the card has not moved yet.
      stepRouter_->OnEvent(So::Event_Fired_Update_Cards{});
      Step(2);
      EXPECT_TRUE(CommandRunning("Card_Create_Move"));
      stepRouter_->OnEvent(So::MoveCard{});
      // The glide takes 0.15 s: three frames of 50 ms.
      Step(2);
      EXPECT_TRUE(CommandRunning("Card_Create_Move"));
      // Together with the two frames before, this makes five, or 0.25 s, which is past the 0.15 s
      // of the glide.
      Step(3);
    } else {
      stepRouter_->OnEvent(So::MoveCard{});
      // Eight frames are 0.4 s, so the glide is long over and the missing board update alone keeps
      // the step running.
      Step(8);
      EXPECT_TRUE(CommandRunning("Card_Create_Move"));
      EXPECT_TRUE(ends_.empty());
      stepRouter_->OnEvent(So::Event_Fired_Update_Cards{});
      Step(2);
    }
    EXPECT_EQ(ends_, std::vector<bool>{false});
    EXPECT_TRUE(Made<G::SolitaireCard>().empty());
    board->Remove();
    // From here on EventRouter answers with router_ again, which the next Open replaces.
    stepRouter_.reset();
    Step(2);
  }
}

// The card the player drags in the tutorial is drawn over the tutorial's dim: the drag pile
// goes under the window's UI root for the drag. Dropped where it may not land, the copy goes
// back to its place under that root, not into the real pile, and the drag pile returns to the
// board.
TEST_F(SolitaireCommandsTest, ATutorialDragDrawsOverTheTutorialAndARefusedDropGoesBackOverIt) {
  G::SolitaireRender* board =
      Open("[" + Row(70, "Card_Create_Move", kMoveH6) + "]", {{"H6"}, {"S8", "C7"}});
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StartRecorded(70));
  driver_.Tick();
  Step();
  const auto cards = Made<G::SolitaireCard>();
  ASSERT_EQ(cards.size(), 1u);
  G::SolitaireCard* copy = cards[0];
  eng::Transform* root = Window()->GetUIRoot()->GetTransform();
  ASSERT_TRUE(board->run);
  // Noted before the drag, because the drag pile changes its parent while it carries a card.
  eng::Transform* boardHome = board->run->GetTransform()->Parent();
  ASSERT_NE(boardHome, root);
  const eng::Vector3 origin = copy->GetTransform()->Position();
  const std::size_t realCards = Tableau(0)->GetChildren().size();

  // Both flags are set by the callback that Drag runs while the card is held. They start as false,
  // so the checks also fail if the callback is never called.
  bool liftedOver = false;
  bool heldInPile = false;
  // An empty foundation takes no six.
  ui_.Drag(ui_.ScreenCenter(*copy->GetSceneObject()),
           ui_.ScreenCenter(*Foundation(0)->GetSceneObject()), 6, [&] {
             liftedOver = board->run->GetTransform()->Parent() == root;
             heldInPile = copy->GetTransform()->Parent() == board->run->GetTransform();
           });
  EXPECT_TRUE(liftedOver) << "the drag pile is under the tutorial window's UI root";
  EXPECT_TRUE(heldInPile);
  Step(10);
  // A refused drop ends on the board's side: no DropCard may reach the log input, so the rules
  // never hear of it.
  EXPECT_EQ(std::count_if(logs_.begin(), logs_.end(),
                          [](const auto& log) {
                            return dynamic_cast<const So::DropCard*>(log.get()) != nullptr;
                          }),
            0);
  EXPECT_EQ(copy->GetTransform()->Parent(), root);
  EXPECT_EQ(copy->GetTransform()->Position(), origin);
  EXPECT_EQ(Tableau(0)->GetChildren().size(), realCards) << "the real pile holds no copy";
  // With the drag over, the card takes touches again and can be picked up for another try, and the
  // drop box no longer takes them.
  EXPECT_TRUE(copy->imgCard->RaycastTarget());
  EXPECT_EQ(board->run->GetTransform()->Parent(), boardHome);
  EXPECT_FALSE(board->dropBox->RaycastTarget());
}

TEST_F(SolitaireCommandsTest, CardCreateMovesPatrolFlagSendsTheCursorBackAndForthToThePile) {
  struct Case {
    const char* name;
    std::string value;
    bool patrols;
  };
  // Ends in a comma on purpose; each case adds its flag, 0 or 1, as the third value.
  const std::string base =
      std::to_string(kTableau2) + "," + std::to_string(static_cast<int>(So::CardType::H6)) + ",";
  const Case cases[] = {{"resting on the card", base + "0", false},
                        {"patrolling to the pile", base + "1", true}};
  const std::string rows = "[" + Row(77, "Card_Create_Move", cases[0].value) + "," +
                           Row(78, "Card_Create_Move", cases[1].value) + "]";
  int index = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board = Open(rows, {{"H6"}, {"S8", "C7"}});
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(StartRecorded(index++));
    Step(2);
    D::UICursor* cursor = Window()->Cursor.Get();
    ASSERT_TRUE(cursor->IsShown());
    // The two images exclude each other: a patrolling cursor shows ImgStatic, a resting one
    // ImgNormal.
    EXPECT_EQ(cursor->ImgStatic->ActiveSelf(), c.patrols);
    EXPECT_EQ(cursor->ImgNormal->ActiveSelf(), !c.patrols);
    // Nothing is dragged in this test, so the step would wait on. It is ended by hand, before its
    // board goes.
    manager_->EndTutorial();
    board->Remove();
    Step(2);
  }
}

TEST_F(SolitaireCommandsTest, CardCreateMoveSurvivesTheTutorialOrTheBoardGoingInsideTheMoveEvent) {
  struct Case {
    const char* name;
    bool dropBoard;
  };
  const Case cases[] = {{"the tutorial ends", false}, {"the board goes", true}};
  const std::string rows =
      "[" + Row(75, "Card_Create_Move", kMoveH6) + "," + Row(76, "Card_Create_Move", kMoveH6) + "]";
  int index = 75;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board = Open(rows, {{"H6"}, {"S8", "C7"}});
    ASSERT_NE(board, nullptr);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(index++));
    Step(2);
    // Added after the step's own callback, so it runs first.
    const bool dropBoard = c.dropBoard;
    // Added to the board's router, which the step hears too, since stepRouter_ is not set in this
    // test.
    router_->AddCallback_Game_EventSafe<So::MoveCard>(
        std::make_shared<Corvel::GameLogic::Callback_Game_Event<So::MoveCard>>(
            life_, [this, dropBoard](const So::MoveCard&) {
              if (dropBoard) {
                // Destroys the board while the router is still handing out the event, so what runs
                // later in the same dispatch finds no board.
                if (board_) eng::DestroyImmediate(board_->GetSceneObject());
              } else {
                manager_->EndTutorial();
              }
            }));
    // Built by hand and given straight to the rules, with no drag and no copy involved. The piles
    // and the card in it are copies of the board's, so the log holds no pointers into the board.
    auto drop = std::make_shared<So::DropCard>();
    drop->From = std::make_shared<So::CardDeck>(game_->SolitaireBoard.Tableaus[0]);
    drop->To = std::make_shared<So::CardDeck>(game_->SolitaireBoard.Tableaus[1]);
    drop->Card = std::make_shared<So::Card_Playing>(game_->SolitaireBoard.Tableaus[0].Cards.back());
    game_->AddGameLog(drop);
    Step(10);
    if (dropBoard) {
      EXPECT_FALSE(board_);
      // Without the board the move never lands: the step waits on.
      EXPECT_TRUE(Manager()->IsProgressing());
    } else {
      EXPECT_FALSE(Manager()->IsProgressing());
      EXPECT_TRUE(Made<G::SolitaireCard>().empty());
    }
    if (board_) board_->Remove();
    // When the board went, the tutorial is still in progress and has to be ended here. In the
    // other case it is over already.
    if (manager_) manager_->EndTutorial();
    game_.reset();
    Step(2);
  }
}

TEST_F(SolitaireCommandsTest,
       DeckCreateFocusOutlinesTheFourFoundationsAndGoesOnAtATouchOnTheOutlineOrTheDim) {
  struct Case {
    const char* name;
    bool onOutline;
  };
  const Case cases[] = {{"a touch on the outline", true}, {"a touch on the dim image", false}};
  // The first number is the count of piles and the rest are their positions: 4 piles, positions 3
  // to 6, which are the four foundations. In the same way "1,7" further down means one pile, the
  // first tableau.
  const std::string value = "4,3,4,5,6";
  const std::string rows =
      "[" + Row(80, "Deck_Create_Focus", value) + "," + Row(81, "Deck_Create_Focus", value) + "]";
  int index = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board = Open(rows, {{"H6"}, {"S8", "C7"}});
    ASSERT_NE(board, nullptr);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(index++));
    Step(2);
    EXPECT_EQ(Made<G::SolitaireDeck>().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Hidden(Foundation(i)));
    // One outline spans the whole row; there is not one for each pile.
    const auto outlines = Outlines();
    ASSERT_EQ(outlines.size(), 1u);
    // From the first foundation's left edge over four pile widths.
    const auto corners = eng::LayoutRect::Of(outlines[0])->WorldCorners();
    const auto first = eng::LayoutRect::Of(Foundation(0)->GetSceneObject())->WorldCorners();
    EXPECT_NEAR(corners[0].x, first[0].x, 0.01f);
    // Corners 0 and 2 lie opposite each other, so their x values differ by the width. The outline
    // is four times as wide as one pile, with no gaps added, and as high as a single pile.
    EXPECT_NEAR(corners[2].x - corners[0].x, 4 * (first[2].x - first[0].x), 0.01f);
    EXPECT_NEAR(corners[0].y, first[0].y, 0.01f);
    EXPECT_NEAR(corners[2].y, first[2].y, 0.01f);
    if (c.onOutline) {
      ui_.TapAt(ui_.ScreenCenter(*outlines[0]));
    } else {
      // The dim has to be switched on first, or there would be nothing there to take the tap.
      Window()->SetDim(true, true, 0, 0);
      ui_.TapAt({540, 700});
    }
    Step(2);
    EXPECT_EQ(ends_, std::vector<bool>{false});
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Hidden(Foundation(i)));
    board->Remove();
    Step(2);
  }
}

// A count of piles past any board's (up to the largest the table can write, whose loop would
// overflow its counter) or below 0 refuses the row with its error: no pile is copied and the
// tutorial goes on.
TEST_F(SolitaireCommandsTest, DeckCreateFocusWithACountOutsideAUsableRangeIsRefused) {
  // The largest 32-bit integer, the first count above the limit of 64 and the first one below 0.
  const std::vector<std::string> counts = {"2147483647", "65", "-1"};
  std::string rows;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int index = 90 + static_cast<int>(i);
    // A second row under the same index keeps the tutorial going for 0.3 s after the refused one,
    // so an end shows that it really went on past the refusal.
    rows += (rows.empty() ? "" : ",") + Row(index, "Deck_Create_Focus", counts[i] + ",3,4") + "," +
            Row(index, "WaitForSeconds", "0.3");
  }
  G::SolitaireRender* board = Open("[" + rows + "]", {{"H6"}});
  ASSERT_NE(board, nullptr);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    SCOPED_TRACE(counts[i]);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(90 + static_cast<int>(i)));
    // The wait has a bound, so a tutorial that got stuck fails here with its message and does not
    // hang the test.
    ASSERT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 30)) << "the tutorial stood";
    EXPECT_EQ(ends_, std::vector<bool>{false});
    EXPECT_TRUE(Made<G::SolitaireDeck>().empty());
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "[Deck_Create_Focus] a count outside 0 to 64: row \"" +
                                                 counts[i] + ",3,4\" refused"));
  }
  board->Remove();
  Step(2);
}

TEST_F(SolitaireCommandsTest, ATouchOnTheDimAfterASkipDuringDeckCreateFocusReachesNoStep) {
  G::SolitaireRender* board = Open("[" + Row(85, "Deck_Create_Focus", "1,7") + "]", {{"H6"}});
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StartRecorded(85));
  Step(2);
  D::Window_UI_Tutorial* window = Window();
  ASSERT_NE(window, nullptr);
  // While the step runs, the dim calls it through this handler. The check after the skip means
  // something only if the handler was set before.
  ASSERT_NE(window->DimHandler(), nullptr);
  // The window outlives the tutorial for a moment: its dim must not call the dropped step.
  const eng::ObjPtr<D::Window_UI_Tutorial> kept(window);
  Manager()->OnSkip();
  EXPECT_EQ(ends_, std::vector<bool>{true});
  if (kept) {
    // Dropping the step must also take its handler off the dim. The click below then finds nothing
    // to call and has to pass without effect.
    EXPECT_EQ(kept->DimHandler(), nullptr);
    kept->OnClickDim();
  }
  Step(2);
}

TEST_F(SolitaireCommandsTest, DeckCreateFocusEndedBeforeAPileCopyHasSettledLeavesTheRealPileShown) {
  G::SolitaireRender* board = Open("[" + Row(86, "Deck_Create_Focus", "1,7") + "]", {{"H6"}});
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StartRecorded(86));
  // The step starts; its copy of the pile holding H6 waits for the next frame.
  driver_.Tick();
  // The copy exists after one frame, but the real pile is to be hidden a frame later. The touch on
  // the dim falls into that gap.
  ASSERT_EQ(Made<G::SolitaireDeck>().size(), 1u);
  Window()->OnClickDim();
  // Gives the postponed hiding its chance to run. If it still went ahead, the step would be gone
  // and nobody would show the pile again.
  Step(3);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(Hidden(Tableau(0)));
}

TEST_F(SolitaireCommandsTest, StockCreateTurnTurnsTheStockThroughTheOutlineOverItsCopy) {
  G::SolitaireRender* board =
      Open("[" + Row(95, "Stock_Create_Turn", "") + "]", {{"H6"}, {"S8", "C7"}});
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(StartRecorded(95));
  Step(2);
  const auto decks = Made<G::SolitaireDeck>();
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(decks[0]->deckType, G::DeckType::Stock);
  EXPECT_TRUE(Hidden(board->stock.Get()));
  EXPECT_TRUE(Window()->Cursor->IsShown());
  const auto outlines = Outlines();
  ASSERT_EQ(outlines.size(), 1u);
  // The outline lies over the copied stock and takes the tap, so the turn is started by the step
  // and not by the board's own stock, which is hidden.
  ui_.TapAt(ui_.ScreenCenter(*outlines[0]));
  Step(10);
  EXPECT_EQ(std::count_if(logs_.begin(), logs_.end(),
                          [](const auto& log) {
                            return dynamic_cast<const So::Stock_Touched*>(log.get()) != nullptr;
                          }),
            1);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(Hidden(board->stock.Get()));
  // The stock held one card, D2, and the turn has moved it to the waste.
  EXPECT_EQ(board->waste->ChildCount(), 1);
}

TEST_F(SolitaireCommandsTest, ButtonCreateCopiesTheExitButtonAndGoesOnAtATouchOnTheCopy) {
  struct Case {
    const char* name;
    std::string value;
    bool waits;
  };
  // "eXiT" shows that letter case does not matter. Any other value gives the step nothing to copy,
  // and it ends without waiting.
  const Case cases[] = {{"exit in any letter case", "eXiT", true},
                        {"any other value", "undo", false}};
  const std::string rows = "[" + Row(96, "Button_Create", cases[0].value) + "," +
                           Row(97, "Button_Create", cases[1].value) + "]";
  int index = 96;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board = Open(rows, {{"H6"}});
    ASSERT_NE(board, nullptr);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(index++));
    Step(2);
    if (c.waits) {
      EXPECT_TRUE(ends_.empty());
      // The copy hangs directly under the window's UI root, so the board's own exit button is not
      // found here.
      const auto buttons = Made<eng::Button>();
      ASSERT_EQ(buttons.size(), 1u);
      EXPECT_EQ(buttons[0]->GetTransform()->Position(),
                board->buttonExit->GetTransform()->Position());
      // A cursor copy points at it.
      EXPECT_NE(buttons[0]->GetSceneObject()->GetComponentInChildren<D::UICursor>(true), nullptr);
      ui_.TapAt(ui_.ScreenCenter(*buttons[0]->GetSceneObject()));
      Step(2);
    }
    EXPECT_EQ(ends_, std::vector<bool>{false});
    board->Remove();
    Step(2);
  }
}

TEST_F(SolitaireCommandsTest, EventWaitGameNewEndsOnTheDealsNewGameEvent) {
  G::SolitaireRender* board = Open("[" + Row(90, "Event_Wait_Game_New", "") + "]", {{"H6"}});
  ASSERT_NE(board, nullptr);
  // The step listens on this router alone. The deal that Open played went over router_, before the
  // step started, and can't be what ends it.
  stepRouter_ = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
  ASSERT_TRUE(StartRecorded(90));
  // Three frames without the event: the step must still be waiting, so the end checked below comes
  // from the event and not from time passing.
  Step(3);
  EXPECT_TRUE(ends_.empty());
  stepRouter_->OnEvent(So::Event_Fired_New_Game{});
  Step(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

}  // namespace
