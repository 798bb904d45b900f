// The Solitaire engine over crafted boards: moves and their points and events, taps, stock
// turns and recycles, undo limits, the win and its time bonus, the clock, refused logs, and a
// listener that destroys the game from inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/rules/solitaire/tests/solitaire_fixtures.h"

namespace {

using namespace solitaire_test;
using P = DeckPosition;
using Lines = std::vector<std::string>;

struct MoveCase {
  const char* name;
  BoardText board;
  int32_t score;
  P from;
  P to;
  const char* card;
  int32_t expectedScore;
  Lines expected;  // no lines: the drop is refused and changes nothing
};

TEST(SolitaireMoveTest, DropsScoreAndReportInOrder) {
  // The points the cases pin down: a card reaching a foundation gives 100, a tableau card turned
  // up 20, a waste card placed on a tableau 20, a foundation card taken back to a tableau -100,
  // the other accepted moves 0, reported as a DecScore. The score stops at 0: from 60 the event
  // still says -100 but the score becomes 0. When one move earns twice, both events already carry
  // the final score, as in 100 + 20 with score=120 on both lines.
  const std::vector<MoveCase> cases{
      {"nine onto a red ten turns the card below",
       {{}, {"*C2,S9", "H10"}},
       0,
       P::Tableaus_1,
       P::Tableaus_2,
       "S9",
       20,
       {"MoveCard Tableaus_1>Tableaus_2 S9x1", "IncScore 20 score=20 C2"}},
      {"nine onto a red ten with nothing to turn",
       {{}, {"D4,S9", "H10"}},
       40,
       P::Tableaus_1,
       P::Tableaus_2,
       "S9",
       40,
       {"MoveCard Tableaus_1>Tableaus_2 S9x1", "DecScore 0 score=40 S9"}},
      {"foundation back to a tableau at 60",
       {{"HA,H2"}, {"S3"}},
       60,
       P::Foundation_1,
       P::Tableaus_1,
       "H2",
       0,
       {"MoveCard Foundation_1>Tableaus_1 H2x1", "DecScore -100 score=0 H2"}},
      {"ace from the waste",
       {{}, {"S5"}, "", "D9,CA"},
       0,
       P::Waste,
       P::Foundation_2,
       "CA",
       100,
       {"MoveCard foundation Waste>Foundation_2 CAx1", "IncScore 100 score=100 CA"}},
      {"king from the waste to an empty tableau",
       {{}, {"S5"}, "", "HK"},
       0,
       P::Waste,
       P::Tableaus_2,
       "HK",
       20,
       {"MoveCard Waste>Tableaus_2 HKx1", "IncScore 20 score=20 HK"}},
      {"king from a foundation to an empty tableau",
       {{"SA,S2,S3,S4,S5,S6,S7,S8,S9,S10,SJ,SQ,SK"}, {"H5"}},
       150,
       P::Foundation_1,
       P::Tableaus_3,
       "SK",
       50,
       {"MoveCard Foundation_1>Tableaus_3 SKx1", "DecScore -100 score=50 SK"}},
      {"king run from a tableau to an empty tableau",
       {{}, {"*C2,SK,HQ"}},
       0,
       P::Tableaus_1,
       P::Tableaus_2,
       "SK",
       20,
       {"MoveCard Tableaus_1>Tableaus_2 SKx2", "IncScore 20 score=20 C2"}},
      {"tableau to a foundation turns a card",
       {{"HA"}, {"*C2,H2"}},
       0,
       P::Tableaus_1,
       P::Foundation_1,
       "H2",
       120,
       {"MoveCard foundation Tableaus_1>Foundation_1 H2x1", "IncScore 100 score=120 H2",
        "IncScore 20 score=120 C2"}},
      {"a queen to an empty tableau",
       {{}, {"*C2,HQ"}},
       0,
       P::Tableaus_1,
       P::Tableaus_2,
       "HQ",
       0,
       {}},
      {"lone foundation card to an empty foundation",
       {{"SA"}, {"H5"}},
       10,
       P::Foundation_1,
       P::Foundation_2,
       "SA",
       10,
       {"MoveCard Foundation_1>Foundation_2 SAx1", "DecScore 0 score=10 SA"}},
      {"foundation of two to an empty foundation",
       {{"SA,S2"}, {"H5"}},
       10,
       P::Foundation_1,
       P::Foundation_2,
       "S2",
       10,
       {}},
      {"same colour", {{}, {"C9", "S10"}}, 0, P::Tableaus_1, P::Tableaus_2, "C9", 0, {}},
      {"wrong suit onto a foundation",
       {{"HA"}, {"D2"}},
       0,
       P::Tableaus_1,
       P::Foundation_1,
       "D2",
       0,
       {}},
      // Forged drops: only the top card moves onto a foundation or out of the waste or a
      // foundation, and a face-down card never moves.
      {"a run onto a foundation",
       {{"SA,S2"}, {"*D9,S3,H2"}},
       0,
       P::Tableaus_1,
       P::Foundation_1,
       "S3",
       0,
       {}},
      {"a face-down card onto a tableau",
       {{}, {"*D7,S5", "C8"}},
       0,
       P::Tableaus_1,
       P::Tableaus_2,
       "D7",
       0,
       {}},
      {"a buried waste card", {{}, {"S5"}, "", "HA,D9"}, 0, P::Waste, P::Foundation_1, "HA", 0, {}},
      {"a buried foundation card",
       {{"DA,D2,D3"}, {"S3"}},
       0,
       P::Foundation_1,
       P::Tableaus_1,
       "D2",
       0,
       {}},
      {"a card the source does not hold",
       {{}, {"S9", "H10"}},
       0,
       P::Tableaus_1,
       P::Tableaus_2,
       "C9",
       0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    // A card left in the stock keeps these boards from being won by the move.
    BoardText text = c.board;
    // DJ lies in none of the boards above, so the added card makes no duplicate.
    if (text.stock.empty()) text.stock = "DJ";
    SolitaireGame& game = table.Start(MakeBoard(text));
    game.SetScore(c.score);
    // A refused drop must leave the board byte for byte the same, which a list of events alone
    // would not show.
    const std::vector<uint8_t> before = EncodeBoard(game.SolitaireBoard);
    table.Step(Drop(game, c.from, c.to, c.card));
    EXPECT_EQ(table.listener->Plays(), c.expected);
    EXPECT_EQ(game.Score(), c.expectedScore);
    if (c.expected.empty()) {
      EXPECT_EQ(EncodeBoard(game.SolitaireBoard), before);
      EXPECT_EQ(game.Moves, 0);
      EXPECT_TRUE(game.UnDoCaches.empty());  // nothing changed: no undo point
    } else {
      // A drop counts as one move however many cards it carries; the king run of two also gives 1.
      EXPECT_EQ(game.Moves, 1);
      EXPECT_EQ(game.UnDoCaches.size(), 1u);
    }
  }
}

TEST(SolitaireMoveTest, TurnedCardIsFaceUpAndPlayableAndADropWithStalePilesDoesNothing) {
  Table table;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"*C2,S9", "H10", "D10"}}));
  // Built while S9 still lies on the first tableau. By the time it runs, S9 is on H10, so the drop
  // is refused though D10 would take a nine of spades.
  auto stale = Drop(game, P::Tableaus_1, P::Tableaus_3, "S9");
  table.Step(Drop(game, P::Tableaus_1, P::Tableaus_2, "S9"));
  const Card_Playing& turned = game.GetGameCache()->GameBoard->Tableaus[0].Cards[0];
  EXPECT_FALSE(turned.IsFaceDown());
  EXPECT_TRUE(turned.IsPlayable());
  table.listener->lines.clear();
  table.Step(stale);
  // All lines are checked here, not Plays, so not even an undo count may be reported for the
  // refused drop.
  EXPECT_TRUE(table.listener->lines.empty());
  EXPECT_EQ(game.SolitaireBoard.Tableaus[2].ToString(), "D10");
}

