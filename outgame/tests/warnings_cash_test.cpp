// The warning popups, the cash-use checks and the reserved reward collects, over
// the window stack, the real stored settings and the lobby's event queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/quest_events.h"
#include "outgame/shop_flow_port.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace warnings_cash_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// Checks the cash ban, the pickaxe limit warning, the waiting advert without its port, reward sums
// and the order of reserved collects. Bans, currency, constants and stored settings are shared
// state that the flows read, so each test sets what it needs before it calls a flow. Flows that
// need no box can answer at once, while those that show one have to be pumped until the fixture
// answers it. The count of boxes shown is the main evidence that a check ran or was skipped.
S::ItemTypeValue Reward(S::REWARD_TYPE type, double value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal(value);
  return reward;
}

// Block type 0 stands for no ban; the banned case uses 3. A new record replaces the old one, so a
// test can switch back and forth.
void Ban(bool banned) {
  auto block = rt::New<S::BlockInfo>();
  block->blockType = banned ? 3 : 0;
  Manager_Client_Info::Instance().Info_User_Block().Set(block);
}

class WarningsCashTest : public OutgameFlowTest {
 protected:
  // The constants belong to a table shared by the whole process, so they are cleared before and
  // after each test; a limit left behind would change when the pickaxe warning is due.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Constants()->Clear();
  }
  void TearDown() override {
    Constants()->Clear();
    OutgameFlowTest::TearDown();
  }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  // Adds a record without removing an earlier one of the same key, so callers that change a value
  // clear the table first. Values are text, as in "100".
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
};

TEST_F(WarningsCashTest, TheBanBoxHasNoCloseButtonAndBlocksOnlyCash) {
  Start();
  Ban(false);
  auto free = Outgame().CanUseCashProcess();
  // An allowed player gets the answer without any pumping: the task is already complete when the
  // call returns.
  ASSERT_TRUE(free.IsCompleted());
  EXPECT_TRUE(free.GetResult());

  Ban(true);
  auto banned = Outgame().CanUseCashProcess();
  // The refusal comes after the box has been answered, so this task has to be run before its
  // result is read.
  ASSERT_TRUE(Run(banned));
  EXPECT_FALSE(banned.GetResult());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  EXPECT_EQ(boxes_[0].message, "<cashban_popup_text>");
  EXPECT_FALSE(boxes_[0].closeButton);

  // Without cash among the rewards nothing is checked, even for a banned player.
  auto gems = Outgame().CanGetRewardProcess({Reward(S::REWARD_TYPE::GEM, 3)});
  ASSERT_TRUE(gems.IsCompleted());
  EXPECT_TRUE(gems.GetResult());
  auto none = Outgame().CanGetRewardProcess({});
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_TRUE(none.GetResult());
  // One cash reward anywhere in the list is enough: the gems alone passed, the gems with cash are
  // refused and bring the second box.
  auto cash = Outgame().CanGetRewardProcess(
      {Reward(S::REWARD_TYPE::GEM, 3), Reward(S::REWARD_TYPE::REAL_CASH, 1)});
  ASSERT_TRUE(Run(cash));
  EXPECT_FALSE(cash.GetResult());
  EXPECT_EQ(boxes_.size(), 2u);
}

TEST_F(WarningsCashTest, TheCallbackFormsAnswerOnceAfterTheBanBoxAndNeedACallback) {
  Start();
  std::vector<std::string> answers;
  // The returned callback keeps a reference to the list and its own copy of the label, so the
  // answers show both who was called and in which order.
  auto note = [&answers](const char* what) {
    return [&answers, what](bool allowed) {
      answers.push_back(std::string(what) + (allowed ? " yes" : " no"));
    };
  };
  Ban(false);
  Outgame().CanUseCashProcess(note("cash"));
  // No pumping here either: the callback has run before the call returns.
  EXPECT_EQ(answers, (std::vector<std::string>{"cash yes"}));

  Ban(true);
  answers.clear();
  Outgame().CanGetRewardProcess(note("gems"), {Reward(S::REWARD_TYPE::GEM, 3)});
  EXPECT_EQ(answers, (std::vector<std::string>{"gems yes"})) << "no cash: no check";
  // Both banned checks are started before either is run, so two boxes are pending together; the
  // answers still come in the order of the calls.
  Outgame().CanGetRewardProcess(note("reward"), {Reward(S::REWARD_TYPE::REAL_CASH, 1)});
  Outgame().CanUseCashProcess(note("cash"));
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (std::vector<std::string>{"gems yes", "reward no", "cash no"}));
  EXPECT_EQ(boxes_.size(), 2u) << "each banned check shows the ban box";

  // Without a callback there is nobody to answer: no check and no box.
  Outgame().CanUseCashProcess(std::function<void(bool)>());
  Outgame().CanGetRewardProcess(std::function<void(bool)>(),
                                {Reward(S::REWARD_TYPE::REAL_CASH, 1)});
  // Gives a wrongly started check time to show its box before the count is compared.
  Settle();
  EXPECT_EQ(boxes_.size(), 2u);
}

