// Helpers shared by the result and reward screens.
#pragma once

#include "engine/runtime/nullable.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Utils {

class CommonUtils {
 public:
  CommonUtils() = delete;

  // One entry per kind of reward, in display order: real cash, cash, gems, experience,
  // experience percent, tickets, then one entry per item id in the order the ids first
  // appear. Gems, experience and tickets sum their values truncated to whole numbers; cash
  // sums keep at least two decimal places; items sum their counts (a count below 1 is
  // ignored). Kinds that sum to 0 or less, and every other reward type, are left out. A
  // null or empty list gives null; the input is not changed.
  static rt::NList<Shared::ItemTypeValue> RewardMerge(
      const rt::NList<Shared::ItemTypeValue>& rewards);
};

}  // namespace Corvel::Utils
