// The reminder rules of pauses and resumes, over the local-notification table read from the
// packed table folder and the local notification manager's pending list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/event_records.h"
#include "services/manager_local_notification.h"
#include "services/notifications/application_local_notification.h"

namespace Corvel::LocalNotification {
namespace application_local_notification_test {

// Returns the key in angle brackets, so an expected text shows which key was looked up.
// Placeholders such as {0} in a key stay in the result for the arguments to fill.
class KeyTexts final : public Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// The rows below spell this code "bubble" and "BUBBLE" and still apply, so the comparison has to
// ignore case.
class Bubble final : public Util::IGameSettings {
 public:
  std::string Code() override { return "Bubble"; }
};

// These equal the NotificationType of the rows, and the pending list shows them as the
// notification ids. The row's own ID (1 or 2) does not appear there.
constexpr int32_t kGameTip = 100000001;
constexpr int32_t kInvite = 100000007;

class ReminderRulesTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  // The order matters: the base fixture provides the package folder, the table file is written
  // into it, and only then is the table loaded and the notification manager initialized.
  void SetUp() override {
    BundlePipelineTest::SetUp();
    Util::FoundationPorts::SetGameSettings(std::make_shared<Bubble>());
    Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyTexts>());
    (void)Data::Manager_Client_Info::Instance();
    const auto table =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    // Opening an output file does not create missing folders, so they are made first.
    std::filesystem::create_directories(table.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. IntervalTime comes in two forms here: "02:00:00" is two hours and "1"
    // is one day.
    std::ofstream(table) << R"([
      {"ID":1,"NotificationType":100000001,"Code":"bubble","TITLE":"tip","SHORT_MSG":"tip_body","IntervalTime":"02:00:00","Enable":true},
      {"ID":2,"NotificationType":100000007,"Code":"BUBBLE","TITLE":"invite","SHORT_MSG":"invite_body","IntervalTime":"1","Repeat":true,"Enable":true}])";
    Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
    Plugins::Manager_Local_Notification::Instance().Initialize();
  }
  // Keeps the order of the pending list, so comparing the result checks the order of sending as
  // well as which reminders are there.
  static std::vector<int32_t> PendingIds() {
    std::vector<int32_t> ids;
    for (const auto& n : Plugins::Manager_Local_Notification::Instance().Pending())
      ids.push_back(n.Id);
    return ids;
  }
};

// Runs three calls on one manager: a resume, a pause without an account, and a pause with one. The
// pending list carries over between them, so the last check also shows that the earlier game tip
// is not left in twice.
TEST_F(ReminderRulesTest, APauseSchedulesTheGameTipAndWithAnAccountTheInvite) {
  auto& rules = Application_Local_Notification::Instance();
  // A resume schedules nothing of these.
  rules.ApplicationPause(false);
  EXPECT_TRUE(PendingIds().empty());

  eng::LogCapture log;
  rules.ApplicationPause(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "ApplicationPause"));
  EXPECT_EQ(PendingIds(), std::vector<int32_t>{kGameTip}) << "no invite without an account";
  // The row's "02:00:00" gives 2 * 3600 = 7200 seconds.
  EXPECT_DOUBLE_EQ(Plugins::Manager_Local_Notification::Instance().Pending()[0].DelaySeconds,
                   7200.0);

  // Setting the account id is the one change between the two pauses, so it alone accounts for the
  // invite.
  Data::Manager_Client_Info::Instance().Info_User_Account()->accountUlid = "acc-7";
  rules.ApplicationPause(true);
  // The invite runs first; the game tip is withdrawn and sent again after it.
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{kInvite, kGameTip}));
  const auto& invite = Plugins::Manager_Local_Notification::Instance().Pending()[0];
  EXPECT_EQ(invite.Title, "<invite>");
  EXPECT_EQ(invite.Body, "<invite_body>");
  // An interval of "1" means one day: 24 * 3600 = 86400 seconds.
  EXPECT_DOUBLE_EQ(invite.DelaySeconds, 86400.0);
  // The invite reminder never repeats, whatever its row says.
  EXPECT_FALSE(invite.Repeat);
}

// The time gift, the wallet reminder, the daily bonus and the multi-round events, over rows of
// their own and the conditions the layers above answer.
struct Conditions final : IReminderConditions {
  // Both conditions start out false, so a test has to switch on the one it needs and can first
  // check that nothing is sent without it.
  bool idle = false;
  bool payment = false;
  bool IsIdleRewardReady() override { return idle; }
  bool IsPaymentPopupOnTop() override { return payment; }
};

class MoreRulesTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  // Follows the same order as the fixture above, then sets the time and the conditions. The table
  // has no game tip or invite row, so a full pause here leaves just the four reminders of these
  // rows to expect.
  void SetUp() override {
    BundlePipelineTest::SetUp();
    Util::FoundationPorts::SetGameSettings(std::make_shared<Bubble>());
    Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyTexts>());
    (void)Data::Manager_Client_Info::Instance();
    const auto table =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    std::filesystem::create_directories(table.parent_path());
    // The rows differ on purpose: the gift has no IntervalTime, the wallet row is disabled, and
    // the multi-round row has ID 500, from which its notification ids are counted.
    std::ofstream(table) << R"([
      {"ID":1,"NotificationType":100000005,"Code":"bubble","TITLE":"gift","SHORT_MSG":"gift_body","Enable":true},
      {"ID":2,"NotificationType":100000003,"Code":"bubble","TITLE":"wallet","SHORT_MSG":"wallet_body","IntervalTime":"00:30:00","Enable":false},
      {"ID":3,"NotificationType":100000004,"Code":"bubble","TITLE":"bonus","SHORT_MSG":"bonus_body","IntervalTime":"1","Enable":true},
      {"ID":500,"NotificationType":100000014,"Code":"bubble","TITLE":"multi","SHORT_MSG":"multi_body {0}{1}","IntervalTime":"01:00:00","Enable":true}])";
    Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
    Plugins::Manager_Local_Notification::Instance().Initialize();
    ::Game::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    Util::FoundationPorts::SetServerClock(std::make_shared<::Game::ServerClockPort>());
    conditions_ = std::make_shared<Conditions>();
    // The fixture keeps its own pointer to the same object, so a test can change an answer after
    // it has been registered.
    Application_Local_Notification::SetConditions(conditions_);
  }
  static std::vector<int32_t> PendingIds() {
    std::vector<int32_t> ids;
    for (const auto& n : Plugins::Manager_Local_Notification::Instance().Pending())
      ids.push_back(n.Id);
    return ids;
  }
  // A fixed noon in UTC. Tests place receive times and event times relative to it, so their
  // results don't depend on the day they run.
  rt::DateTime now_ = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  std::shared_ptr<Conditions> conditions_;
};

// The gift rule switches between two states on successive ready pauses: the first sends the
// reminder, the next withdraws it. A pause while not ready sends nothing and does not use up a
// turn.
TEST_F(MoreRulesTest, WithTheIdleRewardReadyTwoPausesSendTheTimeGiftThenWithdrawIt) {
  auto& rules = Application_Local_Notification::Instance();
  // The rule is called directly, not through ApplicationPause, so no other rule can add to the
  // pending list.
  rules.GameTimeGift(true);
  EXPECT_TRUE(PendingIds().empty()) << "not ready";
  conditions_->idle = true;
  rules.GameTimeGift(true);
  ASSERT_EQ(PendingIds(), std::vector<int32_t>{100000005});
  // The row has no interval, so this one-minute delay does not come from the table.
  EXPECT_DOUBLE_EQ(Plugins::Manager_Local_Notification::Instance().Pending()[0].DelaySeconds, 60.0);
  rules.GameTimeGift(true);
  EXPECT_TRUE(PendingIds().empty());
}

TEST_F(MoreRulesTest, TheWalletReminderIsSentOnAPaymentPopupEvenWithItsRowDisabled) {
  auto& rules = Application_Local_Notification::Instance();
  // Without the popup nothing is sent, so the later send comes from the condition and not from the
  // row.
  rules.GameWalletNotification(true);
  EXPECT_TRUE(PendingIds().empty());
  conditions_->payment = true;
  rules.GameWalletNotification(true);
  ASSERT_EQ(PendingIds(), std::vector<int32_t>{100000003});
  // The disabled row still supplies the delay: "00:30:00" is 30 * 60 = 1800 seconds.
  EXPECT_DOUBLE_EQ(Plugins::Manager_Local_Notification::Instance().Pending()[0].DelaySeconds,
                   1800.0);
}

// The reminder is due one day after the bonus was received. Received 30 hours ago, it was due 6
// hours ago and is not sent; received 20 hours ago, it is due in 4 hours.
TEST_F(MoreRulesTest, AOneDayDailyBonusIsSentOnlyWhileItsDayIsAhead) {
  auto& rules = Application_Local_Notification::Instance();
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  Shared::Info_Account account;
  account.accountUlid = "acc-1";
  local.ApplyInfo_Account(account);
  local.SetAttendanceReceiveTime(now_.AddHours(-30));
  rules.SetDailyBonus(true);
  EXPECT_TRUE(PendingIds().empty());
  local.SetAttendanceReceiveTime(now_.AddHours(-20));
  rules.SetDailyBonus(true);
  ASSERT_EQ(PendingIds(), std::vector<int32_t>{100000004});
  // The delay is the time left, 24 - 20 = 4 hours, not the row's full day. Two seconds of slack
  // allow for time passing between setup and the call.
  EXPECT_NEAR(Plugins::Manager_Local_Notification::Instance().Pending()[0].DelaySeconds, 4 * 3600.0,
              2.0);
  // Moving the receive time back puts the due time in the past again. The rule must then also
  // remove the reminder it sent before, not merely skip sending.
  local.SetAttendanceReceiveTime(now_.AddHours(-30));
  rules.SetDailyBonus(true);
  EXPECT_TRUE(PendingIds().empty()) << "the pending one is withdrawn";
}

