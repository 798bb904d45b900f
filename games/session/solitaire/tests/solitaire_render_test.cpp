// The board screen over a real rules engine, played through the UI driver: the deal holding
// input, drags that go back or land (with the sound the landing makes), the drop area's
// choice of tableau, the timer and undo displays, the undo putting a card back into the stock
// view at once, the finish counting the score up over the flight home, and a board that the
// game takes down from inside its own event.
#include "games/session/solitaire/solitaire_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include "account/profile/ui_avatar.h"
#include "engine/input/input.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/game_records.h"
#include "games/session/widgets/game_widgets.h"

#include "games/session/solitaire/tests/solitaire_board_fixture.h"

namespace {

using namespace solitaire_fixture;
using eng::Vector2;

// A board laid out by hand: the named piles, every card face up and playable unless its name
// ends in '-' (face down).
void Lay(Corvel::GameLogic::SolitaireGame& game,
         const std::vector<std::vector<std::string>>& tableaus,
         const std::vector<std::vector<std::string>>& foundations = {},
         const std::vector<std::string>& stock = {}) {
  So::SolitaireBoard& board = game.SolitaireBoard;
  board.Clear();
  auto fill = [](So::CardDeck& deck, const std::vector<std::string>& names, bool stockPile) {
    for (const std::string& name : names) {
      const bool down = stockPile || (!name.empty() && name.back() == '-');
      deck.Cards.push_back(
          CardOf(down && !stockPile ? name.substr(0, name.size() - 1) : name, down, !down));
    }
  };
  for (std::size_t i = 0; i < tableaus.size(); ++i) fill(board.Tableaus[i], tableaus[i], false);
  for (std::size_t i = 0; i < foundations.size(); ++i)
    fill(board.Foundations[i], foundations[i], false);
  fill(board.Stock, stock, true);
}

std::vector<std::string> Suit(const std::string& suit, int upTo) {
  std::vector<std::string> names;
  const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int i = 0; i < upTo; ++i) names.push_back(suit + ranks[i]);
  return names;
}

TEST_F(SolitaireBoardTest, TheDealHoldsInputDealsByRowsAndThenRaisesTheNewGameEvent) {
  ASSERT_TRUE(G::SolitaireGameSetting::InstanceOrDefaults()->isInitBoardHorizontality);
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  const std::size_t mark = SoundMark();
  Step();
  EXPECT_TRUE(board->Pause()) << "input is held while the cards are dealt";
  EXPECT_TRUE(board->IsDealing());
  EXPECT_EQ(newGames_, 0);
  // A tap on the stock during the deal sends nothing.
  board->OnPointerClick(board->stock.Get());
  Deal();
  EXPECT_EQ(newGames_, 1);
  EXPECT_FALSE(board->Pause());
  EXPECT_EQ(LogsOf<So::Stock_Touched>(), 0);
  const auto sounds = SoundsSince(mark);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play S_SOLI_CARD_STARTGAME"), sounds.end());
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    std::vector<G::SolitaireCard*> cards = Tableau(i)->GetChildren();
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(i + 1));
    for (int k = 0; k < i + 1; ++k) {
      EXPECT_EQ(cards[static_cast<std::size_t>(k)]->GetTransform()->LocalPosition(),
                eng::Vector3(0, -35.0f * static_cast<float>(k), 0));
      EXPECT_TRUE(cards[static_cast<std::size_t>(k)]->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(SpriteOf(cards.back()),
              G::SolitaireCard::FaceSpriteName(cards.back()->Card_Playing()));
    if (i > 0) {
      EXPECT_EQ(SpriteOf(cards.front()), G::SolitaireCard::BackSpriteName);
    }
  }
  EXPECT_EQ(board->stock->ChildCount(), 24);
}