TEST(SolitaireTapTest, BuriedFaceUpCardTriesOnlyTheOtherTableausWithTheCardsAboveIt) {
  Table table;
  // H8 fits the hearts foundation too, but a buried card never goes there.
  SolitaireGame& game = table.Start(
      MakeBoard({{"HA,H2,H3,H4,H5,H6,H7", "DA"}, {"*C4,H8,S7", "D9", "C9", "D2"}, "DJ"}));
  // H8 lies under S7, so the two move together. The red D9 refuses them and the black C9 takes
  // them; turning C4 then gives the 20.
  table.Step(Tap("H8"));
  EXPECT_EQ(table.listener->Plays(),
            (Lines{"MoveCard Tableaus_1>Tableaus_3 H8x2", "IncScore 20 score=20 C4"}));
  EXPECT_EQ(game.SolitaireBoard.Tableaus[2].ToString(), "C9,H8,S7");
  EXPECT_EQ(game.SolitaireBoard.Foundations[0].Count(), 7);

  // A tap on a top card goes to a foundation first; a card with nowhere to go fails.
  table.listener->lines.clear();
  table.Step(Tap("D2"));
  // D9 is red and no black ten is in sight, the diamonds foundation holds only up to the two, and
  // the tableau D2 left empty takes only a king, so the tap fails.
  table.Step(Tap("D9"));
  EXPECT_EQ(table.listener->Plays(), (Lines{"MoveCard foundation Tableaus_4>Foundation_2 D2x1",
                                            "IncScore 100 score=120 D2", "Failed_Input D9"}));
}

