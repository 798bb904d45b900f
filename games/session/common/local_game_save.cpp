#include "games/session/common/local_game_save.h"

#include "games/session/common/save_game_data.h"

namespace Corvel::Game {

bool Local_Game_Save::IsValidRoomId(std::string_view roomId) {
  if (roomId.empty() || roomId.size() > 128) return false;
  for (char c : roomId) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string Local_Game_Save::FileName(std::string_view roomId) const {
  return _gameName + "_Game_Data_" + std::string(roomId);
}

bool Local_Game_Save::IsExistLocalData(std::string_view roomId) const { return GetLocalGameData(roomId).has_value(); }

bool Local_Game_Save::Save(std::string_view roomId, std::vector<uint8_t> gameData) const {
  if (!IsValidRoomId(roomId)) return false;
  Local_Game_Save_Record record;
  record.RoomId = std::string(roomId);
  record.GameData = rt::NList<uint8_t>(std::move(gameData));
  return Save_Game_Data::Save(FileName(roomId), PrefKey(), roomId, record);
}

std::optional<Local_Game_Save_Record> Local_Game_Save::GetLocalGameData(std::string_view roomId) const {
  if (!IsValidRoomId(roomId)) return std::nullopt;
  auto record = Save_Game_Data::Load<Local_Game_Save_Record>(FileName(roomId), PrefKey(), roomId);
  // A file of another room under this name (renamed by hand) is not this room's game.
  if (!record || record->RoomId != roomId) return std::nullopt;
  return record;
}

bool Local_Game_Save::Delete(std::string_view roomId) const {
  if (!IsValidRoomId(roomId)) return false;
  return Save_Game_Data::Delete(FileName(roomId));
}

const Local_Game_Save& RozedSave_Game_Data::Store() {
  static const Local_Game_Save store("Rozed");
  return store;
}
const Local_Game_Save& BubbleSave_Game_Data::Store() {
  static const Local_Game_Save store("Bubble");
  return store;
}
const Local_Game_Save& YachtSave_Game_Data::Store() {
  static const Local_Game_Save store("Yacht");
  return store;
}

}  // namespace Corvel::Game