TEST_F(SolitaireBoardTest, DraggedCardsThatMayNotLandGoBackToTheirPile) {
  struct Case {
    const char* name;
    Vector2 from, to;
    const char* sound;
  };
  const Case cases[] = {
      // S5 with H2 on it onto the foundation holding HA: a group never goes to a foundation.
      {"a group onto a foundation", {90, 1485}, {100, 1700}, "play S_SOLI_CARD_ATTACH_2"},
      // H2 alone, released low on the screen, far from every tableau and off the drop area.
      {"released far from every tableau", {90, 1300}, {540, 300}, "play S_SOLI_CARD_ATTACH_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board =
        Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
          Lay(game, {{"S5", "H2"}, {"C9"}}, {{"HA"}}, {"D2"});
        });
    ASSERT_NE(board, nullptr);
    Deal();
    ASSERT_EQ(Names(Tableau(0)), (std::vector<std::string>{"S5", "H2"}));
    const std::size_t mark = SoundMark();
    ui_.Drag(c.from, c.to, 6);
    Step(6);
    EXPECT_EQ(LogsOf<So::DropCard>(), 0);
    EXPECT_EQ(Names(Tableau(0)), (std::vector<std::string>{"S5", "H2"}));
    std::vector<G::SolitaireCard*> cards = Tableau(0)->GetChildren();
    EXPECT_EQ(cards[0]->GetTransform()->LocalPosition(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(cards[1]->GetTransform()->LocalPosition(), eng::Vector3(0, -50, 0));
    EXPECT_TRUE(cards[0]->imgCard->RaycastTarget());
    EXPECT_FALSE(board->GameStack().has_value());
    EXPECT_FALSE(board->dropBox->RaycastTarget());
    const auto sounds = SoundsSince(mark);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play S_SOLI_CARD_PICK"), sounds.end());
    board->Remove();
    Step(2);
  }
}

TEST_F(SolitaireBoardTest,
       TheDropAreaTakesTheNearestTableauOrTheSecondWhenOnlyItAcceptsTiesKeepingTheEarlier) {
  // H4 (tableau 7) over the area below tableau 3 (C9, refuses); tableau 2 (D9) refuses,
  // tableau 4 (C5) accepts. Tableaus stand 150 apart from x = 90.
  struct Case {
    const char* name;
    float x;
    int landedTableau;  // -1: nothing dropped
  };
  const Case cases[] = {
      {"second nearest accepts", 400, 3},
      {"second nearest refuses", 380, -1},
      {"tie keeps the earlier, which refuses", 390, -1},
      {"nearest accepts", 540, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G::SolitaireRender* board =
        Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
          Lay(game, {{"SQ"}, {"D9"}, {"C9"}, {"C5"}, {"SJ"}, {"DQ"}, {"H4"}}, {}, {"D2"});
        });
    ASSERT_NE(board, nullptr);
    Deal();
    eng::Input::InjectTouch(0, eng::TouchPhase::Began, {990, 1400});
    driver_.Tick();
    for (int i = 1; i <= 6; ++i) {
      eng::Input::InjectTouch(
          0, eng::TouchPhase::Moved,
          eng::Vector2{990, 1400} +
              (eng::Vector2{c.x, 1000} - eng::Vector2{990, 1400}) * (static_cast<float>(i) / 6.0f));
      driver_.Tick();
    }
    ASSERT_TRUE(board->GameStack().has_value());
    EXPECT_EQ(eng::EventSystem::Raycast({c.x, 1000}).object, board->dropBox->GetSceneObject())
        << "the drop area takes it";
    eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {c.x, 1000});
    driver_.Tick();
    Step(8);
    if (c.landedTableau < 0) {
      EXPECT_EQ(LogsOf<So::DropCard>(), 0);
      EXPECT_EQ(Names(Tableau(6)), std::vector<std::string>{"H4"});
    } else {
      ASSERT_EQ(LogsOf<So::DropCard>(), 1);
      const auto* drop = dynamic_cast<const So::DropCard*>(logs_.back().get());
      EXPECT_EQ(static_cast<int>(drop->To->Position),
                static_cast<int>(So::DeckPosition::Tableaus_1) + c.landedTableau);
      EXPECT_EQ(Names(Tableau(c.landedTableau)), (std::vector<std::string>{"C5", "H4"}));
      EXPECT_TRUE(Names(Tableau(6)).empty());
    }
    logs_.clear();
    board->Remove();
    Step(2);
  }
}