TEST_F(WarningsCashTest, ThePickaxeWarningShowsOnceAtTheLimitAndIsRememberedOnDisk) {
  Start();
  struct Step {
    const char* name;
    const char* limit;  // nullptr: no constant
    int32_t count;
    bool warns;
  };
  // The steps build on one another through the stored mark: 99 is below 100 and leaves no mark,
  // 100 warns and sets it, and 150 is then silent although it is over the limit. Changing the
  // order changes the results.
  const Step steps[] = {
      {"one below the limit", "100", 99, false},
      {"at the limit", "100", 100, true},
      {"far above, after the warning", "100", 150, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Constants()->Clear();
    if (step.limit) Constant("cashmine_pickaxe_limit", step.limit);
    // The boxes add up over the steps, so each step compares with the count it started from.
    const std::size_t before = boxes_.size();
    auto task = Process_Outgame::ShowMaxPickaxeAlarmPopup(step.count);
    ASSERT_TRUE(Run(task));
    ASSERT_EQ(boxes_.size(), before + (step.warns ? 1 : 0));
    if (step.warns) {
      EXPECT_EQ(boxes_.back().message, "<event_cashmine_pickaxe_limit_warning>");
      EXPECT_EQ(boxes_.back().layer, eUILayer::SYSTEM);
      EXPECT_TRUE(boxes_.back().closeButton);
      // No button text of its own: the error box's default.
      EXPECT_EQ(boxes_.back().okText, "<error_popup_button>");
    }
  }
  // Saved at once: a new start reads the mark from the file.
  eng::StoredSettings reread((std::filesystem::path(eng::Application::persistentDataPath()) /
                              std::string(eng::StoredSettings::kFileName))
                                 .string());
  // A second settings object over the same file has none of the first one's values in memory, so
  // the 1 must have been written to disk; the default of 0 would show a missing mark.
  EXPECT_EQ(reread.GetInt("MaxPickaxeAlarmKey", 0), 1);
}

// SetUp cleared the constants and none is added, so the flow uses its own limit: 99 stays quiet
// and 100 warns.
TEST_F(WarningsCashTest, WithoutALimitConstantThePickaxeWarningIsDueAtAHundred) {
  Start();
  auto below = Process_Outgame::ShowMaxPickaxeAlarmPopup(99);
  ASSERT_TRUE(Run(below));
  EXPECT_TRUE(boxes_.empty());
  auto at = Process_Outgame::ShowMaxPickaxeAlarmPopup(100);
  ASSERT_TRUE(Run(at));
  EXPECT_EQ(boxes_.size(), 1u);
  // A mark stored by an earlier run keeps it quiet.
  eng::StoredSettings::Shared().SetInt("MaxPickaxeAlarmKey", 1);
  // The count of 500 is well over the limit, so the stored mark is what holds the box back.
  auto later = Process_Outgame::ShowMaxPickaxeAlarmPopup(500);
  ASSERT_TRUE(Run(later));
  EXPECT_EQ(boxes_.size(), 1u);
}

// The waiting-advert popup belongs to the shop, which the start-up wires in; unwired, the
// flow opens nothing, says why and fails at once rather than counting an advert as watched.
TEST_F(WarningsCashTest, WithoutTheShopWiredTheWaitingAdvertOpensNothingAndFails) {
  Start(R"({"Popup_UI_Waiting_Advertisement": "g-wait"})");
  ASSERT_EQ(Corvel::Outgame::WaitingAdPort::Get(), nullptr);
  eng::LogCapture log;
  std::vector<std::string> called;
  // Each callback leaves its own word, so the single "failed" shows that exactly one of the two
  // ran, and ran once.
  auto task = Outgame().ShowWaitingAdPopup(
      5, [&called] { called.push_back("success"); }, [&called] { called.push_back("failed"); });
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(called, std::vector<std::string>{"failed"});
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[WaitingAdPort] No shop adverts"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the popup cannot be opened"));
}

