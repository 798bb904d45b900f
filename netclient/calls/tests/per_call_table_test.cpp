// Every per-call method against the loopback game server: the path it sends, the argument
// array the server receives, the name it is logged under, the indicator around it and the
// push-token step before the sign-in calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "net/wire/build_type.h"
#include "netclient/calls/tests/per_call_table.h"

namespace {

using namespace per_call_table;

Option OptionOf(Shown shown) {
  switch (shown) {
    case Shown::Clean:
      return Option::Clean;
    case Shown::Dim:
      return Option::Dim;
    default:
      return Option::Default;
  }
}

// The operations of the catalogue that no per-call method sends.
const char* const kNeverSent[] = {
    "ILobbyService/GetTickets_Raffle",
    "ILobbyService/EnterRaffleEvent",
    "ILobbyService/Reward_Claim_Raffle",
    "ILobbyService/Reward_Claim_RaffleOffline",
    "ILobbyService/Complete_Lobby_Quest",
    "ILobbyService/MinigamePlayGacha",
    "ILobbyService/MinigamePlayBumbleBee",
    "ILobbyService/MinigameStartFruitSlice",
    "ILobbyService/GetReward_Attendance",
    "ILobbyService/GetReward_Level_Up",
    "ILobbyService/GetReward_Level_Up_V2",
    "ILobbyService/Collect",
    "ILobbyService/CheatClearMatchDatabase",
    "ILobbyService/Account_UnregInfo",
    "ILobbyService/GetUserItem",
    "ILobbyService/TestFunc",
};

class PerCallTableTest : public CallsFixture {};

TEST_F(PerCallTableTest, EveryMethodSendsItsOperationWithItsArgumentsUnderItsOwnName) {
  auto* wrapper = Connected();
  const auto calls = AllCalls();
  std::set<std::string> sentPaths;
  for (const auto& call : calls) {
    SCOPED_TRACE(call.method);
    const std::size_t sent = server.RequestCount();
    const std::size_t shown = ui->indicators.size();
    const int pushSteps = plugins->pushSteps;
    eng::LogCapture log;
    const Pending done = call.start(*wrapper);
    ASSERT_TRUE(driver.TickUntilWithin(done, 20.0));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), sent + 1);
    EXPECT_EQ(requests.back().method, std::string("/") + call.path);
    EXPECT_EQ(Render(requests.back().body), call.args);
    sentPaths.insert(call.path);

    bool logged = false;
    for (const auto& entry : log.Entries()) {
      logged |= entry.message.find(std::string("]Req ") + call.method + " ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(plugins->LastRequestKey(), call.method);

    if (call.indicator == Shown::None) {
      EXPECT_EQ(ui->indicators.size(), shown);
    } else {
      ASSERT_EQ(ui->indicators.size(), shown + 1);
      EXPECT_EQ(ui->indicators.back().option, OptionOf(call.indicator));
      EXPECT_TRUE(ui->indicators.back().removed);
    }
    EXPECT_EQ(plugins->pushSteps, pushSteps + (call.pushStep ? 1 : 0));
  }

  // Every row of the table was called, each row's path is the one the call sent, and no two
  // methods share a path except where the table says so.
  std::set<std::string> tested;
  for (const auto& call : calls) tested.insert(call.method);
  for (const auto& row : W::CallTable()) {
    if (row.method == "GetRandomNickName") continue;
    EXPECT_TRUE(tested.contains(std::string(row.method))) << row.method;
  }
  EXPECT_EQ(W::CallTable().size(), calls.size() + 1);
  for (const char* path : kNeverSent) {
    EXPECT_FALSE(sentPaths.contains(path)) << path;
    for (const auto& row : W::CallTable()) EXPECT_NE(row.path, path) << row.method;
  }
}

TEST_F(PerCallTableTest, TheTableHoldsEveryMethodOnceAndLiveBuildsLeaveTheTestCallsOut) {
  std::set<std::string_view> methods;
  for (const auto& row : W::CallTable())
    EXPECT_TRUE(methods.insert(row.method).second) << row.method;
  const std::size_t testCalls = CORVEL_TEST_CALLS ? 4 : 0;
  // 155 table calls and the nickname; the deprecated sign-in has no row.
  EXPECT_EQ(methods.size(), 152 + testCalls);
  for (const char* test : {"Cheat_DeleteAccount", "Cheat_SkipAttendance", "Cheat_ResetAdRefundInfo",
                           "TestGameStart"}) {
    EXPECT_EQ(methods.contains(test), CORVEL_TEST_CALLS == 1) << test;
  }
  EXPECT_EQ(CORVEL_TEST_CALLS == 0, Corvel::Wire::kLiveBuild);
}

}  // namespace