TEST_F(SolitaireBoardTest, ThreeCardsLandWithTheSoundOfAnEmptyOrAnOccupiedTableau) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> tableaus;
    Vector2 to;
    const char* sound;
    std::vector<std::string> landed;
  };
  const Case cases[] = {
      {"onto an empty tableau",
       {{"SK", "HQ", "CJ"}, {}},
       {240, 1400},
       "play S_SOLI_CARD_ATTACH_2",
       {"SK", "HQ", "CJ"}},
      {"onto a card",
       {{"HQ", "CJ", "D10"}, {"SK"}},
       {240, 1400},
       "play S_SOLI_CARD_ATTACH_1",
       {"SK", "HQ", "CJ", "D10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tableaus = c.tableaus;
    G::SolitaireRender* board = Open(
        DeckText({}), false, false,
        [tableaus](Corvel::GameLogic::SolitaireGame& game) { Lay(game, tableaus, {}, {"D2"}); });
    ASSERT_NE(board, nullptr);
    Deal();
    const std::size_t mark = SoundMark();
    ui_.Drag({90, 1485}, c.to, 6);
    Step(10);

    ASSERT_EQ(LogsOf<So::DropCard>(), 1);
    EXPECT_EQ(Names(Tableau(1)), c.landed);
    EXPECT_TRUE(Names(Tableau(0)).empty());
    const auto sounds = SoundsSince(mark);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end());
    logs_.clear();
    board->Remove();
    Step(2);
  }
}

// The shipped board's stock, drawn after a move: while free recycles are left, the count of
// them under the stock with the free mark's text; without any, no count.
TEST_F(SolitaireBoardTest, TheStockShowsTheFreeRecyclesLeftWhileThereAreAny) {
  for (int32_t free : {2, 0}) {
    SCOPED_TRACE(free);
    G::SolitaireRender* board =
        Open(DeckText({}), false, false,
             [free](Corvel::GameLogic::SolitaireGame& game) { game.LimitFreeUseReload = free; });
    ASSERT_NE(board, nullptr);
    Deal();
    board->OnPointerClick(board->stock.Get());  // a card turned: the board is drawn anew
    Step(10);
    ASSERT_NE(board->StockBg, nullptr);
    ASSERT_NE(board->StockFreeCount, nullptr);
    EXPECT_EQ(board->StockFreeCount->GetSceneObject()->ActiveSelf(), free > 0);
    if (free > 0) {
      EXPECT_EQ(board->StockFreeCount->Text(),
                std::to_string(free) +
                    Corvel::Util::FoundationPorts::GetString("offer_global_free_product"));
    }
  }
}

// The shipped result screen shows the world record holder's name and score with the avatar
// while a valid record is known, and nothing of it without one.
TEST_F(SolitaireBoardTest, TheShippedResultShowsTheWorldRecordHolderOnlyWithAValidRecord) {
  eng::SceneObject* object = BuildResult();
  auto* result = object->GetComponent<Corvel::App::UISolitaireResult>();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->WorldRecordRoot, nullptr);
  ASSERT_NE(result->WorldRankerProfile, nullptr);
  ASSERT_NE(result->WorldRankerIdText, nullptr);
  ASSERT_NE(result->WorldRankerScore, nullptr);
  Corvel::Game::Info_World_Record record;
  record.WorldRankerId = "Champion";
  record.WorldRankerScore = 123456;
  record.WorldRankerProfile = std::make_shared<Corvel::Shared::Profile_User>();
  result->SetWorldRecord(&record);
  EXPECT_TRUE(result->WorldRecordRoot->ActiveSelf());
  EXPECT_EQ(result->WorldRankerProfile->Profile(), record.WorldRankerProfile);
  EXPECT_EQ(result->WorldRankerIdText->Text(), "Champion");
  EXPECT_EQ(result->WorldRankerScore->Text(), "123,456");
  result->SetWorldRecord(nullptr);
  EXPECT_FALSE(result->WorldRecordRoot->ActiveSelf());
  eng::DestroyImmediate(object);
}

