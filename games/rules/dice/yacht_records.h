// The five-dice session's records: what the local save and the game-end data contain, the
// score snapshot, the game events the rules raise and the dice of a roll.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/game_event.h"
#include "games/rules/dice/yacht_game_log.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::GameLogic {

class YachtGame;

// Why a match ended (YachtGame::GameEndType).
RT_ENUM(YachtGameEndType, int32_t, (None, 0)(Won, 1)(Skip, 2)(Exit, 3)(TimeOver, 4))

}  // namespace Corvel::GameLogic

namespace Corvel::GameLogic::Yacht {

using MissionCounts = rt::Dictionary<Corvel::Shared::QUEST_GAME_ATTAIN, int32_t>;
using AvatarMap = rt::Dictionary<Corvel::Shared::INVENTORY, int32_t>;

struct Data_Initialize {
  rt::Ref<Corvel::Shared::GameOption> GameOption;
  // The length of a replay: 360000 until the match ends by exit or skip.
  int32_t ReplayTimeMs = 0;
  int32_t Version = 0;
  rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> MissionList;
  // When the server room expires; the minimum value when unknown.
  rt::DateTime ExpireDate;

  // The integer option "yacht_bot_seed": 0 without options, when missing or not an integer.
  int32_t GetRandomSeeds() const;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Initialize;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.Data_Initialize"));
    v.Member(rt::Field("GameOption", &R::GameOption).Key(0));
    v.Member(rt::Field("ReplayTimeMs", &R::ReplayTimeMs).Key(1));
    v.Member(rt::Field("Version", &R::Version).Key(2));
    v.Member(rt::Field("MissionList", &R::MissionList).Key(3));
    v.Member(rt::Field("ExpireDate", &R::ExpireDate).Key(4));
  }
};

struct YachtGameScore {
  // The player's total.
  int32_t Score = 0;
  // The bot opponent's total.
  int32_t CoachScore = 0;
  int32_t TimeBonus = 0;

  // The score plus the bonus plus the lead over the bot (0 when behind).
  int32_t TotalScore() const;
  void Set(const YachtGameScore& other) { *this = other; }

  template <class V>
  static void Describe(V& v) {
    using R = YachtGameScore;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.YachtGameScore"));
    v.Member(rt::Field("Score", &R::Score).Key(0));
    v.Member(rt::Field("CoachScore", &R::CoachScore).Key(1));
    v.Member(rt::Field("TimeBonus", &R::TimeBonus).Key(2));
  }
};

// The saved state mirror of a match. Key 2 is not used.
struct GameCache {
  int32_t TimeMs = 0;
  int32_t LimitTimeMs = 0;
  int32_t TimeBonus = 0;
  bool IsGameWon = false;
  bool IsGameOver = false;
  int32_t ReGameTimes = 0;
  YachtGameEndType GameEndReson = YachtGameEndType::None;
  rt::Ref<YachtGameScore> ScoreInfo;
  // Inventory slot to item id.
  std::optional<AvatarMap> AvatarInfo;

  // Every field of the other cache (the score by reference).
  void Set(const GameCache& other);
  // The game's clock, limits, end state and score; the avatar map stays.
  void Assign(const YachtGame& game);

  template <class V>
  static void Describe(V& v) {
    using R = GameCache;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.GameCache"));
    v.Member(rt::Field("TimeMs", &R::TimeMs).Key(0));
    v.Member(rt::Field("LimitTimeMs", &R::LimitTimeMs).Key(1));
    v.Member(rt::Field("TimeBonus", &R::TimeBonus).Key(3));
    v.Member(rt::Field("IsGameWon", &R::IsGameWon).Key(4));
    v.Member(rt::Field("IsGameOver", &R::IsGameOver).Key(5));
    v.Member(rt::Field("ReGameTimes", &R::ReGameTimes).Key(6));
    v.Member(rt::Field("GameEndReson", &R::GameEndReson).Key(7));
    v.Member(rt::Field("ScoreInfo", &R::ScoreInfo).Key(8));
    v.Member(rt::Field("AvatarInfo", &R::AvatarInfo).Key(9));
  }
};

// A match's data: sent with the game end, replayed later, and saved locally to continue.
struct GameData {
  rt::Ref<Yacht::Data_Initialize> Data_Initialize;
  std::vector<std::shared_ptr<Base_Game_Log>> GameLogList;
  rt::Ref<Yacht::GameCache> GameCache;
  // A save to continue from.
  bool IsContinue = false;
  std::optional<MissionCounts> MissionAttrs;

  // The game's initial data, logs and cache (the same objects) and a copy of its mission counts.
  static GameData Create(const YachtGame& game, bool isContinue);

  template <class V>
  static void Describe(V& v) {
    using R = GameData;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.GameData"));
    v.Member(rt::Field("Data_Initialize", &R::Data_Initialize).Key(0));
    v.Member(rt::Field("GameLogList", &R::GameLogList).Key(1));
    v.Member(rt::Field("GameCache", &R::GameCache).Key(2));
    v.Member(rt::Field("IsContinue", &R::IsContinue).Key(3));
    v.Member(rt::Field("MissionAttrs", &R::MissionAttrs).Key(4));
  }
};

// The local save of a match.
struct Save_Game_Data_Local {
  rt::NStr RoomId;
  rt::Ref<Yacht::GameData> GameData;

  template <class V>
  static void Describe(V& v) {
    using R = Save_Game_Data_Local;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.Save_Game_Data_Local"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("GameData", &R::GameData).Key(1));
  }
};

// One value a die's face shows after a roll, with that die's held flag (a face may show two).
struct YachtRollInfo {
  int32_t DiceValue = 0;
  bool isHeld = false;
};

// ---- game events ----

struct DealNewGame : IGameEvent {
  bool IsTutorial = false;
  bool IsReplay = false;
};
struct ContinueGame : IGameEvent {};
struct WonGame : IGameEvent {
  // Not filled.
  int32_t Score = 0;
  int32_t TimeBonus = 0;
};
// Time over when both flags are false.
struct GameOver : IGameEvent {
  bool IsSkip = false;
  bool IsExit = false;
};
// Never raised.
struct CalcTimeBonus : IGameEvent {};

std::vector<uint8_t> EncodeGameData(const GameData& data);
// Throws eng::MessagePackException (or another rt::Exception) for bytes that do not decode.
GameData DecodeGameData(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Yacht
