// The results list's pages, cash in results, the winners' tip and the push recommendation
// popup against the loopback game server and the window stack.
#include <gtest/gtest.h>

#include "appcore/services/manager_time.h"

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_catalogue.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace results_tip_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kPage = "ILobbyService/Result_Game_Room";
constexpr const char* kTip = "ILobbyService/GetWinnersTip";

// Counts back from one fixed moment at 10:00, so a larger hoursAgo means an older game: 3 gives
// 07:00 and 1 gives 09:00. No prize is set, so a test adds the cash it needs.
S::Info_Game_Room_Result Row(const std::string& roomId, S::GameRoomStatus status, int hoursAgo) {
  S::Info_Game_Room_Result row;
  row.room_id = rt::NStr(roomId);
  row.gameRoomStatus = status;
  row.ended_at = rt::DateTime(2026, 3, 14, 10, 0, 0) - rt::TimeSpan::FromHours(hoursAgo);
  return row;
}

// Goes through the same Apply as a server page and replaces the rows held before: a case that
// holds only "old" no longer sees the "n1" of the case before it.
void Hold(std::vector<S::Info_Game_Room_Result> rows) {
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>(std::move(rows));
  Manager_Client_Info::Instance().Apply(page);
}

std::vector<std::string> HeldIds() {
  std::vector<std::string> ids;
  for (const auto& row :
       Manager_Client_Info::Instance().Container_Game_Room_Result_Info()->Container()) {
    ids.push_back(row->room_id.Value());
  }
  return ids;
}

// The rows are sent along whatever the code is, so a test can tell from the held ids whether the
// flow applied them.
S::List_Game_Room_Result_Info Page(S::ErrorCode code, std::vector<S::Info_Game_Room_Result> rows) {
  S::List_Game_Room_Result_Info page;
  page.errorCode = code;
  page.gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>(std::move(rows));
  return page;
}

class ResultsTipFlowsTest : public OutgameFlowTest {
 protected:
  // The GUIDs in the JSON given to Start must match those of the two templates, or the popups
  // would not be found by name. Constants, lobby info and results are held by singletons, so each
  // is reset here and not taken over from an earlier test.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-tip", "Popup_UI_Common_Winners_Tip");
    PopupTemplate("g-push", "Popup_UI_Common_Push");
    Start(R"({"Popup_UI_Common_Winners_Tip": "g-tip", "Popup_UI_Common_Push": "g-push"})");
    Constants()->Clear();
    // A signed-in account keeps the tipped room.
    S::Info_Account account;
    account.accountUlid = rt::NStr(std::string("01TIPPED"));
    Local().ApplyInfo_Account(account);
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    Hold({});
  }
  void TearDown() override {
    // The constants table outlives the test, so a count set here would otherwise reach later ones.
    Constants()->Clear();
    OutgameFlowTest::TearDown();
  }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
  static Corvel::Data::Info_User_Local& Local() {
    return Manager_Client_Info::Instance().Info_User_Local();
  }
  // The room of each WinnersTip waiting, head first.
  static std::vector<std::string> Tips() {
    std::vector<std::string> rooms;
    Ev::Manager_Event::Instance()->ForEach([&rooms](const std::shared_ptr<Ev::IEvent>& event) {
      // Other kinds of event are passed over, so the list holds tips alone even when something
      // else is waiting in the queue.
      if (auto* tip = dynamic_cast<Ev::WinnersTip*>(event.get())) rooms.push_back(tip->RoomId);
    });
    return rooms;
  }
};

