/*
 * Hands the base class the dice app's milestones once, at construction: each call gives one event
 * type its values in ascending order, and the league tiers are generated as 1 to 19.
 */
#include "games/dice/app/analytics_roll_mere_conversion_value.h"

#include <vector>

namespace Rollmere {

Analytics_Roll_Mere_Conversion_Value::Analytics_Roll_Mere_Conversion_Value() {
  using T = ZVM::Shell::ZVMEvent_ConversionType;
  AddValuesToEvent(T::InterstitialImpression, {22, 30, 36, 40, 44, 47, 49, 51, 63, 73, 82, 88});
  AddValuesToEvent(T::LevelUp, {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 35, 50, 75, 100});
  std::vector<int32_t> tiers;
  for (int32_t tier = 1; tier <= 19; ++tier) tiers.push_back(tier);
  AddValuesToEvent(T::LeaguesTierReached, tiers);
  AddValuesToEvent(T::GamesWon, {9, 13, 16, 18, 25, 30, 41, 74});
  AddValuesToEvent(T::Sessions, {9, 12, 16, 17, 24, 25, 38, 62});
}

}  // namespace Rollmere
