// The room leaderboard opened by the out-game driver: its collect button sends the room's
// collect or refund by the room's state to the loopback game server, then closes the popup or
// refreshes it in place; a popup destroyed from the collect's own callback stops quietly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/json.h"
#include "net/protocol/game_room_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "tournaments/leaderboard/tests/leaderboard_fixture.h"

namespace leaderboard_collect_flow_test {

using namespace leaderboard_fixture;
using Corvel::Outgame::Process_Outgame;

// These paths carry no leading slash, as the fixture helpers take them; a handler registered
// straight on the server has the slash put in front.
constexpr const char* kCollect = "ILobbyService/Collect_V2";
constexpr const char* kRefund = "ILobbyService/Refund";
constexpr const char* kAdRefund = "ILobbyService/RefundByAd";
constexpr const char* kDetail = "ILobbyService/Detail_Game_Room_Result";

class LeaderboardCollectFlowTest : public LeaderboardTest {
 protected:
  // The fixture's own SetUp runs first, since the replies need its server. The default-constructed
  // replies stand for a granted request: the first test expects its callback to get true from
  // them.
  void SetUp() override {
    LeaderboardTest::SetUp();
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Block().Set(rt::New<S::BlockInfo>());
    Answer(kCollect, S::Collect{});
    Answer(kRefund, S::Refund{});
    Answer(kAdRefund, S::AdRefund{});
  }
  // Opened by the driver, as a game's end or the results list opens it.
  Popup_UI_Leaderboard* OpenByDriver(rt::Ref<S::Detail_Game_Room_Result> detail,
                                     bool openedByGameEnd,
                                     std::function<void(bool)> onCollectComplete) {
    // The task is kept in a member so that a test can watch the opener finish. Opening again
    // replaces it, so a test that loops waits for IsCompleted before its next round.
    opening_ = std::make_unique<eng::task::Task<void>>(Process_Outgame::OpenLeaderboard(
        std::move(detail), false, std::move(onCollectComplete), nullptr, openedByGameEnd));
    driver_.Tick(3);
    return Shown();
  }
  std::unique_ptr<eng::task::Task<void>> opening_;
};

// Both the opener and the direct collect are given a callback that pushes to the same vector, so a
// single true in the results also proves that the completion is reported once and not twice.
TEST_F(LeaderboardCollectFlowTest, TheCollectButtonSendsByTheRoomsStateThenCloses) {
  struct Case {
    const char* name;
    S::GameRoomStatus status;
    bool adsRefund;
    const char* method;  // none: nothing is sent
    bool calledBack;
  };
  const std::vector<Case> cases = {
      {"prize", S::GameRoomStatus::COLLECT, false, kCollect, true},
      {"refund", S::GameRoomStatus::REFUND, false, kRefund, true},
      {"advert refund", S::GameRoomStatus::CLOSE, true, kAdRefund, true},
      {"closed", S::GameRoomStatus::CLOSE, false, nullptr, false},
      {"pending", S::GameRoomStatus::PENDING, false, nullptr, false},
      {"none", S::GameRoomStatus::NONE, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    std::vector<bool> results;
    Popup_UI_Leaderboard* popup = OpenByDriver(Room(c.status, {Result(kMe, 1, 10)}), false,
                                               [&results](bool done) { results.push_back(done); });
    ASSERT_NE(popup, nullptr);
    // The room record holds no advert flag, so it is set on the open popup. "advert refund" and
    // "closed" share the CLOSE status, and this flag alone decides between sending RefundByAd and
    // sending nothing.
    popup->adsRefund = c.adsRefund;
    Process_Outgame::OnCollectLeaderboard(popup,
                                          [&results](bool done) { results.push_back(done); });
    ASSERT_TRUE(TickUntil([] { return Shown() == nullptr; }, 10.0)) << "the popup closes";
    for (const char* method : {kCollect, kRefund, kAdRefund}) {
      // The null check comes first because building a std::string from a null pointer is
      // undefined. Comparing as strings matches the text, not the addresses of the literals.
      const bool expected = c.method && std::string(c.method) == method;
      EXPECT_EQ(Requests(method).size(), expected ? 1u : 0u) << method;
    }
    if (c.method) {
      ASSERT_EQ(Requests(c.method).size(), 1u);
      EXPECT_NE(Requests(c.method)[0].find("\"room-1\""), std::string::npos)
          << Requests(c.method)[0];
    }
    // For the states that send nothing the vector must stay empty: the popup closes, yet no
    // callback runs, not even with false.
    EXPECT_EQ(results, c.calledBack ? std::vector<bool>{true} : std::vector<bool>{});
    // The opener's callback refers to this round's results vector, so the round must not end while
    // the opener could still call it.
    ASSERT_TRUE(TickUntil([&] { return opening_->IsCompleted(); }, 5.0))
        << "the opener ends with the close";
  }
}

// Staying open takes a quick matching league and a popup opened by a game's end, both set up here
// before the collect. The room starts as COLLECT and the reload answers CLOSE, as a room already
// collected would.
TEST_F(LeaderboardCollectFlowTest, APopupThatCanPlayAgainStaysAndRefreshesAfterTheCollect) {
  League(S::LEAGUE_CATEGORY::BASIC);
  Answer(kDetail, *Room(S::GameRoomStatus::CLOSE, {Result(kMe, 1, 10)}));
  Popup_UI_Leaderboard* popup =
      OpenByDriver(Room(S::GameRoomStatus::COLLECT, {Result(kMe, 1, 10)}), true, nullptr);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->CanPlayAgain());
  // Drops whatever the opening itself sent, so the detail request awaited below can only come from
  // the collect.
  ClearRequests();
  Process_Outgame::OnCollectLeaderboard(popup, nullptr);
  ASSERT_TRUE(TickUntil([&] { return !Requests(kDetail).empty(); }, 10.0))
      << "the popup reloads its room";
  EXPECT_EQ(Requests(kCollect).size(), 1u);
  EXPECT_EQ(Shown(), popup) << "the player stays on the leaderboard";
  // The collect leaves this popup open, so the test closes it by hand to let the opener's task
  // end.
  popup->OnClickClose();
  ASSERT_TRUE(TickUntil([&] { return opening_->IsCompleted(); }, 5.0));
}

TEST_F(LeaderboardCollectFlowTest, APopupDestroyedFromTheCollectsCallbackStopsQuietly) {
  for (S::GameRoomStatus status : {S::GameRoomStatus::COLLECT, S::GameRoomStatus::REFUND}) {
    SCOPED_TRACE(static_cast<int>(status));
    Popup_UI_Leaderboard* popup = OpenByDriver(Room(status, {Result(kMe, 1, 10)}), false, nullptr);
    ASSERT_NE(popup, nullptr);
    // The callback tests this pointer before using it, so it does not reach through the raw popup
    // pointer once the popup is gone.
    eng::ObjPtr<Popup_UI_Leaderboard> watched(popup);
    bool called = false;
    Process_Outgame::OnCollectLeaderboard(popup, [&called, watched](bool) {
      called = true;
      if (watched) eng::DestroyImmediate(watched->GetSceneObject());
    });
    ASSERT_TRUE(TickUntil([&] { return called; }, 10.0));
    // The popup was destroyed rather than closed, and the opener must still notice that and finish
    // instead of waiting for a close.
    ASSERT_TRUE(TickUntil([&] { return opening_->IsCompleted(); }, 5.0));
    EXPECT_EQ(Shown(), nullptr);
  }
}

// The collect button's prize is counted (one more league collect, and the win missions for the
// player's own first place) only once the server granted it: a refused or lost collect counts
// nothing.
TEST_F(LeaderboardCollectFlowTest, TheCollectIsCountedOnlyOnceTheServerGrantedIt) {
  using Corvel::CashMissionType;
  // With a target of 5, a single counted win leaves the mission at 1, well short of completion, so
  // the stored progress shows exactly what one collect added.
  auto mission = [](int id, CashMissionType type) {
    Corvel::Data_CashExchange record;
    record.correlationMissionId = id;
    record.missionType = static_cast<int32_t>(type);
    record.phase = 1;
    record.targetValue = 5;
    record.cash = 10;
    return record;
  };
  // Refused is a reply that arrives with an error code in its body; Lost is a call that fails with
  // a nonzero status and no body at all.
  enum class Answered { Granted, Refused, Lost };
  struct Case {
    const char* name;
    Answered answer;
    int32_t myRank;
    int32_t lastRewardRank;
    int32_t counted;   // added to the league collect count
    int32_t progress;  // of each win mission
  };
  for (const Case& c : {Case{"granted, first of three", Answered::Granted, 1, 3, 1, 1},
                        Case{"granted, first of one", Answered::Granted, 1, 1, 1, 1},
                        Case{"granted, second", Answered::Granted, 2, 1, 1, 0},
                        Case{"granted, unranked", Answered::Granted, 0, 1, 1, 0},
                        Case{"refused, first", Answered::Refused, 1, 1, 0, 0},
                        Case{"lost, first", Answered::Lost, 1, 1, 0, 0}}) {
    SCOPED_TRACE(c.name);
    // Every case starts afresh: the lobby is applied again, the collect count goes back to 0 and
    // the missions are replaced and saved, so nothing counted by an earlier case can add to this
    // one.
    ApplyLobby(false);
    Keys().SetLeagueCollectCount(0);
    Corvel::CashExchangeManager::GetExchangeList() = {
        mission(1, CashMissionType::ClaimWinReward),
        mission(2, CashMissionType::ClaimWinRewardDaily)};
    Corvel::CashExchangeManager::SaveData();
    // Answered after a while, so that the collect is seen while it is out.
    S::Collect answer;
    if (c.answer == Answered::Refused) answer.errorCode = S::ErrorCode::INVALID_PARAM;
    // The lambda copies the case and the serialized reply, because the handler stays registered
    // after this round's locals are gone.
    server_.Handle(std::string("/") + kCollect,
                   [this, c, body = eng::MessagePackSerializer::Serialize(answer)](
                       const testing_support::RpcRequest& request) {
                     Record(kCollect, request);
                     testing_support::RpcReply reply{0, "", body};
                     if (c.answer == Answered::Lost) reply = {14, "lost", {}};
                     // The delay leaves a window between the request being recorded and its
                     // answer, in which the count is checked to be still 0.
                     reply.delay_ms = 300;
                     return reply;
                   });
    ClearRequests();
    std::vector<bool> results;
    auto room = Room(S::GameRoomStatus::COLLECT, {Result(kMe, c.myRank, 10)});
    room->lastRewardRank = c.lastRewardRank;
    Popup_UI_Leaderboard* popup =
        OpenByDriver(room, false, [&results](bool done) { results.push_back(done); });
    ASSERT_NE(popup, nullptr);
    // Unlike the first test, this presses the real button, so the callback given to the opener is
    // the only one that can report the result.
    popup->CollectButton->OnClick().Invoke();
    // Nothing is counted while the collect is out.
    ASSERT_TRUE(TickUntil([this] { return !Requests(kCollect).empty(); }, 10.0));
    EXPECT_EQ(Keys().LeagueCollectCount(), 0);
    ASSERT_TRUE(TickUntil([&] { return opening_->IsCompleted(); }, 10.0));
    EXPECT_EQ(Requests(kCollect).size(), 1u);
    // The braces make a vector of one element, so a refused or lost collect must still call back
    // once, with false.
    EXPECT_EQ(results, std::vector<bool>{c.answer == Answered::Granted});
    EXPECT_EQ(Keys().LeagueCollectCount(), c.counted);
    Corvel::CashExchangeListWrapper stored;
    // Progress is read from the saved data and not from the list in memory, so a win that was
    // counted but never saved fails here. The size is asserted before the two entries are indexed.
    FromJson(rt::Json::Parse(eng::ProtectedStore::Shared().GetString("CashExchangeData", "{}")),
             stored);
    ASSERT_EQ(stored.cashExchanges.size(), 2u);
    EXPECT_EQ(stored.cashExchanges[0].progress, c.progress);
    EXPECT_EQ(stored.cashExchanges[1].progress, c.progress);
  }
}

}  // namespace leaderboard_collect_flow_test