TEST_F(SolitaireBoardTest, TheTimerTurnsRedAtThirtySecondsOrLess) {
  struct Case {
    int remainMs;
    const char* text;
  };
  const Case cases[] = {
      {29000, "<color=red>00:29</color>"},
      {30000, "<color=red>00:30</color>"},
      {30999, "<color=red>00:30</color>"},
      {31000, "00:31"},
      {61000, "01:01"},
      {0, "<color=red>00:00</color>"},
      {-5000, "<color=red>00:00</color>"},
      {299000, "04:59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(G::SolitaireRender::RemainTimeText(c.remainMs), c.text) << c.remainMs;
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  const int remain = game_->LimitTimeMs - game_->GameTimeMs;
  EXPECT_EQ(board->remainTime->Text(), G::SolitaireRender::RemainTimeText(remain));
}

TEST_F(SolitaireBoardTest, TheUndoButtonFollowsTheLimitsAndTheCounterShowsWhatIsLeft) {
  auto settings = G::SolitaireGameSetting::InstanceOrDefaults();
  const G::SolitaireGameSetting saved = *settings;
  settings->LIMITRED_UNDO_COUNT = 3;
  settings->CONTINUED_UNDO_COUNT = 2;
  settings->HIDE_UNDO_COUNT = false;
  G::SolitaireRender* board = Open(DeckText({}), false, false,
                                   [](Corvel::GameLogic::SolitaireGame& game) { game.Moves = 4; });
  ASSERT_NE(board, nullptr);
  Deal();
  struct Case {
    int stack, used, continued;
    bool interactable;
    const char* counter;
  };
  const Case cases[] = {
      {2, 3, 0, false, nullptr},
      {2, 1, 0, true, "<color=green>2</color><color=blue>2</color>"},
      {2, 1, 2, false, nullptr},
      {0, 0, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.used);
    board->SetUnDo(c.stack, c.used, c.continued);
    EXPECT_EQ(board->buttonUnDo->Interactable(), c.interactable);
    EXPECT_EQ(board->unDoCountRoot->ActiveSelf(), c.interactable);
    if (c.counter) {
      EXPECT_EQ(board->unDoCount->Text(), c.counter);
    }
  }
  settings->LIMITRED_UNDO_COUNT = 0;
  board->SetUnDo(1, 0, 0);
  EXPECT_EQ(board->unDoCount->Text(), "<color=blue>1</color>")
      << "without a total limit the count is capped by the stack";
  *settings = saved;
}

TEST_F(SolitaireBoardTest, AfterAnUndoACardBackInTheStockIsUnderTheStockViewAtOnceWithoutAFlip) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_TRUE(ui_.Tap("StockTap"));
  Step(12);
  ASSERT_EQ(LogsOf<So::Stock_Touched>(), 1);
  std::vector<G::SolitaireCard*> turned = board->waste->GetChildren();
  ASSERT_FALSE(turned.empty());
  std::vector<std::string> statesBefore;
  for (G::SolitaireCard* card : turned) statesBefore.push_back(card->CurrentAnimState());
  ASSERT_FALSE(board->IsNotReadyCards());
  board->OnClickUnDo();
  ASSERT_EQ(LogsOf<So::Undo_Touched>(), 1);
  game_->Update(50);  // the undo is applied and its event handled, within this frame
  EXPECT_EQ(board->waste->ChildCount(), 0);
  for (std::size_t i = 0; i < turned.size(); ++i) {
    EXPECT_EQ(turned[i]->GetTransform()->Parent(), board->stock->GetTransform());
    EXPECT_EQ(turned[i]->CurrentAnimState(), statesBefore[i]) << "no flip";
    EXPECT_TRUE(turned[i]->Card_Playing().IsFaceDown());
  }
  Step(2);
  for (G::SolitaireCard* card : turned)
    EXPECT_EQ(card->GetTransform()->LocalPosition(), eng::Vector3(0, 0, 0));
}

TEST_F(SolitaireBoardTest, AtTheWinTheScoreCountsUpOverExactlyTheFlightHome) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"HK"}, {"SK"}, {"SQ"}},
            {Suit("H", 12), Suit("D", 13), Suit("C", 13), Suit("S", 11)});
      });
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_TRUE(ui_.Tap("Tableau1/Card(Clone)"));
  // The tap goes to the rules at the next step; the win follows the move.
  for (int i = 0; i < 20 && !board->IsFinishing(); ++i) Step();
  ASSERT_TRUE(board->IsFinishing());
  const int final = game_->Score();
  // Two cards fly: 0.1 s start delay, the second 0.1 s later, each 0.15 s: 0.35 s.
  const int before = std::stoi(board->score->Text());
  EXPECT_LT(before, final);
  Step(3);
  const int midway = std::stoi(board->score->Text());
  EXPECT_GT(midway, before);
  EXPECT_LT(midway, final);
  Step(5);
  EXPECT_EQ(board->score->Text(), std::to_string(final));
  Step(2);
  EXPECT_EQ(calls_, std::vector<std::string>{"result"});
  EXPECT_FALSE(board->Pause());
}

