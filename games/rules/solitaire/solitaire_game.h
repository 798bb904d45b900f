// The Solitaire rules object: a timed Klondike game on one board, advanced in 50 ms steps.
// Each step applies the logs due, advances the clock, refreshes the display cache (pushing an
// undo point when a log changed the game) and hands the raised events to the listener, the
// game's router. The deal reads its outside inputs through ISolitaireDealInputs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/life_token.h"
#include "games/rules/common/game_event.h"
#include "games/rules/common/pack_random_generator_message.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/rules/solitaire/solitaire_deal_inputs.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/rules/solitaire/solitaire_mission.h"
#include "games/rules/solitaire/solitaire_records.h"

namespace Corvel::GameLogic::Solitaire {
struct GameData;
}

namespace Corvel::GameLogic {

class SolitaireGame {
 public:
  using GameLog = Solitaire::Base_Game_Log;
  using Board = Solitaire::SolitaireBoard;
  using Deck = Solitaire::CardDeck;
  using Card = Solitaire::Card_Playing;

  // A match, a restored game (game data that is a continue save, outside a replay) or a
  // replay. Without inputs there is no game start, no league table, no stored board and a
  // stock turn draws one card.
  SolitaireGame(std::shared_ptr<IGameEventListener> listener,
                std::shared_ptr<Solitaire::Data_Initialize> initData, bool isReplay,
                std::shared_ptr<Solitaire::GameData> gameData,
                std::shared_ptr<const Solitaire::ISolitaireDealInputs> inputs = nullptr);
  // The tutorial: the deck string dealt classically, three cards per turn.
  SolitaireGame(std::shared_ptr<IGameEventListener> listener,
                std::shared_ptr<Solitaire::Data_Initialize> initData, std::string_view tutorialDeck,
                bool isTest,
                std::shared_ptr<const Solitaire::ISolitaireDealInputs> inputs = nullptr);
  SolitaireGame(const SolitaireGame&) = delete;
  SolitaireGame& operator=(const SolitaireGame&) = delete;

  // One step of t ms. The listener may destroy this game.
  void Update(int32_t t);

  void AddGameLog(std::shared_ptr<GameLog> log) { GameLogList.push_back(std::move(log)); }
  void AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs);
  void OnEvent(std::shared_ptr<IGameEvent> gameEvent) {
    GameEventQueue.push_back(std::move(gameEvent));
  }

  const std::shared_ptr<Solitaire::Data_Initialize>& GetInitData() const { return Data_Initialize; }
  const std::vector<std::shared_ptr<GameLog>>& GetLogs() const { return GameLogList; }
  const std::shared_ptr<Solitaire::GameCache>& GetGameCache() const { return GameCache; }
  Solitaire::SolitarieMission& Mission() { return *SolitarieMission; }
  const Solitaire::SolitarieMission& Mission() const { return *SolitarieMission; }

  bool IsEnd() const { return IsGameWon || IsGameOver || IsTimeOut(); }
  bool IsTimeOut() const { return !IsTest && GameTimeMs > LimitTimeMs; }
  bool HasReloadFree() const { return GameUseReload < LimitFreeUseReload; }
  int32_t GetReloadFreeRemain() const { return LimitFreeUseReload - GameUseReload; }
  int32_t TotalScore() const { return _Score + TimeBonus; }
  int32_t Score() const { return _Score; }
  void SetScore(int32_t value) { _Score = value < 0 ? 0 : value; }

  // A move from `from` to `to` of `card` (and, from a tableau, the cards above it), all three
  // matched against `board` by content. False, with nothing changed, for an illegal move, for
  // piles that match nothing, for a face-down card, and for a card that is not the top card
  // of a waste or foundation source or that would carry others onto a foundation.
  bool MoveCard(Board& board, const Deck& from, const Deck& to, const Card& card, bool checkOnly);
  bool TryMoveCardToFoundation(const Card& card);
  bool TryMoveCardToTableaus(const Card* card);
  void TurnStock();
  void UnDo();
  // Exit and skip end a running game once; after the end they change nothing.
  void ExitGame();
  void SkipGame();
  void TimeOver();
  void SetTimeBonus();
  void CheckForVictory();
  void SetDirty() { IsDirty = true; }
  void Log(std::string_view) {}

