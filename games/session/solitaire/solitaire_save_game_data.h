// What the Solitaire game keeps in the local game save store: the running game of a room
// ("SolitaireDataCache") for continuing it, and the room's start board
// ("SolitaireStatrtDataCache") that the deal reuses and the game end sends. Each file is
// encrypted with a random text kept under its own stored key.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/save_game_data.h"

namespace Corvel::GameLogic {
class SolitaireGame;
}

namespace Corvel::Game {

class SolitaireSave_Game_Data : public Save_Game_Data {
 public:
  static constexpr const char* PauseFileName = "SolitaireDataCache";
  static constexpr const char* PrefKey = "SolitairePrefKey";
  static constexpr const char* StatrtPauseFileName = "SolitaireStatrtDataCache";
  static constexpr const char* StatrtPrefKey = "SolitaireStatrtPrefKey";

  // False when the write failed. (The file names are fixed; the room id only keys the
  // encryption.)
  static bool Save(std::string_view roomId,
                   std::shared_ptr<GameLogic::Solitaire::GameData> gameData);
  // The room's running game; anything else (nothing stored, unreadable, another room)
  // deletes both Solitaire files and gives none.
  static std::optional<GameLogic::Solitaire::Save_Game_Data_Local> GetLocalGameData(
      std::string_view roomId);
  static bool IsExistLocalData(std::string_view roomId) {
    return GetLocalGameData(roomId).has_value();
  }
  static void Delete();
  // Stores the engine's current board as the room's start board.
  static bool SaveSolitaireGame(std::string_view roomId, const GameLogic::SolitaireGame& game);
  // The room's start board; none (nothing deleted) for another room or an unreadable file.
  static std::optional<GameLogic::Solitaire::Save_SolitaireGameGame_Data_Local>
  GetSolitaireGameGameLocalData(std::string_view roomId);
};

}  // namespace Corvel::Game