TEST(SolitaireStockTest, RecyclesAreFreeUpToTheLimitThenCostTwenty) {
  Table table;
  table.init->LimitFreeUseReload = 3;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"*C2,H5"}, "C5", ""}));
  game.SetScore(100);
  // With one card in the stock the odd taps draw it and the even taps put it back without drawing.
  // The recycles at taps 2, 4 and 6 are free under the limit of 3; the one at tap 8 costs 20,
  // taking 100 to 80.
  for (int i = 0; i < 8; ++i) table.Step(std::make_shared<Stock_Touched>());
  const Lines recycle{"DecScore 0 score=100 turn -", "TurnStock"};
  EXPECT_EQ(table.listener->Plays(),
            (Lines{"TurnStock", recycle[0], "TurnStock", "TurnStock", recycle[0], "TurnStock",
                   "TurnStock", recycle[0], "TurnStock", "TurnStock",
                   "DecScore -20 score=80 turn -", "TurnStock"}));
  EXPECT_EQ(game.GameUseReload, 4);
  EXPECT_EQ(game.Moves, 8);
  EXPECT_EQ(game.SolitaireBoard.Stock.ToString(), "C5");
}

TEST(SolitaireStockTest, ThreeCardTurnOfALoneCardThenARecycleAndAnEmptyStockFails) {
  Table table;
  // Asking for three cards when one is left draws just that one, which ends up playable on the
  // waste.
  table.inputs->cardsToDraw = 3;
  table.init->LimitFreeUseReload = 1;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5", ""}));
  table.Step(std::make_shared<Stock_Touched>());
  EXPECT_EQ(game.SolitaireBoard.Waste.ToString(), "C5");
  EXPECT_TRUE(game.SolitaireBoard.Waste.Cards[0].IsPlayable());
  table.Step(std::make_shared<Stock_Touched>());
  EXPECT_EQ(table.listener->Plays(),
            (Lines{"TurnStock", "DecScore 0 score=0 turn -", "TurnStock"}));

  Table empty;
  SolitaireGame& bare = empty.Start(MakeBoard({{}, {"H5"}}));
  // Stock and waste are both empty, so there is nothing to draw or recycle; the tap counts as no
  // move and does not end the game.
  empty.Step(std::make_shared<Stock_Touched>());
  EXPECT_EQ(empty.listener->Plays(), Lines{"Stock_Failed_Turn"});
  EXPECT_EQ(bare.Moves, 0);
  // Even a failed turn makes an undo point.
  EXPECT_EQ(bare.UnDoCaches.size(), 1u);
}

TEST(SolitaireUndoTest, ConsecutiveLimitRefusesTheThirdUndoUntilOneMoreMove) {
  Table table;
  table.init->LimitContinueUnDoCount = 2;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5,C6,C7,C8,C9", ""}));
  for (int i = 0; i < 4; ++i) table.Step(std::make_shared<Stock_Touched>());
  const auto undos = [&] {
    int n = 0;
    for (const auto& l : table.listener->lines) n += l.rfind("UnDo score", 0) == 0;
    return n;
  };
  // Four turns leave C5 to C8 on the waste. Two undos take it back to C5,C6 and the third is
  // refused by the limit of 2 in a row. The next turn starts a new run, so the undo after it works
  // and lands on C5,C6 again.
  for (int i = 0; i < 3; ++i) table.Step(std::make_shared<Undo_Touched>());
  EXPECT_EQ(undos(), 2);
  EXPECT_EQ(game.SolitaireBoard.Waste.ToString(), "C5,C6");
  table.Step(std::make_shared<Stock_Touched>());
  table.Step(std::make_shared<Undo_Touched>());
  EXPECT_EQ(undos(), 3);
  EXPECT_EQ(game.SolitaireBoard.Waste.ToString(), "C5,C6");
  EXPECT_EQ(game.GameUseUnDo, 3);
  EXPECT_EQ(game.Moves, 5);  // moves are never rolled back
}

TEST(SolitaireUndoTest, TotalLimitAndAnEmptyStackRefuse) {
  Table table;
  table.init->LimitUnDoCount = 1;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5,C6,C7", ""}));
  // With no undo point yet the undo is refused and uses up none of the total, so the one allowed
  // undo is still there later.
  table.Step(std::make_shared<Undo_Touched>());
  EXPECT_EQ(game.GameUseUnDo, 0);
  table.Step(std::make_shared<Stock_Touched>());
  table.Step(std::make_shared<Stock_Touched>());
  table.Step(std::make_shared<Undo_Touched>());
  // At least one undo point is still left here, so it is the total limit of 1 that refuses.
  table.Step(std::make_shared<Undo_Touched>());
  EXPECT_EQ(game.GameUseUnDo, 1);
  EXPECT_EQ(game.SolitaireBoard.Waste.ToString(), "C5");
}