  void PushCache(const Solitaire::GameCache& cache);
  std::shared_ptr<Solitaire::GameCache> PopCache();
  std::shared_ptr<Solitaire::GameCache> GetUnDo();
  // Copies of the undo points, newest first; empty when there is none.
  std::optional<std::vector<Solitaire::GameCache>> GetUnDoStack() const;
  // Replaces the undo stack by the list given newest first (the newest ends on top).
  void CopyCache(std::vector<Solitaire::GameCache> caches);

  // Matching helpers: cards by code, decks by content.
  static bool IsSame(const Card* a, const Card* b);
  static bool IsSame(const Deck* a, const Deck* b);
  static bool IsContains(const std::vector<const Deck*>& decks, const Deck& deck);
  static bool IsContains(const std::vector<Card>& cards, const Card& card);
  static bool IsContains(const std::vector<Card>& cards, Solitaire::CardType type);
  static Deck* GetContainsDeck(const std::vector<Deck*>& decks, const Deck& deck);
  static Card* GetContainsCard(std::vector<Card>& cards, const Card& card);

  // The deal (run by construction).
  void CreateNewGame(std::string_view deckString, bool isReplay,
                     const Solitaire::GameData* gameData);
  void InitializeFoundationsWithSameRandomNumber(Deck& deck, const Solitaire::LeagueRandomPair& min,
                                                 const Solitaire::LeagueRandomPair& max);
  void InitializeStockWithFixedCards(Deck& deck, int32_t n);
  void InitializeTableausWithFixedPattern(Deck& deck);
  void DealCardsWithMaxValue(Deck& deck, int32_t maxCards);
  // The foundation pre-fill rank of the last league deal.
  int32_t LastPrefillRank() const { return prefillRank_; }

  bool IsGameWon = false;
  bool IsGameOver = false;
  int32_t TimeBonus = 0;
  int32_t Moves = 0;
  int32_t LimitTimeMs = Solitaire::Constant::GameTimeLimitMs;
  int32_t GameTimeMs = 0;
  Board SolitaireBoard;
  std::deque<std::shared_ptr<IGameEvent>> GameEventQueue;
  std::vector<std::shared_ptr<GameLog>> GameLogList;
  std::unique_ptr<Pack_Random_Generator_Message> Generator_Random;
  std::shared_ptr<IGameEventListener> GameEventListener;
  std::shared_ptr<Solitaire::Data_Initialize> Data_Initialize;
  std::shared_ptr<Solitaire::GameCache> GameCache;
  std::vector<std::shared_ptr<Solitaire::GameCache>> UnDoCaches;
  bool IsDirty = false;
  bool IsTutorial = false;
  bool IsTest = false;
  int32_t LimitUnDoCount = 0;
  int32_t GameUseUnDo = 0;
  int32_t LimitContinueUnDo = 0;
  int32_t GameContinueUnDo = 0;
  int32_t GameUseReload = 0;
  int32_t LimitFreeUseReload = 0;
  int32_t LogStartIndex = 0;
  std::unique_ptr<Solitaire::SolitarieMission> SolitarieMission;

 private:
  void Setup(std::shared_ptr<IGameEventListener> listener,
             std::shared_ptr<Solitaire::Data_Initialize> initData);
  void Restore(const Solitaire::GameData& gameData);
  void ClassicDeal(Deck& deck);
  void LeagueDeal(Deck& deck);
  void EndByExit(bool isSkip);
  void RefreshCache();
  int32_t CardsToDraw() const;
  template <class E>
  E& Raise();

  std::shared_ptr<const Solitaire::ISolitaireDealInputs> inputs_;
  int32_t _Score = 0;
  int32_t prefillRank_ = 0;
  // The end tallies of the missions ran (win, time over, exit or skip).
  bool endTallied_ = false;
  rt::LifeToken life_;
};

}  // namespace Corvel::GameLogic
