// The cashback installment schedule: the choice popup's rows with the final-round label on the
// last, and the round popup's states, days left and indicator for the round now due.
#include "cash/events/cashback_installments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/culture.h"
#include "foundation/util/foundation_ports.h"

namespace cashback_installments_test {

using Corvel::Cash::BonusState;
using Corvel::Cash::Cashback_Installments;

// "<key> {0}": the label shows its argument.
struct Texts final : Corvel::Util::ILocalizedStrings {
  // The returned text keeps a {0} place after the key, so a label formatted with "2nd" reads
  // "<key> 2nd" and one comparison checks both the chosen key and its argument.
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + "> {0}"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class CashbackInstallmentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
  }
  void TearDown() override { Corvel::Util::FoundationPorts::SetLocalizedStrings(nullptr); }
  // Each entry pairs a day with an amount. The days ascend from 0, and the rows and states
  // expected below are worked out from them.
  const Cashback_Installments rounds{
      {0, rt::Decimal(5)}, {7, rt::Decimal(3)}, {14, rt::Decimal(2)}};
};

TEST_F(CashbackInstallmentsTest, TheChoiceRowsCarryEachRoundsDayAndTheFinalLabelOnTheLast) {
  const auto rows = Corvel::Cash::CashbackChoiceRows(rounds);
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> days;
  for (const auto& row : rows) days.push_back(row.day);
  EXPECT_EQ(days, (std::vector<int>{0, 7, 14}));
  EXPECT_FALSE(rows[0].final);
  EXPECT_FALSE(rows[1].final);
  EXPECT_TRUE(rows[2].final);
  // rfind with position 0 can match only at the start, so this is a prefix test: it pins the
  // final-round key and leaves the text after it open.
  EXPECT_EQ(Corvel::Cash::CashbackRoundLabel(3, 3).rfind(
                "<personal_Cashback_choose_bonus_installments_info_final_round>", 0),
            0u);
  // The round number counts from 1 and the second argument is the total. Round 2 of 3 takes the
  // ordinary key, while 3 of 3 above takes the final one.
  const std::string second = Corvel::Cash::CashbackRoundLabel(2, 3);
  EXPECT_EQ(second, "<personal_Cashback_choose_bonus_installments_info_round> 2nd");
  EXPECT_EQ(Corvel::Cash::CashbackRoundLabel(1, 3),
            "<personal_Cashback_choose_bonus_installments_info_round> 1st");
  EXPECT_TRUE(Corvel::Cash::CashbackChoiceRows({}).empty());
}

TEST_F(CashbackInstallmentsTest, TheRoundPopupMarksReceivedCurrentAndDaysLeftAndItsIndicator) {
  // The round due counts from 1, so 2 means rows[1]. The row before it is received, and the row
  // after it waits 14 - 7 = 7 days, measured from the due round's day.
  const auto rows = Corvel::Cash::CashbackReadyRows(rounds, 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].state, BonusState::Recived);
  EXPECT_EQ(rows[1].state, BonusState::Current);
  EXPECT_EQ(rows[2].state, BonusState::NotReceived);
  EXPECT_EQ(rows[2].remainingDays, 7);
  struct Case {
    const char* name;
    int next, indicators;
    std::vector<bool> shown;
  };
  // In the middle case five indicators stand for three rounds. Counting by position would light
  // index 2, but the final round lights the last one, index 4.
  for (const Case& c :
       {Case{"round 2 of 3", 2, 3, {false, true, false}},
        Case{"final round, more indicators", 3, 5, {false, false, false, false, true}},
        Case{"final round", 3, 3, {false, false, true}}}) {
    SCOPED_TRACE(c.name);
    std::vector<bool> shown;
    for (int i = 0; i < c.indicators; ++i) {
      shown.push_back(Corvel::Cash::CashbackIndicatorShown(i, c.indicators, c.next, 3));
    }
    EXPECT_EQ(shown, c.shown);
  }
  // A day already past never reads as negative.
  const auto late = Corvel::Cash::CashbackReadyRows(
      {{0, rt::Decimal(1)}, {9, rt::Decimal(1)}, {4, rt::Decimal(1)}}, 2);
  // Round 2 falls on day 9 and the third on day 4, so the difference is 4 - 9 = -5 and the row
  // must show 0.
  EXPECT_EQ(late[2].remainingDays, 0);
}

}  // namespace cashback_installments_test
