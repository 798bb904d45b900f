// The two rule variants of the dice game: their constants, default faces and scorecard
// categories. Rules objects hold no state; a new one is made for every request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/dice/model/face_yacht_die.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace rt {
class Random;
}

namespace Rollmere {

RT_ENUM(GameType, int32_t, (Standard, 0)(Plus, 1))

class Rules_Roll_Mere_Game {
 public:
  static constexpr int NUM_DICE = 5;
  // The league whose configuration gives the categories played and the turn limit.
  static constexpr int32_t DICE_LEAGUE_ID = 2001012;
  static constexpr int32_t DEFAULT_MAX_TURN = 12;

  virtual ~Rules_Roll_Mere_Game() = default;

  virtual int32_t UPPER_SECTION_BONUS_MINIMUM() const { return 63; }
  virtual int32_t UPPER_SECTION_BONUS_SCORE() const { return 35; }
  virtual GameType gameType() const { return GameType::Standard; }
  virtual int32_t maxTurns() const { return 12; }
  virtual int32_t maxRolls() const { return 3; }
  virtual int32_t numberOfUpperBonusSlots() const { return 6; }
  virtual int32_t maxFreeRolls() const { return 3; }
  virtual Slot_Roll_Mere_ScoreType highestScoreSlotForUpperBonus() const {
    return Slot_Roll_Mere_ScoreType::Sixes;
  }
  virtual int32_t bonusQuintzoPoints() const { return 100; }
  virtual std::vector<Face_Yacht_Die> GetDefaultDieFaces(bool isFTUE) const;
  virtual int32_t GetLogicalDieFaceCount(bool isFTUE) const;
  // The turn limit in force for both variants: the league configuration's, else 12.
  virtual int32_t MaxTurn() const;
  virtual int32_t GetPhysicalDieFaceCount(bool isFTUE) const;
  virtual std::vector<Slot_Roll_Mere_ScoreType> GetScoreSlotTypes() const;

  // The six single-number faces 1 to 6.
  static std::vector<Face_Yacht_Die> allPossibleFaces();
};

class Rules_Plus_Mode : public Rules_Roll_Mere_Game {
 public:
  int32_t UPPER_SECTION_BONUS_MINIMUM() const override { return 108; }
  int32_t UPPER_SECTION_BONUS_SCORE() const override { return 60; }
  GameType gameType() const override { return GameType::Plus; }
  int32_t maxTurns() const override { return 17; }
  int32_t numberOfUpperBonusSlots() const override { return 8; }
  Slot_Roll_Mere_ScoreType highestScoreSlotForUpperBonus() const override {
    return Slot_Roll_Mere_ScoreType::Eights;
  }
  int32_t bonusQuintzoPoints() const override { return 10; }
  std::vector<Face_Yacht_Die> GetDefaultDieFaces(bool isFTUE) const override;
  int32_t GetLogicalDieFaceCount(bool isFTUE) const override;
  std::vector<Slot_Roll_Mere_ScoreType> GetScoreSlotTypes() const override;

  // 42 faces: the numbers 1 to 8, +1 to +4, wild, times two, then the dual-number faces
  // i|j (i < j) in ascending order.
  static std::vector<Face_Yacht_Die> allPossibleFaces();
  // One of allPossibleFaces, drawn uniformly; a fresh face the caller may change.
  static Face_Yacht_Die GetRandomFace(rt::Random& generator);
};

class Sets_Roll_Mere_Rule {
 public:
  Sets_Roll_Mere_Rule() = delete;
  // The plus rules for Plus, the standard rules for any other value.
  static std::unique_ptr<Rules_Roll_Mere_Game> GetRulesForGameType(GameType gameType);
};

}  // namespace Rollmere
