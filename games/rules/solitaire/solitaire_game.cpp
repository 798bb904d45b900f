/*
 * Deals, plays, scores and ends a Klondike game that is held on one live board and driven by timed
 * logs. Moves, turns and undos change the board at once, but the events describing them wait in a
 * queue until Update hands them to the listener. GameCache trails the board by one refresh, which
 * lets Update store the earlier state as an undo point before overwriting it. Setup must come
 * before Restore or CreateNewGame, since both use the objects it creates. endTallied_ is shared by
 * the win, time-over and exit paths so that the mission tallies run once.
 */
#include "games/rules/solitaire/solitaire_game.h"

#include <algorithm>
#include <cmath>

#include "games/rules/common/game_log.h"
#include "games/rules/solitaire/solitaire_game_data.h"

namespace Corvel::GameLogic {

using namespace Solitaire;

namespace {

// Codes run in blocks of 13, so the remainder is the rank: code 27 gives 1. Rank 0 opens an empty
// foundation and rank 12 an empty tableau pile.
int32_t Rank(const Card_Playing& card) {
  return card.Code() % 13;
}
// The first two blocks of 13 codes count as red, the other two as black.
bool IsRed(const Card_Playing& card) {
  return card.Code() < 26;
}
// The range test here, like the one for the tableaus, relies on the enumerators of each group
// being consecutive.
bool IsFoundationPosition(DeckPosition p) {
  return p >= DeckPosition::Foundation_1 && p <= DeckPosition::Foundation_4;
}
bool IsTableauPosition(DeckPosition p) {
  return p >= DeckPosition::Tableaus_1 && p <= DeckPosition::Tableaus_7;
}

}  // namespace

// Queues the event first and returns a reference so the caller can fill its fields afterwards.
// That works because delivery happens only in Update; the queue owns the event, so the reference
// must not be kept past the calling method.
template <class E>
E& SolitaireGame::Raise() {
  auto event = std::make_shared<E>();
  E& ref = *event;
  OnEvent(std::move(event));
  return ref;
}

// Resumes a saved game only if all five conditions hold, including a cache with a board in it.
// Anything else gets a fresh deal, and a replay still passes its game data on because
// CreateNewGame may take the board from there.
SolitaireGame::SolitaireGame(std::shared_ptr<IGameEventListener> listener,
                             std::shared_ptr<Solitaire::Data_Initialize> initData, bool isReplay,
                             std::shared_ptr<Solitaire::GameData> gameData,
                             std::shared_ptr<const ISolitaireDealInputs> inputs)
    : inputs_(std::move(inputs)) {
  Setup(std::move(listener), std::move(initData));
  if (gameData && !isReplay && gameData->IsContinue && gameData->GameCache &&
      gameData->GameCache->GameBoard) {
    Restore(*gameData);
    return;
  }
  CreateNewGame("", isReplay, gameData.get());
}

// The flags are set ahead of the deal. An empty tutorialDeck does not fail: CreateNewGame then
// builds and shuffles a full deck instead.
SolitaireGame::SolitaireGame(std::shared_ptr<IGameEventListener> listener,
                             std::shared_ptr<Solitaire::Data_Initialize> initData,
                             std::string_view tutorialDeck, bool isTest,
                             std::shared_ptr<const ISolitaireDealInputs> inputs)
    : inputs_(std::move(inputs)) {
  Setup(std::move(listener), std::move(initData));
  IsTutorial = true;
  IsTest = isTest;
  CreateNewGame(tutorialDeck, false, nullptr);
}

void SolitaireGame::Setup(std::shared_ptr<IGameEventListener> listener,
                          std::shared_ptr<Solitaire::Data_Initialize> initData) {
  GameCache = std::make_shared<Solitaire::GameCache>();
  // A missing option object is replaced by a default one, so the rest of the class can dereference
  // Data_Initialize without a null check.
  if (!initData) initData = std::make_shared<Solitaire::Data_Initialize>();
  // GetRandomSeeds generates (and stores) values for an option without any.
  const std::vector<int32_t> seeds = initData->GetRandomSeeds();
  Generator_Random = std::make_unique<Pack_Random_Generator_Message>(seeds);
  SolitarieMission = std::make_unique<Solitaire::SolitarieMission>(*this, initData->MissionList);
  GameEventListener = std::move(listener);
  // The parameter is moved from here, so seeds and missions are read before this line and the
  // limits below are read through the member.
  Data_Initialize = std::move(initData);
  LimitTimeMs = Constant::GameTimeLimitMs;
  LimitUnDoCount = Data_Initialize->LimitUnDoCount;
  LimitContinueUnDo = Data_Initialize->LimitContinueUnDoCount;
  LimitFreeUseReload = Data_Initialize->LimitFreeUseReload;
}

void SolitaireGame::Restore(const Solitaire::GameData& gameData) {
  GameCache->Set(*gameData.GameCache);
  AddGameLog(gameData.GameLogList);
  SolitarieMission->SetMissionAttrs(gameData.MissionAttrs);
  GameUseReload = gameData.UseReload;
  int32_t restored = 0;
  if (gameData.UnDoList && !gameData.UnDoList->empty()) {
    // The use counts are set before CopyCache because each point it pushes raises an UnDoInfo
    // carrying them. With no saved undo points both counts stay at 0.
    GameUseUnDo = gameData.UseUnDo;
    GameContinueUnDo = gameData.UseContinueUnDo;
    CopyCache(*gameData.UnDoList);
    restored = static_cast<int32_t>(UnDoCaches.size());
  }
  SolitaireBoard.Set(*GameCache->GameBoard);
  LimitTimeMs = GameCache->LimitTimeMs;
  GameTimeMs = GameCache->TimeMs;
  SetScore(GameCache->Score);
  IsGameWon = GameCache->IsGameWon;
  IsGameOver = GameCache->IsGameOver;
  TimeBonus = GameCache->TimeBonus;
  Moves = GameCache->Moves;
  // A game saved after its win has run its end tallies; the saved counts hold them.
  endTallied_ = IsGameWon;
  Raise<Board_Continue>().UnDoCount = restored;
  auto& info = Raise<UnDoInfo>();
  info.UnDoCount = restored;
  info.UseUnDo = GameUseUnDo;
  info.UseContinueUnDo = GameContinueUnDo;
}

void SolitaireGame::AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs) {
  GameLogList.insert(GameLogList.end(), logs.begin(), logs.end());
}

