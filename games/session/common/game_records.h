// The records of a finished game: the game-end parameters kept in the reserve file until the
// server has accepted them, the continue record that counts how often a room's game was
// continued after the app was closed, and the record holders a result screen shows.
//
// The reserve file ("ReserveData") and the continue file ("Data_Continue") are single files of
// the local store, encrypted with the room id of the record they hold; a record of another
// room, or one the room id cannot decrypt, counts as absent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Game {

using ResultAttrMap = std::optional<rt::Dictionary<int32_t, int32_t>>;
using MissionAttrMap = std::optional<rt::Dictionary<Shared::QUEST_GAME_ATTAIN, int32_t>>;

struct Param_End_Game {
  rt::NStr RoomId;
  int32_t Score = 0;
  rt::Ref<Shared::GameData> GameData;
  ResultAttrMap ResultAttrs;
  int32_t ContinueCount = 0;
  MissionAttrMap MissionAttrs;

  // A forfeited game of the room: score 0, count 0, no data and no maps.
  static Param_End_Game CreateForfeited(const std::string& roomId);

  template <class V>
  static void Describe(V& v) {
    using R = Param_End_Game;
    v.Type(rt::RecordType("Corvel.Game.Common.Param_End_Game"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("Score", &R::Score).Key(1));
    v.Member(rt::Field("GameData", &R::GameData).Key(2));
    v.Member(rt::Field("ResultAttrs", &R::ResultAttrs).Key(3));
    v.Member(rt::Field("ContinueCount", &R::ContinueCount).Key(4));
    v.Member(rt::Field("MissionAttrs", &R::MissionAttrs).Key(5));
  }
};

class File_Game_Reserve {
 public:
  static constexpr const char* RESERVE_DATA_KEY = "ReserveData";
  // Writes the record under its room id; false when the write failed.
  static bool Save(const Param_End_Game& record);
  // The reserved end when the file decrypts with the room id; none otherwise.
  static std::optional<Param_End_Game> Load(const std::string& roomId);
  // True when no file is left (there was none, or it was deleted); false when the delete
  // failed (logged).
  static bool Delete();
  static bool Exists();
};

// The room whose end the server accepted while its reserve file could not be deleted: the
// next start finds that reserve and, told by this file, does not send the end a second time.
struct Data_Game_Accepted {
  rt::NStr RoomId;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Game_Accepted;
    v.Type(rt::RecordType("Corvel.Game.Common.Data_Game_Accepted"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
  }
};

class File_Game_Accepted {
 public:
  static constexpr const char* DATA_KEY = "GameEndAccepted";
  // False when the write failed.
  static bool Save(const std::string& roomId);
  // Whether the file names the room.
  static bool IsAccepted(const std::string& roomId);
  // True when no file is left.
  static bool Delete();
};

struct Data_Game_Continue {
  rt::NStr RoomId;
  int32_t ContinueCount = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Game_Continue;
    v.Type(rt::RecordType("Corvel.Game.Common.Data_Game_Continue"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("ContinueCount", &R::ContinueCount).Key(1));
  }
};

class File_Game_Continue {
 public:
  static constexpr const char* DATA_KEY = "Data_Continue";
  static bool Save(const Data_Game_Continue& record);
  // The room's record; none when absent, undecryptable or of another room.
  static std::optional<Data_Game_Continue> Load(const std::string& roomId);
  // True when no file is left; false when the delete failed (logged).
  static bool Delete();
  static bool Exists();
};

struct Info_World_Record {
  int32_t WorldRankerAvatarIndex = 0;
  std::string WorldRankerAvatarUrl;
  std::string WorldRankerId;
  int32_t WorldRankerScore = 0;
  bool newWorldRanker = false;
  std::shared_ptr<Shared::Profile_User> WorldRankerProfile;

  // From a game-end answer that names a world-record holder; none otherwise.
  static std::optional<Info_World_Record> From(const Shared::GameEnd& response);
  // A holder with a name and a score other than 0.
  bool IsValidInfo_World_Record() const { return !WorldRankerId.empty() && WorldRankerScore != 0; }
};

struct Info_Personal_Record {
  bool IsDailyBestRecord = false;
  int32_t DailyBestRecordScore = 0;
  bool IsAlltimeBestRecord = false;
  int32_t AlltimeBestRecordScore = 0;

  static Info_Personal_Record From(const Shared::GameEnd& response);
};

}  // namespace Corvel::Game