// Not found counts as a normal answer: its rows are applied and no box is shown. Another refusal
// leaves the held rows as they were and opens one box, but only after the callback has run.
TEST_F(ResultsTipFlowsTest, TheFirstPageTakesNotFoundAsEmptyAndBoxesOtherCodesAfterTheCallback) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    std::vector<std::string> held;
    std::size_t boxes;
  };
  for (const Case& c : {Case{"success", S::ErrorCode::SUCCESS, {"n1"}, 0u},
                        Case{"not found", S::ErrorCode::NOT_FOUND_ROOM, {"n1"}, 0u},
                        Case{"refused", S::ErrorCode::INVALID_PARAM, {"old"}, 1u}}) {
    SCOPED_TRACE(c.name);
    Hold({Row("old", S::GameRoomStatus::CLOSE, 1)});
    boxes_.clear();
    script_->ClearCalls();
    script_->Answer(kPage, Page(c.code, {Row("n1", S::GameRoomStatus::CLOSE, 1)}));
    // Starts at a number that no case can reach, so a callback that never runs fails the check for
    // 0 below.
    std::size_t boxesAtCallback = 99;
    auto task = Outgame().GetList_Game_Room_Result_Info([&] { boxesAtCallback = boxes_.size(); });
    ASSERT_TRUE(Run(task));
    // A box opened in the task's last tick is written down a frame later, so a few frames are
    // needed before the boxes are counted.
    Settle(3);
    EXPECT_EQ(boxesAtCallback, 0u);
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(HeldIds(), c.held);
    ASSERT_EQ(script_->CallsOf("Result_Game_Room").size(), 1u);
    // rfind with position 0 matches only at the start, so this checks that the first argument is 0
    // and leaves the others open.
    EXPECT_EQ(script_->CallsOf("Result_Game_Room")[0].rfind("0,", 0), 0u) << "the first page";
  }
}

// Not found and any other refusal both end the list, so the player stops asking for pages; they
// differ only in the box, which not found does not open.
TEST_F(ResultsTipFlowsTest, TheNextPageEndsOnAnyRefusalAndBoxesAllButNotFound) {
  using State = Process_Outgame::Result_Game_RoomListAppendState;
  struct Case {
    const char* name;
    S::ErrorCode code;
    State state;
    std::size_t boxes;
  };
  for (const Case& c : {Case{"success", S::ErrorCode::SUCCESS, State::CanRequestNextPage, 0u},
                        Case{"not found", S::ErrorCode::NOT_FOUND_ROOM, State::EndOfPage, 0u},
                        Case{"refused", S::ErrorCode::INVALID_PARAM, State::EndOfPage, 1u}}) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    script_->Answer(kPage, Page(c.code, {Row("n2", S::GameRoomStatus::CLOSE, 1)}));
    // Every call of the callback is kept, so a state reported twice would fail as well as a wrong
    // one.
    std::vector<State> states;
    auto task = Outgame().AppendList_Game_Room_Result_Info(
        1, rt::DateTime(2026, 3, 1), [&states](State state) { states.push_back(state); });
    ASSERT_TRUE(Run(task));
    Settle(3);
    EXPECT_EQ(states, std::vector<State>{c.state});
    EXPECT_EQ(boxes_.size(), c.boxes);
  }
}

// Goes through the three ways to ask: by a row, by a room id, and over all held rows. A null row
// or an id that is not held gives false.
TEST_F(ResultsTipFlowsTest, BonusCashAloneCountsAsCashGemsDoNotAndAnUnknownRoomHasNone) {
  S::Info_Game_Room_Result bonus = Row("bonus", S::GameRoomStatus::COLLECT, 1);
  // Half a unit of bonus cash is the only prize set, so neither other prize fields nor a whole
  // amount are needed for a yes.
  bonus.prize_bonus_cash = rt::Decimal::Parse("0.5");
  S::Info_Game_Room_Result gems = Row("gems", S::GameRoomStatus::COLLECT, 1);
  EXPECT_TRUE(Process_Outgame::ContainsCashInGameRoomReward(&bonus));
  EXPECT_FALSE(Process_Outgame::ContainsCashInGameRoomReward(&gems));
  EXPECT_FALSE(Process_Outgame::ContainsCashInGameRoomReward(nullptr));
  Hold({gems});
  EXPECT_FALSE(Process_Outgame::ContainsCashInGameRoomReward());
  // One row with cash among the held ones is enough for the question over all rows, while the
  // question by id still looks at its own row only.
  Hold({gems, bonus});
  EXPECT_TRUE(Process_Outgame::ContainsCashInGameRoomReward());
  EXPECT_TRUE(Process_Outgame::ContainsCashInGameRoomReward(std::string("bonus")));
  EXPECT_FALSE(Process_Outgame::ContainsCashInGameRoomReward(std::string("gems")));
  EXPECT_FALSE(Process_Outgame::ContainsCashInGameRoomReward(std::string("elsewhere")));
}

