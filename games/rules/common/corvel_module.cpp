/*
 * Compares two integer lists item by item; null, empty or unequally long lists count as different,
 * even two empty ones.
 */
#include "games/rules/common/corvel_module.h"

#include <algorithm>

namespace Corvel::GameLogic::Common {

bool Base_P_2_E_Module::CheckRandom(const rt::NList<int32_t>& l, const rt::NList<int32_t>& r) {
  if (l.IsNull() || r.IsNull() || l.empty() || r.empty() || l.size() != r.size()) return false;
  return std::equal(l.begin(), l.end(), r.begin());
}

}  // namespace Corvel::GameLogic::Common
