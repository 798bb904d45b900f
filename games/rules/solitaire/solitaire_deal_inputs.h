// What the Solitaire deal reads from outside the rules: the current game start (league and
// room), the league tables of the outgame settings, the start board stored for a room and the
// number of cards a stock turn draws. The game session fills one of these for each game;
// tests fill the plain one below. The rules never reach the session or the settings directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/rules/solitaire/solitaire_board.h"

namespace Corvel::GameLogic::Solitaire {

struct LeagueRandomPair {
  int32_t RandomValue = 0;
  int32_t RandomProbabilityValue = 0;
};

// One entry of the league list: whether the league pre-fills the foundations, and how far.
struct LeagueDealConfig {
  int32_t LeagueIdValue = 0;
  bool UseRandom = false;
  LeagueRandomPair MinRandomProbabilityConfig;
  LeagueRandomPair MaxRandomProbabilityConfig;
};

// One entry of the stock table: the stock size for a pre-fill rank.
struct LeagueStockConfig {
  int32_t RandomValue = 0;
  int32_t StockValue = 0;
};

struct SolitaireGameStartInfo {
  int32_t leagueId = 0;
  std::string roomId;
};

class ISolitaireDealInputs {
 public:
  virtual ~ISolitaireDealInputs() = default;
  // Empty when no game start is known.
  virtual std::optional<SolitaireGameStartInfo> GameStart() const = 0;
  virtual std::vector<LeagueDealConfig> LeagueConfig() const = 0;
  virtual std::vector<LeagueStockConfig> RandomConfig() const = 0;
  // The start board stored for the room, if any.
  virtual std::optional<SolitaireBoard> StoredStartBoard(std::string_view roomId) const = 0;
  // Cards one stock turn draws outside the tutorial.
  virtual int32_t CardsToDraw() const = 0;
};

// The inputs as plain values.
struct SolitaireDealInputs : ISolitaireDealInputs {
  std::optional<SolitaireGameStartInfo> gameStart;
  std::vector<LeagueDealConfig> leagueConfig;
  std::vector<LeagueStockConfig> randomConfig;
  std::optional<std::string> storedRoomId;
  std::optional<SolitaireBoard> storedBoard;
  int32_t cardsToDraw = 1;

  std::optional<SolitaireGameStartInfo> GameStart() const override { return gameStart; }
  std::vector<LeagueDealConfig> LeagueConfig() const override { return leagueConfig; }
  std::vector<LeagueStockConfig> RandomConfig() const override { return randomConfig; }
  std::optional<SolitaireBoard> StoredStartBoard(std::string_view roomId) const override {
    if (!storedRoomId || *storedRoomId != roomId) return std::nullopt;
    return storedBoard;
  }
  int32_t CardsToDraw() const override { return cardsToDraw; }
};

}  // namespace Corvel::GameLogic::Solitaire
