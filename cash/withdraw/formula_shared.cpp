/*
 * Computes the withdrawal fee in exact decimals and the gem discount in integers, without keeping
 * any state.
 */
#include "cash/withdraw/formula_shared.h"

namespace Corvel_Shared {

rt::Decimal Formula_Shared::CalcWithdrawalFee(const rt::Decimal& price,
                                              const rt::Decimal& payed_remain,
                                              const rt::Decimal& payed_denominator) {
  const rt::Decimal tenth(1, 0, 0, false, 1);
  const rt::Decimal base(4, 0, 0, false, 1);
  if (price < rt::Decimal(10)) return rt::Decimal::One;
  const rt::Decimal paid = payed_remain <= price ? payed_remain : price;
  // Returns before the division below, which a zero denominator would break.
  if (payed_denominator == rt::Decimal::Zero) return base;
  const rt::Decimal share = paid * tenth;
  const rt::Decimal open = payed_denominator - payed_remain;
  // The order of the operations fixes the digits of the intermediate results.
  const rt::Decimal scaled =
      open == rt::Decimal::Zero ? share : share - ((paid * tenth) * open) / payed_denominator;
  // Price 100, remain 50 and denominator 100 give 5 - 5 * 50 / 100 = 2.5, so the fee is 2.90.
  return rt::Decimal::Round(base + scaled, 2);
}

int32_t Formula_Shared::ExchangeDiscount(int32_t sourceGem, int32_t discount) {
  if (discount < 1) return sourceGem;
  const int32_t product = sourceGem * discount;
  if (product < 1) return sourceGem;
  // 250 gems at 15 percent: 3750 / 100 is 37, leaving 213.
  return sourceGem - product / 100;
}

}  // namespace Corvel_Shared
