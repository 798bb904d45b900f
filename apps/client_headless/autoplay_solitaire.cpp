// The Solitaire player: legal moves by the rules, made with the board's touches. It taps a
// waste card or tableau top that a foundation takes (a touched card goes to a foundation),
// drags a waste card onto a tableau that takes it or a tableau's face-up run onto another
// tableau when that turns the card under it, and taps the stock otherwise. Once the stock has
// come round with no other move, or after its share of moves, it leaves the game through the
// exit button and its box, which ends the game with its result; once the result's total has
// counted up it taps the result's OK.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/widgets/game_widgets.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace client_headless::autoplay {

namespace {

namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;

// Moves before the player leaves; enough for a game's worth of foundation and tableau moves.
constexpr int kMoveLimit = 60;

class SolitairePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    G::SolitaireInstance* instance = G::SolitaireInstance::Current();
    if (instance != instance_.Get()) {
      instance_ = instance;
      moves_ = 0;
      stockRun_ = 0;
      exiting_ = false;
      confirmed_ = false;
      shownTotal_.clear();
      steadyFrames_ = 0;
    }
    if (!instance || !instance->SolitaireGame()) return;
    G::SolitaireRender* board = instance->Render();
    Corvel::GameLogic::SolitaireGame& game = *instance->SolitaireGame();
    if (instance->IsResultOpen()) {
      ConfirmResult(*instance, touches);
      return;
    }
    if (!board || game.IsEnd()) return;
    // The board takes touches once the deal, the stock's turn and every card's move and flip are
    // done.
    if (board->IsDealing() || !board->IsCreateBoard() || board->IsTurnStockWait() ||
        board->IsNotReadyCards())
      return;
    if (exiting_) {
      // The exit box: its OK ends the game.
      if (Corvel::UIKit::No_UI_Message_Box_2_Ok* box = board->ExitPopup(); box && box->IsOpen()) {
        eng::Log::Info("autoplay: Solitaire leaves after " + std::to_string(moves_) +
                       " moves; score " + std::to_string(instance->GameCache()->Score));
        box->PressOk();
        touches.Wait(10);
      }
      return;
    }
    if (moves_ >= kMoveLimit || stockRun_ > StockCycle(game)) {
      if (!board->buttonExit) return;
      exiting_ = true;
      touches.Tap(ScreenCenter(*board->buttonExit->GetSceneObject()));
      touches.Wait(4);
      return;
    }
    Move(*board, game, touches);
  }

 private:
  // Stock taps in a row after which the stock has come round once with nothing else to do.
  static int StockCycle(const Corvel::GameLogic::SolitaireGame& game) {
    return static_cast<int>(game.SolitaireBoard.Stock.Cards.size() +
                            game.SolitaireBoard.Waste.Cards.size()) +
           1;
  }

  // Whether the rules take the card from one pile view onto the other.
  static bool Takes(Corvel::GameLogic::SolitaireGame& game, G::SolitaireDeck& from,
                    G::SolitaireDeck& to, const So::Card_Playing& card) {
    if (!from.CardDeck() || !to.CardDeck()) return false;
    So::SolitaireBoard copy;
    copy.Set(game.SolitaireBoard);
    const So::CardDeck* source = copy.GetDeck(from.CardDeck()->Position);
    const So::CardDeck* target = copy.GetDeck(to.CardDeck()->Position);
    return source && target && game.MoveCard(copy, *source, *target, card, true);
  }

  void Move(G::SolitaireRender& board, Corvel::GameLogic::SolitaireGame& game, Touches& touches) {
    ++moves_;
    // Onto a foundation from the waste or a tableau: a tap on the card.
    std::vector<G::SolitaireDeck*> sources{board.waste.Get()};
    for (const auto& tableau : board.tableaus) sources.push_back(tableau.Get());
    for (G::SolitaireDeck* source : sources) {
      if (!source || source->GetChildren().empty()) continue;
      G::SolitaireCard* top = source->GetChildren().back();
      if (!top->Card_Playing().IsPlayableProperty) continue;
      for (const auto& foundation : board.foundations) {
        if (!Takes(game, *source, *foundation, top->Card_Playing())) continue;
        Log("tap " + top->Card_Playing().ToString() + " to a foundation");
        touches.Tap(ScreenCenter(*top->GetSceneObject()));
        touches.Wait(10);
        stockRun_ = 0;
        return;
      }
    }
    // From the waste onto a tableau.
    G::SolitaireDeck* from = nullptr;
    G::SolitaireDeck* to = nullptr;
    G::SolitaireCard* card = nullptr;
    G::SolitaireDeck* waste = board.waste.Get();
    if (waste && !waste->GetChildren().empty()) {
      for (const auto& tableau : board.tableaus) {
        if (!to && Takes(game, *waste, *tableau, waste->GetChildren().back()->Card_Playing())) {
          from = waste, to = tableau.Get(), card = waste->GetChildren().back();
        }
      }
    }
    // A tableau's face-up run onto another tableau, when that turns the card under it.
    for (const auto& source : board.tableaus) {
      const auto& cards = source->GetChildren();
      const auto first = std::find_if(cards.begin(), cards.end(), [](G::SolitaireCard* c) {
        return !c->Card_Playing().IsFaceDown();
      });
      if (to || first == cards.begin() || first == cards.end()) continue;
      for (const auto& target : board.tableaus) {
        if (!to && target != source && Takes(game, *source, *target, (*first)->Card_Playing())) {
          from = source.Get(), to = target.Get(), card = *first;
        }
      }
    }
    if (!to) {
      eng::SceneObject* stockTap = board.GetSceneObject()->FindChild("StockTap");
      Log("tap the stock");
      touches.Tap(ScreenCenter(stockTap ? *stockTap : *board.stock->GetSceneObject()));
      touches.Wait(6);
      ++stockRun_;
      return;
    }
    // A card under others is pressed on its strip that shows above the next one.
    eng::Vector2 at = ScreenCenter(*card->GetSceneObject());
    const auto& pile = from->GetChildren();
    const auto next = std::find(pile.begin(), pile.end(), card) + 1;
    if (next != pile.end())
      at = at + eng::Vector2(0, 100) - (at - ScreenCenter(*(*next)->GetSceneObject())) * 0.5f;
    const eng::Vector2 onto = to->GetChildren().empty()
                                  ? ScreenCenter(*to->GetSceneObject())
                                  : ScreenCenter(*to->GetChildren().back()->GetSceneObject());
    Log("drag " + card->Card_Playing().ToString() + " onto " + to->GetSceneObject()->Name());
    touches.Drag(at, onto + eng::Vector2(0, -20), 6);
    touches.Wait(10);
    stockRun_ = 0;
  }

  // Once the result's total has stopped counting up: logs it and taps its OK.
  void ConfirmResult(G::SolitaireInstance& instance, Touches& touches) {
    Corvel::App::UISolitaireResult* result = instance.ResultPopup();
    if (!result || !result->textTotalScore || confirmed_) return;
    const std::string total = result->textTotalScore->Text();
    if (total != shownTotal_) {
      shownTotal_ = total;
      steadyFrames_ = 0;
      return;
    }
    if (++steadyFrames_ < 30) return;
    eng::SceneObject* ok = result->GetSceneObject()->FindChild("OK");
    if (!ok) return;
    confirmed_ = true;
    eng::Log::Info("autoplay: Solitaire result shows total " + total + " after " +
                   std::to_string(moves_) + " moves");
    touches.Tap(ScreenCenter(*ok));
  }

  void Log(const std::string& move) {
    eng::Log::Info("autoplay: Solitaire move " + std::to_string(moves_) + ": " + move);
  }

  eng::ObjPtr<G::SolitaireInstance> instance_;
  int moves_ = 0;
  int stockRun_ = 0;
  bool exiting_ = false;
  bool confirmed_ = false;
  std::string shownTotal_;
  int steadyFrames_ = 0;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeSolitairePlayer() {
  return std::make_unique<SolitairePlayer>();
}

}  // namespace client_headless::autoplay
