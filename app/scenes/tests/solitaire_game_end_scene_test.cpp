// The Solitaire game end of matches played through the Solitaire scene: the stock tapped, a
// waste card dragged onto a tableau, the move undone and the exit box confirmed, then the result
// popup's OK and the queued end event. A whole game played with taps and drags until its clock
// runs out, to its result popup and its one "GameEnd".
#include <gtest/gtest.h>

#include "app/scenes/tests/solitaire_game_end_fixture.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_records.h"
#include "games/session/common/game_settings.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/widgets/game_widgets.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

using namespace solitaire_game_end_fixture;

// Through the Solitaire scene with the user's touches: the stock tapped, the turned card
// dragged onto a tableau that takes it, the move undone, the exit box confirmed.
TEST_F(SolitaireGameEndTest,
       AMatchPlayedThroughTheSceneReachesTheServerOnceAndItsBytesReplayMoveForMove) {
  AnswerGameEnd();
  std::vector<uint8_t> dealt;
  ASSERT_NO_FATAL_FAILURE(LoadMatchScene(dealt));
  G::SolitaireInstance* instance = instance_.Get();
  G::SolitaireRender* board = instance->Render();
  EXPECT_EQ(So::EncodeBoard(instance->SolitaireGame()->SolitaireBoard), dealt);
  BoardTrail trail;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      driver.Tick();
      trail.Record(instance);
    }
  };
  ASSERT_NO_FATAL_FAILURE(AwaitDeal(*board, [&] { frames(1); }));

  testing_support::UiDriver ui(driver);
  ASSERT_TRUE(ui.Tap("StockTap"));
  for (int i = 0; i < 40 && board->IsTurnStockWait(); ++i) frames(1);
  frames(4);
  ASSERT_FALSE(board->waste->GetChildren().empty());
  G::SolitaireCard* turned = board->waste->GetChildren().back();
  const So::Card_Playing card = turned->Card_Playing();
  ASSERT_TRUE(card.IsPlayableProperty) << card.ToString();
  // The first tableau that takes the turned card, by the rules.
  int target = -1;
  for (int i = 0; i < 7 && target < 0; ++i) {
    So::SolitaireBoard copy;
    copy.Set(instance->SolitaireGame()->SolitaireBoard);
    if (instance->SolitaireGame()->MoveCard(
            copy, copy.Waste, copy.Tableaus[static_cast<std::size_t>(i)], card, true)) {
      target = i;
    }
  }
  ASSERT_GE(target, 0) << "the deal's values turn a card that a tableau takes: " << card.ToString();
  G::SolitaireDeck* tableau = board->tableaus[static_cast<std::size_t>(target)].Get();
  const std::vector<std::string> before = Names(*tableau);
  ASSERT_FALSE(before.empty());
  const eng::Vector2 from = ui.ScreenCenter(*turned->GetSceneObject());
  const eng::Vector2 to = ui.ScreenCenter(*tableau->GetChildren().back()->GetSceneObject());
  ui.Drag(from, to + eng::Vector2(0, -20), 6);
  frames(10);
  std::vector<std::string> after = before;
  after.push_back(card.ToString());
  ASSERT_EQ(Names(*tableau), after) << "the dragged card lies on the tableau";
  EXPECT_TRUE(board->waste->GetChildren().empty() || board->waste->GetChildren().back() != turned);

  ASSERT_TRUE(ui.Tap("ButtonUnDo"));
  frames(10);
  EXPECT_EQ(Names(*tableau), before) << "the undo takes the card back";
  ASSERT_FALSE(board->waste->GetChildren().empty());
  EXPECT_EQ(board->waste->GetChildren().back()->Card_Playing().ToString(), card.ToString());

  ui.TapAt(ui.ScreenCenter(*board->buttonExit->GetSceneObject()));
  ASSERT_NE(board->ExitPopup(), nullptr);
  board->ExitPopup()->PressOk();
  for (int i = 0; i < 20 && !instance->IsResultOpen(); ++i) frames(1);
  ASSERT_TRUE(instance->IsResultOpen());
  const int32_t moves = instance->GameCache()->Moves;
  const int32_t score = instance->GameCache()->Score + instance->GameCache()->TimeBonus;
  const int32_t playedMs = instance->SolitaireGame()->GameTimeMs;
  Settle();
  frames(2);

  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(score, moves, 1, "one undo used", args, data));
  EXPECT_EQ(args.atts->Count(), 2);
  // The initialization data of the game start.
  ASSERT_NE(data.Data_Initialize, nullptr);
  ASSERT_NE(data.Data_Initialize->GameOption, nullptr);
  EXPECT_EQ(data.Data_Initialize->GameOption->gameValues.Items(), kGameValues);
  std::vector<int32_t> missions;
  for (auto mission : data.Data_Initialize->MissionList)
    missions.push_back(static_cast<int32_t>(mission));
  EXPECT_EQ(missions, (std::vector<int32_t>{200, 203}));
  EXPECT_EQ(data.Data_Initialize->Version, 3);
  EXPECT_EQ(data.Data_Initialize->ReplayTimeMs, playedMs) << "the replay lasts as long as the game";
  const auto settings = G::SolitaireGameSetting::InstanceOrDefaults();
  EXPECT_EQ(data.Data_Initialize->LimitUnDoCount, settings->LIMITRED_UNDO_COUNT);
  EXPECT_EQ(data.Data_Initialize->LimitContinueUnDoCount, settings->CONTINUED_UNDO_COUNT);
  EXPECT_EQ(data.Data_Initialize->LimitFreeUseReload, settings->LIMITED_FREE_USE_RELOAD);
  // The touches' logs in order, and the dealt board.
  EXPECT_EQ(LogKinds(data), (std::vector<std::string>{"stock", "drop", "undo", "exit"}));
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

  // OK leaves the game, and the lobby raises one end event.
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeavesWithOneEndEvent(ui));
  EXPECT_TRUE(G::SolitaireInstance::IsBackToLobby());

  // The received bytes replay the game through the scene, board for board.
  const std::vector<std::vector<uint8_t>> played = trail.Boards();
  ASSERT_GE(played.size(), 3u) << "the turn and the drop changed the board";
  G::SolitaireInstance* replay = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoadReplayScene(*args.gameData, dealt, replay));
  BoardTrail replayed;
  ASSERT_TRUE(driver.TickUntil(
      [&] {
        replayed.Record(replay);
        return replay->SolitaireGame()->IsGameOver;
      },
      2000));
  driver.Tick();
  replayed.Record(replay);
  EXPECT_EQ(replayed.Boards(), played);
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u) << "a replay sends no end";
}