// The finish puts the spades, clubs, diamonds and hearts piles, one after the other, first
// in the drawing order: the hearts pile ends up first and the spades pile after the others.
TEST_F(SolitaireBoardTest, AtTheWinTheFoundationsGoFirstInTheDrawingOrderSpadesFirstHeartsLast) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"HK"}, {"SK"}, {"SQ"}},
            {Suit("H", 12), Suit("D", 13), Suit("C", 13), Suit("S", 11)});
      });
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_TRUE(ui_.Tap("Tableau1/Card(Clone)"));
  for (int i = 0; i < 20 && !board->IsFinishing(); ++i) Step();
  // The flight starts once no pile reloads any more: the cards left have gone to the drag pile.
  for (int i = 0; i < 40 && board->run->ChildCount() == 0; ++i) Step();
  ASSERT_GT(board->run->ChildCount(), 0);
  // Foundations 1 to 4 hold hearts, diamonds, clubs and spades.
  std::vector<int> order;
  for (const auto& pile : board->foundations) order.push_back(pile->GetTransform()->SiblingIndex());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// The game may take the board down from inside the board's own event handler.
TEST_F(SolitaireBoardTest, ABoardRemovedByTheGameFromInsideItsGameOverHandlerIsLeftAlone) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  const eng::ObjPtr<G::SolitaireRender> alive(board);
  onResult_ = [board] { eng::DestroyImmediate(board->GetSceneObject()); };
  board->ForceExit();
  Step(3);
  EXPECT_EQ(calls_, std::vector<std::string>{"result"});
  EXPECT_FALSE(alive);
  Step(3);
}

}  // namespace

namespace {

TEST_F(SolitaireBoardTest, AStockTapWaitsForItsTurnAndAWasteCardBelowTheTopIsNotDragged) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_TRUE(ui_.Tap("StockTap"));
  ASSERT_TRUE(board->IsTurnStockWait());
  board->OnPointerClick(board->stock.Get());  // a second tap before the turn was answered
  EXPECT_EQ(LogsOf<So::Stock_Touched>(), 1);
  Step(12);
  EXPECT_FALSE(board->IsTurnStockWait()) << "the turn's animation ended";
  // Two more turns: three cards in the waste (the tutorial deck turns three at a time).
  std::vector<G::SolitaireCard*> waste = board->waste->GetChildren();
  ASSERT_GE(waste.size(), 2u);
  const eng::Vector3 below = waste[waste.size() - 2]->GetTransform()->Position();
  eng::PointerEventData data;
  data.position = {below.x, below.y};
  board->OnBeginDrag(waste[waste.size() - 2], data);
  EXPECT_FALSE(board->GameStack().has_value()) << "only the top waste card may be dragged";
  board->OnBeginDrag(waste.back(), data);
  EXPECT_TRUE(board->GameStack().has_value());
  // Pausing during the drag returns the card with a 0.1 s move.
  board->SetPause(true);
  EXPECT_FALSE(board->GameStack().has_value());
  EXPECT_EQ(board->waste->GetChildren().back(), waste.back());
  Step(3);
  EXPECT_FALSE(board->waste->IsReloading());
}

// The stock is linked to the waste: while the waste lays its cards out, a stock tap is lost.
TEST_F(SolitaireBoardTest, AStockTapWhileTheWasteReloadsIsIgnored) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_TRUE(ui_.Tap("StockTap"));
  for (int i = 0; i < 40 && board->IsTurnStockWait(); ++i) Step();
  ASSERT_FALSE(board->IsTurnStockWait());
  ASSERT_GT(board->waste->ChildCount(), 0);
  G::Data_Card_Animation slow;
  slow.cardAnimation = G::CardAnimation::Move;
  slow.duration = 0.5f;
  board->waste->Reload(slow);
  ASSERT_TRUE(board->waste->IsReloading());
  ASSERT_TRUE(ui_.Tap("StockTap"));
  EXPECT_EQ(LogsOf<So::Stock_Touched>(), 1);
  EXPECT_FALSE(board->IsTurnStockWait());
  for (int i = 0; i < 40 && board->waste->IsReloading(); ++i) Step();
  ASSERT_FALSE(board->waste->IsReloading());
  ASSERT_TRUE(ui_.Tap("StockTap"));
  EXPECT_EQ(LogsOf<So::Stock_Touched>(), 2);
}

