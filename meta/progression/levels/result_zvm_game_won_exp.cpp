/*
 * Collects the bonuses of a won game on top of its base XP and answers questions about them. The
 * bonus list stays unset until the first AddBonus, so the readers treat an unset list as no
 * bonuses.
 */
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace ZVM::Progression {

void Result_ZVM_Game_Won_Exp::AddBonus(const Bonus& argBonus) {
  if (!bonusesApplied) bonusesApplied.emplace();
  bonusesApplied->push_back(argBonus);
}

Result_ZVM_Game_Won_Exp::BonusType Result_ZVM_Game_Won_Exp::GetPriorityBonusType() const {
  BonusType best = BonusType::None;
  if (!bonusesApplied) return best;
  for (const Bonus& bonus : *bonusesApplied) {
    // The enum's numeric order is the priority, so reordering its values changes which bonus wins.
    if (static_cast<int32_t>(bonus.type) > static_cast<int32_t>(best)) best = bonus.type;
  }
  return best;
}

bool Result_ZVM_Game_Won_Exp::IsPriorityBonus(BonusType argBonusType) {
  const auto value = static_cast<int32_t>(argBonusType);
  // A range test: a type inserted between these two values counts as a priority bonus too.
  return value >= static_cast<int32_t>(BonusType::PerfectGame) &&
         value <= static_cast<int32_t>(BonusType::TenthWinOfTheDay);
}

bool Result_ZVM_Game_Won_Exp::IsNthDayBonus(BonusType bonusType) {
  const auto value = static_cast<int32_t>(bonusType);
  return value >= static_cast<int32_t>(BonusType::FirstWinOfTheDay) &&
         value <= static_cast<int32_t>(BonusType::TenthWinOfTheDay);
}

uint32_t Result_ZVM_Game_Won_Exp::GetTotalExpApplied() const {
  // Base 50 with bonuses of 10 and 25 gives 85.
  uint32_t total = baseExpAdded;
  if (bonusesApplied) {
    for (const Bonus& bonus : *bonusesApplied) total += bonus.exp;
  }
  return total;
}

bool Result_ZVM_Game_Won_Exp::HasBonusType(BonusType argType) const {
  if (!bonusesApplied) return false;
  for (const Bonus& bonus : *bonusesApplied) {
    if (bonus.type == argType) return true;
  }
  return false;
}

}  // namespace ZVM::Progression