// Order matters within a step: time-over is tested first, due logs run against the clock as the
// last step left it, and only then does the clock advance. The undo push, the cache refresh and
// the event delivery follow.
void SolitaireGame::Update(int32_t t) {
  if (!IsTest && GameTimeMs > LimitTimeMs) TimeOver();
  ScanTimedLogs(*this, GameLogList, LogStartIndex, GameTimeMs);
  if (!IsGameWon && !IsGameOver) {
    // The clock can pass the limit by one step, and the next step ends the game. With a limit of
    // 1000 and steps of 50, it goes from 1000 to 1050, and the following call finds 1050 > 1000. A
    // test game has no such stop.
    if (IsTest || GameTimeMs <= LimitTimeMs) GameTimeMs += t;
  }
  if (IsDirty) {
    // GameCache still holds the state of the previous refresh, so this stores the game as it was
    // before this step's logs. Refreshing first would save the changed board, and an undo would
    // then bring back nothing.
    PushCache(*GameCache);
    IsDirty = false;
  }
  RefreshCache();
  if (!GameEventListener) return;
  // A listener may end the instance that owns this game: the listener is held and this game
  // watched across each call-out.
  const auto alive = life_.Watch();
  const std::shared_ptr<IGameEventListener> listener = GameEventListener;
  // The queue is tested afresh on each pass, so events raised by the listener during a call go out
  // in the same step. Each event is taken off the queue before its call, and after the call no
  // member is touched unless the game still exists.
  while (!GameEventQueue.empty()) {
    const std::shared_ptr<IGameEvent> gameEvent = std::move(GameEventQueue.front());
    GameEventQueue.pop_front();
    listener->OnEvent(*gameEvent);
    if (alive.expired()) return;
  }
}

void SolitaireGame::RefreshCache() {
  GameCache->TimeMs = GameTimeMs;
  GameCache->LimitTimeMs = LimitTimeMs;
  GameCache->Score = _Score;
  GameCache->TimeBonus = TimeBonus;
  GameCache->Moves = Moves;
  GameCache->IsGameWon = IsGameWon;
  GameCache->IsGameOver = IsGameOver;
  if (!GameCache->GameBoard) GameCache->GameBoard = std::make_shared<Board>();
  GameCache->GameBoard->Set(SolitaireBoard);
}

// ---- matching ----

bool SolitaireGame::IsSame(const Card* a, const Card* b) {
  return a && b && a->Code() == b->Code();
}

