// The reminder rules over the conditions the composition root gives them: a payment popup on
// top of the base layer gets the wallet reminder, and a cooling infinite field and a cooling
// spin field each get their reminder for the field's own time at a pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/root/platform_service_hosts.h"
#include "appcore/scenes/object_application_event.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/idle_rewards_manager.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/protected_store.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "services/manager_local_notification.h"
#include "services/notifications/application_local_notification.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace reminder_conditions_test {

namespace Data = Corvel::Data;
namespace Shared = Corvel::Shared;
using Corvel::LocalNotification::Application_Local_Notification;
using Corvel::Plugins::Manager_Local_Notification;

// These ids match the NotificationType column of the table that SetUp writes, not its short ID
// column, and PendingOf compares them with the id of a pending notification. A new row needs the
// same number in both places.
constexpr int32_t kWallet = 100000003;
constexpr int32_t kInfiniteField = 100000015;
constexpr int32_t kSpinField = 100000016;
constexpr int32_t kTimeGift = 100000005;

// Each key comes back wrapped in angle brackets, so an expected title such as <wallet> shows that
// the TITLE of the table row went through the string lookup and was not copied raw.
class KeyTexts final : public Corvel::Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// The table rows spell this code in lower case, and the tests expect those rows to apply under
// this setting.
class Bubble final : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "Bubble"; }
};

class ReminderConditionsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The wallet test later opens this popup through the key g-binding, so the key must be the
    // same in both places.
    Template("g-binding", "Popup_UI_Shop_Binding", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Shop_Binding");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Shop::Popup_UI_Shop_Binding>();
      return root;
    });
    Start();
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Bubble>());
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyTexts>());
    (void)Data::Manager_Client_Info::Instance();
    const auto table =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    // An output file stream does not create missing folders. Without this the open would fail with
    // no exception and the table would never be written.
    std::filesystem::create_directories(table.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load runs. The two field rows say 10 minutes, which is 600 seconds, while their tests expect
    // 7200 and 1800: a delay taken from the row instead of the field would be noticed. The wallet
    // test expects a reminder although its row has Enable set to false.
    std::ofstream(table) << R"([
      {"ID":3,"NotificationType":100000003,"Code":"bubble","TITLE":"wallet","SHORT_MSG":"wallet_body","IntervalTime":"00:30:00","Enable":false},
      {"ID":15,"NotificationType":100000015,"Code":"bubble","TITLE":"infinite","SHORT_MSG":"infinite_body","IntervalTime":"00:10:00","Enable":true},
      {"ID":16,"NotificationType":100000016,"Code":"bubble","TITLE":"spin","SHORT_MSG":"spin_body","IntervalTime":"00:10:00","Enable":true},
      {"ID":5,"NotificationType":100000005,"Code":"bubble","TITLE":"gift","SHORT_MSG":"gift_body","IntervalTime":"00:01:00","Enable":true}])";
    Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
    ::Game::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<::Game::ServerClockPort>());
    Manager_Local_Notification::Instance().Initialize();
    // This must stay ahead of the host registration, because a derived fixture uses it to fill the
    // store that the idle rewards are loaded from.
    BeforeHosts();
    Corvel::App::RegisterPlatformServiceHosts();
  }
  // What the run left on the device before the client starts.
  virtual void BeforeHosts() {}
  static rt::Ref<Shared::League> League(int32_t id, Shared::LEAGUE_CATEGORY category) {
    auto record = std::make_shared<Shared::League>();
    record->Id = id;
    record->Category = category;
    record->Capacity = 2;
    return record;
  }
  // Gives null when nothing with this id is pending. The result is the address of the entry
  // itself, valid only while that entry stays in place, so the tests look it up again after each
  // pause.
  static const Corvel::Plugins::Local_Notification* PendingOf(int32_t id) {
    for (const auto& pending : Manager_Local_Notification::Instance().Pending()) {
      if (pending.Id == id) return &pending;
    }
    return nullptr;
  }

  // The fixed start of the clock. The tests build their times as offsets from it, so an expected
  // delay is simply the offset in seconds.
  rt::DateTime now_ = rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc);
};

TEST_F(ReminderConditionsTest, APaymentPopupOnTopOfTheBaseLayerGetsTheWalletReminder) {
  auto& rules = Application_Local_Notification::Instance();
  // The first pause is the counter-check: the table and the hosts are already in place, so the
  // popup added next is the only thing that changes before the second pause.
  rules.ApplicationPause(true);
  EXPECT_EQ(PendingOf(kWallet), nullptr) << "no payment in progress";
  ASSERT_NE(UIManager::Instance()->Add<UIBase>("g-binding", eUILayer::BASE), nullptr);
  rules.ApplicationPause(true);
  const auto* reminder = PendingOf(kWallet);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->Title, "<wallet>");
  // The wallet row's own interval, 00:30:00, gives 1800 seconds.
  EXPECT_DOUBLE_EQ(reminder->DelaySeconds, 1800.0);
}

