// The run-time records: deep-link codes, the location hand-over, first notices, the league
// reset time and the server settings, and what a manager reset keeps of them.
#include "data/client/info_runtime.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {
namespace {

// The time stands still, so a reset time computed from it can be compared exactly. The PST time is
// a fixed eight hours behind.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now{2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc};
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

TEST(InfoRuntimeStaticTest, DeepLinkCodesAreActedOnOncePerRun) {
  // The callback names the current account. It stays the same here because only link codes are
  // tested.
  Info_Runtime_Static info([] { return std::string("A"); });
  struct Step {
    const char* visitKey;  // nullptr: no visit
    const char* visitCode;
    const char* askKey;
    const char* askCode;
    bool canVisit;
  };
  // The steps share one object and build on each other. Visits are collected for each kind: after
  // X and Y have been visited for "invitee", both are refused, while X under "fanpage" is still
  // open.
  const std::vector<Step> steps = {
      {nullptr, nullptr, "invitee", "X", true},
      {"invitee", "", "invitee", "", true},  // an empty code changes nothing
      {"invitee", "X", "invitee", "X", false},
      {nullptr, nullptr, "invitee", "Y", true},
      {nullptr, nullptr, "fanpage", "X", true},  // another kind keeps its own codes
      {"invitee", "Y", "invitee", "Y", false},
      {"invitee", "Y", "invitee", "X", false},  // a repeated visit keeps the rest
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.askKey) + "/" + s.askCode);
    if (s.visitKey) info.VisitDeepLinkCode(s.visitKey, s.visitCode);
    EXPECT_EQ(info.CanVisitDeepLinkCode(s.askKey, s.askCode), s.canVisit);
  }
  info.ClearCachedDeeplinkCodes();
  EXPECT_TRUE(info.CanVisitDeepLinkCode("invitee", "X"));
}

TEST(InfoRuntimeStaticTest, LocationIsTakenOnceAndFirstNoticesArePerAccount) {
  std::string account = "A";
  // The account is captured by reference, so assigning the variable below acts as a change of
  // account.
  Info_Runtime_Static info([&] { return account; });
  EXPECT_FALSE(info.GetTempData_LocationOnce().has_value());
  auto location = Util::Location::Data_Location::Create(
      rt::DateTime(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc));
  location.Latitude = 37.5;
  info.SaveLocationTempData(location);
  // The first call hands the location over and empties the slot, so the next one finds nothing.
  EXPECT_EQ(info.GetTempData_LocationOnce(), location);
  EXPECT_FALSE(info.GetTempData_LocationOnce().has_value());

  EXPECT_FALSE(info.FirstNotice());
  info.ApplyFirstNotice(true);
  EXPECT_TRUE(info.FirstNotice());
  // The notice flag is looked up under the account current at the time of asking. B has none, and
  // A's flag is still there on the return.
  account = "B";
  EXPECT_FALSE(info.FirstNotice());
  account = "A";
  EXPECT_TRUE(info.FirstNotice());
}

// The run-time record outlives a manager reset, with its codes and notices. The server settings
// and the friend battle start afresh: the period reads 0 again and the guest becomes a host.
TEST(InfoRuntimeStaticTest, AManagerResetKeepsTheRunStateAndRenewsTheRest) {
  auto& manager = Manager_Client_Info::Instance();
  auto account = std::make_shared<Info_User_Account>();
  account->accountUlid = "A";
  manager.SetInfo_User_Account(account);
  Info_Runtime_Static& runtime = manager.Info_Runtime_Static();
  runtime.ApplyFirstNotice(true);
  runtime.VisitDeepLinkCode("room", "R1");
  auto settings = std::make_shared<Shared::Values_Server_Setting>();
  settings->QuickResultRequestSec = 3;
  manager.ServerSetting().Apply(settings);
  manager.Info_User_Friend_Battle().SetGuestInfo("INV", "EXT");

  manager.Reset();
  // The address is compared because a reference taken before the reset must still mean the same
  // object.
  EXPECT_EQ(&manager.Info_Runtime_Static(), &runtime);
  EXPECT_FALSE(runtime.CanVisitDeepLinkCode("room", "R1"));
  EXPECT_EQ(manager.ServerSetting().QuickResultRequestSec(), 0);
  EXPECT_TRUE(manager.Info_User_Friend_Battle().IsHost());
  // Notices are kept by account, so account A is set again before its flag is asked.
  manager.SetInfo_User_Account(account);
  EXPECT_TRUE(runtime.FirstNotice());
}