// With the constant at 3, the three latest games must all be lost, none of them may be the tipped
// room, and the tip is for the latest of them. With the constant missing, one decided game is
// enough, won or lost.
TEST_F(ResultsTipFlowsTest, ATipFollowsTheSetRunOfLostUntippedGames) {
  struct Case {
    const char* name;
    const char* count;  // none: the constant is missing
    std::vector<S::Info_Game_Room_Result> rows;
    const char* tipped;
    bool locked;
    std::vector<std::string> tips;
  };
  const auto lost = S::GameRoomStatus::CLOSE;
  // The rows are out of time order on purpose. By age they are c (1 hour), b (2), a (3) and z (9),
  // so the latest three are all lost, z lies outside the run, and the tip belongs to c.
  const std::vector<S::Info_Game_Room_Result> threeLost = {Row("a", lost, 3), Row("c", lost, 1),
                                                           Row("b", lost, 2),
                                                           Row("z", S::GameRoomStatus::COLLECT, 9)};
  // Each case but the first breaks one condition or drops the constant: b already tipped, b not
  // lost, two rows where three are needed, or the feature locked. Without the constant, w gets a
  // tip though it is not lost, while a pending game gets none.
  const std::vector<Case> cases = {
      {"three lost", "3", threeLost, nullptr, false, {"c"}},
      {"one tipped", "3", threeLost, "b", false, {}},
      {"a win among them",
       "3",
       {Row("a", lost, 3), Row("c", lost, 1), Row("b", S::GameRoomStatus::COLLECT, 2)},
       nullptr,
       false,
       {}},
      {"too few", "3", {Row("a", lost, 3), Row("c", lost, 1)}, nullptr, false, {}},
      {"locked", "3", threeLost, nullptr, true, {}},
      {"constant missing",
       nullptr,
       {Row("w", S::GameRoomStatus::COLLECT, 1)},
       nullptr,
       false,
       {"w"}},
      {"constant missing, nothing decided",
       nullptr,
       {Row("p", S::GameRoomStatus::PENDING, 1)},
       nullptr,
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the queue between cases. Taking events is switched on again after Init, as
    // RaiseEvent and the reserved tip both depend on it.
    Ev::Manager_Event::Instance()->Init();
    Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
    Constants()->Clear();
    if (c.count) Constant("WinnersTip_Consecutive_Losses_Count", c.count);
    auto lobby = rt::New<S::LobbyInfo>();
    // The lock is an entry with is_on at 0 in the lobby's contents; without an entry the tip is
    // open, as in the other cases.
    if (c.locked) {
      lobby->contents = rt::NList<S::Contents>::Empty();
      S::Contents lock;
      lock.key = rt::NStr("WINNERS_TIP");
      lock.is_on = 0;
      lobby->contents.Add(lock);
    }
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    Hold(c.rows);
    // The mark of the last tipped room is stored locally and outlives a case. "elsewhere" matches
    // no row, so it replaces the mark without blocking a tip.
    Local().SaveShowWinnersTip(c.tipped ? c.tipped : "elsewhere");
    S::GameEnd end;
    // No row carries this id and no case expects it: the room of the tip comes from the held
    // results and not from the game that just ended.
    end.roomId = rt::NStr("ignored");
    // Another event goes in first; without it, the tip would be both head and tail, and the check
    // for its place would prove nothing.
    Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Up_Post_Level>());
    Outgame().ReserveWinnersTip(end);
    EXPECT_EQ(Tips(), c.tips);
    if (!c.tips.empty()) {
      EXPECT_EQ(Queued().back(), "WinnersTip") << "at the tail";
    }
  }
}

