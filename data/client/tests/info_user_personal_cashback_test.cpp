// One personal cashback offer's end and purchase rate.
#include "data/client/info_user_personal_cashback.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Corvel::Data {
namespace {

using Section = Info_User_Personal_Cashback::SectionRate;

rt::Decimal D(int value) {
  return rt::Decimal(value);
}

// Every case shares a fixed rate of 5 and section rates of 3 and 6, while the product rates are 7,
// 9, 4 or 0, so a wrong result shows which source answered.
TEST(InfoUserPersonalCashbackTest, PurchaseRateByMethod) {
  struct Case {
    std::string name;
    CashbackRateMethodType method;
    // Each entry is a product id and its rate. Order matters when an id repeats: {2, 4} before {2,
    // 9} gives 4 for product 2.
    std::vector<std::tuple<int32_t, rt::Decimal>> products;
    int32_t productId;
    // Cases that don't use sections pass 10, which lies in the first section, so a section lookup
    // made by mistake would give 3.
    int deposit;
    rt::Decimal rate;
  };
  // The product-or-fixed method gives 5 when a filled list has no match or matches at 0, but an
  // empty list gives 0, not the fixed rate.
  const std::vector<Case> cases = {
      {"fixed", CashbackRateMethodType::Fixed, {}, 1, 10, D(5)},
      {"by product, matched", CashbackRateMethodType::Product, {{1, D(7)}, {2, D(9)}}, 2, 10, D(9)},
      {"by product, first of two matches",
       CashbackRateMethodType::Product,
       {{2, D(4)}, {2, D(9)}},
       2,
       10,
       D(4)},
      {"by product, unmatched", CashbackRateMethodType::Product, {{1, D(7)}}, 2, 10, D(0)},
      {"by product or fixed, unmatched",
       CashbackRateMethodType::ProductWithFixedRate,
       {{1, D(7)}},
       2,
       10,
       D(5)},
      {"by product or fixed, matched at 0",
       CashbackRateMethodType::ProductWithFixedRate,
       {{2, D(0)}},
       2,
       10,
       D(5)},
      {"by product or fixed, no products",
       CashbackRateMethodType::ProductWithFixedRate,
       {},
       2,
       10,
       D(0)},
      {"by section, at a lower bound", CashbackRateMethodType::Section, {}, 1, 100, D(6)},
      {"by section, inside the first", CashbackRateMethodType::Section, {}, 1, 99, D(3)},
      {"by section, at the last upper bound", CashbackRateMethodType::Section, {}, 1, 500, D(0)},
      {"none", CashbackRateMethodType::None, {{1, D(7)}}, 1, 10, D(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Info_User_Personal_Cashback cashback;
    cashback.rateMethod = static_cast<int32_t>(c.method);
    cashback.rateFix = D(5);
    cashback.rateProducts = c.products;
    // A section includes its lower bound and excludes its upper: 99 gives 3, 100 gives 6, and 500
    // is past both and gives 0.
    cashback.rateSections = std::vector<Section>{{D(0), D(100), D(3)}, {D(100), D(500), D(6)}};
    EXPECT_EQ(cashback.GetCashbackRate(c.productId, D(c.deposit)), c.rate);
  }
}

TEST(InfoUserPersonalCashbackTest, SectionsAndInstallmentsOutsideTheirListsAreZero) {
  Info_User_Personal_Cashback cashback;
  // With no sections set, the lookup still returns a value, equal to a default Section.
  EXPECT_EQ(cashback.GetSectionRateInfo(D(10)), Section{});
  cashback.rateSections = std::vector<Section>{{D(0), D(100), D(3)}, {D(100), D(500), D(5)}};
  EXPECT_EQ(cashback.GetSectionRateInfo(D(100)), (Section{D(100), D(500), D(5)}));
  EXPECT_EQ(cashback.GetSectionRateInfo(D(500)), Section{});
  EXPECT_EQ(cashback.GetSectionRateInfo(D(-1)), Section{});

  // Numbers start at 1, so 0 and 3 both fall outside this list of two and give a default
  // InstallmentInfo.
  cashback.installmentInfo = std::vector<std::tuple<int32_t, rt::Decimal>>{{1, D(20)}, {2, D(30)}};
  using Installment = Info_User_Personal_Cashback::InstallmentInfo;
  EXPECT_EQ(cashback.GetInstallmentInfo(0), Installment{});
  EXPECT_EQ(cashback.GetInstallmentInfo(1), (Installment{1, D(20)}));
  EXPECT_EQ(cashback.GetInstallmentInfo(2), (Installment{2, D(30)}));
  EXPECT_EQ(cashback.GetInstallmentInfo(3), Installment{});
}

// The three dates differ by a day each, so reading the wrong field for a state fails the
// comparison.
TEST(InfoUserPersonalCashbackTest, EndTimeFollowsTheState) {
  Info_User_Personal_Cashback cashback;
  cashback.nextInstallmentDateTime = rt::DateTime(2026, 1, 3, 0, 0, 0);
  cashback.endDatetime = rt::DateTime(2026, 1, 2, 0, 0, 0);
  cashback.endDisplayTime = rt::DateTime(2026, 1, 1, 0, 0, 0);
  // None and the unlisted value 7 both expect the minimum date, though all three dates are set.
  const std::vector<std::pair<CashbackState, rt::DateTime>> cases = {
      {CashbackState::Installments, cashback.nextInstallmentDateTime},
      {CashbackState::Progress, cashback.endDatetime},
      {CashbackState::NotParticipate, cashback.endDisplayTime},
      {CashbackState::None, rt::DateTime::MinValue()},
      {static_cast<CashbackState>(7), rt::DateTime::MinValue()},
  };
  for (const auto& [state, end] : cases) {
    SCOPED_TRACE(static_cast<int>(state));
    // Only the step changes between passes on the same record, so the end time has to follow its
    // current value.
    cashback.paybackStep = static_cast<int32_t>(state);
    EXPECT_EQ(cashback.GetEndTime(), end);
    EXPECT_EQ(cashback.EndTime(), end);
  }
}

}  // namespace
}  // namespace Corvel::Data
