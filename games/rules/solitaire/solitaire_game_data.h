// The Solitaire game data: the initial data, the applied logs, the display cache, the undo
// points and counters, the mission counts and the start board. The game end sends it, the
// continue file keeps it and a replay plays it back. Also the two local save records and the
// rule module.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/corvel_module.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/rules/solitaire/solitaire_records.h"

namespace Corvel::GameLogic {
class SolitaireGame;
}

namespace Corvel::GameLogic::Solitaire {

struct GameData {
  rt::Ref<Solitaire::Data_Initialize> Data_Initialize;
  std::vector<std::shared_ptr<Base_Game_Log>> GameLogList;
  rt::Ref<Solitaire::GameCache> GameCache;
  // Newest first; empty (nil) without undo points.
  std::optional<std::vector<Solitaire::GameCache>> UnDoList;
  bool IsContinue = false;
  int32_t UseUnDo = 0;
  int32_t UseContinueUnDo = 0;
  int32_t UseReload = 0;
  std::optional<MissionCounts> MissionAttrs;
  rt::Ref<SolitaireBoard> GameCacheGameBoard;

  // The engine's initial data, logs and cache (the same objects), copies of the undo points
  // and mission counts, and the start board when given.
  static GameData Create(const SolitaireGame& game, bool isContinue,
                         const SolitaireBoard* startBoard);

  template <class V>
  static void Describe(V& v) {
    using R = GameData;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.GameData"));
    v.Member(rt::Field("Data_Initialize", &R::Data_Initialize).Key(0));
    v.Member(rt::Field("GameLogList", &R::GameLogList).Key(1));
    v.Member(rt::Field("GameCache", &R::GameCache).Key(2));
    v.Member(rt::Field("UnDoList", &R::UnDoList).Key(3));
    v.Member(rt::Field("IsContinue", &R::IsContinue).Key(4));
    v.Member(rt::Field("UseUnDo", &R::UseUnDo).Key(5));
    v.Member(rt::Field("UseContinueUnDo", &R::UseContinueUnDo).Key(6));
    v.Member(rt::Field("UseReload", &R::UseReload).Key(7));
    v.Member(rt::Field("MissionAttrs", &R::MissionAttrs).Key(8));
    v.Member(rt::Field("GameCacheGameBoard", &R::GameCacheGameBoard).Key(9));
  }
};

// The continue file of a room.
struct Save_Game_Data_Local {
  rt::NStr RoomId;
  rt::Ref<Solitaire::GameData> GameData;

  template <class V>
  static void Describe(V& v) {
    using R = Save_Game_Data_Local;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Save_Game_Data_Local"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("GameData", &R::GameData).Key(1));
  }
};

// The start board of a room, stored after the deal.
struct Save_SolitaireGameGame_Data_Local {
  rt::NStr RoomId;
  rt::Ref<SolitaireBoard> SolitaireBoardData;

  template <class V>
  static void Describe(V& v) {
    using R = Save_SolitaireGameGame_Data_Local;
    v.Type(rt::RecordType("Corvel.GameLogic.Solitaire.Save_SolitaireGameGame_Data_Local"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("SolitaireBoardData", &R::SolitaireBoardData).Key(1));
  }
};

class SolitaireModule : public Common::Base_P_2_E_Module {
 public:
  static constexpr int32_t Version = 3;
  int32_t GetVersion() const override { return Version; }
};

std::vector<uint8_t> EncodeGameData(const GameData& data);
// Throws eng::MessagePackException (or another rt::Exception) for bytes that do not decode.
GameData DecodeGameData(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeSaveLocal(const Save_Game_Data_Local& data);
Save_Game_Data_Local DecodeSaveLocal(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeStartBoardLocal(const Save_SolitaireGameGame_Data_Local& data);
Save_SolitaireGameGame_Data_Local DecodeStartBoardLocal(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Solitaire
