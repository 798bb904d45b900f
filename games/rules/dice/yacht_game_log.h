// The five-dice game's log records, one per player action, encoded as a MessagePack union
// ([tag, record], nil for an empty log). In play their actions do nothing (the dice engine has
// made the move already) except ExitGame; in a replay they drive the dice engine.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/nullable.h"
#include "games/rules/common/game_log.h"

namespace Corvel::GameLogic {
class YachtGame;
}

namespace Corvel::GameLogic::Yacht {

class DiceRoll;
class DiceSelect;
class ScoreSelected;
class SureScoreSelected;
class ExitGame;

// The family base. Not abstract only because the union codec builds its base type; an action
// of the base itself does nothing.
class Base_Game_Log : public TimedGameLog<YachtGame> {
 public:
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.Base_Game_Log"));
    v.Member(rt::Field<Base_Game_Log, int64_t>("TimeMs", &Base_Game_Log::m_TimeMs).Key(0));
    v.Member(rt::Field<Base_Game_Log, bool>("Proceed", &Base_Game_Log::m_Proceed).Key(1));
    v.Union(rt::Case<DiceRoll>(0));
    v.Union(rt::Case<DiceSelect>(1));
    v.Union(rt::Case<ScoreSelected>(2));
    v.Union(rt::Case<SureScoreSelected>(3));
    v.Union(rt::Case<ExitGame>(4));
  }
};

class DiceRoll : public Base_Game_Log {
 public:
  // The face index of each die after the roll, in die order.
  std::vector<int32_t> DiceValues;
  std::vector<bool> DiceHelds;
  int32_t mulliganRolls = 0;
  float mulliganPercentage = 0.0f;
  // The roll number within the turn.
  int32_t rollIndex = 0;

  // In a replay with a player model: the logged roll applied to the player's model, its roll
  // index set, the roll replayed on screen, then each die's logged held flag.
  void Action(YachtGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = DiceRoll;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.DiceRoll").Base<Base_Game_Log>());
    v.Member(rt::Field("DiceValues", &R::DiceValues).Key(2));
    v.Member(rt::Field("DiceHelds", &R::DiceHelds).Key(3));
    v.Member(rt::Field("mulliganRolls", &R::mulliganRolls).Key(4));
    v.Member(rt::Field("mulliganPercentage", &R::mulliganPercentage).Key(5));
    v.Member(rt::Field("rollIndex", &R::rollIndex).Key(6));
  }
};

class DiceSelect : public Base_Game_Log {
 public:
  int32_t SelectedDice = 0;
  // Not filled by the engine: written as nil.
  rt::NList<int32_t> CurrentDiceValues;

  void Action(YachtGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = DiceSelect;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.DiceSelect").Base<Base_Game_Log>());
    v.Member(rt::Field("SelectedDice", &R::SelectedDice).Key(2));
    v.Member(rt::Field("CurrentDiceValues", &R::CurrentDiceValues).Key(3));
  }
};

class ScoreSelected : public Base_Game_Log {
 public:
  // The index of the score slot chosen.
  int32_t Category = 0;

  void Action(YachtGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = ScoreSelected;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.ScoreSelected").Base<Base_Game_Log>());
    v.Member(rt::Field("Category", &R::Category).Key(2));
  }
};

class SureScoreSelected : public Base_Game_Log {
 public:
  // The index of the slot confirmed.
  int32_t SureSelectIndex = 0;

  void Action(YachtGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = SureScoreSelected;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.SureScoreSelected").Base<Base_Game_Log>());
    v.Member(rt::Field("SureSelectIndex", &R::SureSelectIndex).Key(2));
  }
};

class ExitGame : public Base_Game_Log {
 public:
  // A skipped tutorial rather than a left match.
  bool IsSkip = false;

  // In play and in a replay: skips or exits the match.
  void Action(YachtGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = ExitGame;
    v.Type(rt::RecordType("Corvel.GameLogic.Yacht.ExitGame").Base<Base_Game_Log>());
    v.Member(rt::Field("IsSkip", &R::IsSkip).Key(2));
  }
};

// One log as its union bytes; nil for an empty log.
std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log);
// Empty for nil or an unknown tag; eng::MessagePackException for anything that is not
// [tag, record].
std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Yacht
