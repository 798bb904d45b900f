/*
 * Saves, reads and deletes three single-record files, and turns a game-end response into the
 * record holders to show. The file classes hold no state: each goes through the one store instance
 * and passes the record's own room id with it, so a read needs the same id as the save. Reads
 * compare the stored id once more after loading, and deletes judge success by what is left in the
 * store. The two Info conversions touch no file.
 */
#include "games/session/common/game_records.h"

#include "foundation/save/message_pack_save.h"

namespace Corvel::Game {
namespace game_records {

Save_Message_Pack_Local& Store() {
  return Save_Message_Pack_Local::Instance();
}

// A single-record file encrypted with its room id; a record naming another room is absent.
template <class T>
std::optional<T> LoadFor(const char* name, const std::string& roomId) {
  auto record = Store().Load<T>(name, roomId, false);
  if (record && std::string(record->RoomId) != roomId) return std::nullopt;
  return record;
}

// Deletes the single file; true when none is left.
bool DeleteFile(const char* name) {
  // Success is judged by looking afterwards, so a file that was never there counts as deleted and
  // a repeated call still gives true.
  Store().Delete(name, false);
  return !Store().Contains(name, false);
}

}  // namespace game_records

Param_End_Game Param_End_Game::CreateForfeited(const std::string& roomId) {
  Param_End_Game record;
  record.RoomId = roomId;
  return record;
}

bool File_Game_Reserve::Save(const Param_End_Game& record) {
  return game_records::Store().Save(RESERVE_DATA_KEY, record, std::string(record.RoomId), false);
}

std::optional<Param_End_Game> File_Game_Reserve::Load(const std::string& roomId) {
  return game_records::LoadFor<Param_End_Game>(RESERVE_DATA_KEY, roomId);
}

bool File_Game_Reserve::Delete() {
  return game_records::DeleteFile(RESERVE_DATA_KEY);
}
bool File_Game_Reserve::Exists() {
  return game_records::Store().Contains(RESERVE_DATA_KEY, false);
}

bool File_Game_Continue::Save(const Data_Game_Continue& record) {
  return game_records::Store().Save(DATA_KEY, record, std::string(record.RoomId), false);
}

std::optional<Data_Game_Continue> File_Game_Continue::Load(const std::string& roomId) {
  return game_records::LoadFor<Data_Game_Continue>(DATA_KEY, roomId);
}

bool File_Game_Continue::Delete() {
  return game_records::DeleteFile(DATA_KEY);
}
bool File_Game_Continue::Exists() {
  return game_records::Store().Contains(DATA_KEY, false);
}

bool File_Game_Accepted::Save(const std::string& roomId) {
  Data_Game_Accepted record;
  record.RoomId = roomId;
  return game_records::Store().Save(DATA_KEY, record, roomId, false);
}

bool File_Game_Accepted::IsAccepted(const std::string& roomId) {
  // An empty id would equal an empty stored name, so it is refused before the store is asked.
  if (roomId.empty()) return false;
  // Another room's file does not decrypt with this room id: quietly not this room's.
  const auto attempt = game_records::Store().TryLoad<Data_Game_Accepted>(DATA_KEY, roomId, false);
  return attempt.record && std::string(attempt.record->RoomId) == roomId;
}

bool File_Game_Accepted::Delete() {
  return game_records::DeleteFile(DATA_KEY);
}

// Gives a record even when the holder's nickname is empty or the score is 0;
// IsValidInfo_World_Record tells those apart afterwards.
std::optional<Info_World_Record> Info_World_Record::From(const Shared::GameEnd& response) {
  if (!response.worldRecorder) return std::nullopt;
  const Shared::Profile_User& holder = *response.worldRecorder;
  Info_World_Record record;
  record.WorldRankerAvatarIndex = holder.photoIndex;
  record.WorldRankerAvatarUrl = std::string(holder.imgUrl);
  record.WorldRankerId = std::string(holder.nickname);
  record.WorldRankerScore = response.worldRecordScore;
  record.newWorldRanker = response.worldRecordNew == 1;
  // Shares the profile object with the response, so it stays alive after the response is gone.
  record.WorldRankerProfile = response.worldRecorder;
  return record;
}

// Needs no holder, so unlike Info_World_Record::From it gives a record for every response.
Info_Personal_Record Info_Personal_Record::From(const Shared::GameEnd& response) {
  Info_Personal_Record record;
  record.IsDailyBestRecord = response.dailyBestRecord;
  record.DailyBestRecordScore = response.dailyBestRecordScore;
  record.IsAlltimeBestRecord = response.alltimeBestRecord;
  record.AlltimeBestRecordScore = response.alltimeBestRecordScore;
  return record;
}

}  // namespace Corvel::Game
