// The withdrawal fee and the exchange discount, one table each.
#include <gtest/gtest.h>

#include <string>

#include "cash/withdraw/formula_shared.h"
#include "engine/runtime/decimal.h"

namespace formula_shared_test {

using Corvel_Shared::Formula_Shared;

struct FeeCase {
  const char* price;
  const char* remain;
  const char* denominator;
  const char* fee;
};

TEST(FormulaSharedTest, WithdrawalFeeFollowsTheServerShare) {
  const FeeCase cases[] = {
      {"9.99", "50", "100", "1"},  // below 10: the fixed fee whatever the share
      {"9.99", "0", "0", "1"},     {"10", "7", "0", "0.4"},  // no denominator
      {"100", "50", "100", "2.9"},  // min(50, 100) = 50: 5 - 250 / 100 = 2.5
      {"20", "200", "200", "2.4"},  // nothing open: the whole tenth of 20
      {"10", "10", "80", "0.52"},   // 0.4 + 0.125 = 0.525, half to even
      {"10", "0", "100", "0.4"},    // nothing paid
  };
  for (const FeeCase& c : cases) {
    const rt::Decimal fee =
        Formula_Shared::CalcWithdrawalFee(rt::Decimal::Parse(c.price), rt::Decimal::Parse(c.remain),
                                          rt::Decimal::Parse(c.denominator));
    EXPECT_EQ(fee, rt::Decimal::Parse(c.fee))
        << c.price << " " << c.remain << " " << c.denominator << " gave " << fee.ToString();
  }
}

TEST(FormulaSharedTest, ExchangeDiscountRoundsThePriceUp) {
  struct Case {
    int32_t gems, discount, price;
  };
  const Case cases[] = {{250, 15, 213}, {99, 1, 99},    {100, 0, 100},
                        {0, 50, 0},     {100, -5, 100}, {1000, 100, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Formula_Shared::ExchangeDiscount(c.gems, c.discount), c.price)
        << c.gems << " at " << c.discount;
  }
}

}  // namespace formula_shared_test
