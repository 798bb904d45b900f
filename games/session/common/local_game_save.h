// The local saves of the games, one file per game and room: the game's own record as its
// encoded bytes, with the room id, kept through the shared save store (encrypted per room).
// Room ids come from the server and name files, so a save refuses ids that are empty or hold
// anything but letters, digits, '-' and '_'.
//
//   RozedSave_Game_Data::Save("room-7", bytes);
//   if (auto saved = RozedSave_Game_Data::GetLocalGameData("room-7")) Decode(saved->GameData);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/nullable.h"

namespace Corvel::Game {

struct Local_Game_Save_Record {
  rt::NStr RoomId;
  rt::NList<uint8_t> GameData;

  template <class V>
  static void Describe(V& v) {
    using R = Local_Game_Save_Record;
    v.Type(rt::RecordType("Corvel.Game.Local_Game_Save_Record"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("GameData", &R::GameData).Key(1).Array());
  }
};

class Local_Game_Save {
 public:
  explicit Local_Game_Save(std::string gameName) : _gameName(std::move(gameName)) {}

  // Whether the id can name a save file.
  static bool IsValidRoomId(std::string_view roomId);

  bool IsExistLocalData(std::string_view roomId) const;
  // False (and nothing written) for an invalid room id or a failed write.
  bool Save(std::string_view roomId, std::vector<uint8_t> gameData) const;
  // The saved record of the room, none without one.
  std::optional<Local_Game_Save_Record> GetLocalGameData(std::string_view roomId) const;
  bool Delete(std::string_view roomId) const;

  std::string FileName(std::string_view roomId) const;
  std::string PrefKey() const { return _gameName + "_LocalSaveKey"; }

 private:
  std::string _gameName;
};

// The games' saves (Solitaire keeps its own files, games/session/solitaire).
struct RozedSave_Game_Data {
  static const Local_Game_Save& Store();
};
struct BubbleSave_Game_Data {
  static const Local_Game_Save& Store();
};
struct YachtSave_Game_Data {
  static const Local_Game_Save& Store();
};

}  // namespace Corvel::Game