TEST_F(SolitaireBoardTest, ATapThatMovesAWasteCardToATableauMovesItsViewThereWithTheLandingSound) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"S5"}, {"C9"}}, {}, {"D2"});
        game.SolitaireBoard.Waste.Cards.push_back(CardOf("H4", false, true));
      });
  ASSERT_NE(board, nullptr);
  Deal();
  ASSERT_EQ(board->waste->ChildCount(), 1);
  const std::size_t mark = SoundMark();
  board->waste->Reload();  // the deal lays out the tableaus only
  ASSERT_TRUE(ui_.Tap("Waste/Card(Clone)"));
  Step(8);
  EXPECT_EQ(LogsOf<So::Card_Touched>(), 1);
  EXPECT_EQ(Names(Tableau(0)), (std::vector<std::string>{"S5", "H4"}));
  EXPECT_EQ(board->waste->ChildCount(), 0);
  const auto sounds = SoundsSince(mark);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play S_SOLI_CARD_ATTACH_1"), sounds.end());
  // A face-down card takes no tap.
  EXPECT_FALSE(Tableau(1)->GetChildren().front()->Card_Playing().IsFaceDown() &&
               Tableau(1)->GetChildren().front()->imgCard->RaycastTarget());
}

// An undo right after a gain shows the score it restores, also once the gain's pulse ends.
TEST_F(SolitaireBoardTest, AnUndoDuringTheGainsPulseKeepsShowingTheRestoredScore) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"S5"}, {"C9"}}, {}, {"D2"});
        game.SolitaireBoard.Waste.Cards.push_back(CardOf("H4", false, true));
      });
  ASSERT_NE(board, nullptr);
  Deal();
  board->waste->Reload();
  ASSERT_TRUE(ui_.Tap("Waste/Card(Clone)"));
  for (int i = 0; i < 40 && (game_->Score() == 0 || board->IsNotReadyCards()); ++i) Step();
  ASSERT_EQ(game_->Score(), 20) << "the waste card went to the tableau";
  ASSERT_FALSE(board->IsNotReadyCards());
  board->OnClickUnDo();
  ASSERT_EQ(LogsOf<So::Undo_Touched>(), 1);
  game_->Update(50);  // the undo is applied and its event handled, within this frame
  ASSERT_EQ(game_->Score(), 0);
  EXPECT_EQ(board->score->Text(), "0");
  Step(12);  // past the end of the gain's pulse
  EXPECT_EQ(board->score->Text(), "0");
  EXPECT_FLOAT_EQ(board->score->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(SolitaireBoardTest, FloatingScoreLabelsAreUsedInTurnAndAZeroChangeShowsNone) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  Deal();
  eng::SceneObject* target = Tableau(0)->GetChildren().back()->GetSceneObject();
  board->PlayActiveScore(target, 0, false);
  EXPECT_EQ(board->CurrentScoreValue(), 0);
  EXPECT_EQ(board->CurrentScorePosition(), nullptr);
  for (int i = 0; i < 4; ++i) board->PlayActiveScore(target, 20 + i, false);
  // Slots 0, 1, 2, then 0 again: the fourth change is shown by the first label.
  EXPECT_EQ(board->ActiveScores[0]->GetComponent<eng::Label>()->Text(), "+23");
  EXPECT_EQ(board->ActiveScores[1]->GetComponent<eng::Label>()->Text(), "+21");
  EXPECT_EQ(board->ActiveScores[2]->GetComponent<eng::Label>()->Text(), "+22");
  EXPECT_EQ(board->CurrentScoreValue(), 23);
  board->PlayActiveScore(target, -15, false);
  EXPECT_EQ(board->ActiveScores[1]->GetComponent<eng::Label>()->Text(), "-15");
  Step(2);
  EXPECT_EQ(board->ActiveScores[1]->GetTransform()->Position(),
            board->RootActiveScores[1]->GetTransform()->Position());
}

