// Shared fixtures of the Solitaire tests: piles and boards written as short texts ("*" marks
// a face-down card), a listener that records every event as a line, and a game over a chosen
// pack of values whose board a test may replace.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_data.h"

namespace solitaire_test {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Solitaire;

// "*C2,S9": a face-down two of clubs under a face-up, playable nine of spades.
inline CardDeck Pile(DeckPosition position, std::string_view text) {
  // Cards go in from left to right, so the last one named is the top of the pile. Empty text gives
  // a pile with no cards, and a comma at the very end adds nothing.
  CardDeck deck(position);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t comma = text.find(',', start);
    // The last piece has no comma after it, so the end of the text stands in for one. For "*C2,S9"
    // the pieces end at 3 and 6, start becomes 4 and then 7, and 7 is past the size of 6, which
    // ends the loop.
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view piece = text.substr(start, comma - start);
    Card_Playing card;
    const bool down = !piece.empty() && piece[0] == '*';
    card.SetString(down ? piece.substr(1) : piece);
    card.IsFaceDownProperty = down;
    card.IsPlayableProperty = !down;
    deck.Cards.push_back(card);
    start = comma + 1;
  }
  return deck;
}

// Piles are listed by index, so an empty string in the middle keeps a place: {"CA,C2", "", "HA"}
// leaves the second foundation empty and puts the ace of hearts on the third.
struct BoardText {
  BoardText(std::vector<std::string> f = {}, std::vector<std::string> t = {}, std::string s = "",
            std::string w = "")
      : foundations(std::move(f)),
        tableaus(std::move(t)),
        stock(std::move(s)),
        waste(std::move(w)) {}
  std::vector<std::string> foundations;  // up to 4
  std::vector<std::string> tableaus;     // up to 7
  std::string stock;
  std::string waste;
};

// The casts rely on the foundations having positions 3 to 6 and the tableaus 7 to 13, in index
// order; tableau index 2 becomes 9, Tableaus_3. Piles the text leaves out stay as a default board
// has them.
inline SolitaireBoard MakeBoard(const BoardText& text) {
  SolitaireBoard board;
  for (std::size_t i = 0; i < text.foundations.size(); ++i) {
    board.Foundations[i] = Pile(static_cast<DeckPosition>(3 + i), text.foundations[i]);
  }
  for (std::size_t i = 0; i < text.tableaus.size(); ++i) {
    board.Tableaus[i] = Pile(static_cast<DeckPosition>(7 + i), text.tableaus[i]);
  }
  board.Stock = Pile(DeckPosition::Stock, text.stock);
  // Stock cards are hidden whatever the text says, so "C5,C6" needs no stars. The waste below
  // keeps the flags Pile gave it.
  for (auto& card : board.Stock.Cards) {
    card.IsFaceDownProperty = true;
    card.IsPlayableProperty = false;
  }
  board.Waste = Pile(DeckPosition::Waste, text.waste);
  return board;
}

inline std::string CardText(const std::optional<Card_Playing>& card) {
  return card ? card->ToString() : "-";
}

// Each event as one line, e.g. "IncScore 20 score=20 C2".
class RecordingListener : public IGameEventListener {
 public:
  void OnEvent(const IGameEvent& e) override {
    std::ostringstream line;
    if (auto* m = dynamic_cast<const Solitaire::MoveCard*>(&e)) {
      line << "MoveCard " << (m->IsFoundation ? "foundation " : "")
           << rt::ToString(m->From.Position) << ">" << rt::ToString(m->To.Position) << " "
           << m->Cards.front().ToString() << "x" << m->Cards.size();
    } else if (auto* i = dynamic_cast<const IncScore*>(&e)) {
      line << "IncScore " << i->Value << " score=" << i->Score << " " << CardText(i->TargetCard);
    } else if (auto* d = dynamic_cast<const DecScore*>(&e)) {
      line << "DecScore " << d->Value << " score=" << d->Score << (d->TurnStock ? " turn" : "")
           << " " << CardText(d->TargetCard);
    } else if (auto* w = dynamic_cast<const WinGame*>(&e)) {
      line << "WinGame " << w->Score.Value << " score=" << w->Score.Score;
    } else if (auto* g = dynamic_cast<const Solitaire::GameOver*>(&e)) {
      line << "GameOver" << (g->IsSkip ? " skip" : "");
    } else if (dynamic_cast<const Solitaire::TurnStock*>(&e)) {
      line << "TurnStock";
    } else if (dynamic_cast<const Stock_Failed_Turn*>(&e)) {
      line << "Stock_Failed_Turn";
    } else if (auto* f = dynamic_cast<const Failed_Input*>(&e)) {
      line << "Failed_Input " << CardText(f->Card);
    } else if (auto* u = dynamic_cast<const Solitaire::UnDo*>(&e)) {
      line << "UnDo score=" << u->Score;
    } else if (auto* ui = dynamic_cast<const UnDoInfo*>(&e)) {
      line << "UnDoInfo " << ui->UnDoCount << "/" << ui->UseUnDo << "/" << ui->UseContinueUnDo;
    } else if (dynamic_cast<const InitBoard*>(&e)) {
      line << "InitBoard";
    } else if (auto* c = dynamic_cast<const Board_Continue*>(&e)) {
      line << "Board_Continue " << c->UnDoCount;
    } else {
      // An event of another type still leaves a line, so it can't slip past a comparison of whole
      // lists.
      line << "?";
    }
    lines.push_back(line.str());
  }
  // The lines without the undo bookkeeping.
  std::vector<std::string> Plays() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      // A prefix test: "UnDoInfo 1/0/0" is dropped, while "UnDo score=0" does not start with the
      // longer word and stays.
      if (l.rfind("UnDoInfo", 0) != 0) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> lines;
};

