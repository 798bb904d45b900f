/*
 * Stores a paused five-dice match under a fixed file name, tagged with its room id.
 */
#include "games/session/dice/yacht_save_game_data.h"

#include <memory>

namespace Corvel::Game::Yacht {

namespace Ya = GameLogic::Yacht;

bool YachtSave_Game_Data::Save(const std::string& roomId, const Ya::GameData& gameData) {
  Ya::Save_Game_Data_Local record;
  record.RoomId = rt::NStr(roomId);
  record.GameData = std::make_shared<Ya::GameData>(gameData);
  // Set on the record's own copy, so the caller's data keeps its flag.
  record.GameData->IsContinue = true;
  return Save_Game_Data::Save(PauseFileName, PrefKey, roomId, record);
}

std::optional<Ya::Save_Game_Data_Local> YachtSave_Game_Data::GetLocalGameData(
    const std::string& roomId) {
  auto record = Save_Game_Data::Load<Ya::Save_Game_Data_Local>(PauseFileName, PrefKey, roomId);
  // A record from another room counts as no save.
  if (!record || std::string(record->RoomId) != roomId) return std::nullopt;
  return record;
}

bool YachtSave_Game_Data::Delete() {
  // Takes no room id, so it removes whichever match was saved.
  return Save_Game_Data::Delete(PauseFileName);
}

}  // namespace Corvel::Game::Yacht
