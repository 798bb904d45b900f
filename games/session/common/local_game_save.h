// The local saves of the games, one file per game and room: the game's own record as its
// encoded bytes, with the room id, kept through the shared save store (encrypted per room).
// Room ids come from the server and name files, so a save refuses ids that are empty or hold
// anything but letters, digits, '-' and '_'.
//
// A single-file store keeps one file under a fixed name and key for whichever room saved last:
// a read for another room, or of a file that does not open, deletes the file and answers none;
// its acceptance check decides which saved games may be continued.
//
//   RozedSave_Game_Data::Save("room-7", bytes);
//   if (auto saved = RozedSave_Game_Data::GetLocalGameData("room-7")) Decode(saved->GameData);
#pragma once

#include <cstdint>
#include <functional>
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
  // Whether saved game bytes may be continued.
  using Acceptance = std::function<bool(const std::vector<uint8_t>& gameData)>;
  struct SingleFile {
    std::string fileName;
    std::string prefKey;
    Acceptance accept;
  };

  explicit Local_Game_Save(std::string gameName) : _gameName(std::move(gameName)) {}
  explicit Local_Game_Save(SingleFile single)
      : _fileName(std::move(single.fileName)),
        _prefKey(std::move(single.prefKey)),
        _accept(std::move(single.accept)) {}

  // Whether the id can name a save file.
  static bool IsValidRoomId(std::string_view roomId);

  // A saved record of the room that the acceptance check (when there is one) takes.
  bool IsExistLocalData(std::string_view roomId) const;
  // False (and nothing written) for an invalid room id or a failed write.
  bool Save(std::string_view roomId, std::vector<uint8_t> gameData) const;
  // The saved record of the room, none without one.
  std::optional<Local_Game_Save_Record> GetLocalGameData(std::string_view roomId) const;
  bool Delete(std::string_view roomId) const;

  std::string FileName(std::string_view roomId) const;
  std::string PrefKey() const { return _prefKey.empty() ? _gameName + "_LocalSaveKey" : _prefKey; }
  bool IsSingleFile() const { return !_fileName.empty(); }

 private:
  std::string _gameName;
  std::string _fileName;
  std::string _prefKey;
  Acceptance _accept;
};

// The games' saves. The five-dice game and Solitaire keep their own; Rozed
// keeps one file, "RozedDataCache" with its text under "RozedPrefKey", and continues only
// games of rules version 5.
struct RozedSave_Game_Data {
  static constexpr const char* PauseFileName = "RozedDataCache";
  static constexpr const char* PrefKey = "RozedPrefKey";
  static const Local_Game_Save& Store();
};
struct BubbleSave_Game_Data {
  static const Local_Game_Save& Store();
};

}  // namespace Corvel::Game
