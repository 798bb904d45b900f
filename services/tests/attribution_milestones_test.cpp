// The attribution milestones of levels and purchase totals, and the journey's event names.
#include "services/attribution_milestones.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/shared_values.h"
#include "services/event_log.h"

namespace attribution_milestones_test {

namespace P = Corvel::Plugins;

class AttributionMilestonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::StaticReset::ResetAll();
    Corvel::DebugLog::CallbackLog() = [this](std::string_view text) { lines_.emplace_back(text); };
    auto asset = std::make_shared<P::Data_AF_Event_Log>();
    asset->Levels.Container() = {10, 5};
    asset->TotalPurchases.Container() = {50, 10};
    P::Data_AF_Event_Log::SetInstance(asset);
  }
  void TearDown() override {
    Corvel::DebugLog::CallbackLog() = nullptr;
    rt::StaticReset::ResetAll();
  }
  std::vector<std::string> lines_;
};

TEST_F(AttributionMilestonesTest, OnlyAMilestoneLevelIsRecorded) {
  Corvel::Shared::InfoLevel level;
  level.level = 5;
  P::AFEventLog::SendLevel(&level);
  level.level = 6;
  P::AFEventLog::SendLevel(&level);
  P::AFEventLog::SendLevel(nullptr);
  EXPECT_EQ(lines_, std::vector<std::string>{"# AF EVENT af_level_achieved, af_level, 5"});
}

TEST_F(AttributionMilestonesTest, PurchasesRecordTheFirstOneAndTheHighestTotalCrossed) {
  struct Case {
    const char* previous;
    const char* purchase;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"0", "7", {"# AF EVENT af_first_purchase, , "}},
      {"8", "5", {"# AF EVENT af_total_purchase, af_revenue, 10"}},
      {"10", "5", {}},
      {"8", "100", {"# AF EVENT af_total_purchase, af_revenue, 50"}},
  };
  for (const Case& c : cases) {
    lines_.clear();
    const rt::Decimal purchase = rt::Decimal::Parse(c.purchase);
    P::AFEventLog::SendPurchase(purchase, rt::Decimal::Parse(c.previous) + purchase);
    EXPECT_EQ(lines_, c.lines) << c.previous << " + " << c.purchase;
  }
  P::Data_AF_Event_Log::SetInstance(nullptr);
  lines_.clear();
  P::AFEventLog::SendPurchase(rt::Decimal::Parse("5"), rt::Decimal::Parse("5"));
  EXPECT_TRUE(lines_.empty()) << "without the asset nothing is recorded";
}

TEST_F(AttributionMilestonesTest, TheSearchOfAnUnsortedSectionGivesTheLargestIndexNotAbove) {
  P::Data_AF_Event_Log::Section<double> section;
  section.Container() = {50, 10};
  struct Case {
    double value;
    int32_t index;
  };
  for (const Case& c : {Case{5, -1}, Case{10, 0}, Case{49, 0}, Case{50, 1}, Case{1000, 1}}) {
    EXPECT_EQ(section.GetMaxIndexLessThan(c.value, true), c.index) << c.value;
  }
  EXPECT_EQ(section.GetMaxLessThan(5, true), 0.0);
  P::Data_AF_Event_Log::Section<int32_t> empty;
  EXPECT_EQ(empty.GetMaxIndexLessThan(3, true), -1);
}

TEST_F(AttributionMilestonesTest, TheEventNameTableHoldsItsEightySixNames) {
  EXPECT_EQ(P::EventLog::All.size(), 86u);
  EXPECT_EQ(P::EventLog::EVENT_APP_START, "App_Start");
  EXPECT_EQ(P::EventLog::PUSH_CLICK_LOG, "push_click_log");
  EXPECT_EQ(P::EventLog::CASHMINE_MAIN_CLOSE_EMPTY_PICKAXE, "");
  EXPECT_EQ(P::EventLog::MONEYSHORTAGE_PURCHASE, "moneyshortage_purchase");
  const std::set<std::string_view> distinct(P::EventLog::All.begin(), P::EventLog::All.end());
  EXPECT_GT(distinct.size(), 70u) << "the one-word values repeat; the event names do not";
}

}  // namespace attribution_milestones_test
