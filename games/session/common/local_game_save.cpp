/*
 * Keeps a saved game as encoded bytes together with its room id, either in one file per room or in
 * a single file shared by all rooms. Saves and look-ups check the room id first, then derive file
 * name and key from the store's settings and go through Save_Game_Data. Whether a saved game may
 * be continued is asked only by IsExistLocalData; GetLocalGameData returns the room's record
 * without that check.
 */
#include "games/session/common/local_game_save.h"

#include "engine/core/log.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/save_game_data.h"

namespace Corvel::Game {

bool Local_Game_Save::IsValidRoomId(std::string_view roomId) {
  // Besides the characters, the length is limited: 128 are accepted, 129 are not.
  if (roomId.empty() || roomId.size() > 128) return false;
  for (char c : roomId) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Does not check the id, so callers do that first. The "Bubble" store gives
// "Bubble_Game_Data_room-7" for "room-7"; a single-file store gives its fixed name for any room.
std::string Local_Game_Save::FileName(std::string_view roomId) const {
  if (IsSingleFile()) return _fileName;
  return _gameName + "_Game_Data_" + std::string(roomId);
}

bool Local_Game_Save::IsExistLocalData(std::string_view roomId) const {
  const auto record = GetLocalGameData(roomId);
  if (!record) return false;
  // Without an acceptance check, having a record of the room is enough.
  return !_accept || _accept(record->GameData.Items());
}

bool Local_Game_Save::Save(std::string_view roomId, std::vector<uint8_t> gameData) const {
  if (!IsValidRoomId(roomId)) return false;
  Local_Game_Save_Record record;
  record.RoomId = std::string(roomId);
  record.GameData = rt::NList<uint8_t>(std::move(gameData));
  return Save_Game_Data::Save(FileName(roomId), PrefKey(), roomId, record);
}

std::optional<Local_Game_Save_Record> Local_Game_Save::GetLocalGameData(
    std::string_view roomId) const {
  if (!IsValidRoomId(roomId)) return std::nullopt;
  auto record = Save_Game_Data::Load<Local_Game_Save_Record>(FileName(roomId), PrefKey(), roomId);
  // A file of another room under this name (renamed by hand) is not this room's game.
  // A look-up never deletes: the file may hold another room's game the player can still continue,
  // and it goes when that room's end is accepted or the next game's save replaces it.
  if (!record || record->RoomId != roomId) return std::nullopt;
  return record;
}

bool Local_Game_Save::Delete(std::string_view roomId) const {
  // Removes the one file whichever room it belongs to; the room id is not looked at, not even for
  // validity.
  if (IsSingleFile()) return Save_Game_Data::Delete(_fileName);
  if (!IsValidRoomId(roomId)) return false;
  return Save_Game_Data::Delete(FileName(roomId));
}

const Local_Game_Save& RozedSave_Game_Data::Store() {
  static const Local_Game_Save store(Local_Game_Save::SingleFile{
      PauseFileName, PrefKey, [](const std::vector<uint8_t>& bytes) {
        // Decoding may throw on damaged bytes; caught here, that means "cannot be continued" and
        // does not reach the caller of IsExistLocalData.
        try {
          const auto data = GameLogic::Rozed::DecodeGameData(bytes);
          // The null test must come first, since data can decode without an Initializer.
          return data.Initializer &&
                 data.Initializer->Version == GameLogic::Common::RozedModule::Version;
        } catch (const std::exception& failure) {
          eng::Log::Warning(std::string("RozedSave_Game_Data: the saved game does not decode: ") +
                            failure.what());
          return false;
        }
      }});
  return store;
}
const Local_Game_Save& BubbleSave_Game_Data::Store() {
  // Built on the first call and shared from then on. With no acceptance check and no key of its
  // own, it uses "Bubble_LocalSaveKey".
  static const Local_Game_Save store("Bubble");
  return store;
}

}  // namespace Corvel::Game
