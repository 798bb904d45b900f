// The reminder rules of pauses and resumes, over the local-notification table read from the
// packed table folder and the local notification manager's pending list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_local_notification.h"
#include "services/notifications/application_local_notification.h"

namespace Corvel::LocalNotification {
namespace {

class KeyTexts final : public Util::ILocalizedStrings {
 public:
  std::string GetString(std::string_view key) override { return "<" + std::string(key) + ">"; }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

class Bubble final : public Util::IGameSettings {
 public:
  std::string Code() override { return "Bubble"; }
};

constexpr int32_t kGameTip = 100000001;
constexpr int32_t kInvite = 100000007;

class ReminderRulesTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    Util::FoundationPorts::SetGameSettings(std::make_shared<Bubble>());
    Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyTexts>());
    (void)Data::Manager_Client_Info::Instance();
    const auto table = PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    std::filesystem::create_directories(table.parent_path());
    std::ofstream(table) << R"([
      {"ID":1,"NotificationType":100000001,"Code":"bubble","TITLE":"tip","SHORT_MSG":"tip_body","IntervalTime":"02:00:00","Enable":true},
      {"ID":2,"NotificationType":100000007,"Code":"BUBBLE","TITLE":"invite","SHORT_MSG":"invite_body","IntervalTime":"1","Repeat":true,"Enable":true}])";
    Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
    Plugins::Manager_Local_Notification::Instance().Initialize();
  }
  static std::vector<int32_t> PendingIds() {
    std::vector<int32_t> ids;
    for (const auto& n : Plugins::Manager_Local_Notification::Instance().Pending()) ids.push_back(n.Id);
    return ids;
  }
};

TEST_F(ReminderRulesTest, APauseSchedulesTheGameTipAndAResumeWithAnAccountTheInvite) {
  auto& rules = Application_Local_Notification::Instance();
  // Without an account a resume schedules nothing.
  rules.ApplicationPause(false);
  EXPECT_TRUE(PendingIds().empty());

  eng::LogCapture log;
  rules.ApplicationPause(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "ApplicationPause"));
  EXPECT_EQ(PendingIds(), std::vector<int32_t>{kGameTip});
  EXPECT_DOUBLE_EQ(Plugins::Manager_Local_Notification::Instance().Pending()[0].DelaySeconds, 7200.0);

  Data::Manager_Client_Info::Instance().Info_User_Account()->accountUlid = "acc-7";
  rules.ApplicationPause(false);
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{kGameTip, kInvite}));
  const auto& invite = Plugins::Manager_Local_Notification::Instance().Pending()[1];
  EXPECT_EQ(invite.Title, "<invite>");
  EXPECT_EQ(invite.Body, "<invite_body>");
  EXPECT_DOUBLE_EQ(invite.DelaySeconds, 86400.0);
  // The invite reminder never repeats, whatever its row says.
  EXPECT_FALSE(invite.Repeat);

  // A second pause replaces the game tip rather than adding one.
  rules.ApplicationPause(true);
  EXPECT_EQ(PendingIds(), (std::vector<int32_t>{kInvite, kGameTip}));
}

}  // namespace
}  // namespace Corvel::LocalNotification