TEST_F(ReminderConditionsTest, ACoolingInfiniteFieldIsRemindedAtItsFreeRollSettlement) {
  auto& rules = Application_Local_Notification::Instance();
  rules.ApplicationPause(true);
  EXPECT_EQ(PendingOf(kInfiniteField), nullptr) << "no infinite field yet";

  auto field = League(7, Shared::LEAGUE_CATEGORY::FREE_ROLL);
  field->Info_Free_Roll = std::make_shared<Shared::Info_Free_Roll>();
  // Settlement two hours after the clock's start gives 2 x 3600 = 7200 seconds, which both the log
  // text and the delay must show.
  field->Info_Free_Roll->settlementDateTime = now_.AddHours(2);
  const std::vector<rt::Ref<Shared::League>> gem = {field};
  Data::Manager_Client_Info::Instance().Container_League_Info()->Apply(
      &gem, Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  // Created after the first pause, so the expected line has to come from the second one.
  eng::LogCapture log;
  rules.ApplicationPause(true);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info,
                   "[NotificationApplication] SetInfiniteFieldRefresh - remainingTime:7200 ,at: "));
  const auto* reminder = PendingOf(kInfiniteField);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->Title, "<infinite>");
  EXPECT_DOUBLE_EQ(reminder->DelaySeconds, 7200.0);
  // Only a free roll league was applied, so the spin reminder must stay absent even though its row
  // is enabled.
  EXPECT_EQ(PendingOf(kSpinField), nullptr);
}

TEST_F(ReminderConditionsTest, ACoolingSpinFieldIsRemindedAtThePlayersNextOpening) {
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  Shared::Info_Account account;
  account.accountUlid = "acc-1";
  local.ApplyInfo_Account(account);
  const std::vector<rt::Ref<Shared::League>> cash = {League(
      Data::Info_User_Local::RozedLeagueSpinGoTwoDollars, Shared::LEAGUE_CATEGORY::SPIN_N_GO)};
  Data::Manager_Client_Info::Instance().Container_League_Info()->Apply(
      &cash, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  // A next opening in the future is not enough by itself. The pause below runs while the battle
  // count has not been set, and must schedule nothing.
  local.SetLeagueSpinGoNextOpenTimeID1001016(now_.AddMinutes(30));
  auto& rules = Application_Local_Notification::Instance();
  rules.ApplicationPause(true);
  EXPECT_EQ(PendingOf(kSpinField), nullptr) << "not played yet: the field does not cool";

  // One battle played turns the same opening time into a cooling field: 30 minutes ahead gives
  // 1800 seconds, not the 600 of the row.
  local.SetLeagueSpinGoBattleCountID1001016(1);
  eng::LogCapture log;
  rules.ApplicationPause(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "[NotificationApplication] SetFieldRefresh - remainingTime:1800,at:"));
  const auto* reminder = PendingOf(kSpinField);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->Title, "<spin>");
  EXPECT_DOUBLE_EQ(reminder->DelaySeconds, 1800.0);
}

// A run that gathered 5 h 50 min of idle time and was last saved 20 minutes before this start:
// no idle panel is on screen, yet the reward is full and a pause schedules the time gift.
class IdleGiftReminderTest : public ReminderConditionsTest {
 protected:
  // 21000 seconds are 5 h 50 min. Counting the 20 minutes away in full would give 21000 + 1200 =
  // 22200, beyond the 21600 (six hours) that the test expects to be stored, so the amount stops at
  // the full mark.
  void BeforeHosts() override {
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    store.SetString(Corvel::IdleRewardsManager::TIME_KEY, std::to_string(21000));
    // The round-trip format keeps the UTC mark and the full precision, so the text names the same
    // instant when it is read back.
    store.SetString(Corvel::IdleRewardsManager::LAST_UPDATE_KEY,
                    now_.AddMinutes(-20).ToString("o"));
  }
};

TEST_F(IdleGiftReminderTest, AFullIdleRewardGetsTheTimeGiftAtAPauseWithNoPanelOnScreen) {
  // The pause here goes through the engine instead of straight to the reminder rules, so the
  // listeners have to be registered first.
  Corvel::App::RegisterPlatformServiceListeners();
  eng::Engine::SendApplicationPause(true);
  const auto* reminder = PendingOf(kTimeGift);
  ASSERT_NE(reminder, nullptr) << "the shared idle time was loaded as the client started";
  EXPECT_EQ(reminder->Title, "<gift>");
  // The delay is the interval of the gift row, 00:01:00, and does not depend on the idle time
  // gathered.
  EXPECT_DOUBLE_EQ(reminder->DelaySeconds, 60.0);
  // The pause saved the time gathered so far: the next start finds it full.
  EXPECT_EQ(eng::ProtectedStore::Shared().GetString(Corvel::IdleRewardsManager::TIME_KEY), "21600");
}

// The base fixture leaves BeforeHosts empty, so no gathered time is written to the store. The
// pause takes the same route as in the test above, which leaves the amount of idle time as the
// deciding difference.
TEST_F(ReminderConditionsTest, AnIdleRewardNotYetFullGetsNoTimeGift) {
  Corvel::App::RegisterPlatformServiceListeners();
  eng::Engine::SendApplicationPause(true);
  EXPECT_EQ(PendingOf(kTimeGift), nullptr);
}

}  // namespace reminder_conditions_test