// A whole game through the Solitaire scene with the user's touches until its clock runs out:
// the player taps every waste card and tableau top that a foundation takes (a touched card goes
// to a foundation), drags every waste card that a tableau takes onto that tableau and every
// tableau run whose move turns the card under it, and taps the stock otherwise; then the game
// runs to its time limit. The time-over result popup, the one "GameEnd" with the score and the
// touches' logs in order and no exit, OK leaving with one end event queued, and the bytes
// replaying to the same board and moves.
TEST_F(SolitaireGameEndTest,
       AGamePlayedThroughTheSceneUntilItsTimeRunsOutEndsAtItsResultAndOneGameEnd) {
  AnswerGameEnd();
  std::vector<uint8_t> dealt;
  ASSERT_NO_FATAL_FAILURE(LoadMatchScene(dealt));
  G::SolitaireInstance* instance = instance_.Get();
  G::SolitaireRender* board = instance->Render();
  ASSERT_NO_FATAL_FAILURE(AwaitDeal(*board, [&] { driver.Tick(); }));

  testing_support::UiDriver ui(driver);
  Corvel::GameLogic::SolitaireGame& game = *instance->SolitaireGame();
  // Whether the rules take the card from the pile view onto the other pile view.
  const auto takes = [&](G::SolitaireDeck& from, G::SolitaireDeck& to,
                         const So::Card_Playing& card) {
    if (!from.CardDeck() || !to.CardDeck()) return false;
    So::SolitaireBoard copy;
    copy.Set(game.SolitaireBoard);
    const So::CardDeck* source = copy.GetDeck(from.CardDeck()->Position);
    const So::CardDeck* target = copy.GetDeck(to.CardDeck()->Position);
    return source && target && game.MoveCard(copy, *source, *target, card, true);
  };
  const auto foundationCards = [&] {
    std::size_t count = 0;
    for (const auto& foundation : board->foundations) count += foundation->GetChildren().size();
    return count;
  };
  std::vector<std::string> touches;
  int32_t toFoundations = 0;
  int32_t drags = 0;
  for (int action = 0; action < 80 && !game.IsGameOver && !game.IsGameWon; ++action) {
    // The first move the player sees: onto a foundation from the waste or a tableau (a tap),
    // else from the waste onto a tableau, else a tableau run that turns a card (a drag).
    G::SolitaireDeck* from = nullptr;
    G::SolitaireDeck* to = nullptr;
    G::SolitaireCard* tapped = nullptr;
    std::vector<G::SolitaireDeck*> sources{board->waste.Get()};
    for (const auto& tableau : board->tableaus) sources.push_back(tableau.Get());
    for (G::SolitaireDeck* source : sources) {
      if (tapped || source->GetChildren().empty()) continue;
      G::SolitaireCard* top = source->GetChildren().back();
      if (!top->Card_Playing().IsPlayableProperty) continue;
      for (const auto& foundation : board->foundations) {
        if (!tapped && takes(*source, *foundation, top->Card_Playing())) tapped = top;
      }
    }
    if (tapped) {
      const std::string name = tapped->Card_Playing().ToString();
      const std::size_t before = foundationCards();
      ui.TapAt(ui.ScreenCenter(*tapped->GetSceneObject()));
      driver.Tick(10);
      ASSERT_EQ(foundationCards(), before + 1)
          << "the tapped " << name << " went to a foundation (action " << action << ")";
      bool onTop = false;
      for (const auto& foundation : board->foundations) {
        const auto& cards = foundation->GetChildren();
        onTop = onTop || (!cards.empty() && cards.back()->Card_Playing().ToString() == name);
      }
      EXPECT_TRUE(onTop) << name << " tops a foundation";
      touches.push_back("touch");
      ++toFoundations;
      continue;
    }
    G::SolitaireCard* moved = nullptr;
    for (const auto& tableau : board->tableaus) {
      G::SolitaireDeck* waste = board->waste.Get();
      if (to || waste->GetChildren().empty()) continue;
      if (takes(*waste, *tableau, waste->GetChildren().back()->Card_Playing()))
        from = waste, to = tableau.Get();
    }
    // A tableau's face-up run onto another tableau, when that turns the card under it.
    for (const auto& source : board->tableaus) {
      const auto& cards = source->GetChildren();
      const auto first = std::find_if(cards.begin(), cards.end(), [](G::SolitaireCard* c) {
        return !c->Card_Playing().IsFaceDown();
      });
      if (to || first == cards.begin() || first == cards.end()) continue;
      for (const auto& target : board->tableaus) {
        if (!to && target != source && takes(*source, *target, (*first)->Card_Playing())) {
          from = source.Get(), to = target.Get(), moved = *first;
        }
      }
    }
    if (!to) {
      ASSERT_TRUE(ui.Tap("StockTap")) << "action " << action;
      for (int i = 0; i < 40 && board->IsTurnStockWait(); ++i) driver.Tick();
      driver.Tick(4);
      touches.push_back("stock");
      continue;
    }
    G::SolitaireCard* card = moved ? moved : from->GetChildren().back();
    const std::string name = card->Card_Playing().ToString();
    std::vector<std::string> expected = Names(*to);
    const std::vector<std::string> carried = Names(*from);
    expected.insert(expected.end(), std::find(carried.begin(), carried.end(), name), carried.end());
    // A card under others is pressed on its strip that shows above the next one (cards are 200
    // high and fan downwards).
    eng::Vector2 at = ui.ScreenCenter(*card->GetSceneObject());
    const auto& pile = from->GetChildren();
    const auto next = std::find(pile.begin(), pile.end(), card) + 1;
    if (next != pile.end())
      at = at + eng::Vector2(0, 100) - (at - ui.ScreenCenter(*(*next)->GetSceneObject())) * 0.5f;
    const eng::Vector2 onto = to->GetChildren().empty()
                                  ? ui.ScreenCenter(*to->GetSceneObject())
                                  : ui.ScreenCenter(*to->GetChildren().back()->GetSceneObject());
    ui.Drag(at, onto + eng::Vector2(0, -20), 6);
    driver.Tick(10);
    ASSERT_EQ(Names(*to), expected)
        << "the dragged " << name << " lies on its new pile (action " << action << ")";
    touches.push_back("drop");
    ++drags;
  }
  ASSERT_GT(toFoundations, 0) << "the deal lets the player build a foundation";
  ASSERT_GT(drags, 0) << "the deal lets the player move cards between piles";
  ASSERT_FALSE(game.IsGameOver) << "the touches leave the game running";
  const int32_t moves = instance->GameCache()->Moves;
  const int32_t score = instance->GameCache()->Score;
  EXPECT_GT(score, 0);

  // The clock runs out with the board as the player left it.
  driver.SetStep(0.5);
  ASSERT_TRUE(driver.TickUntil([&] { return instance->IsResultOpen(); }, 2000));
  EXPECT_TRUE(game.IsGameOver);
  EXPECT_FALSE(game.IsGameWon);
  EXPECT_GE(game.GameTimeMs, game.LimitTimeMs);
  EXPECT_EQ(instance->GameCache()->Moves, moves);
  EXPECT_EQ(instance->GameCache()->TimeBonus, 0) << "no time is left for a bonus";
  Settle();
  driver.Tick(2);
  // The result popup shows the score, no bonus and, once counted up, the score as the total.
  Corvel::App::UISolitaireResult* result = instance->ResultPopup();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(driver.TickUntilWithin(
      [&] { return result->textTotalScore->Text() == std::to_string(score); }, 10.0))
      << result->textTotalScore->Text();
  EXPECT_EQ(result->textYourScore->Text(), std::to_string(score));
  EXPECT_EQ(result->textTimeBonus->Text(), "0");

  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(score, moves, 0, "no undo used", args, data));
  EXPECT_EQ(LogKinds(data), touches) << "each touch's log, in order, and no exit";
  ASSERT_NE(data.GameCache, nullptr);
  ASSERT_NE(data.GameCache->GameBoard, nullptr);
  const std::vector<uint8_t> ended = So::EncodeBoard(*data.GameCache->GameBoard);
  EXPECT_EQ(ended, So::EncodeBoard(game.SolitaireBoard))
      << "the sent board is the one the player left";
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

  // OK leaves the game, and the lobby raises one end event.
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeavesWithOneEndEvent(ui));

  // The received bytes replay the whole game to the same board and moves.
  driver.SetStep(0.05);
  G::SolitaireInstance* replay = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoadReplayScene(*args.gameData, dealt, replay));
  driver.SetStep(0.5);
  ASSERT_TRUE(driver.TickUntil([&] { return replay->SolitaireGame()->IsGameOver; }, 2000));
  driver.Tick();
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(replay->GameCache()->Score, score);
  EXPECT_EQ(So::EncodeBoard(*replay->GameCache()->GameBoard), ended);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u) << "a replay sends no end";
}

}  // namespace