TEST_F(SolitaireBoardTest, AtTheWinAnEmptyFoundationTakesTheFirstSuitNotHeldElsewhere) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"SA"}, {"D2"}}, {Suit("H", 13), {}, Suit("D", 1), Suit("C", 13)}, {"S2"});
      });
  ASSERT_NE(board, nullptr);
  Deal();
  // The second foundation is empty; hearts, diamonds and clubs are held: it takes the spades.
  ASSERT_TRUE(board->foundations[1]->GetChildren().empty());
  const std::array<G::SolitaireDeck*, 4> expected{
      board->foundations[1].Get(), board->foundations[3].Get(), board->foundations[2].Get(),
      board->foundations[0].Get()};
  EXPECT_EQ(board->AssignSuits(), expected);
  board->run->CreateDeck(Pile(So::DeckPosition::Null, {"SA", "D2"}));
  const float duration =
      board->run->FireGameWonEvent(expected[0], expected[1], expected[2], expected[3], 0.1f);
  EXPECT_FLOAT_EQ(duration, 0.1f + 0.1f + 0.15f);
  driver_.TickFor(0.5);
  EXPECT_EQ(board->run->GetChild(So::CardType::SA)->GetTransform()->Position(),
            board->foundations[1]->GetTransform()->Position());
  EXPECT_EQ(board->run->GetChild(So::CardType::D2)->GetTransform()->Position(),
            board->foundations[2]->GetTransform()->Position());
}

}  // namespace

