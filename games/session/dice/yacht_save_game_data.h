// The five-dice game's local save: one file, "YachtDataCache", holding the room id and the
// match's game data marked as a game to continue, encrypted per room through the shared save
// store (its random text under "YachtPrefKey"). A save of another room counts as absent.
#pragma once

#include <optional>
#include <string>

#include "games/rules/dice/yacht_records.h"
#include "games/session/common/save_game_data.h"

namespace Corvel::Game::Yacht {

class YachtSave_Game_Data : public Save_Game_Data {
 public:
  static constexpr const char* PauseFileName = "YachtDataCache";
  static constexpr const char* PrefKey = "YachtPrefKey";

  // False when the write failed (the previous save then stays readable).
  static bool Save(const std::string& roomId, const GameLogic::Yacht::GameData& gameData);
  // The room's save; none when absent, unreadable or of another room.
  static std::optional<GameLogic::Yacht::Save_Game_Data_Local> GetLocalGameData(
      const std::string& roomId);
  static bool IsExistLocalData(const std::string& roomId) {
    return GetLocalGameData(roomId).has_value();
  }
  static bool Delete();
};

}  // namespace Corvel::Game::Yacht