// The countdown is added to the server clock and not to the time in the answer: 08:00 plus 3600
// seconds gives 09:00 on the clock's day. The year 2030 in the answer would make a mix-up visible.
TEST(InfoResetTimeTest, TakesTheServerClockAsThePreviousStampSetIt) {
  auto clock = std::make_shared<FixedServerClock>();
  Corvel::Util::FoundationPorts::SetServerClock(clock);
  Info_Reset_Time reset;
  EXPECT_EQ(reset.LeagueResetTime, rt::DateTime::MinValue());

  Shared::Base_Response response;
  response.serverTimeUTC =
      rt::DateTime(2030, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);  // not used here
  response.nextMidnightRemainSec = 3600;
  reset.Apply(&response);
  EXPECT_EQ(reset.LeagueResetTime, clock->now.AddSeconds(3600));

  // An answer without the countdown, or no answer, keeps the time.
  const auto before = reset.LeagueResetTime;
  // This value marks an answer without a countdown. Treating it as seconds would move a reset time
  // that is already right.
  response.nextMidnightRemainSec = Shared::Base_Response::kNextMidnightNotSupplied;
  reset.Apply(&response);
  reset.Apply(nullptr);
  EXPECT_EQ(reset.LeagueResetTime, before);
  // Also when the countdown alone is handed over, as the network wrapper does for every answer.
  reset.Apply(Shared::Base_Response::kNextMidnightNotSupplied);
  EXPECT_EQ(reset.LeagueResetTime, before);
}

// Before any settings arrive the numbers read 0, except the toast value, which is -1. Applying
// null afterwards keeps the held settings instead of going back to these defaults.
TEST(InfoServerSettingTest, EmptySettingsKeepTheHeldOnesAndDefaultsWithout) {
  Info_Server_Setting setting;
  EXPECT_EQ(setting.QuickResultRequestSec(), 0);
  EXPECT_EQ(setting.QuickResultRequestPeriodSec(), 0);
  EXPECT_EQ(setting.QuickResultToastAFK(), -1);
  EXPECT_EQ(setting.GetBroadCastingTimeSpan(), rt::TimeSpan());

  auto values = std::make_shared<Shared::Values_Server_Setting>();
  values->QuickResultRequestSec = 4;
  values->QuickResultRequestPeriodSec = 2;
  values->QuickResultToastAFK = 30;
  values->BroadcastingCorrectionSec = 5;
  setting.Apply(values);
  setting.Apply(nullptr);
  EXPECT_EQ(setting.QuickResultRequestSec(), 4);
  EXPECT_EQ(setting.QuickResultRequestPeriodSec(), 2);
  EXPECT_EQ(setting.QuickResultToastAFK(), 30);
  EXPECT_EQ(setting.GetBroadCastingTimeSpan(), rt::TimeSpan::FromSeconds(5));
}

// Each set-up clears what belongs to the other: a guest has a player count of 0, and a host has no
// invite or outside code.
TEST(InfoUserFriendBattleTest, HostAndGuestSetUps) {
  Info_User_Friend_Battle battle;
  EXPECT_TRUE(battle.IsHost());
  battle.SetGuestInfo("INV", "EXT");
  EXPECT_FALSE(battle.IsHost());
  EXPECT_EQ(battle.PlayerCount, 0);
  EXPECT_EQ(battle.InviteCode, "INV");
  battle.SetHostInfo(4);
  EXPECT_TRUE(battle.IsHost());
  EXPECT_EQ(battle.PlayerCount, 4);
  EXPECT_EQ(battle.InviteCode, "");
  EXPECT_EQ(battle.ExtCode, "");
}

}  // namespace
}  // namespace Corvel::Data