// Piles with cards match on their codes in order, ignoring position and facing. Empty piles have
// no content to compare, so position decides; without that, an empty first foundation would equal
// an empty second one.
bool SolitaireGame::IsSame(const Deck* a, const Deck* b) {
  if (!a || !b || a->Count() != b->Count()) return false;
  if (a->Empty()) return a->Position == b->Position;
  for (std::size_t i = 0; i < a->Cards.size(); ++i) {
    if (a->Cards[i].Code() != b->Cards[i].Code()) return false;
  }
  return true;
}

bool SolitaireGame::IsContains(const std::vector<const Deck*>& decks, const Deck& deck) {
  return std::any_of(decks.begin(), decks.end(), [&](const Deck* d) { return IsSame(d, &deck); });
}

bool SolitaireGame::IsContains(const std::vector<Card>& cards, const Card& card) {
  return IsContains(cards, card.Type());
}

// Compares the card type, whereas GetContainsCard compares the code.
bool SolitaireGame::IsContains(const std::vector<Card>& cards, CardType type) {
  return std::any_of(cards.begin(), cards.end(), [&](const Card& c) { return c.Type() == type; });
}

// Turns a snapshot of a pile into the live pile: the result points at the caller's own deck, so
// changes made through it reach the board. Null when nothing matches.
SolitaireGame::Deck* SolitaireGame::GetContainsDeck(const std::vector<Deck*>& decks,
                                                    const Deck& deck) {
  for (Deck* d : decks) {
    if (IsSame(d, &deck)) return d;
  }
  return nullptr;
}

// The pointer refers into the given vector and is invalid once that vector reallocates or erases
// the card.
SolitaireGame::Card* SolitaireGame::GetContainsCard(std::vector<Card>& cards, const Card& card) {
  for (Card& c : cards) {
    if (c.Code() == card.Code()) return &c;
  }
  return nullptr;
}

// ---- moves ----

