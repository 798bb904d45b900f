// The server-backed flows with the game server out of reach: none sends anything or applies
// anything, each takes its failure road (its failure callback, false, none) and the player is
// told by the network error box, except the quiet ones the player never asked for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/runtime/date_time.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace no_server_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// What the callbacks of one flow heard, in order ("done" when the flow's task ended).
using Heard = std::vector<std::string>;
std::string Flag(bool value) {
  return value ? "true" : "false";
}

// Starts the game normally and drops the server last, so the flows meet a lost server and not a
// game that never started.
class NoServerFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Start();
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    DropServer();
  }
};

TEST_F(NoServerFlowsTest, EveryFlowTakesItsFailureRoadSendsNothingAndSaysSo) {
  // One row per flow: how to start it, what its callbacks and return value must report, and how
  // many network error boxes the player must see.
  struct Case {
    const char* flow;
    // Starts the flow; its callbacks write into the list (it outlives the task).
    std::function<eng::task::Task<void>(Heard*)> start;
    // Compared as a whole, so the order of the entries counts, and an empty list demands that no
    // callback was called.
    Heard heard;
    std::size_t networkBoxes;
  };
  using P = Process_Outgame;
  // The lambdas capture nothing and receive the list as a parameter, which a coroutine copies into
  // its frame. A flow that returns its result pushes the value itself; one that reports through a
  // callback passes the pointer on.
  const Case cases[] = {
      {"TryCollectAllLeagueReward",
       [](Heard* heard) -> eng::task::Task<void> {
         heard->push_back(Flag(co_await P::Instance().TryCollectAllLeagueReward(false)));
       },
       {"false"},
       1},
      {"Reward_Collect",
       [](Heard* heard) -> eng::task::Task<void> {
         co_await P::Instance().Reward_Collect(
             "room-1", false, S::TUTORIAL_TYPE::NONE,
             [heard](bool done) { heard->push_back(Flag(done)); }, false, false, 0);
       },
       {"false"},
       1},
      {"GetRefund",
       [](Heard* heard) -> eng::task::Task<void> {
         co_await P::Instance().GetRefund(
             "room-1", false, [heard](bool done) { heard->push_back(Flag(done)); }, false, true);
       },
       {"false"},
       1},
      {"CollectAllReward",
       [](Heard* heard) -> eng::task::Task<void> {
         co_await P::Instance().CollectAllReward(
             false, [heard](bool done) { heard->push_back(Flag(done)); });
       },
       {"false"},
       1},
      // A question asked before a collect: no box.
      {"GetPreCollectAllReward",
       [](Heard* heard) -> eng::task::Task<void> {
         // The failure comes back as EmptyReward, the same value as having nothing to collect, so
         // the caller has no separate error case to handle.
         const auto state = co_await P::Instance().GetPreCollectAllReward();
         heard->push_back(state == P::PreCollectAllState::EmptyReward ? "empty" : "other");
       },
       {"empty"},
       0},
      // The list hears of it before the box.
      {"GetList_Game_Room_Result_Info",
       [](Heard* heard) -> eng::task::Task<void> {
         co_await P::Instance().GetList_Game_Room_Result_Info(
             [heard] { heard->push_back("listed"); });
       },
       {"listed"},
       1},
      {"AppendList_Game_Room_Result_Info",
       [](Heard* heard) -> eng::task::Task<void> {
         // Reporting the end of the pages makes the failure final for the list. A report of more
         // pages would invite it to ask again at once.
         co_await P::Instance().AppendList_Game_Room_Result_Info(
             1, rt::DateTime(2026, 12, 1, 0, 0, 0),
             [heard](P::Result_Game_RoomListAppendState state) {
               heard->push_back(state == P::Result_Game_RoomListAppendState::EndOfPage ? "end"
                                                                                       : "more");
             });
       },
       {"end"},
       1},
      {"GetDetail_Corvel_Tour",
       [](Heard* heard) -> eng::task::Task<void> {
         // The callback is still called, with an empty ranking, so a caller has to check the
         // argument before reading it.
         co_await P::Instance().GetDetail_Corvel_Tour(
             4, S::ENTRY_FEE_TYPE::GEM,
             [heard](P::TourRanking ranking) { heard->push_back(ranking ? "ranking" : "none"); });
       },
       {"none"},
       1},
      {"GetInfo_Corvel_Tour",
       [](Heard* heard) -> eng::task::Task<void> {
         // This callback means that the data was applied. It stays silent on failure, and the box
         // is the one sign of it.
         co_await P::Instance().GetInfo_Corvel_Tour([heard] { heard->push_back("applied"); });
       },
       {},
       1},
      {"OnReward_Collect_Corvel_Tour",
       [](Heard*) -> eng::task::Task<void> {
         co_await P::Instance().OnReward_Collect_Corvel_Tour(nullptr, 4);
       },
       {},
       1},
      {"GetPayback_Personal",
       [](Heard* heard) -> eng::task::Task<void> {
         heard->push_back(Flag(co_await P::Instance().GetPayback_Personal(41, true)));
       },
       {"false"},
       1},
      {"CashMineMining",
       [](Heard*) -> eng::task::Task<void> { co_await P::Instance().CashMineMining(1, 2, 3, 4); },
       {},
       1},
      {"Collect_Cash_Mine",
       [](Heard* heard) -> eng::task::Task<void> {
         // Called on success alone: with the server gone, the expected list stays empty.
         co_await P::Instance().Collect_Cash_Mine(1, 2, [heard] { heard->push_back("collected"); });
       },
       {},
       1},
      {"CollectTimeBonus",
       [](Heard*) -> eng::task::Task<void> { co_await P::Instance().CollectTimeBonus(); },
       {},
       1},
      {"CollectAdReward",
       [](Heard*) -> eng::task::Task<void> { co_await P::Instance().CollectAdReward(); },
       {},
       1},
      {"CanEnterFreeEntryLeague",
       [](Heard* heard) -> eng::task::Task<void> {
         // The callback hears an advert id of 0 before the flow returns false, hence the two
         // entries in this order.
         const bool ok = co_await P::Instance().CanEnterFreeEntryLeague(
             3, [heard](int64_t adsId) { heard->push_back("ad " + std::to_string(adsId)); });
         heard->push_back(Flag(ok));
       },
       {"ad 0", "false"},
       1},
      {"WebViewPurchase",
       [](Heard* heard) -> eng::task::Task<void> {
         co_await P::Instance().WebViewPurchase(7, 1, false,
                                                [heard](rt::Ref<S::Reward_Product> answer) {
                                                  heard->push_back(answer ? "answer" : "none");
                                                });
       },
       {"none"},
       1},
      {"StartReplay",
       [](Heard* heard) -> eng::task::Task<void> {
         // Failure is told twice: first through the callback, then through the returned
         // NullServerResponse. A caller using both has to avoid handling it two times.
         const auto result =
             co_await P::StartReplay("replay-1", nullptr, [heard] { heard->push_back("failed"); });
         heard->push_back(result == P::ShowReplayResult::NullServerResponse ? "null" : "other");
       },
       {"failed", "null"},
       1},
      // The tip is never asked for by the player: it stays quiet.
      {"OpenWinnersTip",
       [](Heard*) -> eng::task::Task<void> { co_await P::Instance().OpenWinnersTip("room-1"); },
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    // Both box lists carry over between the cases, so they are emptied here. The opened popups are
    // not cleared, which is why their number is remembered instead.
    ui_->boxes.clear();
    boxes_.clear();
    const std::size_t opened = popups_.Opened().size();
    // Declared before the task so that it outlives the task; the callbacks write to it through a
    // plain pointer.
    Heard heard;
    eng::LogCapture log;
    auto task = c.start(&heard);
    ASSERT_TRUE(Run(task));
    // Lets boxes and callbacks that come after the end of the task appear, so that a late one is
    // counted as well.
    Settle(5);
    EXPECT_EQ(heard, c.heard);
    // Two checks that belong together: the first counts the boxes for a lost server, the second
    // the whole list. Equal numbers leave no room for a box of another kind.
    EXPECT_EQ(NoServerBoxes(), c.networkBoxes);
    EXPECT_EQ(ui_->boxes.size(), c.networkBoxes) << "no other box of the network layer";
    EXPECT_TRUE(boxes_.empty()) << "no error box of a refusal";
    EXPECT_EQ(popups_.Opened().size(), opened) << "no screen opened";
    EXPECT_TRUE(Queued().empty()) << "nothing reserved";
    // A request sent in spite of the lost server would log an error, so a count of 0 supports the
    // check of the script's calls below.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u) << "nothing was sent to fail";
  }
  // Checked after the loop, as the calls add up over all flows and none of them may have reached
  // the scripted server.
  EXPECT_TRUE(script_->Calls().empty());
}

TEST_F(NoServerFlowsTest, TheFireAndForgetFlowsEndWithoutSendingAndReleaseTheirCaller) {
  int answers = 0, ends = 0;
  // Returns nothing to wait for, and the callbacks hold references to these locals. The settling
  // below has to let them run before the test ends.
  Process_Outgame::Instance().CashMineGetLeaderBoard(
      1, 2, [&answers](const rt::Ref<S::Members_Cash_Mine>&) { ++answers; }, [&ends] { ++ends; });
  eng::LogCapture log;
  Process_Outgame::Instance().SendResult_Game_RoomNoticeCompleted("room-9");
  Settle(10);
  EXPECT_EQ(answers, 0);
  // The end callback runs on failure too, while the answer callback does not. A caller that waited
  // for the answer to clear its busy state would stay stuck.
  EXPECT_EQ(ends, 1) << "the leaderboard's caller may release its refreshing state";
  // One box for the two flows together: the leaderboard accounts for it, and the notice adds none.
  EXPECT_EQ(NoServerBoxes(), 1u) << "the leaderboard the player opened says why it is empty";
  // The unsent notice leaves a warning that names the room, not an error, and this is its one
  // trace.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "room-9 not sent"))
      << "the notice is only a courtesy";
  EXPECT_TRUE(script_->Calls().empty());
}

}  // namespace no_server_flows_test
