// The withdrawal processing fee and the VIP discount of a gem-to-cash exchange. Both are pure:
// the fee works on decimal amounts of the account currency, the discount on whole gems.
#pragma once

#include <cstdint>

#include "engine/runtime/decimal.h"

namespace Corvel_Shared {

class Formula_Shared {
 public:
  Formula_Shared() = delete;

  // The fee of withdrawing `price`, given the server's remaining paid amount and its
  // denominator: 1 below 10, otherwise 0.4 plus a tenth of min(remain, price) scaled by
  // remain / denominator, rounded to cents half to even.
  static rt::Decimal CalcWithdrawalFee(const rt::Decimal& price, const rt::Decimal& payed_remain,
                                       const rt::Decimal& payed_denominator);
  // The gem price after a discount of `discount` percent, the discount taken off in whole
  // gems rounded down. Callers keep sourceGem * discount within 32 bits.
  static int32_t ExchangeDiscount(int32_t sourceGem, int32_t discount);
};

}  // namespace Corvel_Shared