inline std::vector<int32_t> CraftedPack(int32_t multiplier, int32_t count = 1000) {
  std::vector<int32_t> values;
  int64_t v = 12345;
  for (int32_t i = 0; i < count; ++i) {
    // The 64-bit product can't overflow, as both factors stay below 2^31, and the remainder lies
    // between 0 and 2147483646. With multiplier 48271 the first value is 12345 x 48271 +
    // 1013904223 = 1609809718. The same multiplier gives the same pack on each run, which the
    // seeded games depend on.
    v = (v * multiplier + 1013904223) % 2147483647;
    values.push_back(static_cast<int32_t>(v));
  }
  return values;
}

inline std::shared_ptr<Data_Initialize> InitData(std::vector<int32_t> values = CraftedPack(48271)) {
  auto init = std::make_shared<Data_Initialize>();
  init->GameOption = std::make_shared<Corvel::Shared::GameOption>();
  init->GameOption->gameValues = rt::NList<int32_t>(std::move(values));
  return init;
}

// The game is built from init and inputs, so a test sets limits, missions and draw count on them
// before calling Start.
struct Table {
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  std::shared_ptr<SolitaireDealInputs> inputs = std::make_shared<SolitaireDealInputs>();
  std::shared_ptr<Data_Initialize> init = InitData();
  std::unique_ptr<SolitaireGame> game;

  // A new game whose board is then replaced by `board`; the deal's events are consumed.
  SolitaireGame& Start(const SolitaireBoard& board) {
    game = std::make_unique<SolitaireGame>(listener, init, false, nullptr, inputs);
    game->SolitaireBoard.Set(board);
    // Events wait in a queue until an update; this one, of zero ms, delivers those of the deal
    // without moving the clock, so the clear below leaves the test an empty list.
    game->Update(0);
    listener->lines.clear();
    return *game;
  }
  // One 50 ms step with the log added first.
  void Step(std::shared_ptr<Base_Game_Log> log) {
    if (log) game->AddGameLog(std::move(log));
    game->Update(Constant::UpdateTickMs);
  }
};

inline std::shared_ptr<DropCard> Drop(const SolitaireGame& game, DeckPosition from, DeckPosition to,
                                      std::string_view card) {
  // The log holds copies of both piles as they are at this moment. A later move makes them stale,
  // so build a drop right before its step unless staleness is the point.
  auto log = std::make_shared<DropCard>();
  auto& board = const_cast<SolitaireBoard&>(game.SolitaireBoard);
  log->From = std::make_shared<CardDeck>(*board.GetDeck(from));
  log->To = std::make_shared<CardDeck>(*board.GetDeck(to));
  log->Card = std::make_shared<Card_Playing>();
  log->Card->CardTypeProperty = ParseCardName(card);
  return log;
}

inline std::shared_ptr<Card_Touched> Tap(std::string_view card) {
  auto log = std::make_shared<Card_Touched>();
  log->Card = std::make_shared<Card_Playing>();
  log->Card->CardTypeProperty = ParseCardName(card);
  log->Card->IsPlayableProperty = true;
  return log;
}

}  // namespace solitaire_test
