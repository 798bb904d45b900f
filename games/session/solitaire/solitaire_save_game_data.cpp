/*
 * Keeps two records for one room, the running game and its start board, in files whose names are
 * the same whatever the room. Both writers therefore copy the room id into the record, and both
 * readers compare it with the room asked for before handing the record out. On a mismatch the
 * running-game reader clears both files, while the start-board reader leaves them in place.
 */
#include "games/session/solitaire/solitaire_save_game_data.h"

#include <string>

#include "games/rules/solitaire/solitaire_game.h"

namespace Corvel::Game {

namespace So = GameLogic::Solitaire;

bool SolitaireSave_Game_Data::Save(std::string_view roomId,
                                   std::shared_ptr<So::GameData> gameData) {
  So::Save_Game_Data_Local record;
  record.RoomId = std::string(roomId);
  record.GameData = std::move(gameData);
  return Save_Game_Data::Save(PauseFileName, PrefKey, roomId, record);
}

std::optional<So::Save_Game_Data_Local> SolitaireSave_Game_Data::GetLocalGameData(
    std::string_view roomId) {
  auto record = Save_Game_Data::Load<So::Save_Game_Data_Local>(PauseFileName, PrefKey, roomId);
  if (record && record->RoomId == roomId) return record;
  // This removes the start board too, and IsExistLocalData comes through here, so merely asking
  // whether a game exists can delete both files.
  Delete();
  return std::nullopt;
}

void SolitaireSave_Game_Data::Delete() {
  Save_Game_Data::Delete(PauseFileName);
  Save_Game_Data::Delete(StatrtPauseFileName);
}

bool SolitaireSave_Game_Data::SaveSolitaireGame(std::string_view roomId,
                                                const GameLogic::SolitaireGame& game) {
  So::Save_SolitaireGameGame_Data_Local record;
  record.RoomId = std::string(roomId);
  record.SolitaireBoardData = std::make_shared<So::SolitaireBoard>();
  record.SolitaireBoardData->Set(game.SolitaireBoard);
  return Save_Game_Data::Save(StatrtPauseFileName, StatrtPrefKey, roomId, record);
}

std::optional<So::Save_SolitaireGameGame_Data_Local>
SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(std::string_view roomId) {
  auto record = Save_Game_Data::Load<So::Save_SolitaireGameGame_Data_Local>(StatrtPauseFileName,
                                                                            StatrtPrefKey, roomId);
  if (!record || record->RoomId != roomId) return std::nullopt;
  return record;
}

}  // namespace Corvel::Game