// CASH and REAL_CASH are added up under REAL_CASH, here 10 + 5 = 15, while gems keep their own
// entry of 3.
TEST_F(WarningsCashTest, RewardSumsGroupCashAndEventPoints) {
  const auto sum = Process_Outgame::GetRewardSum({Reward(S::REWARD_TYPE::CASH, 10),
                                                  Reward(S::REWARD_TYPE::REAL_CASH, 5),
                                                  Reward(S::REWARD_TYPE::GEM, 3)});
  ASSERT_TRUE(sum.has_value());
  ASSERT_EQ(sum->size(), 2u);
  EXPECT_EQ((*sum)[0].type, S::REWARD_TYPE::REAL_CASH);
  EXPECT_EQ((*sum)[0].value, rt::Decimal(15));
  EXPECT_EQ((*sum)[1].type, S::REWARD_TYPE::GEM);
  EXPECT_EQ((*sum)[1].value, rt::Decimal(3));
  // An empty list gives no sum at all, not an empty one, so callers have to test the result before
  // reading it.
  EXPECT_FALSE(Process_Outgame::GetRewardSum({}).has_value());
  const auto points = Process_Outgame::GetRewardSum({Reward(S::REWARD_TYPE::EVENTPOINT_GEM, 2),
                                                     Reward(S::REWARD_TYPE::EVENTPOINT_CASH, 1),
                                                     Reward(S::REWARD_TYPE::EVENTPOINT, 4)});
  ASSERT_EQ(points->size(), 1u);
  // The three event point kinds fold into plain EVENTPOINT: 2 + 1 + 4 = 7.
  EXPECT_EQ((*points)[0].type, S::REWARD_TYPE::EVENTPOINT);
  EXPECT_EQ((*points)[0].value, rt::Decimal(7));
}

TEST_F(WarningsCashTest, ReservedCollectsGoToTheHeadAndTheSignUpRecommendationToTheTail) {
  Start();
  // An event already in the queue makes head and tail distinguishable: the collects must land
  // before it and the recommendation after it.
  auto waiting = std::make_shared<Ev::Complete_Achieve>();
  Ev::Manager_Event::Instance()->RaiseEvent(waiting);
  auto currency = rt::New<S::Currency_Info>();
  // The balance of 12.5 differs from the reward of 1, so the recommendation's text shows which of
  // the two amounts it carries.
  currency->cash = rt::Decimal(12.5);
  Manager_Client_Info::Instance().Info_User_Currency().Set(currency);

  // The queue grows from "other" to gems, other, and then to cash, gems, other, recommendation.
  // The empty list adds nothing.
  Process_Outgame::ReserveCollectCurrencyProcess({Reward(S::REWARD_TYPE::GEM, 2)});
  Process_Outgame::ReserveCollectCurrencyProcess({Reward(S::REWARD_TYPE::CASH, 1)});
  Process_Outgame::ReserveCollectCurrencyProcess({});
  const auto queued = testing_support::QueuedEvents([](const Ev::IEvent& event) {
    // Each event becomes a short text, so one comparison covers kind, order and content. Reading
    // the first reward with at(0) throws if a collect was queued without rewards.
    if (auto* collect = dynamic_cast<const Ev::Reward_Collect*>(&event)) {
      return "Reward_Collect(" +
             std::to_string(static_cast<int>(collect->Data.Rewards.at(0).type)) + ")";
    }
    if (auto* sign = dynamic_cast<const Ev::Up_Recommend_Sign*>(&event)) {
      return "Up_Recommend_Sign(" + sign->Cash.ToString() + ")";
    }
    return std::string("other");
  });
  // The later call shows first; the gems go without a recommendation.
  EXPECT_EQ(queued, (std::vector<std::string>{"Reward_Collect(2)", "Reward_Collect(1)", "other",
                                              "Up_Recommend_Sign(12.5)"}));
}

}  // namespace warnings_cash_test