bool SolitaireGame::MoveCard(Board& board, const Deck& from, const Deck& to, const Card& card,
                             bool checkOnly) {
  if (IsSame(&from, &to)) return false;
  // The source is sought in the waste, then the tableaus, then the foundations. The stock is not
  // among them, and neither stock nor waste is among the targets below.
  Deck* source = nullptr;
  if (IsSame(&from, &board.Waste)) {
    source = &board.Waste;
  } else {
    std::vector<Deck*> tableaus;
    for (auto& d : board.Tableaus) tableaus.push_back(&d);
    source = GetContainsDeck(tableaus, from);
    if (!source) {
      std::vector<Deck*> foundations;
      for (auto& d : board.Foundations) foundations.push_back(&d);
      source = GetContainsDeck(foundations, from);
    }
  }
  if (!source) return false;
  const bool fromFoundation = IsFoundationPosition(source->Position);
  const bool fromWaste = source == &board.Waste;
  std::vector<Deck*> targets;
  if (fromFoundation) {
    for (auto& d : board.Tableaus) targets.push_back(&d);
    for (auto& d : board.Foundations) targets.push_back(&d);
  } else {
    for (auto& d : board.Foundations) targets.push_back(&d);
    for (auto& d : board.Tableaus) targets.push_back(&d);
  }
  Deck* target = GetContainsDeck(targets, to);
  if (!target) return false;
  const bool toFoundation = IsFoundationPosition(target->Position);

  // The live record decides, not the log's snapshot: it must be in the source and face up;
  // from the waste or a foundation, and onto a foundation, only the source's top card moves.
  const int32_t index = source->IndexOf(card.Code());
  if (index < 0) return false;
  // This reference points into the source pile and dies with the erase further down; code after
  // that point uses moved.front() instead.
  const Card& live = source->Cards[static_cast<std::size_t>(index)];
  if (live.IsFaceDown()) return false;
  const bool isTop = index == source->Count() - 1;
  if ((fromWaste || fromFoundation || toFoundation) && !isTop) return false;

  const Card* top = target->Top();
  bool legal = false;
  // A foundation starts with rank 0 and then grows by one rank within the suit.
  if (toFoundation && !fromFoundation) {
    legal = top == nullptr ? Rank(live) == 0
                           : (live.Suit() == top->Suit() && Rank(live) == Rank(*top) + 1);
  } else if (IsTableauPosition(target->Position)) {
    // Colours must alternate and ranks fall by one: code 30 (black, rank 4) may go on code 5 (red,
    // rank 5). A card coming back from a foundation follows the same rule.
    legal = top == nullptr ? Rank(live) == 12
                           : (IsRed(live) != IsRed(*top) && Rank(*top) == Rank(live) + 1);
  } else if (toFoundation && fromFoundation) {
    // Between foundations only a lone card may move, and only to an empty pile. Such a move scores
    // no points and is not flagged IsFoundation.
    legal = source->Count() == 1 && target->Empty();
  }
  if (!legal) return false;
  if (checkOnly) return true;

  // Move the record with every card above it.
  auto moveEvent = std::make_shared<Solitaire::MoveCard>();
  moveEvent->IsFoundation = toFoundation && !fromFoundation;
  // Takes the card and everything above it, bottom card first. In a pile of five, index 3 moves
  // two cards; where only the top may move, this is a single card.
  std::vector<Card> moved(source->Cards.begin() + index, source->Cards.end());
  source->Cards.erase(source->Cards.begin() + index, source->Cards.end());
  for (const Card& c : moved) target->Cards.push_back(c);
  int32_t bonus = 0;
  std::optional<Card> turned;
  // The card uncovered in the source becomes playable, and if it was face down it is turned. An
  // emptied pile has no new top and earns no bonus.
  if (Card* newTop = source->Top()) {
    if (newTop->IsFaceDown()) {
      bonus = Constant::Score_FaceUp;
      newTop->IsFaceDownProperty = false;
      newTop->IsPlayableProperty = true;
      turned = *newTop;
    } else {
      newTop->IsPlayableProperty = true;
    }
  }
  // The event is filled after both piles have changed, so From and To show the result of the move.
  // It is queued ahead of the score events below.
  moveEvent->From = *source;
  moveEvent->To = *target;
  moveEvent->Cards = moved;
  OnEvent(moveEvent);

  // Points depend on where the card came from and where it went. The turning bonus counts only for
  // moves out of a tableau; a move between tableaus earns that bonus or nothing.
  int32_t points = 0;
  bool bonusCounts = false;
  const bool fromTableau = !fromWaste && !fromFoundation;
  if (fromWaste && toFoundation) {
    points = Constant::Score_ToFoundation;
  } else if (fromWaste) {
    points = Constant::Score_WasteToTableau;
  } else if (fromTableau && toFoundation) {
    points = Constant::Score_ToFoundation;
    bonusCounts = true;
  } else if (fromTableau) {
    bonusCounts = true;
  } else if (!toFoundation) {
    points = Constant::Score_FoundationToTableau;
  }
  // SetScore stops at 0, so a negative sum is lost and not carried over: a score of 10 with points
  // of -15 would become 0.
  SetScore(_Score + points);
  if (bonusCounts) SetScore(_Score + bonus);

  // The score is already final when these events are raised. A tableau card that goes to a
  // foundation and uncovers another therefore raises two IncScore events with different Value but
  // the same Score.
  const auto inc = [&](int32_t value, const std::optional<Card>& target) {
    auto& e = Raise<IncScore>();
    e.Score = _Score;
    e.Value = value;
    e.TargetCard = target;
  };
  const auto dec = [&](int32_t value) {
    auto& e = Raise<DecScore>();
    e.Score = _Score;
    e.Value = value;
    e.TargetCard = moved.front();
  };
  if (fromWaste) {
    inc(points, moved.front());
  } else if (fromTableau && toFoundation) {
    inc(points, moved.front());
    if (turned) inc(Constant::Score_FaceUp, turned);
  } else if (fromTableau) {
    if (turned) {
      inc(Constant::Score_FaceUp, turned);
    } else {
      // A tableau move that turns nothing still reports a change of zero, so each completed move
      // raises at least one score event.
      dec(0);
    }
  } else {
    dec(points);
  }
  Moves += 1;
  // Each move gives back one consecutive undo. With a limit of 3 used up, one move lowers the
  // count to 2 and a single undo is possible again.
  GameContinueUnDo = std::max(0, GameContinueUnDo - 1);
  // Checked last, so the win value is added on top of this move's points and the win event follows
  // the move's own events.
  CheckForVictory();
  return true;
}

// Accepts only the top card of the waste or of a tableau pile, then offers it to the foundations
// in order and stops at the first that MoveCard accepts. A rank 0 card thus lands on the first
// empty foundation.
bool SolitaireGame::TryMoveCardToFoundation(const Card& card) {
  Board& board = SolitaireBoard;
  const Deck* source = nullptr;
  if (const Card* top = board.Waste.Top(); top && top->Code() == card.Code()) {
    source = &board.Waste;
  } else {
    for (const auto& t : board.Tableaus) {
      if (t.Holds(card.Code())) {
        source = &t;
        break;
      }
    }
    // A pile that holds the card cannot be empty, so Top() is not null once source is set.
    if (!source || source->Top()->Code() != card.Code()) return false;
  }
  for (std::size_t i = 0; i < board.Foundations.size(); ++i) {
    // Copies: a move changes the live piles the arguments would otherwise alias.
    const Deck from = *source;
    const Deck to = board.Foundations[i];
    if (MoveCard(board, from, to, card, false)) return true;
  }
  return false;
}