// A room is marked as shown when its tip was opened or when the server has no more tips. After a
// refusal or a missing answer it stays unmarked.
TEST_F(ResultsTipFlowsTest, TheTipOpensWithItsTextsAndMarksTheRoomAndNoMoreTipsOnlyMarks) {
  S::WinnersTip tip;
  tip.profile = rt::New<S::Profile_User>();
  tip.text1 = rt::NStr("Aim for the corners");
  tip.text2 = rt::NStr("from the winner");
  script_->Answer(kTip, tip);
  // The popup is removed by script as it is recorded, so no button has to be pressed in this test.
  popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  auto task = Outgame().OpenWinnersTip("t1");
  ASSERT_TRUE(Run(task));
  ASSERT_EQ(popups_.Opened().size(), 1u);
  EXPECT_EQ(popups_.Opened()[0].guid, "g-tip");
  // text1 goes to TipText and text2 to SubText. The profile is recorded only as present, so its
  // content is not compared here.
  EXPECT_EQ(popups_.Opened()[0].params,
            (std::vector<std::string>{"Profile=<value>", "TipText=\"Aim for the corners\"",
                                      "SubText=\"from the winner\""}));
  EXPECT_TRUE(Local().DidShowWinnersTip("t1"));

  script_->Code<S::WinnersTip>(kTip, S::ErrorCode::NO_MORE_WINNNERSTIP);
  auto noMore = Outgame().OpenWinnersTip("t2");
  ASSERT_TRUE(Run(noMore));
  // Opened adds up over the test, so 1 is still the popup of t1 and t2 has opened none.
  EXPECT_EQ(popups_.Opened().size(), 1u);
  EXPECT_TRUE(Local().DidShowWinnersTip("t2"));

  script_->Code<S::WinnersTip>(kTip, S::ErrorCode::INVALID_PARAM);
  auto refused = Outgame().OpenWinnersTip("t3");
  ASSERT_TRUE(Run(refused));
  script_->None(kTip);
  auto lost = Outgame().OpenWinnersTip("t4");
  ASSERT_TRUE(Run(lost));
  EXPECT_EQ(popups_.Opened().size(), 1u);
  EXPECT_FALSE(Local().DidShowWinnersTip("t3")) << "a refused tip may be asked for again";
  EXPECT_FALSE(Local().DidShowWinnersTip("t4"));
}

TEST_F(ResultsTipFlowsTest, ThePushRecommendationOpensWithoutParametersUntilItCloses) {
  // The task lasts as long as the popup is open, so the script has to remove the window for Run to
  // end before its time limit.
  popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  auto task = Outgame().OpenPopup_Recommend_Push();
  ASSERT_TRUE(Run(task));
  ASSERT_EQ(popups_.Opened().size(), 1u);
  EXPECT_EQ(popups_.Opened()[0].guid, "g-push");
  EXPECT_TRUE(popups_.Opened()[0].params.empty());
}

}  // namespace results_tip_flows_test

