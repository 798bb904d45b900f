// The dice app's conversion-value table: the meta-game's table with the dice app's own
// milestones for impressions, levels, league tiers, games won and sessions.
#pragma once

#include "meta/shell/analytics/analytics_zvm_conversion_value.h"

namespace Rollmere {

class Analytics_Roll_Mere_Conversion_Value : public ZVM::Shell::Analytics_ZVM_Conversion_Value {
 public:
  Analytics_Roll_Mere_Conversion_Value();
};

}  // namespace Rollmere
