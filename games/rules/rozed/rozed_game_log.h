// The Rozed log records (a MessagePack union, one tag per class), the game data that the game
// end sends and a replay or a continue plays back (the initial data and the applied logs), the
// local save record and the Rozed rule module.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/corvel_module.h"
#include "games/rules/common/game_log.h"
#include "games/rules/rozed/rozed_board.h"
#include "games/rules/rozed/rozed_define.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

class DoMarking;
class UseItem;
class DoRozed;
class PickNumber;
class GenNumber;
class SetPause;
class SetGameEnd;
class Pause_End_Game;

// The family base; not abstract only because the union codec builds its base type, whose
// action does nothing.
class Base_Game_Log : public TimedGameLog<RozedGame> {
 public:
  // A copy of the record as its own class.
  virtual std::shared_ptr<Base_Game_Log> Clone() const {
    return std::make_shared<Base_Game_Log>(*this);
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.Base_Game_Log"));
    v.Member(rt::Field<Base_Game_Log, int64_t>("TimeMs", &Base_Game_Log::m_TimeMs).Key(0));
    v.Member(rt::Field<Base_Game_Log, bool>("Proceed", &Base_Game_Log::m_Proceed).Key(1));
    v.Union(rt::Case<DoMarking>(0));
    v.Union(rt::Case<UseItem>(1));
    v.Union(rt::Case<DoRozed>(2));
    v.Union(rt::Case<PickNumber>(3));
    v.Union(rt::Case<GenNumber>(4));
    v.Union(rt::Case<SetPause>(5));
    v.Union(rt::Case<SetGameEnd>(6));
    v.Union(rt::Case<Pause_End_Game>(7));
  }
};

template <class Self>
class Game_Log_Of : public Base_Game_Log {
 public:
  std::shared_ptr<Base_Game_Log> Clone() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

// A tap on a card cell.
class DoMarking : public Game_Log_Of<DoMarking> {
 public:
  int32_t Num = 0;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.DoMarking").Base<Base_Game_Log>());
    v.Member(rt::Field("Num", &DoMarking::Num).Key(2));
  }
};

class UseItem : public Game_Log_Of<UseItem> {
 public:
  int32_t Uid = 0;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.UseItem").Base<Base_Game_Log>());
    v.Member(rt::Field("Uid", &UseItem::Uid).Key(2));
  }
};

// The bingo call.
class DoRozed : public Game_Log_Of<DoRozed> {
 public:
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.DoRozed").Base<Base_Game_Log>());
  }
};

// A choice-ball candidate chosen.
class PickNumber : public Game_Log_Of<PickNumber> {
 public:
  int32_t Num = 0;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.PickNumber").Base<Base_Game_Log>());
    v.Member(rt::Field("Num", &PickNumber::Num).Key(2));
  }
};

// A ball called by the tutorial script.
class GenNumber : public Game_Log_Of<GenNumber> {
 public:
  int32_t Num = 0;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.GenNumber").Base<Base_Game_Log>());
    v.Member(rt::Field("Num", &GenNumber::Num).Key(2));
  }
};

// The end of a pause save: raises OnPause when a continued game reaches it.
class SetPause : public Game_Log_Of<SetPause> {
 public:
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.SetPause").Base<Base_Game_Log>());
  }
};

class SetGameEnd : public Game_Log_Of<SetGameEnd> {
 public:
  // The player ended the game; false for the full house's record, which changes nothing.
  bool IsGiveUp = false;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.SetGameEnd").Base<Base_Game_Log>());
    v.Member(rt::Field("IsGiveUp", &SetGameEnd::IsGiveUp).Key(2));
  }
};

// The item tooltip of the tutorial league closed.
class Pause_End_Game : public Game_Log_Of<Pause_End_Game> {
 public:
  Rozed::ItemType ItemType = Rozed::ItemType::None;
  void Action(RozedGame& game) override;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.Pause_End_Game").Base<Base_Game_Log>());
    v.Member(rt::Field("ItemType", &Pause_End_Game::ItemType).Key(2));
  }
};

struct GameData {
  rt::Ref<Rozed::Initializer> Initializer;
  std::vector<std::shared_ptr<Base_Game_Log>> GameLogList;

  // The game's own initial data and its applied logs in order, without pause records.
  static GameData Create(const RozedGame& game);
  // Create, then an unapplied pause record at the game's current time.
  static GameData CreatePause(const RozedGame& game);

  template <class V>
  static void Describe(V& v) {
    using R = GameData;
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.GameData"));
    v.Member(rt::Field("Initializer", &R::Initializer).Key(0));
    v.Member(rt::Field("GameLogList", &R::GameLogList).Key(1));
  }
};

struct Save_Game_Data_Local {
  rt::NStr RoomId;
  rt::Ref<Rozed::GameData> GameData;

  template <class V>
  static void Describe(V& v) {
    using R = Save_Game_Data_Local;
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.Save_Game_Data_Local"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("GameData", &R::GameData).Key(1));
  }
};

// Copies of the logs with Proceed cleared and their times kept: what a replay or a continue
// adds to a new game built from the same initial data.
std::vector<std::shared_ptr<Base_Game_Log>> ReplayLogs(const GameData& data);

std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log);
std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeGameData(const GameData& data);
// Throws eng::MessagePackException (or another rt::Exception) for bytes that do not decode.
GameData DecodeGameData(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Rozed

namespace Corvel::GameLogic::Common {

class RozedModule : public Base_P_2_E_Module {
 public:
  static constexpr int32_t Version = 5;
  // The most logs one game may hold; for checks of submitted game data.
  static constexpr int32_t LogCountLimit = 1000;
  int32_t GetVersion() const override { return Version; }
};

}  // namespace Corvel::GameLogic::Common
