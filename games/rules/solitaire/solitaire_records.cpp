/*
 * Copies display caches and supplies the seed values of a game. Set copies the board's contents
 * rather than its ref, and generated seeds are kept in GameOption so that later calls return the
 * same ones.
 */
#include "games/rules/solitaire/solitaire_records.h"

#include <random>

namespace Corvel::GameLogic::Solitaire {

void GameCache::Set(const GameCache& other) {
  if (&other == this) return;
  TimeMs = other.TimeMs;
  LimitTimeMs = other.LimitTimeMs;
  Score = other.Score;
  TimeBonus = other.TimeBonus;
  Moves = other.Moves;
  IsGameWon = other.IsGameWon;
  // An existing board object is refilled in place, so other holders of the ref see the new state;
  // a source without a board empties it.
  if (!GameBoard) GameBoard = std::make_shared<SolitaireBoard>();
  if (other.GameBoard) {
    GameBoard->Set(*other.GameBoard);
  } else {
    GameBoard->Clear();
  }
}

std::vector<int32_t> Data_Initialize::GetRandomSeeds() {
  if (GameOption && !GameOption->gameValues.empty()) return GameOption->gameValues.Items();
  return GenRandomSeeds();
}

std::vector<int32_t> Data_Initialize::GenRandomSeeds() {
  std::random_device device;
  std::mt19937 source(device());
  std::uniform_int_distribution<int32_t> draw(0, 2147483646);
  std::vector<int32_t> values(static_cast<std::size_t>(Constant::GeneratedSeedCount));
  for (auto& value : values) value = draw(source);
  GameOption = std::make_shared<Corvel::Shared::GameOption>();
  GameOption->gameValues = rt::NList<int32_t>(values);
  return values;
}

}  // namespace Corvel::GameLogic::Solitaire