namespace {

using namespace solitaire_fixture;

// What the tutorial commands ask of the board: views hidden and shown again, their world
// positions, a new view of a card and a copy of a pile bound to the same model pile.
TEST_F(SolitaireBoardTest, TheTutorialHidesViewsFindsTheirPlacesAndCopiesCardsAndPiles) {
  G::SolitaireRender* board =
      Open(DeckText({}), false, false, [](Corvel::GameLogic::SolitaireGame& game) {
        Lay(game, {{"S5", "H4"}, {"C9-", "D8"}}, {{"HA"}}, {"D2", "CK"});
      });
  ASSERT_NE(board, nullptr);
  Deal();
  using So::CardType;
  using So::DeckPosition;
  const CardType h4 = So::ParseCardName("H4");
  G::SolitaireCard* h4View = Tableau(0)->GetChildren().back();
  ASSERT_EQ(h4View->Card_Playing().ToString(), "H4");

  // Hiding and showing again.
  EXPECT_TRUE(board->HideCard(h4, true));
  EXPECT_FALSE(h4View->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(board->HideCard(h4, false));
  EXPECT_TRUE(h4View->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(board->HideDeck(DeckPosition::Tableaus_2, true));
  EXPECT_FALSE(Tableau(1)->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(board->HideDeck(DeckPosition::Tableaus_2, false));
  EXPECT_TRUE(Tableau(1)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(board->HideDeck(DeckPosition::Null, true));

  // World positions of the views.
  const auto cardAt = board->GetCardWorldPosition(h4);
  ASSERT_TRUE(cardAt.has_value());
  EXPECT_EQ(*cardAt, h4View->GetTransform()->Position());
  const auto pileAt = board->GetDeckWorldPosition(DeckPosition::Foundation_1);
  ASSERT_TRUE(pileAt.has_value());
  EXPECT_EQ(*pileAt, board->foundations[0]->GetTransform()->Position());
  EXPECT_FALSE(board->GetDeckWorldPosition(DeckPosition::Null).has_value());

  // A new view of a card, made under the stock: face up here, a back for a face-down card.
  struct CardCase {
    const char* name;
    bool faceDown;
  };
  for (const CardCase& c : {CardCase{"D8", false}, CardCase{"C9", true}}) {
    SCOPED_TRACE(c.name);
    G::SolitaireCard* copy = board->CreateCard(So::ParseCardName(c.name));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), board->stock->GetTransform());
    EXPECT_EQ(copy->Card_Playing().ToString(), c.name);
    EXPECT_EQ(SpriteOf(copy),
              c.faceDown ? std::string("Back_Solitaire_Ingame_Card") : "Solitaire_Ingame_Card_D_8");
    EXPECT_NE(copy, board->GetCard(copy->Card_Playing())) << "the board's own view stays";
    eng::DestroyImmediate(copy->GetSceneObject());
  }

  // A copy of a pile: beside it, bound to the same model pile, with views of its own.
  G::SolitaireDeck* pile = Tableau(0);
  G::SolitaireDeck* copy = board->CreateDeck(DeckPosition::Tableaus_1);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, pile);
  EXPECT_EQ(copy->GetTransform()->Parent(), pile->GetTransform()->Parent());
  EXPECT_EQ(copy->CardDeck(), pile->CardDeck());
  EXPECT_EQ(copy->GetTransform()->Position(), pile->GetTransform()->Position());
  Step(1);
  copy->Reload();
  Step(1);
  EXPECT_EQ(Names(copy), (std::vector<std::string>{"S5", "H4"}));
  EXPECT_EQ(Names(pile), (std::vector<std::string>{"S5", "H4"}));
  for (G::SolitaireCard* card : copy->GetChildren()) {
    const std::vector<G::SolitaireCard*> own = pile->GetChildren();
    EXPECT_EQ(std::find(own.begin(), own.end(), card), own.end());
  }
  EXPECT_EQ(board->GetSolitaireDeck(DeckPosition::Tableaus_1), pile)
      << "the board keeps its own pile";
  EXPECT_EQ(board->CreateDeck(DeckPosition::Null), nullptr);
}

}  // namespace

namespace {

// The shipped board fills its layer, and each pile stands at its point from the board's lower
// left corner: where the layout puts it, not where the builder made it before the board had a
// size. A tap at the stock's point turns the stock.
TEST_F(SolitaireBoardTest, EachPileStandsWhereTheBoardsLayoutPutsItAndTheStockTakesATapThere) {
  G::SolitaireRender* board = Open(DeckText({}));
  ASSERT_NE(board, nullptr);
  // As the window opens, before any frame.
  const auto corners = eng::LayoutRect::Of(board->GetSceneObject())->WorldCorners();
  const eng::Vector2 origin(corners[0].x, corners[0].y);
  const eng::Vector2 scale(
      (corners[2].x - corners[0].x) / eng::LayoutRect::Of(board->GetSceneObject())->Size().x,
      (corners[2].y - corners[0].y) / eng::LayoutRect::Of(board->GetSceneObject())->Size().y);
  struct Pile {
    const G::SolitaireDeck* deck;
    eng::Vector2 at;
  };
  std::vector<Pile> piles;
  for (int i = 0; i < 4; ++i)
    piles.push_back(
        {board->foundations[static_cast<std::size_t>(i)].Get(), {100.0f + 150.0f * i, 1700}});
  for (int i = 0; i < 7; ++i)
    piles.push_back(
        {board->tableaus[static_cast<std::size_t>(i)].Get(), {90.0f + 150.0f * i, 1400}});
  piles.push_back({board->waste.Get(), {700, 1700}});
  piles.push_back({board->stock.Get(), {950, 1700}});
  for (const Pile& pile : piles) {
    SCOPED_TRACE(pile.deck->Name());
    const eng::Vector2 shown = ScreenOf(pile.deck->GetSceneObject());
    EXPECT_NEAR(shown.x, origin.x + pile.at.x * scale.x, 1e-2f);
    EXPECT_NEAR(shown.y, origin.y + pile.at.y * scale.y, 1e-2f);
  }
  Deal();
  const eng::Vector2 stockPoint = ScreenOf(board->stock->GetSceneObject());
  ui_.TapAt(stockPoint);
  Step(4);
  EXPECT_EQ(LogsOf<So::Stock_Touched>(), 1) << "the tap at the stock's point reached it";
}

}  // namespace

namespace {

TEST_F(SolitaireBoardTest, AReplayHidesTheBottomButtonBarAndAMatchShowsIt) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "match");
    UIParams params;
    params.Set(G::SolitaireRender::REPLAY, rt::Box(replay));
    auto* board =
        UIManager::Instance()->Add<G::SolitaireRender>("g-board", eUILayer::BASE, &params);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->buttonUnDo->GetSceneObject()->ActiveInHierarchy(), !replay);
    EXPECT_EQ(board->buttonExit->GetSceneObject()->ActiveInHierarchy(), !replay);
    eng::SceneObject* rules = nullptr;
    for (eng::Button* button : board->GetSceneObject()->GetComponentsInChildren<eng::Button>(true))
      if (button->GetSceneObject()->Name() == "ButtonRules") rules = button->GetSceneObject();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->ActiveInHierarchy(), !replay);
    EXPECT_TRUE(board->remainTime->GetSceneObject()->ActiveInHierarchy()) << "the clock stays";
    UIManager::Instance()->Remove(board, true);
  }
}

}  // namespace
