// The XP result of one finished game (a base amount and the bonuses applied to it, in the
// order added) and the change record that every grant of XP produces.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ZVM::Progression {

class Result_ZVM_Game_Won_Exp {
 public:
  // The numeric order is the priority order: the higher value wins.
  enum class BonusType : int32_t {
    None = -1,
    ActiveSubscriber = 0,
    XpEvent = 1,
    PerfectGame = 2,
    FirstWinOfTheDay = 3,
    FifthWinOfTheDay = 4,
    TenthWinOfTheDay = 5,
    Count = 6
  };

  struct Bonus {
    Bonus(BonusType argType, uint32_t argExp) : type(argType), exp(argExp) {}
    BonusType type;
    uint32_t exp;
  };

  explicit Result_ZVM_Game_Won_Exp(
      uint32_t argBaseExpAdded, std::optional<std::vector<Bonus>> argBonusesApplied = std::nullopt)
      : baseExpAdded(argBaseExpAdded), bonusesApplied(std::move(argBonusesApplied)) {}

  void AddBonus(const Bonus& argBonus);
  void AddBonus(BonusType argType, uint32_t argExp) { AddBonus(Bonus(argType, argExp)); }
  BonusType GetPriorityBonusType() const;
  // A perfect game or an nth win of the day among the bonuses.
  bool HasExtraBonus() const { return IsPriorityBonus(GetPriorityBonusType()); }
  static bool IsPriorityBonus(BonusType argBonusType);
  static bool IsNthDayBonus(BonusType bonusType);
  uint32_t GetTotalExpApplied() const;
  bool HasBonusType(BonusType argType) const;

  uint32_t baseExpAdded;
  // Absent until the first bonus is added.
  std::optional<std::vector<Bonus>> bonusesApplied;
};

// Level and XP-within-level before and after one grant.
struct Delta_ZVM_Progression {
  Delta_ZVM_Progression(uint32_t argExpAdded, uint32_t argStartingLevel, uint32_t argStartingExp,
                        uint32_t argEndingLevel, uint32_t argEndingExp)
      : expAdded(argExpAdded),
        startingLevel(argStartingLevel),
        startingExp(argStartingExp),
        endingLevel(argEndingLevel),
        endingExp(argEndingExp) {}

  uint32_t expAdded;
  uint32_t startingLevel;
  uint32_t startingExp;
  uint32_t endingLevel;
  uint32_t endingExp;
};

}  // namespace ZVM::Progression