// The waste and foundations offer only their top card, but a tableau card may lie deeper, since
// MoveCard takes the cards above it along. The first pile that accepts wins; a face-down card is
// refused by MoveCard.
bool SolitaireGame::TryMoveCardToTableaus(const Card* card) {
  if (!card) return false;
  Board& board = SolitaireBoard;
  const Deck* source = nullptr;
  bool fromTableau = false;
  if (const Card* top = board.Waste.Top(); top && top->Code() == card->Code()) {
    source = &board.Waste;
  } else {
    for (const auto& f : board.Foundations) {
      if (const Card* top = f.Top(); top && top->Code() == card->Code()) {
        source = &f;
        break;
      }
    }
    if (!source) {
      for (const auto& t : board.Tableaus) {
        if (t.Holds(card->Code())) {
          source = &t;
          fromTableau = true;
          break;
        }
      }
    }
  }
  if (!source) return false;
  for (std::size_t i = 0; i < board.Tableaus.size(); ++i) {
    if (fromTableau && &board.Tableaus[i] == source) continue;
    const Deck from = *source;
    const Deck to = board.Tableaus[i];
    if (MoveCard(board, from, to, *card, false)) return true;
  }
  return false;
}

int32_t SolitaireGame::CardsToDraw() const {
  // The tutorial count takes precedence even when inputs are given.
  if (IsTutorial) return Constant::TutorialCardsToDraw;
  return inputs_ ? inputs_->CardsToDraw() : 1;
}

void SolitaireGame::TurnStock() {
  Board& board = SolitaireBoard;
  if (!board.Stock.Empty()) {
    const int32_t draw = CardsToDraw();
    // A stock shorter than the draw just runs out: a draw of 3 with two cards left turns two.
    for (int32_t i = 0; i < draw && !board.Stock.Empty(); ++i) {
      Card card = board.Stock.Cards.front();
      board.Stock.Cards.erase(board.Stock.Cards.begin());
      card.IsFaceDownProperty = false;
      card.IsPlayableProperty = false;
      board.Waste.Cards.push_back(card);
    }
  } else if (board.Waste.Empty()) {
    // With both piles empty the turn fails and counts neither as a move nor towards giving back an
    // undo.
    Raise<Stock_Failed_Turn>();
    return;
  } else {
    // Cards leave the stock at the front and join the waste at the back, so copying the waste
    // front to back restores the original drawing order. This turn only refills the stock; the
    // next one draws.
    for (Card card : board.Waste.Cards) {
      card.IsFaceDownProperty = true;
      card.IsPlayableProperty = false;
      board.Stock.Cards.push_back(card);
    }
    board.Waste.Clear();
    // The free allowance is tested before the use is counted. With one free reload, the first test
    // is 0 < 1 and passes; counting first would make it 1 < 1.
    const int32_t penalty =
        HasReloadFree() ? Constant::Score_TurnStock_Free : Constant::Score_TurnStock;
    GameUseReload += 1;
    SetScore(_Score + penalty);
    auto& e = Raise<DecScore>();
    e.Score = _Score;
    e.Value = penalty;
    e.TurnStock = true;
  }
  // Of the waste only the top card is playable, so cards covered by this draw lose the mark. After
  // a reload the waste is empty and this is skipped.
  if (const Card* top = board.Waste.Top()) {
    const int32_t topCode = top->Code();
    for (auto& card : board.Waste.Cards) card.IsPlayableProperty = card.Code() == topCode;
  }
  Moves += 1;
  GameContinueUnDo = std::max(0, GameContinueUnDo - 1);
  Raise<Solitaire::TurnStock>();
}