TEST(SolitaireEndTest, WinAddsAHundredPerTableauCardThenTheTimeBonus) {
  Table table;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"SK", "HQ", "C2", "D2", "S2", "H2", "C3"}}));
  game.SetScore(300);
  game.GameTimeMs = 150000;
  // Any accepted move wins on this board; this one earns nothing by itself, so the seven tableau
  // cards give 700 and 300 becomes 1000.
  table.Step(Drop(game, P::Tableaus_2, P::Tableaus_1, "HQ"));
  EXPECT_EQ(table.listener->Plays(), (Lines{"MoveCard Tableaus_2>Tableaus_1 HQx1",
                                            "DecScore 0 score=300 HQ", "WinGame 700 score=1000"}));
  EXPECT_TRUE(game.IsGameWon);
  // Both bonuses in these tests fit the score times the time left out of 300000 ms: 1000 x 150000
  // / 300000 = 500 here, and 100 x 240000 / 300000 = 80 for the exit at 60000.
  EXPECT_EQ(game.TimeBonus, 500);
  EXPECT_EQ(game.TotalScore(), 1500);
  EXPECT_EQ(game.GetInitData()->ReplayTimeMs, 150000);
  // The clock stops at the win.
  EXPECT_EQ(game.GameTimeMs, 150000);
  EXPECT_TRUE(game.IsEnd());
}

TEST(SolitaireEndTest, ClockStopsAt300050AndTheNextStepEndsTheGame) {
  Table table;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5", ""}));
  // 6001 updates of 50 ms reach 300050. The step that gets there only marks the time as up; the
  // event and the flag come with the next update, and the clock goes no further.
  while (game.GameTimeMs < 300050) {
    ASSERT_FALSE(game.IsTimeOut());
    game.Update(50);
  }
  EXPECT_EQ(game.GameTimeMs, 300050);
  EXPECT_TRUE(game.IsTimeOut());
  EXPECT_FALSE(game.IsGameOver);
  EXPECT_TRUE(table.listener->Plays().empty());
  game.Update(50);
  EXPECT_EQ(table.listener->Plays(), Lines{"GameOver"});
  EXPECT_EQ(game.GameTimeMs, 300050);
  EXPECT_EQ(game.TimeBonus, 0);
}

TEST(SolitaireEndTest, ExitAndSkipEndOnceAndLaterOnesChangeNothing) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    Table table;
    table.init->MissionList = rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>{
        Corvel::Shared::QUEST_GAME_ATTAIN::RELOAD_COUNT};
    SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5", ""}));
    game.SetScore(100);
    game.GameTimeMs = 60000;
    auto first = std::make_shared<Solitaire::ExitGame>();
    first->IsSkip = skip;
    table.Step(first);
    EXPECT_EQ(table.listener->Plays(), Lines{skip ? "GameOver skip" : "GameOver"});
    EXPECT_EQ(game.TimeBonus, 80);
    for (bool again : {false, true}) {
      auto later = std::make_shared<Solitaire::ExitGame>();
      later->IsSkip = again;
      table.Step(later);
    }
    EXPECT_EQ(table.listener->Plays().size(), 1u);
    // C5 is still in the stock, so the kind keeps the value for cards left over, and the later
    // exits don't alter it.
    EXPECT_EQ(game.Mission().GetMissionAttrs()[Corvel::Shared::QUEST_GAME_ATTAIN::RELOAD_COUNT],
              2147483647);
  }
}

// The router's owner tears the game down from inside its first event: nothing of the game is
// touched after that call.
class DestroyingListener : public IGameEventListener {
 public:
  // Points at the test's own pointer, which can be set only after the game is built, since the
  // game needs the listener first. It works because the constructor queues its events and calls no
  // listener.
  std::unique_ptr<SolitaireGame>* owner = nullptr;
  int calls = 0;
  void OnEvent(const IGameEvent&) override {
    ++calls;
    // This destroys the game while its Update is still on the stack. The listener itself lives on,
    // held by the test's own shared_ptr.
    owner->reset();
  }
};

TEST(SolitaireLifetimeTest, ListenerDestroyingTheGameInsideAnEventEndsTheStep) {
  auto listener = std::make_shared<DestroyingListener>();
  auto game = std::make_unique<SolitaireGame>(listener, InitData(), false, nullptr);
  listener->owner = &game;
  // Two logs make sure that more events wait behind the first; calls staying at 1 shows that the
  // rest were dropped.
  game->AddGameLog(std::make_shared<Stock_Touched>());
  game->AddGameLog(std::make_shared<Stock_Touched>());
  game->Update(50);  // InitBoard, two turns and an undo point are queued
  EXPECT_EQ(game, nullptr);
  EXPECT_EQ(listener->calls, 1);
}

}  // namespace
