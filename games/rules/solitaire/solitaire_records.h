// The Solitaire rules' records: the constants, the display cache kept for views, undo and
// continuation, the initial data of a game and the game events the engine raises.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/game_event.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::GameLogic::Solitaire {

using MissionCounts = rt::Dictionary<Corvel::Shared::QUEST_GAME_ATTAIN, int32_t>;

struct Constant {
  static constexpr int32_t UpdateTickMs = 50;
  static constexpr int32_t GameTimeLimitMs = 300000;
  static constexpr int32_t Score_ToFoundation = 100;
  static constexpr int32_t Score_WasteToTableau = 20;
  static constexpr int32_t Score_FaceUp = 20;
  static constexpr int32_t Score_FoundationToTableau = -100;
  static constexpr int32_t Score_TurnStock = -20;
  static constexpr int32_t Score_TurnStock_Free = 0;
  static constexpr int32_t GeneratedSeedCount = 1000;
  static constexpr int32_t TutorialCardsToDraw = 3;
};

// The state published to views and kept for undo and continuation.
struct GameCache {
  int32_t TimeMs = 0;
  int32_t LimitTimeMs = 0;
  int32_t Score = 0;
  int32_t TimeBonus = 0;
  int32_t Moves = 0;
  bool IsGameWon = false;
  bool IsGameOver = false;
  rt::Ref<SolitaireBoard> GameBoard;

  // Every field but IsGameOver, with a deep copy of the board.
  void Set(const GameCache& other);

  template <class V>
  static void Describe(V& v) {
    using R = GameCache;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.GameCache"));
    v.Member(rt::Field("TimeMs", &R::TimeMs).Key(0));
    v.Member(rt::Field("LimitTimeMs", &R::LimitTimeMs).Key(1));
    v.Member(rt::Field("Score", &R::Score).Key(2));
    v.Member(rt::Field("TimeBonus", &R::TimeBonus).Key(3));
    v.Member(rt::Field("Moves", &R::Moves).Key(4));
    v.Member(rt::Field("IsGameWon", &R::IsGameWon).Key(5));
    v.Member(rt::Field("IsGameOver", &R::IsGameOver).Key(6));
    v.Member(rt::Field("GameBoard", &R::GameBoard).Key(7));
  }
};

struct Data_Initialize {
  rt::Ref<Corvel::Shared::GameOption> GameOption;
  int32_t ReplayTimeMs = Constant::GameTimeLimitMs;
  int32_t LimitUnDoCount = 0;
  int32_t LimitContinueUnDoCount = 0;
  int32_t Version = 3;
  rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> MissionList;
  int32_t LimitFreeUseReload = 0;

  // The option's values when it carries any; an absent or empty array is treated alike and
  // replaced by generated values.
  std::vector<int32_t> GetRandomSeeds();
  // A new option holding 1000 device-seeded values from 0 to 2147483646; returns them.
  std::vector<int32_t> GenRandomSeeds();
  const rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>& GetMissionList() const { return MissionList; }

  template <class V>
  static void Describe(V& v) {
    using R = Data_Initialize;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Data_Initialize"));
    v.Member(rt::Field("GameOption", &R::GameOption).Key(0));
    v.Member(rt::Field("ReplayTimeMs", &R::ReplayTimeMs).Key(1));
    v.Member(rt::Field("LimitUnDoCount", &R::LimitUnDoCount).Key(2));
    v.Member(rt::Field("LimitContinueUnDoCount", &R::LimitContinueUnDoCount).Key(3));
    v.Member(rt::Field("Version", &R::Version).Key(4));
    v.Member(rt::Field("MissionList", &R::MissionList).Key(5));
    v.Member(rt::Field("LimitFreeUseReload", &R::LimitFreeUseReload).Key(6));
  }
};

// ---- game events: snapshots of the cards and piles at the moment they were raised ----

struct InitBoard : IGameEvent {};
struct Board_Continue : IGameEvent {
  int32_t UnDoCount = 0;
};
struct UnDoInfo : IGameEvent {
  int32_t UnDoCount = 0;
  int32_t UseUnDo = 0;
  int32_t UseContinueUnDo = 0;
};
struct UnDo : IGameEvent {
  int32_t Score = 0;
};
struct MoveCard : IGameEvent {
  bool IsFoundation = false;
  CardDeck From;
  CardDeck To;
  // Bottom first.
  std::vector<Card_Playing> Cards;
};
struct IncScore : IGameEvent {
  int32_t Score = 0;
  int32_t Value = 0;
  std::optional<Card_Playing> TargetCard;
};
struct DecScore : IGameEvent {
  int32_t Score = 0;
  int32_t Value = 0;
  bool TurnStock = false;
  std::optional<Card_Playing> TargetCard;
};
struct WinGame : IGameEvent {
  IncScore Score;
};
struct GameOver : IGameEvent {
  bool IsSkip = false;
};
struct TurnStock : IGameEvent {};
struct Stock_Failed_Turn : IGameEvent {};
struct Failed_Input : IGameEvent {
  std::optional<Card_Playing> Card;
};
// Raised into the router by the board screen.
struct Event_Fired_New_Game : IGameEvent {};
struct Event_Fired_Update_Cards : IGameEvent {};

}  // namespace Corvel::GameLogic::Solitaire