void SolitaireGame::UnDo() {
  if (UnDoCaches.empty() || Moves < 1) return;
  // A limit of 0 means unlimited, here and for consecutive undos.
  if (LimitUnDoCount != 0 && GameUseUnDo >= LimitUnDoCount) return;
  if (LimitContinueUnDo != 0 && GameContinueUnDo >= LimitContinueUnDo) return;
  // The checks above ensure a point exists, so the result is not null. The clock, Moves and the
  // reload count are not rolled back; an undo costs no move but gives no time back either.
  const std::shared_ptr<Solitaire::GameCache> point = PopCache();
  LimitTimeMs = point->LimitTimeMs;
  if (point->GameBoard) SolitaireBoard.Set(*point->GameBoard);
  SetScore(point->Score);
  TimeBonus = point->TimeBonus;
  IsGameWon = point->IsGameWon;
  IsGameOver = point->IsGameOver;
  GameUseUnDo += 1;
  GameContinueUnDo += 1;
  Raise<Solitaire::UnDo>().Score = _Score;
  auto& info = Raise<UnDoInfo>();
  info.UnDoCount = static_cast<int32_t>(UnDoCaches.size());
  info.UseUnDo = GameUseUnDo;
  info.UseContinueUnDo = GameContinueUnDo;
}

// The game is won once stock and waste are empty and no tableau card is face down; the remaining
// cards need not be played to the foundations.
void SolitaireGame::CheckForVictory() {
  const Board& board = SolitaireBoard;
  if (IsGameWon || !board.Stock.Empty() || !board.Waste.Empty()) return;
  int32_t tableauCards = 0;
  for (const auto& t : board.Tableaus) {
    for (const auto& c : t.Cards) {
      if (c.IsFaceDown()) return;
    }
    tableauCards += t.Count();
  }
  // An undo can clear IsGameWon but leaves endTallied_ set, so winning again afterwards scores
  // again without running the mission tallies twice.
  if (!endTallied_) {
    endTallied_ = true;
    SolitarieMission->OnGameWin(GameTimeMs);
  }
  // Each card still in the tableaus pays 100, so twelve cards left give 1200. This is added before
  // SetTimeBonus because the time bonus is a share of the score.
  const int32_t value = 100 * tableauCards;
  SetScore(_Score + value);
  SetTimeBonus();
  auto& win = Raise<WinGame>();
  win.Score.Score = _Score;
  win.Score.Value = value;
  IsGameWon = true;
}

// The bonus is the score times the fraction of time left: 75000 of 300000 ms with a score of 2000
// gives 500. It stays apart from the score, and TotalScore adds the two.
void SolitaireGame::SetTimeBonus() {
  Data_Initialize->ReplayTimeMs = GameTimeMs;
  const int32_t rem = LimitTimeMs - GameTimeMs;
  if (rem < 1 || LimitTimeMs <= 0) {
    TimeBonus = 0;
    return;
  }
  const float bonus =
      static_cast<float>(rem) / static_cast<float>(LimitTimeMs) * static_cast<float>(_Score);
  // The default rounding mode: nearest, halves to the even neighbour.
  TimeBonus = static_cast<int32_t>(std::nearbyint(bonus));
}

void SolitaireGame::TimeOver() {
  // Update calls this on each step once the clock is past the limit; this check keeps the event
  // from being raised again.
  if (IsGameWon || IsGameOver) return;
  if (!endTallied_) {
    endTallied_ = true;
    SolitarieMission->OnGameOver();
  }
  Raise<Solitaire::GameOver>().IsSkip = false;
  IsGameOver = true;
}

void SolitaireGame::EndByExit(bool isSkip) {
  // Once a game has ended (won, over, or its tallies run) an exit or skip changes nothing.
  if (IsGameWon || IsGameOver || endTallied_) return;
  endTallied_ = true;
  SolitarieMission->OnGameOver();
  // Leaving early still earns a bonus for the time left, worked out before the end event is
  // queued.
  SetTimeBonus();
  Raise<Solitaire::GameOver>().IsSkip = isSkip;
  IsGameOver = true;
}

void SolitaireGame::ExitGame() {
  EndByExit(false);
}
void SolitaireGame::SkipGame() {
  EndByExit(true);
}

// ---- undo stack ----

void SolitaireGame::PushCache(const Solitaire::GameCache& cache) {
  // The point gets its own object, since the live GameCache is overwritten at each refresh.
  auto copy = std::make_shared<Solitaire::GameCache>();
  copy->Set(cache);
  UnDoCaches.push_back(std::move(copy));
  auto& info = Raise<UnDoInfo>();
  info.UnDoCount = static_cast<int32_t>(UnDoCaches.size());
  info.UseUnDo = GameUseUnDo;
  info.UseContinueUnDo = GameContinueUnDo;
}

std::shared_ptr<Solitaire::GameCache> SolitaireGame::PopCache() {
  if (UnDoCaches.empty()) return nullptr;
  auto point = std::move(UnDoCaches.back());
  UnDoCaches.pop_back();
  return point;
}

