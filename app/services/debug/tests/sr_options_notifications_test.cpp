// The push-notification options: the reminders scheduled from the local-notification table as
// when the application is paused, and the notification-permission reward's claim flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "appcore/settings/settings_game.h"
#include "cash/notification/common_notification_permission_popup.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/debug_console.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_local_notification.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;

// Texts named after their keys, so the test sees which row's keys were used.
class KeyTexts final : public Util::ILocalizedStrings {
 public:
  // The key "tip_title" comes back as "<tip_title>". A title without the angle brackets therefore
  // did not pass through this lookup.
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  // A fixed culture keeps the tests independent of the language of the machine they run on.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class NotificationOptionsTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    // Rows are matched against this code. The first test's row spells it "rozed" and is still
    // taken, so the match ignores case.
    BuildScript::Settings_Game::Instance()->Code = "Rozed";
    Util::FoundationPorts::SetGameSettings(std::make_shared<BuildScript::GameSettingsPort>());
    Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyTexts>());
    (void)Data::Manager_Client_Info::Instance();  // the table's level filter reads it
    SROptions::OnStartup(Build::Development);
  }

  // Replaces the whole table file with the given JSON rows and loads the container again. The
  // stream is a temporary, so it is flushed and closed at the end of its statement, before Load
  // runs; a named stream could still hold unwritten text at that point.
  void Table(const std::string& rows) {
    const auto table =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    std::filesystem::create_directories(table.parent_path());
    std::ofstream(table) << rows;
    Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
  }
  // Returns a copy, so a list taken before a later press does not change under the test.
  static std::vector<Plugins::Local_Notification> Pending() {
    return Plugins::Manager_Local_Notification::Instance().Pending();
  }

  eng::sdk::DebugConsoleDriver console_;
};

// This one number serves both as the NotificationType in the table rows and as the Id of the
// scheduled notification, which is what lets a new reminder replace a pending one.
constexpr int32_t kGameTip = 100000001;

// Of the three rows only the first is scheduled: the second belongs to another game, and the third
// has the right code but a type that a pause does not handle.
TEST_F(NotificationOptionsTest, ThePauseRemindersReplaceThePendingGameTipWithTheGamesRow) {
  Table(R"([
    {"ID":1,"NotificationType":100000001,"Code":"rozed","TITLE":"tip_title","SHORT_MSG":"tip_body","IntervalTime":"01:00:00","Repeat":true,"Enable":true},
    {"ID":2,"NotificationType":100000001,"Code":"solitaire","TITLE":"other_title","SHORT_MSG":"other_body","Enable":true},
    {"ID":3,"NotificationType":100000007,"Code":"Rozed","TITLE":"invite_title","SHORT_MSG":"invite_body","Enable":true}])");
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  // Before the manager is initialised nothing is scheduled, and nothing raises.
  ASSERT_TRUE(console_.Press("SetDebugNotification"));
  notifications.Initialize();
  EXPECT_TRUE(Pending().empty());

  // Seeds a pending tip under the same id with plain texts. Were it kept, the list below would
  // hold two entries or still show "old".
  notifications.SendNotification(kGameTip, "old", "old", std::nullopt, false);
  // The capture starts after the first press, so the message it finds belongs to the second one.
  eng::LogCapture log;
  ASSERT_TRUE(console_.Press("SetDebugNotification"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "ApplicationPause"));
  // The invite reminder is a resume rule: a pause schedules only the game tip.
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].Id, kGameTip);
  EXPECT_EQ(pending[0].Title, "<tip_title>");
  EXPECT_EQ(pending[0].Body, "<tip_body>");
  // The row's IntervalTime "01:00:00" is one hour, which arrives as 3600 seconds.
  EXPECT_DOUBLE_EQ(pending[0].DelaySeconds, 3600.0);
  EXPECT_TRUE(pending[0].Repeat);
}

// One table content and the number of game tips, 0 or 1, that stay pending after the option is
// pressed.
struct TipCase {
  const char* name;
  const char* rows;
  std::size_t pendingAfter;
};

// Takes the whole set-up of the notification fixture and adds only the parameter, so each row set
// runs as a test of its own.
class GameTipRowTest : public NotificationOptionsTest,
                       public ::testing::WithParamInterface<TipCase> {};

// A disabled row withdraws the pending game tip and sends none; without a row of this game
// the pending one stays.
TEST_P(GameTipRowTest, ADisabledRowWithdrawsThePendingGameTipAndAMissingOneKeepsIt) {
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  Table(GetParam().rows);
  // The pending tip is sent after Initialize, as the manager schedules nothing before it. The
  // press then either withdraws this tip or leaves it.
  notifications.SendNotification(kGameTip, "old", "old", std::nullopt, false);
  ASSERT_TRUE(console_.Press("SetDebugNotification"));
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), GetParam().pendingAfter);
  // Only the case that expects one pending entry gets here. The bare "old" shows it is the seeded
  // tip and not a new one, whose title would be "<t>".
  if (!pending.empty()) {
    EXPECT_EQ(pending[0].Title, "old");
  }
}

// "Disabled" has the fixture's own code with Enable false, so the count drops from 1 to 0.
// "OtherGameOnly" is enabled but coded "Bubble" while the fixture plays "Rozed", so no row applies
// and the count stays 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameTipRowTest,
    ::testing::Values(
        TipCase{
            "Disabled",
            R"([{"ID":1,"NotificationType":100000001,"Code":"Rozed","TITLE":"t","SHORT_MSG":"m","Enable":false}])",
            0},
        TipCase{
            "OtherGameOnly",
            R"([{"ID":1,"NotificationType":100000001,"Code":"Bubble","TITLE":"t","SHORT_MSG":"m","Enable":true}])",
            1}),
    [](const ::testing::TestParamInfo<TipCase>& info) { return std::string(info.param.name); });

TEST_F(NotificationOptionsTest, SetDebugDeleteForgetsOnlyTheClaimOfTheNotificationReward) {
  auto& stored = eng::StoredSettings::Shared();
  Cash::Common_Notification_Permission_Popup::SetClaimed();
  // A bystander key: it must survive, which tells a targeted delete from a clearing of the stored
  // settings.
  stored.SetInt("Other_Key", 7);
  ASSERT_TRUE(Cash::Common_Notification_Permission_Popup::IsClaimed());
  EXPECT_EQ(eng::ProtectedStore::Shared().GetString("NOTIFYWHETHERTHEREWARDHASBEENCLAIMED"), "1");
  ASSERT_TRUE(console_.Press("SetDebugDelete"));
  // The key itself must be gone, not merely hold another value; IsClaimed then reads the missing
  // key as not claimed.
  EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey("NOTIFYWHETHERTHEREWARDHASBEENCLAIMED"));
  EXPECT_FALSE(Cash::Common_Notification_Permission_Popup::IsClaimed());
  EXPECT_EQ(stored.GetInt("Other_Key"), 7);
}

}  // namespace
}  // namespace Corvel::App