// Several events share one table row, so the event's index is added to the row's ID to keep their
// notifications apart: 500 + 0 and 500 + 1.
TEST_F(MoreRulesTest, EachRunningMultiRoundEventGetsTheRowsIdPlusItsIndex) {
  auto& container = *Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  for (int32_t index : {0, 1}) {
    Shared::Mission_Event event;
    event.eventIndex = index;
    event.eventType = Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
    // The current value has reached the target and collection is manual, so a prize is waiting.
    // The start a day ago and the ends 3 and 5 hours ahead keep both events running.
    event.currentValue = 5;
    event.targetValue = 5;
    event.manualCollect = 1;
    event.multiRoundMax = 3;
    event.eventStartTime = now_.AddDays(-1);
    event.eventEndTime = now_.AddHours(index == 0 ? 3 : 5);
    container.Apply(event);
  }
  Application_Local_Notification::Instance().SetMultiMission_Event(true);
  auto ids = PendingIds();
  // Sorted because this test is about which ids are there, not the order in which the events are
  // visited.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{500, 501}));
}

// Only the first reward counts: gem followed by cash gives the gem texts. An unknown reward type
// or an empty list gives two empty strings instead of failing.
TEST_F(MoreRulesTest, TheMultiRoundReminderNamesTheFirstRoundRewardsCurrencyAndEmoji) {
  struct Case {
    std::vector<Shared::REWARD_TYPE> rewards;
    std::string name;
    std::string emoji;
  };
  const std::vector<Case> cases = {
      {{Shared::REWARD_TYPE::GEM, Shared::REWARD_TYPE::CASH},
       "<offer_global_gem>",
       "<LocalNotification_Currency_Emoji_Gem>"},
      {{Shared::REWARD_TYPE::REAL_CASH},
       "<offer_global_cash>",
       "<LocalNotification_Currency_Emoji_Cash>"},
      {{Shared::REWARD_TYPE::_UNKNOWN}, "", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    Shared::Mission_Event event;
    std::vector<Shared::ItemTypeValue> rewards;
    for (Shared::REWARD_TYPE type : c.rewards) rewards.emplace_back(type, rt::Decimal(10));
    event.multiRoundRewards = rewards;
    const auto text = Application_Local_Notification::GetMultiMission_EventRewardText(event);
    EXPECT_EQ(text.first, c.name);
    EXPECT_EQ(text.second, c.emoji);
  }
  // The reminder's body carries them.
  auto& container = *Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  Shared::Mission_Event event;
  event.eventIndex = 0;
  event.eventType = Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
  event.currentValue = 5;
  event.targetValue = 5;
  event.manualCollect = 1;
  event.multiRoundMax = 3;
  event.eventStartTime = now_.AddDays(-1);
  event.eventEndTime = now_.AddHours(3);
  event.multiRoundRewards = {Shared::ItemTypeValue(Shared::REWARD_TYPE::TICKET, rt::Decimal(1))};
  container.Apply(event);
  Application_Local_Notification::Instance().SetMultiMission_Event(true);
  const auto& pending = Plugins::Manager_Local_Notification::Instance().Pending();
  // Stops the test here if the count is wrong, since the next check reads the first element.
  ASSERT_EQ(pending.size(), 1u);
  // The currency name fills {0} and the emoji fills {1}. The outer brackets come from looking up
  // the row's text, the inner ones from looking up the two arguments.
  EXPECT_EQ(pending[0].Body,
            "<multi_body <offer_global_ticket><LocalNotification_Currency_Emoji_Ticket>>");
}

TEST_F(MoreRulesTest, APauseWritesItsLineFirstThenRunsTheRulesInTheirOrder) {
  // Every rule of this table applies: the idle reward is ready, a payment popup is on top, the
  // daily bonus's day is ahead and a multi-round event's prize waits.
  conditions_->idle = true;
  conditions_->payment = true;
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  Shared::Info_Account account;
  account.accountUlid = "acc-1";
  local.ApplyInfo_Account(account);
  // Twenty hours ago leaves 4 hours until the bonus is due, so its reminder applies.
  local.SetAttendanceReceiveTime(now_.AddHours(-20));
  Shared::Mission_Event event;
  event.eventIndex = 0;
  event.eventType = Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
  event.currentValue = 5;
  event.targetValue = 5;
  event.manualCollect = 1;
  event.multiRoundMax = 3;
  event.eventStartTime = now_.AddDays(-1);
  event.eventEndTime = now_.AddHours(3);
  Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(event);
  // Capture starts after the setup above, so the first entry can only come from the pause itself.
  eng::LogCapture log;
  Application_Local_Notification::Instance().ApplicationPause(true);
  // Checked with ASSERT because front() on an empty list is undefined.
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().front().message, "ApplicationPause");
  // The time gift, the wallet reminder, the daily bonus, then the multi-round event.
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{100000005, 100000003, 100000004, 500}));
  // A resume sends none of them again.
  Application_Local_Notification::Instance().ApplicationPause(false);
  // The whole list is compared, so the resume must not withdraw anything either. A second pause
  // would have withdrawn the time gift.
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{100000005, 100000003, 100000004, 500}));
}

}  // namespace application_local_notification_test
}  // namespace Corvel::LocalNotification