// Hands out the newest point without restoring it: unlike UnDo, it counts no use and raises no
// event.
std::shared_ptr<Solitaire::GameCache> SolitaireGame::GetUnDo() {
  if (Moves < 1) return nullptr;
  return PopCache();
}

std::optional<std::vector<Solitaire::GameCache>> SolitaireGame::GetUnDoStack() const {
  if (UnDoCaches.empty()) return std::nullopt;
  std::vector<Solitaire::GameCache> copies;
  for (auto it = UnDoCaches.rbegin(); it != UnDoCaches.rend(); ++it) {
    Solitaire::GameCache copy;
    copy.Set(**it);
    copies.push_back(std::move(copy));
  }
  return copies;
}

void SolitaireGame::CopyCache(std::vector<Solitaire::GameCache> caches) {
  UnDoCaches.clear();
  // The list comes newest first while the stack keeps its newest at the back, so it is reversed:
  // C, B, A is pushed as A, B, C. This mirrors GetUnDoStack, and works on a copy of the caller's
  // list.
  std::reverse(caches.begin(), caches.end());
  for (const auto& cache : caches) PushCache(cache);
}

// ---- the deal ----

void SolitaireGame::CreateNewGame(std::string_view deckString, bool isReplay,
                                  const Solitaire::GameData* gameData) {
  SolitaireBoard.Clear();
  Deck deck;
  if (!deckString.empty()) {
    deck.SetString(deckString);
    ClassicDeal(deck);
  } else {
    deck = BuildFullDeck();
    // The shuffle runs even when a saved or stored board replaces the dealt one. LeagueDeal draws
    // from the same generator afterwards, so changing the number or order of draws changes the
    // deal a seed produces.
    Shuffle_Deck::Shuffle(deck, 7, [this](int32_t min, int32_t max) {
      return Generator_Random->NextRange(min, max);
    });
    if (isReplay && gameData) {
      if (gameData->GameCacheGameBoard) {
        SolitaireBoard.Set(*gameData->GameCacheGameBoard);
      } else {
        ClassicDeal(deck);
      }
    } else {
      std::optional<Board> stored;
      if (inputs_) {
        if (const auto start = inputs_->GameStart())
          stored = inputs_->StoredStartBoard(start->roomId);
      }
      if (stored) {
        SolitaireBoard.Set(*stored);
      } else {
        LeagueDeal(deck);
      }
    }
  }
  // The state before the first step is an undo point like any other.
  RefreshCache();
  Raise<InitBoard>();
}

// Round r gives one card to each pile from r to 6, and the card that starts the round is that
// pile's last and lies face up. Pile p ends with p + 1 cards, 28 in all, so 24 of 52 go to the
// stock. A short deck leaves piles incomplete.
void SolitaireGame::ClassicDeal(Deck& deck) {
  std::size_t next = 0;
  for (int32_t r = 0; r < 7; ++r) {
    for (int32_t p = r; p < 7; ++p) {
      if (next >= deck.Cards.size()) break;
      Card card = deck.Cards[next++];
      card.IsFaceDownProperty = p != r;
      card.IsPlayableProperty = p == r;
      SolitaireBoard.Tableaus[static_cast<std::size_t>(p)].Cards.push_back(card);
    }
  }
  for (; next < deck.Cards.size(); ++next) {
    Card card = deck.Cards[next];
    card.IsFaceDownProperty = true;
    card.IsPlayableProperty = false;
    SolitaireBoard.Stock.Cards.push_back(card);
  }
  deck.Clear();
}

// The order is fixed: the pre-fill settles prefillRank_, that rank selects the stock size, and the
// tableaus take whatever is left. With no matching table entry the rank and the stock size are 0,
// so the whole deck goes to the tableaus.
void SolitaireGame::LeagueDeal(Deck& deck) {
  prefillRank_ = 0;
  if (inputs_) {
    if (const auto start = inputs_->GameStart()) {
      for (const auto& entry : inputs_->LeagueConfig()) {
        if (entry.LeagueIdValue != start->leagueId) continue;
        if (entry.UseRandom) {
          InitializeFoundationsWithSameRandomNumber(deck, entry.MinRandomProbabilityConfig,
                                                    entry.MaxRandomProbabilityConfig);
        }
        break;
      }
    }
  }
  int32_t stock = 0;
  if (inputs_) {
    for (const auto& entry : inputs_->RandomConfig()) {
      if (entry.RandomValue == prefillRank_) {
        stock = entry.StockValue;
        break;
      }
    }
  }
  InitializeStockWithFixedCards(deck, stock);
  InitializeTableausWithFixedPattern(deck);
}