namespace results_tip_flows_test {

// The cash mine's flows that follow a game.
class CashMineFlowsTest : public ResultsTipFlowsTest {
 protected:
  // Stores a mine under its index; held is the number of pickaxes the player already has, 0 unless
  // a test is about the limit.
  static void Mine(int32_t index, bool complete, int32_t held = 0) {
    S::Info_Cash_Mine mine;
    mine.mineIdx = index;
    mine.isComplete = complete;
    mine.myPickax = held;
    Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
  }
  static std::vector<int32_t> MineLeaderboards() {
    std::vector<int32_t> mines;
    Ev::Manager_Event::Instance()->ForEach([&mines](const std::shared_ptr<Ev::IEvent>& event) {
      if (auto* open = dynamic_cast<Ev::Popup_Open_Cash_Mine_Leaderboard*>(event.get()))
        mines.push_back(open->MineIndex);
    });
    return mines;
  }
};

TEST_F(CashMineFlowsTest, AMinesStateFollowsItsShareItsSettlementAndItsEnd) {
  using State = Process_Outgame::CashMineState;
  // The end dates are offsets of an hour either way from the app's own time, so the cases do not
  // depend on when the test runs.
  const rt::DateTime now = Corvel::App::Manager_Time::Instance().GetCurrentTime();
  struct Case {
    const char* name;
    bool received, complete, rewards;
    int endInMinutes;
    State state;
  };
  // The rows fix the order of the questions. Received wins even over a settled mine with a share.
  // Next, a settled mine goes by its share. A mine that is not settled goes by its end date, and
  // once over it gives NotExistsReward even though rewards are set.
  const Case cases[] = {
      {"received", true, true, true, -60, State::None},
      {"settled with a share", false, true, true, -60, State::ExistsReward},
      {"settled without a share", false, true, false, -60, State::NotExistsReward},
      {"over, not settled", false, false, true, -60, State::NotExistsReward},
      {"running", false, false, false, 60, State::Progressing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::Info_Cash_Mine mine;
    mine.mineIdx = 8;
    mine.isReceived = c.received;
    mine.isComplete = c.complete;
    // A single default item is enough to count as a share; without one the list is left as the
    // record creates it.
    if (c.rewards) mine.myRewards = rt::NList<S::ItemTypeValue>({S::ItemTypeValue{}});
    mine.eventEndDate = now.AddMinutes(c.endInMinutes);
    // The same index is used in every case, so Apply has to replace the mine of the case before
    // for the lookup by index to agree with the record.
    Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
    EXPECT_EQ(Process_Outgame::GetCashMineState(&mine), c.state);
    EXPECT_EQ(Process_Outgame::GetCashMineState(8), c.state) << "by its index";
  }
  EXPECT_EQ(Process_Outgame::GetCashMineState(nullptr), State::None);
  EXPECT_EQ(Process_Outgame::GetCashMineState(99), State::None) << "an unknown index";
}

TEST_F(CashMineFlowsTest, OnlyARunningMineWithPickaxesGainedQueuesItsLeaderboardAtTheTail) {
  Mine(2, false);
  Mine(4, true);
  // Something must already be waiting for the check of the tail to mean anything.
  Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Up_Post_Level>());
  // Each pair is a mine's index and the pickaxes gained. Mines 0 and 6 are not set up here, {2, 0}
  // gained nothing and mine 4 is complete, so only {2, 3} queues a leaderboard.
  Outgame().ReserveCashMineLeaderboard(rt::NList<std::tuple<int32_t, int32_t>>{
      std::tuple{0, 3}, std::tuple{2, 0}, std::tuple{4, 1}, std::tuple{2, 3}, std::tuple{6, 2}});
  EXPECT_EQ(MineLeaderboards(), std::vector<int32_t>{2});
  EXPECT_EQ(Queued().back(), "Popup_Open_Cash_Mine_Leaderboard");
}

TEST_F(CashMineFlowsTest, PickaxesOfAnUnknownMineAreSkippedAndTheLimitWarnsOnce) {
  // The alarm key is kept in the stored settings, beyond a single test; left over from an earlier
  // run, it would keep the warning from showing.
  eng::StoredSettings::Shared().DeleteKey(Process_Outgame::MaxPickaxeAlarmKey);
  auto unknown = Outgame().CollectCashMinePickaxe(9, 3);
  ASSERT_TRUE(Run(unknown));
  EXPECT_TRUE(boxes_.empty());
  // A mine at the limit (default 100): the warning after the pickaxes, once.
  Mine(2, false, 100);
  // The mine already holds 100, so any further pickaxe meets the limit. The run gets 30 seconds in
  // place of the usual 20.
  auto atLimit = Outgame().CollectCashMinePickaxe(2, 3);
  ASSERT_TRUE(Run(atLimit, 30.0));
  Settle(3);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].message, "<event_cashmine_pickaxe_limit_warning>");
  auto again = Outgame().CollectCashMinePickaxe(2, 1);
  ASSERT_TRUE(Run(again, 30.0));
  Settle(3);
  // Still the one box from before: the second collect is also at the limit, but the warning has
  // been shown.
  EXPECT_EQ(boxes_.size(), 1u);
  // Removes the mark that this test left behind, so that later tests get their first warning
  // again.
  eng::StoredSettings::Shared().DeleteKey(Process_Outgame::MaxPickaxeAlarmKey);
}

}  // namespace results_tip_flows_test