void SolitaireGame::InitializeFoundationsWithSameRandomNumber(Deck& deck,
                                                              const LeagueRandomPair& min,
                                                              const LeagueRandomPair& max) {
  // Summed in 64 bits so that two large weights cannot overflow. Weights of 30 and 70 give a
  // divisor of 101: rolls 0 to 30 choose the min entry, 31 to 100 the max entry. A negative
  // remainder also chooses min.
  const int64_t divisor =
      static_cast<int64_t>(min.RandomProbabilityValue) + max.RandomProbabilityValue + 1;
  const int32_t value = Generator_Random->Next();
  const int64_t roll = divisor == 0 ? 0 : static_cast<int64_t>(value) % divisor;
  const int32_t n = roll > min.RandomProbabilityValue ? max.RandomValue : min.RandomValue;
  prefillRank_ = n;
  std::vector<std::vector<int32_t>> groups(4);
  for (int32_t code = 0; code < kCardCount; ++code) {
    const std::string name = CardName(static_cast<CardType>(code));
    groups[static_cast<std::size_t>(GetSuitIndex(name[0]))].push_back(code);
  }
  for (auto& group : groups) {
    std::stable_sort(group.begin(), group.end(), [](int32_t a, int32_t b) {
      return GetCardRankOrder(CardName(static_cast<CardType>(a))) <
             GetCardRankOrder(CardName(static_cast<CardType>(b)));
    });
  }
  // Zero and negative values are handled before the cast, which would turn a negative number into
  // a huge count. A value of 3 takes three cards from each suit, twelve in all.
  const std::size_t take = n <= 0 ? 0 : std::min<std::size_t>(13, static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < 4; ++i) {
    Deck& foundation = SolitaireBoard.Foundations[i];
    for (std::size_t k = 0; k < take; ++k) {
      const int32_t index = deck.IndexOf(groups[i][k]);
      // A card the deck does not contain is skipped, leaving that foundation shorter.
      if (index < 0) continue;
      Card card = deck.Cards[static_cast<std::size_t>(index)];
      deck.Cards.erase(deck.Cards.begin() + index);
      card.IsFaceDownProperty = false;
      card.IsPlayableProperty = true;
      foundation.Cards.push_back(card);
    }
    std::stable_sort(foundation.Cards.begin(), foundation.Cards.end(),
                     [](const Card& a, const Card& b) {
                       return GetCardRankOrder(a.ToString()) < GetCardRankOrder(b.ToString());
                     });
  }
}

// Cards keep their deck order, so the first one taken is also the first one drawn. A count larger
// than the deck takes what there is.
void SolitaireGame::InitializeStockWithFixedCards(Deck& deck, int32_t n) {
  for (int32_t i = 0; i < n && !deck.Empty(); ++i) {
    Card card = deck.Cards.front();
    deck.Cards.erase(deck.Cards.begin());
    card.IsFaceDownProperty = true;
    card.IsPlayableProperty = false;
    SolitaireBoard.Stock.Cards.push_back(card);
  }
}

void SolitaireGame::InitializeTableausWithFixedPattern(Deck& deck) {
  for (auto& t : SolitaireBoard.Tableaus) t.Clear();
  DealCardsWithMaxValue(deck, deck.Count());
  deck.Clear();
}

// Deals one card at a time from pile 6 down to pile 0 and round again. Ten cards give two each to
// piles 6, 5 and 4 and one to each of the others.
void SolitaireGame::DealCardsWithMaxValue(Deck& deck, int32_t maxCards) {
  if (maxCards < 1) return;
  int32_t pile = 6;
  int32_t dealt = 0;
  while (!deck.Empty() && dealt < maxCards) {
    Card card = deck.Cards.front();
    deck.Cards.erase(deck.Cards.begin());
    Deck& target = SolitaireBoard.Tableaus[static_cast<std::size_t>(pile)];
    if (target.Empty()) {
      card.IsFaceDownProperty = false;
      card.IsPlayableProperty = true;
    } else {
      card.IsFaceDownProperty = true;
    }
    // Later cards are slipped in at the bottom, so the first card a pile received stays on top as
    // its only face-up card.
    target.Cards.insert(target.Cards.begin(), card);
    ++dealt;
    pile = pile == 0 ? 6 : pile - 1;
  }
}

}  // namespace Corvel::GameLogic
