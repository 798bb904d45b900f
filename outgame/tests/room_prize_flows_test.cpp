// A room's prize, refund and collect-all, the collect-all preview and the tour prize against
// the loopback game server: the calls sent, what is applied and queued, the boxes shown and
// when each callback comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/local_notification_sdk.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_corvel_tour.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/collect_flow_fixture.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "services/manager_local_notification.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/ui_corvel.h"

namespace room_prize_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// Answers are scripted under the full service path, but the call log uses the bare method name.
// The refund scripted under ILobbyService/RefundByAd, for example, is logged as RefundByAd("r2"),
// and CallsOf takes the short name Collect_V2.
constexpr const char* kCollect = "ILobbyService/Collect_V2";
constexpr const char* kCollectAll = "ILobbyService/CollectAll";
constexpr const char* kPreCollectAll = "ILobbyService/PreCollectAll";
constexpr const char* kRefund = "ILobbyService/Refund";
constexpr const char* kAdRefund = "ILobbyService/RefundByAd";
constexpr const char* kTourReward = "ILobbyService/CorvelTourGetReward";
constexpr const char* kTourInfo = "ILobbyService/Info_Corvel_Tour";

// The value is parsed from text, so a fractional prize such as "2.5" goes in as a decimal and
// never passes through a float.
S::ItemTypeValue Reward(S::REWARD_TYPE type, const char* value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal::Parse(value);
  return reward;
}

// Makes a new record on every call, so changing or applying one answer's currency cannot alter the
// record another test step holds.
rt::Ref<S::Currency_Info> Currency(const char* cash, int64_t gem) {
  auto currency = rt::New<S::Currency_Info>();
  currency->cash = rt::Decimal::Parse(cash);
  currency->gem = gem;
  return currency;
}

// The error code is left at its default, which the flows take as a granted answer; a refusal is
// made by setting errorCode on the result. Leaving out the currency gives an answer that changes
// no balance.
S::Collect Collected(std::vector<S::ItemTypeValue> rewards,
                     rt::Ref<S::Currency_Info> currency = nullptr) {
  S::Collect answer;
  answer.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  answer.changedCurrency = std::move(currency);
  return answer;
}

// Sets just the three fields the flows choose by. No cash prize is set here, so a row counts as
// holding cash only when a test fills in prize_real_cash itself, as the sweep's ban case does.
S::Info_Game_Room_Result Row(const char* roomId, S::GameRoomStatus status, int32_t rank) {
  S::Info_Game_Room_Result row;
  row.room_id = rt::NStr(std::string(roomId));
  row.gameRoomStatus = status;
  row.rank = rank;
  return row;
}

// Feeds the rows in through the manager's Apply, as one list record, instead of writing to the
// container directly. Tests that call it after SetUp count on the new page taking the place of the
// old one: r1 at rank 2, if it were still held, would spoil the case that expects no ranked room.
void HoldResults(std::vector<S::Info_Game_Room_Result> rows) {
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>(std::move(rows));
  Manager_Client_Info::Instance().Apply(page);
}

// A room that is not held reads as INVALID_GAME. No expectation here asks for that value, so a row
// that vanishes by mistake fails the comparison instead of passing unnoticed.
S::GameRoomStatus StatusOf(const char* roomId) {
  const auto row = Manager_Client_Info::Instance().Container_Game_Room_Result_Info()->GetData(
      rt::NStr(std::string(roomId)));
  return row ? row->gameRoomStatus : S::GameRoomStatus::INVALID_GAME;
}

// Base for the room and tour tests. SetUp leaves an unbanned player with cash 1 and gem 10, a
// collectable room r1 and a refundable room r2; the tests read their expected values against that
// start, such as gem staying 10 after a refusal.
class RoomPrizeFlowsTest : public OutgameFlowTest {
 protected:
  // The managers, constants and stored settings are shared by the whole process, so whatever a
  // test reads is set afresh here after the base fixture has started. The popup template is
  // registered before Start.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-tour", "Popup_UI_Prizes_Ranking_Leaderboard");
    Start();
    // A new block record lifts any ban left by an earlier test. It must be in place before Ban(),
    // which writes through the held record without checking it for null.
    Manager_Client_Info::Instance().Info_User_Block().Set(rt::New<S::BlockInfo>());
    Manager_Client_Info::Instance().Info_User_Currency().Set(Currency("1", 10));
    // The recommendation is given once per installation and remembered under this key. A value
    // left over from another test would make every later collect look as if its turn had been
    // used.
    eng::StoredSettings::Shared().DeleteKey(Process_Outgame::Popup_Recommend_PushKey);
    Constants()->Clear();
    HoldResults(
        {Row("r1", S::GameRoomStatus::COLLECT, 2), Row("r2", S::GameRoomStatus::REFUND, 0)});
  }
  // Clears the constants and the push key again, so that neither reaches other fixtures in the
  // same process, and runs the base teardown last.
  void TearDown() override {
    Constants()->Clear();
    eng::StoredSettings::Shared().DeleteKey(Process_Outgame::Popup_Recommend_PushKey);
    OutgameFlowTest::TearDown();
  }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  // Adds one row to the shared constant table. Call it before the flow that reads the key; SetUp
  // and TearDown both clear the table, so the row lasts for one test.
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
  // Changes the block record already held instead of setting a new one, so it works at any point
  // after SetUp. From then on the flows that check for a ban answer with the cash ban box.
  static void Ban() { Manager_Client_Info::Instance().Info_User_Block().Get()->blockType = 3; }
  // Compares whole names, so an entry that merely contains the name is not counted.
  static int Count(const std::vector<std::string>& list, const std::string& name) {
    int count = 0;
    for (const auto& entry : list) count += entry == name ? 1 : 0;
    return count;
  }
  // Collects r1 and writes down, when the callback comes, its value and what was queued.
  eng::task::Task<void> CollectR1(bool reserve, S::TUTORIAL_TYPE tutorial = S::TUTORIAL_TYPE::NONE,
                                  int32_t league = 0, bool checkLocation = true) {
    // The lambda takes its snapshots at the moment of the call, which is how tests prove order: a
    // box count of 0 here against 1 after the run means the callback came first. It captures the
    // fixture, so the task has to finish within the test.
    return Outgame().Reward_Collect(
        "r1", checkLocation, tutorial,
        [this](bool done) {
          results_.push_back(done);
          queuedAtCallback_ = Queued();
          boxesAtCallback_ = boxes_.size();
        },
        reserve, false, league);
  }
  // Values are appended, not overwritten. Comparing with a one-element vector therefore checks
  // both the result and that the callback came exactly once.
  std::vector<bool> results_;
  std::vector<std::string> queuedAtCallback_;
  std::size_t boxesAtCallback_ = 0;
};

// The ban is checked before the request: the callback gets false, the call log stays empty and r1
// keeps COLLECT, so the prize is still there to be collected later.
TEST_F(RoomPrizeFlowsTest, ABannedPlayersCollectShowsTheBanBoxAndSendsNothing) {
  Ban();
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(results_, std::vector<bool>{false});
  EXPECT_TRUE(script_->Calls().empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  EXPECT_EQ(StatusOf("r1"), S::GameRoomStatus::COLLECT);
}

// The answer raises gem from 10 to 15, so the balance shows whether the changed currency was
// applied. League 7 is passed to make the flow count a watched advert under that league's key.
TEST_F(RoomPrizeFlowsTest, AReservedCollectAppliesMarksCountsTheAdvertAndCallsBackFirst) {
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("1", 15)));
  const std::string adsKey = Corvel::Data::Helper_League_Info::RewardedAdsCountKey(7);
  // Removed before the run, so that HasKey afterwards can be true only because of this collect.
  eng::StoredSettings::Shared().DeleteKey(adsKey);
  auto task = CollectR1(true, S::TUTORIAL_TYPE::NONE, 7);
  ASSERT_TRUE(Run(task));
  // CallsOf gives the arguments without the method name: the quoted room id, then the flag, joined
  // by a comma.
  EXPECT_EQ(script_->CallsOf("Collect_V2"), std::vector<std::string>{"\"r1\",false"});
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_TRUE(eng::StoredSettings::Shared().HasKey(adsKey))
      << "the league's watched advert is counted";
  // TearDown clears just the push key, so the test removes its own advert key.
  eng::StoredSettings::Shared().DeleteKey(adsKey);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, 15);
  EXPECT_EQ(StatusOf("r1"), S::GameRoomStatus::CLOSE)
      << "the collected room is no longer collectable";
  // The rewards wait at the head; the push recommendation waits at the back.
  ASSERT_FALSE(queuedAtCallback_.empty());
  // Read from the snapshot taken in the callback, not from the queue after the run, which shows
  // that both entries were reserved before the caller was told.
  EXPECT_EQ(queuedAtCallback_.front(), "Reward_Collect");
  EXPECT_EQ(Count(queuedAtCallback_, "Popup_Reserve_Recommend_Push"), 1);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt(Process_Outgame::Popup_Recommend_PushKey, 0), 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(RoomPrizeFlowsTest,
       ACollectShownAtOnceShowsItsRewardsBeforeTheCallbackAndCountsTheCashMission) {
  int awards = 0;
  // The host is static and the lambda refers to a local counter, so it must be set back to null
  // before this test returns; a later call would otherwise write to a dead variable.
  Process_Outgame::SetCashMissionHost([&awards] { ++awards; });
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("1", 15)));
  eng::LogCapture logs;
  bool shownAtCallback = false;
  auto task = Outgame().Reward_Collect(
      "r1", true, S::TUTORIAL_TYPE::NONE,
      [&](bool done) {
        results_.push_back(done);
        // The collect popup cannot open in this fixture, so its error line serves as the sign that
        // the display was attempted. Looking for it inside the callback proves that the attempt
        // came first.
        shownAtCallback = logs.Contains(eng::LogLevel::Error,
                                        "[Collect_UI_Currency] the collect popup cannot be opened");
        queuedAtCallback_ = Queued();
      },
      false, false, 0);
  ASSERT_TRUE(Run(task));
  Process_Outgame::SetCashMissionHost(nullptr);
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_TRUE(shownAtCallback) << "the rewards are shown before the callback";
  EXPECT_EQ(Count(queuedAtCallback_, "Reward_Collect"), 0) << "shown, not reserved";
  EXPECT_EQ(awards, 1) << "one prize won counts once";
  // A collect without rewards counts nothing.
  Process_Outgame::SetCashMissionHost([&awards] { ++awards; });
  script_->Answer(kCollect, Collected({}));
  // The second collect is granted but has an empty reward list. The count staying at 1 shows that
  // the mission follows prizes won, not successful calls.
  auto empty = CollectR1(false);
  ASSERT_TRUE(Run(empty));
  Process_Outgame::SetCashMissionHost(nullptr);
  EXPECT_EQ(awards, 1);
}

// The same collect as the league 7 case, but with league 0, which stands for no league here: the
// prize is granted and still no counter is written under the key for 0.
TEST_F(RoomPrizeFlowsTest, LeagueZeroCountsNoAdvert) {
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}));
  const std::string adsKey = Corvel::Data::Helper_League_Info::RewardedAdsCountKey(0);
  eng::StoredSettings::Shared().DeleteKey(adsKey);
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey(adsKey));
}

// The tutorial collect goes first on purpose. It must leave the stored value at 0, so the next
// ordinary collect can still use the turn; the one after that finds it used, and the queue holds a
// single recommendation after three collects.
TEST_F(RoomPrizeFlowsTest,
       ThePushRecommendationIsReservedOncePerInstallationAndNeverForATutorialRoom) {
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}));
  auto tutorial = CollectR1(true, S::TUTORIAL_TYPE::T2);
  ASSERT_TRUE(Run(tutorial));
  EXPECT_EQ(Count(Queued(), "Popup_Reserve_Recommend_Push"), 0);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt(Process_Outgame::Popup_Recommend_PushKey, 0), 0);
  auto first = CollectR1(true);
  ASSERT_TRUE(Run(first));
  auto second = CollectR1(true);
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(Count(Queued(), "Popup_Reserve_Recommend_Push"), 1);
}

// A player who already gets notifications is not asked to turn them on; the installation's
// one recommendation is used up all the same.
TEST_F(RoomPrizeFlowsTest, WithNotificationsOnNoPushRecommendationIsReservedButItsTurnIsUsed) {
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  // The notification manager is a process-wide singleton that another test may already have
  // initialised.
  if (!notifications.IsInitialized()) notifications.Initialize();
  // ASSERT leaves the test function early, so the old switch is put back by a destructor and not
  // by a line at the end. The member initialiser reads the state before the test turns
  // notifications on.
  struct Restore {
    bool before = eng::sdk::LocalNotificationSdk::AreNotificationsEnabled();
    ~Restore() { eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(before); }
  } restore;
  eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(true);
  // Checks the premise first: if the manager did not report notifications as on, an empty queue
  // below would prove nothing about this branch.
  ASSERT_TRUE(notifications.IsNotificationEnabled());
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}));
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_EQ(Count(Queued(), "Popup_Reserve_Recommend_Push"), 0);
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt(Process_Outgame::Popup_Recommend_PushKey, 0), 1);
}

// A granted collect without rewards is still a success for the caller. It does not use up the
// recommendation either: the stored value stays 0, so the next collect with a prize can still
// offer it.
TEST_F(RoomPrizeFlowsTest, EmptyRewardsReserveNothingButCallBackTrue) {
  script_->Answer(kCollect, Collected({}));
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(eng::StoredSettings::Shared().GetInt(Process_Outgame::Popup_Recommend_PushKey, 0), 0);
}

// Separates two ways of failing. A refusal carries an error code and gives one box, while no
// answer at all gives no box from this flow; in both the callback gets false and the room and
// balance stay as they were.
TEST_F(RoomPrizeFlowsTest, ARefusedOrUnansweredCollectCallsBackFalseBeforeAnyBoxAndAppliesNothing) {
  struct Case {
    const char* name;
    bool answered;
    std::size_t boxes;
  };
  for (const Case& c : {Case{"refused", true, 1u}, Case{"unanswered", false, 0u}}) {
    SCOPED_TRACE(c.name);
    // Both lists only grow while the flow runs, so the first case's callback and box would
    // otherwise be counted in the second.
    results_.clear();
    boxes_.clear();
    if (c.answered) {
      // The refused answer is filled with rewards and a gem balance of 99 on purpose. If the flow
      // applied it in spite of the error code, gem would read 99 instead of 10.
      S::Collect refused = Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("9", 99));
      refused.errorCode = S::ErrorCode::INVALID_PARAM;
      script_->Answer(kCollect, refused);
    } else {
      script_->None(kCollect);
    }
    auto task = CollectR1(false);
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(results_, std::vector<bool>{false});
    // For the refusal this is 0 while boxes_ holds 1 after the run, and that difference shows the
    // order.
    EXPECT_EQ(boxesAtCallback_, 0u) << "the callback comes before the box";
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(StatusOf("r1"), S::GameRoomStatus::COLLECT) << "the room stays collectable";
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, 10);
    EXPECT_TRUE(Queued().empty());
  }
}

// The last argument chooses the call: true sends RefundByAd, false sends Refund. Both runs use r2,
// and the log must show them in that order with the room id as the sole argument.
TEST_F(RoomPrizeFlowsTest, AnAdvertRefundSendsTheAdvertCallAndTakesItsCounters) {
  S::AdRefund answer;
  answer.changedCurrency = Currency("3", 10);
  answer.adRefundInfo = rt::New<S::AdRefundInfo>();
  answer.adRefundInfo->refundCount = 1;
  answer.adRefundInfo->refundMax = 3;
  script_->Answer(kAdRefund, answer);
  // A default answer counts as granted but carries no currency and no advert counters. The checks
  // after both runs therefore also show that the plain refund leaves cash 3 and refund count 1
  // from the advert refund in place.
  script_->Answer(kRefund, S::Refund{});
  std::vector<bool> done;
  auto ad = Outgame().GetRefund(
      "r2", false, [&done](bool ok) { done.push_back(ok); }, true, true);
  ASSERT_TRUE(Run(ad));
  auto plain = Outgame().GetRefund(
      "r2", false, [&done](bool ok) { done.push_back(ok); }, true, false);
  ASSERT_TRUE(Run(plain));
  EXPECT_EQ(script_->Calls(), (std::vector<std::string>{"RefundByAd(\"r2\")", "Refund(\"r2\")"}));
  EXPECT_EQ(done, (std::vector<bool>{true, true}));
  ASSERT_TRUE(Manager_Client_Info::Instance().Info_User_Ad_Refund().Get());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Ad_Refund().Get()->refundCount, 1);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal::Parse("3"));
  EXPECT_EQ(StatusOf("r2"), S::GameRoomStatus::FAILED_TO_FIND)
      << "the refunded room is no longer refundable";
}

// With a limit of 3, r0 has a good rank but is already closed and is passed over. r1 at rank 1 is
// the first collectable room, and r3 at rank 2 would qualify too but comes later, so the prompt
// must name r1.
TEST_F(RoomPrizeFlowsTest, CollectAllAsksForARatingForTheFirstCollectableRoomWithinTheRank) {
  Constant("Outgame_RateUs_Rank_Max", "3");
  HoldResults({Row("r0", S::GameRoomStatus::CLOSE, 1), Row("r1", S::GameRoomStatus::COLLECT, 1),
               Row("r3", S::GameRoomStatus::COLLECT, 2)});
  // An entry is queued before the flow starts, to tell the head from the back. The prompt goes in
  // front of it and the rewards in front of the prompt, which gives the order checked at the end.
  Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Up_Post_Level>());
  script_->Answer(kCollectAll, Collected({Reward(S::REWARD_TYPE::GEM, "5")}));
  std::string rateUsRoom;
  std::vector<bool> done;
  auto task = Outgame().CollectAllReward(false, [&done](bool ok) { done.push_back(ok); });
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(done, std::vector<bool>{true});
  Ev::Manager_Event::Instance()->ForEach([&rateUsRoom](const std::shared_ptr<Ev::IEvent>& event) {
    // The queue holds events of several types, so the cast picks out the rating prompt. The empty
    // check keeps the first one found, even if a second prompt were queued.
    if (auto* rateUs = dynamic_cast<Ev::Event_Auto_Rate_Us*>(event.get());
        rateUs && rateUsRoom.empty()) {
      rateUsRoom = rateUs->RoomId;
    }
  });
  EXPECT_EQ(rateUsRoom, "r1");
  const auto queued = Queued();
  // Stops the test before the fixed indices below could read past the end of a shorter queue.
  ASSERT_GE(queued.size(), 3u);
  // The reward display went to the head after the rating prompt.
  EXPECT_EQ(queued[0], "Reward_Collect");
  EXPECT_EQ(queued[1], "Event_Auto_Rate_Us");
  EXPECT_EQ(queued[2], "Up_Post_Level");
}

// The one held room is collectable, but its rank 4 lies beyond the limit of 3. The null callback
// also covers a caller that does not want to be told.
TEST_F(RoomPrizeFlowsTest, CollectAllWithoutARankedRoomAsksForNoRating) {
  Constant("Outgame_RateUs_Rank_Max", "3");
  HoldResults({Row("r4", S::GameRoomStatus::COLLECT, 4)});
  script_->Answer(kCollectAll, Collected({}));
  auto task = Outgame().CollectAllReward(false, nullptr);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Count(Queued(), "Event_Auto_Rate_Us"), 0);
}

// The state comes from the currency record of the answer, as the reward list is empty in every
// case. Any cash wins over gems: 0.5 with 5 gems is ContainCashReward, and 0 with 5 gems is
// OnlyGemReward.
TEST_F(RoomPrizeFlowsTest, ThePreviewNamesCashThenGemsAndNeverShowsABox) {
  struct Case {
    const char* name;
    rt::Ref<S::Currency_Info> currency;
    S::ErrorCode code;
    Process_Outgame::PreCollectAllState expected;
  };
  using State = Process_Outgame::PreCollectAllState;
  const std::vector<Case> cases = {
      {"gems only", Currency("0", 5), S::ErrorCode::SUCCESS, State::OnlyGemReward},
      {"cash and gems", Currency("0.5", 5), S::ErrorCode::SUCCESS, State::ContainCashReward},
      {"nothing", Currency("0", 0), S::ErrorCode::SUCCESS, State::EmptyReward},
      {"no record", nullptr, S::ErrorCode::SUCCESS, State::EmptyReward},
      {"refused", Currency("5", 5), S::ErrorCode::INVALID_PARAM, State::EmptyReward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The refused case carries 5 cash and 5 gems and must still read as EmptyReward, so the error
    // code has to be looked at before the amounts.
    S::Collect answer = Collected({}, c.currency);
    answer.errorCode = c.code;
    script_->Answer(kPreCollectAll, answer);
    auto task = Outgame().GetPreCollectAllReward();
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(task.GetResult(), c.expected);
  }
  // Checked once after the loop: a box from any case, the refused one included, would still be in
  // the list.
  EXPECT_TRUE(boxes_.empty());
}

// The tour prize from a popup: what is sent, and when the popup closes.
class TourPrizeFlowsTest : public RoomPrizeFlowsTest {
 protected:
  // Opens a real popup from the template registered in SetUp. The pointer does not own it and can
  // be null, so tests assert on it and then follow the popup through an ObjPtr, which turns false
  // once the object is destroyed.
  Corvel::UIKit::UICorvelPopup* OpenPopup() {
    return UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-tour", eUILayer::BASE);
  }
};

// An index of 0 means there is no prize to ask for, so the flow skips the request and goes
// straight to closing.
TEST_F(TourPrizeFlowsTest, IndexZeroOnlyClosesThePopup) {
  auto* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
  auto task = Outgame().OnReward_Collect_Corvel_Tour(watched, 0);
  ASSERT_TRUE(Run(task));
  // Gives the popup a few more frames to finish closing after the task has ended. The check below
  // accepts both outcomes, a popup that is destroyed and one that still exists but is no longer
  // open.
  Settle(3);
  EXPECT_FALSE(watched && watched->IsOpened());
  EXPECT_TRUE(script_->Calls().empty());
}

TEST_F(TourPrizeFlowsTest, APrizeIsAskedForByTheTourAloneThenReservedAndTheEventsRefreshed) {
  S::Reward_Corvel_Tour answer;
  answer.rewards = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, "5")});
  script_->Answer(kTourReward, answer);
  auto* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
  // A prize without cash asks nothing of a banned player.
  Ban();
  // The refresh counter belongs to a singleton and keeps growing across tests, so the test
  // compares with the value read before the flow and not with a fixed number.
  const int32_t refreshes =
      Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshCount();
  auto task =
      Outgame().OnReward_Collect_Corvel_Tour(watched, 31, {Reward(S::REWARD_TYPE::GEM, "5")});
  ASSERT_TRUE(Run(task));
  Settle(3);
  const auto calls = script_->Calls();
  ASSERT_FALSE(calls.empty());
  // Pins the first call alone, which leaves room for calls that follow the prize. The tour index
  // is its single argument; the expected rewards passed in by the caller are not sent.
  EXPECT_EQ(calls.front(), "CorvelTourGetReward(31)");
  EXPECT_EQ(Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshCount(),
            refreshes + 1)
      << "the lobby's events are refreshed";
  EXPECT_FALSE(watched && watched->IsOpened());
  EXPECT_TRUE(boxes_.empty());
  const auto queued = Queued();
  EXPECT_EQ(Count(queued, "Reward_Collect"), 1);
  EXPECT_EQ(Count(queued, "Popup_Reserve_Recommend_Push"), 1);
}

// The answer holds a reward together with its error code, so the empty queue at the end shows that
// the refusal wins over the rewards it brings.
TEST_F(TourPrizeFlowsTest, ARefusedPrizeShowsItsBoxBeforeThePopupCloses) {
  S::Reward_Corvel_Tour refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  refused.rewards = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, "5")});
  script_->Answer(kTourReward, refused);
  auto* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
  bool openWhenBoxSeen = false;
  // Leaves the box unanswered, which holds the flow at that point. It has to be set before the
  // flow starts, or the box could be answered and the popup closed before its state is read.
  answerBoxes_ = false;
  auto task = Outgame().OnReward_Collect_Corvel_Tour(watched, 31);
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }, 10.0)) << "a refused prize is reported";
  // Must be read before answerBoxes_ is set back, because answering the box lets the flow go on
  // and close the popup.
  openWhenBoxSeen = watched && watched->IsOpened();
  answerBoxes_ = true;
  ASSERT_TRUE(Run(task));
  Settle(3);
  EXPECT_TRUE(openWhenBoxSeen) << "the popup waits for the box";
  EXPECT_FALSE(watched && watched->IsOpened());
  EXPECT_TRUE(Queued().empty()) << "nothing of a refused prize is shown";
}

// The caller's expected rewards decide the ban check: the 2.5 cash passed in triggers it before
// any request. The scripted answer is there so that a request sent by mistake would be granted and
// show up in the log.
TEST_F(TourPrizeFlowsTest, ACashPrizeShowsABannedPlayerTheBanBoxAndIsNotAskedFor) {
  S::Reward_Corvel_Tour answer;
  script_->Answer(kTourReward, answer);
  auto* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
  Ban();
  answerBoxes_ = false;
  auto task =
      Outgame().OnReward_Collect_Corvel_Tour(watched, 31, {Reward(S::REWARD_TYPE::CASH, "2.5")});
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }, 10.0));
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  EXPECT_TRUE(script_->Calls().empty()) << "nothing is asked for while the ban box is up";
  answerBoxes_ = true;
  ASSERT_TRUE(Run(task));
  // Once the box is answered, just the prize call is ruled out, where the check before it demanded
  // an empty log; other calls made while the popup closes do not matter here.
  EXPECT_TRUE(script_->CallsOf("CorvelTourGetReward").empty())
      << "a denied player's cash prize is not requested";
  Settle(3);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(watched && watched->IsOpened());
}

// No answer differs from a refusal: this flow shows no box of its own and still closes the popup,
// so the player is not left in front of it.
TEST_F(TourPrizeFlowsTest, AnUnansweredPrizeClosesWithoutABox) {
  script_->None(kTourReward);
  auto* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
  auto task = Outgame().OnReward_Collect_Corvel_Tour(watched, 31);
  ASSERT_TRUE(Run(task));
  Settle(3);
  EXPECT_FALSE(watched && watched->IsOpened());
  EXPECT_TRUE(boxes_.empty());
}

// The lookup of tour 31 happens inside the callback, so it fails if the list is applied only
// afterwards. The one box counted at the end also shows that the first, successful request gave
// none.
TEST_F(TourPrizeFlowsTest, TheTourListIsAppliedBeforeTheCallbackAndARefusalOnlyBoxes) {
  S::Info_Corvel_Tour list;
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 31;
  list.corvelTourList = rt::NList<S::dashboard_corvel_tour>({tour});
  script_->Answer(kTourInfo, list);
  bool heldAtCallback = false;
  int calls = 0;
  auto task = Outgame().GetInfo_Corvel_Tour([&] {
    ++calls;
    heldAtCallback =
        Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->GetData(31) != nullptr;
  });
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(heldAtCallback);

  script_->Code<S::Info_Corvel_Tour>(kTourInfo, S::ErrorCode::INVALID_PARAM);
  auto refused = Outgame().GetInfo_Corvel_Tour([&] { ++calls; });
  ASSERT_TRUE(Run(refused));
  EXPECT_EQ(calls, 1) << "no callback after a refusal";
  EXPECT_EQ(boxes_.size(), 1u);
}

// The tour detail: the rows go to the tour manager and to the caller, the player's own row
// marked; a later answer with an empty reward map keeps the reward table of the one before.
TEST_F(TourPrizeFlowsTest, ATourDetailWithAnEmptyRewardMapKeepsThePreviousRewardTable) {
  auto& manager = Corvel::Lobby::Manager_Corvel_Tour::Instance();
  // The tour manager is a singleton, and a reward table left by another test could pass for the
  // kept one. It is cleared again at the end for the same reason.
  manager.Clear();
  auto profile = rt::New<S::Profile_User>();
  // The id that marks the player's own row. The profile has to be set before the detail is
  // requested, since the rows are compared with it when the answer is handled.
  profile->accountUlid = "me";
  Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
  // Builds a detail answer with ranks following the order of the accounts: the rank is taken
  // before the row is added, so the first gets 0 + 1 = 1 and the second gets 2.
  auto detailOf = [](std::vector<std::string> accounts, bool rewarded) {
    S::Detail_Corvel_Tour detail;
    std::vector<S::tb_corvel_tour> rows;
    for (const std::string& account : accounts) {
      S::tb_corvel_tour row;
      row.account_ulid = account;
      row.rank = static_cast<int32_t>(rows.size()) + 1;
      rows.push_back(row);
    }
    detail.detailList = rt::NList<S::tb_corvel_tour>(rows);
    // Makes the map present but empty. That is the case under test, and it is not the same as an
    // answer without a map.
    detail.rewardDictionary.emplace();
    if (rewarded)
      detail.rewardDictionary->Set(1, rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
                                          Reward(S::REWARD_TYPE::CASH, "25")}));
    return detail;
  };
  std::vector<std::vector<std::string>> seen;
  // Turns a ranking into plain text that can be compared, with a star after the player's own row,
  // so {"other", "me"} becomes {"other", "me*"}. A null ranking is recorded as an empty list and
  // not dereferenced.
  auto record = [&seen](Process_Outgame::TourRanking ranking) {
    std::vector<std::string> rows;
    if (ranking)
      for (const auto& row : *ranking)
        rows.push_back(row->account_ulid.Value() + (row->IsMe ? "*" : ""));
    seen.push_back(rows);
  };
  script_->Answer("ILobbyService/Detail_Corvel_Tour", detailOf({"other", "me"}, true));
  auto first = Outgame().GetDetail_Corvel_Tour(31, S::ENTRY_FEE_TYPE::CASH, record);
  ASSERT_TRUE(Run(first));
  script_->Answer("ILobbyService/Detail_Corvel_Tour", detailOf({"someone"}, false));
  auto second = Outgame().GetDetail_Corvel_Tour(32, S::ENTRY_FEE_TYPE::GEM, record);
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"other", "me*"}, {"someone"}}));
  // The second answer replaces the rows and the entry fee type, leaving one row marked GEM, while
  // the reward table for rank 1 still comes from the first answer.
  ASSERT_EQ(manager.rankInfos().size(), 1u);
  EXPECT_EQ(manager.rankInfos()[0]->EntryFeeType, S::ENTRY_FEE_TYPE::GEM);
  // The pointer leads into the manager's own table, so it is read before Clear is called below.
  const auto* kept = manager.GetRewardInfo(1);
  ASSERT_NE(kept, nullptr) << "the empty map left the table in hand";
  ASSERT_EQ(kept->size(), 1u);
  EXPECT_EQ(kept->front().value, rt::Decimal::Parse("25"));
  manager.Clear();
  Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
}

}  // namespace room_prize_flows_test

namespace room_prize_flows_test {

// Runs three sweeps in a row for a banned player. The held rows set no cash prize at first, so the
// ban does not matter and the sweep goes out; the second is refused by the server and the third is
// stopped by the ban check.
TEST_F(RoomPrizeFlowsTest, TheSweepBeforeAGameAsksNoBanCheckWithoutCashAndBoxesARefusal) {
  Ban();
  script_->Answer(kCollectAll, Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("1", 42)));
  auto swept = Outgame().TryCollectAllLeagueReward(false);
  ASSERT_TRUE(Run(swept));
  EXPECT_TRUE(swept.GetResult());
  EXPECT_EQ(script_->CallsOf("CollectAll").size(), 1u) << "no cash among the results: no ban check";
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get()->gem, 42);

  S::Collect refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  script_->Answer(kCollectAll, refused);
  auto failed = Outgame().TryCollectAllLeagueReward(false);
  ASSERT_TRUE(Run(failed));
  EXPECT_FALSE(failed.GetResult());
  // Boxes add up over the test: the first sweep gave none, so this one belongs to the refusal, and
  // the ban box further down is read with back().
  EXPECT_EQ(boxes_.size(), 1u);

  // Cash waiting among the results: a banned player sees the ban box and nothing is sent.
  S::Info_Game_Room_Result cash = Row("rc", S::GameRoomStatus::COLLECT, 1);
  cash.prize_real_cash = rt::Decimal::Parse("2");
  HoldResults({cash});
  // Drops the calls of the two earlier sweeps, so that an empty log speaks for the banned one
  // alone.
  script_->ClearCalls();
  auto banned = Outgame().TryCollectAllLeagueReward(false);
  ASSERT_TRUE(Run(banned));
  EXPECT_FALSE(banned.GetResult());
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_EQ(boxes_.back().titleKey, "cashban_popup_title");
}

}  // namespace room_prize_flows_test

namespace room_prize_flows_test {

// The flow must not touch the popup after it is gone. One case destroys it while the refusal box
// holds the flow, the other right after the flow has started, and in both the task still has to
// run to its end.
TEST_F(TourPrizeFlowsTest, APopupDestroyedWhileItsPrizeIsReportedEndsCleanly) {
  struct Case {
    const char* name;
    bool refused;
  };
  for (const Case& c :
       {Case{"while the refusal box shows", true}, Case{"while the request runs", false}}) {
    SCOPED_TRACE(c.name);
    // A box left from an earlier case would satisfy the RunUntil condition at once, and the popup
    // would be destroyed too early.
    boxes_.clear();
    S::Reward_Corvel_Tour answer;
    if (c.refused) answer.errorCode = S::ErrorCode::INVALID_PARAM;
    script_->Answer(kTourReward, answer);
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<Corvel::UIKit::UICorvelPopup> watched(popup);
    answerBoxes_ = false;
    auto task = Outgame().OnReward_Collect_Corvel_Tour(watched, 31);
    if (c.refused) {
      ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }, 10.0));
    }
    // The raw pointer is dead after this line, so just the ObjPtr is used from here on. The boxes
    // are answered again afterwards, as the flow could otherwise stay waiting at the refusal box.
    eng::DestroyImmediate(popup->GetSceneObject());
    answerBoxes_ = true;
    ASSERT_TRUE(Run(task));
    EXPECT_FALSE(watched);
  }
}

}  // namespace room_prize_flows_test

namespace room_prize_flows_test {

// The withdrawal reminder after a cash prize, from the local notification table.
class WithdrawReminderTest : public RoomPrizeFlowsTest {
 protected:
  // Writes a table with one reminder row, loads it and plants an older reminder with the same id.
  // A test can then tell three outcomes apart: replaced, cancelled or left alone.
  void Table(bool enabled) {
    const auto table =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
    std::filesystem::create_directories(table.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it. The row carries the running game's own code so that it applies to this
    // game.
    std::ofstream(table)
        << R"([{"ID":1,"NotificationType":100000009,"Code":")"
        << Corvel::Util::FoundationPorts::GameCode()
        << R"(","TITLE":"withdraw_title","SHORT_MSG":"withdraw_body","IntervalTime":"02:00:00","Enable":)"
        << (enabled ? "true" : "false") << "}]";
    Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
    auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
    if (!notifications.IsInitialized()) notifications.Initialize();
    // Pending reminders live in a singleton, so earlier ones are dropped before the "old" one is
    // planted. It has the same id as the table row, which is what lets a new reminder take its
    // place.
    notifications.CancelAllNotifications();
    notifications.SendNotification(100000009, "old", "old", 60.0, false);
  }
  // Joins id and title, so one comparison checks both the number of pending reminders and whether
  // the entry is the planted "old" or the table's own.
  static std::vector<std::string> Pending() {
    std::vector<std::string> titles;
    for (const auto& n : Corvel::Plugins::Manager_Local_Notification::Instance().Pending()) {
      titles.push_back(std::to_string(n.Id) + " " + n.Title);
    }
    return titles;
  }
};

// Exactly one entry must remain under the shared id. Its title is now the table's title key in
// angle brackets, so the planted reminder was replaced and not joined by a second one.
TEST_F(WithdrawReminderTest, ACashPrizeReplacesTheWithdrawalReminder) {
  Table(true);
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::CASH, "2")}, Currency("3", 10)));
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Pending(), std::vector<std::string>{"100000009 <withdraw_title>"});
}

// Cancelling comes regardless of the row's switch: with the row disabled the planted reminder goes
// away and no new one is scheduled, so nothing is pending.
TEST_F(WithdrawReminderTest, ADisabledRowOnlyCancelsTheOldReminder) {
  Table(false);
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::CASH, "2")}, Currency("3", 10)));
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(Pending().empty());
}

// The row is enabled as in the replacing case, and the prize alone differs: gems neither cancel
// nor schedule, so the planted entry survives.
TEST_F(WithdrawReminderTest, APrizeWithoutCashLeavesTheReminderAlone) {
  Table(true);
  script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "2")}));
  auto task = CollectR1(true);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Pending(), std::vector<std::string>{"100000009 old"});
}

}  // namespace room_prize_flows_test

namespace room_prize_flows_test {

TEST_F(TourPrizeFlowsTest, TheReservedRankingOpensOnlyForAHeldTourWithItsTemplate) {
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 31;
  Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Apply(tour);
  // Tour 32 has the registered template but is not held, since 31 was the one applied above, so no
  // leaderboard may open for it. The flow must still finish for these pairs instead of waiting on
  // a window that never came.
  for (auto [index, guid] :
       {std::pair<int32_t, const char*>{32, "g-tour"}, std::pair<int32_t, const char*>{31, ""}}) {
    auto none = Outgame().OpenCorvelTourLeaderboardPopup(index, guid);
    ASSERT_TRUE(Run(none));
  }
  EXPECT_TRUE(popups_.Opened().empty());
  // The scripted window removes itself when it opens, so the flow can finish without anyone
  // closing the leaderboard.
  popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  auto shown = Outgame().OpenCorvelTourLeaderboardPopup(31, "g-tour");
  ASSERT_TRUE(Run(shown));
  ASSERT_EQ(popups_.Opened().size(), 1u);
  EXPECT_EQ(popups_.Opened()[0].params, std::vector<std::string>{"EventIndex=31"});
}

}  // namespace room_prize_flows_test

namespace room_prize_flows_test {

// A counter recording what it was set to and the record that came with it.
class SetRecorder final : public eng::Cloneable<SetRecorder, Corvel::UIKit::Target_UI_Currency> {
 public:
  // Kept in order of arrival, one entry for each set, so the size also shows a counter that was
  // set twice. The record is null when the value came without a currency record.
  std::vector<std::pair<rt::Decimal, rt::Ref<S::Currency_Info>>> sets;

 protected:
  void OnSetValueinternal(const rt::Decimal& value, const rt::Box& extraData) override {
    // TryGet gives null when the box holds another type. The reference itself is copied into the
    // list, so the record stays alive after the call and can be checked later.
    const auto* record = extraData.TryGet<rt::Ref<S::Currency_Info>>();
    sets.emplace_back(value, record ? *record : nullptr);
  }
};

// Without an effect the sweep sets the cash and then the gem counter to the new values at once,
// each with the changed currency record; with one it leaves the counters to the effect.
TEST_F(RoomPrizeFlowsTest, TheSweepWithoutAnEffectSetsTheCountersWithTheChangedCurrency) {
  // Each pass builds its own pair of counters and runs the same granted sweep, so the effect flag
  // is the one thing that differs between them.
  for (const bool showEffect : {false, true}) {
    SCOPED_TRACE(showEffect ? "with an effect" : "without an effect");
    std::vector<SetRecorder*> counters;
    for (const auto type :
         {Corvel::UIKit::CurrencyEffectType::Cash, Corvel::UIKit::CurrencyEffectType::Gem}) {
      eng::SceneObject* object = eng::SceneObject::Create("Counter");
      // The object stays inactive until Type is set, so whatever the counter does on activation
      // already sees its real type and not the default one.
      object->SetActive(false);
      auto* counter = object->AddComponent<SetRecorder>();
      counter->Type = type;
      object->SetActive(true);
      // The order of creation matters below: index 0 is the cash counter and index 1 the gem
      // counter.
      counters.push_back(counter);
    }
    const rt::Ref<S::Currency_Info> changed = Currency("7.5", 64);
    script_->Answer(kCollectAll, Collected({Reward(S::REWARD_TYPE::GEM, "5")}, changed));
    auto swept = Outgame().TryCollectAllLeagueReward(showEffect);
    ASSERT_TRUE(Run(swept));
    EXPECT_TRUE(swept.GetResult());
    if (showEffect) {
      // The sweep itself still succeeds with an effect; an empty list means just that it did not
      // set the counters directly.
      EXPECT_TRUE(counters[0]->sets.empty());
      EXPECT_TRUE(counters[1]->sets.empty());
    } else {
      ASSERT_EQ(counters[0]->sets.size(), 1u);
      ASSERT_EQ(counters[1]->sets.size(), 1u);
      EXPECT_EQ(counters[0]->sets[0].first, rt::Decimal::Parse("7.5"));
      EXPECT_EQ(counters[1]->sets[0].first, rt::Decimal(64));
      ASSERT_NE(counters[0]->sets[0].second, nullptr) << "the cash counter got the record";
      ASSERT_NE(counters[1]->sets[0].second, nullptr) << "the gem counter got the record";
      EXPECT_EQ(counters[0]->sets[0].second->cash, rt::Decimal::Parse("7.5"));
      EXPECT_EQ(counters[1]->sets[0].second->gem, 64);
    }
    // Removes this pass's counters, so the next pass does not find them still in the scene beside
    // its own.
    for (SetRecorder* counter : counters) eng::DestroyImmediate(counter->GetSceneObject());
  }
}

// The rooms the sweep before a game collects are marked collected once the server granted it, so
// that the next check does not find them waiting; a refused sweep leaves them waiting.
TEST_F(RoomPrizeFlowsTest, TheSweepBeforeAGameMarksTheRoomsTheServerCollected) {
  struct Case {
    const char* name;
    bool granted;
    S::GameRoomStatus prizes;  // of r1 and r3 afterwards
  };
  for (const Case& c : {Case{"granted", true, S::GameRoomStatus::CLOSE},
                        Case{"refused", false, S::GameRoomStatus::COLLECT}}) {
    SCOPED_TRACE(c.name);
    // Rows are laid out again for each case, because the granted one changes them. r1 and r3 are
    // the prizes to be marked; r2 and r4 are there to show that other states are left alone.
    HoldResults({Row("r1", S::GameRoomStatus::COLLECT, 2), Row("r2", S::GameRoomStatus::REFUND, 0),
                 Row("r3", S::GameRoomStatus::COLLECT, 1),
                 Row("r4", S::GameRoomStatus::PENDING, 0)});
    if (c.granted) {
      script_->Answer(kCollectAll,
                      Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("1", 42)));
    } else {
      S::Collect refused;
      refused.errorCode = S::ErrorCode::INVALID_PARAM;
      script_->Answer(kCollectAll, refused);
    }
    // The call log keeps growing, so it is emptied here and the count of 1 holds for each case by
    // itself.
    script_->ClearCalls();
    auto swept = Outgame().TryCollectAllLeagueReward(false);
    ASSERT_TRUE(Run(swept));
    EXPECT_EQ(swept.GetResult(), c.granted);
    EXPECT_EQ(script_->CallsOf("CollectAll").size(), 1u);
    EXPECT_EQ(StatusOf("r1"), c.prizes);
    EXPECT_EQ(StatusOf("r3"), c.prizes);
    EXPECT_EQ(StatusOf("r2"), S::GameRoomStatus::REFUND) << "a refund is not the sweep's";
    EXPECT_EQ(StatusOf("r4"), S::GameRoomStatus::PENDING);
    // A refund counts as collectable, a pending room does not. After a granted sweep r2 alone
    // remains, which gives 1; after a refused one r1, r2 and r3 remain, which gives 3.
    EXPECT_EQ(
        Manager_Client_Info::Instance().Container_Game_Room_Result_Info()->GetCollectableCount(),
        c.granted ? 1 : 3);
  }
}

// --- A prize or refund shown at once while another reward is still flying ---

class RoomPrizeShownAtOnceTest : public collect_flow_fixture::CollectFlowTest {
 protected:
  // Gives the same player and rooms as the other fixture, but on the collect fixture, where the
  // collect popup can really open and rewards can be seen in flight.
  void SetUp() override {
    CollectFlowTest::SetUp();
    Manager_Client_Info::Instance().Info_User_Block().Set(rt::New<S::BlockInfo>());
    Manager_Client_Info::Instance().Info_User_Currency().Set(Currency("1", 10));
    HoldResults(
        {Row("r1", S::GameRoomStatus::COLLECT, 2), Row("r2", S::GameRoomStatus::REFUND, 0)});
    // A player the lounge is about to unlock for: the reward chain's VIP step would ask the
    // server and open the unlock popup.
    Manager_Client_Info::Instance().Info_User_Vip().Tier = S::VIP_TIER::LOCK;
    S::RedDotInfo dot;
    dot.reddotType = S::RedDotType::VIP_UNLOCK;
    dot.reddot = 1;
    Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(
        std::vector<S::RedDotInfo>{dot});
    // If the VIP step did run, the request would show in the call log and this answer offers a
    // BRONZE tier. The test checks both that no such call was made and that the tier is still
    // LOCK.
    S::VipInfo bronze;
    bronze.VipTier = S::VIP_TIER::BRONZE;
    script_->Answer("ILobbyService/VipInfo", bronze);
  }
  // Collects in this fixture can also use up the one push recommendation, so the key is removed
  // before other tests run.
  void TearDown() override {
    eng::StoredSettings::Shared().DeleteKey(Process_Outgame::Popup_Recommend_PushKey);
    CollectFlowTest::TearDown();
  }
};

// A room's prize or refund shown at once flies beside a collect that is still running instead
// of waiting behind it, and only flies: no level, VIP or new-items step follows it.
TEST_F(RoomPrizeShownAtOnceTest, ItFliesBesideARewardStillShowingAndNothingFollowsIt) {
  struct Case {
    const char* name;
    bool refund;
  };
  // The prize goes through Reward_Collect and the refund through GetRefund, and both must behave
  // alike when their rewards are shown at once.
  const Case cases[] = {{"prize", false}, {"refund", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->Answer(kCollect, Collected({Reward(S::REWARD_TYPE::GEM, "5")}, Currency("1", 15)));
    S::Refund refund;
    refund.rewards = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, "2")});
    refund.changedCurrency = Currency("1", 12);
    script_->Answer(kRefund, refund);
    // Another reward holds the collect popup open until it is let go.
    auto release = std::make_shared<bool>(false);
    auto showing = Corvel::UIKit::Collect_UI_Currency::AddAction(
        Corvel::UIKit::CurrencyEffectType::Ticket,
        [release](Corvel::UIKit::ICurrencyEffectTarget*) {
          return eng::task::WaitUntil([release] { return *release; });
        });
    Settle(3);
    // Makes sure the other reward really is still showing; had it ended already, the check that
    // nothing waits behind it would pass for the wrong reason.
    ASSERT_FALSE(showing.IsCompleted());
    std::vector<bool> results;
    auto told = [&results](bool done) { results.push_back(done); };
    auto collect = c.refund ? Outgame().GetRefund("r2", false, told, false, false)
                            : Outgame().Reward_Collect("r1", false, S::TUTORIAL_TYPE::NONE, told,
                                                       false, false, 0);
    // The flag is still false here, so a display queued behind the running one could never finish
    // and Run would fail. An EXPECT is used so that the test goes on and releases the held reward.
    EXPECT_TRUE(Run(collect)) << "the rewards do not wait for the one still showing";
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(showing.IsCompleted());
    const std::vector<std::string> queued = Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "AddItems"), 0)
        << "the new-items step belongs to the reward chain, not to this display";
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "VIPNotice"), 0);
    EXPECT_TRUE(script_->CallsOf("VipInfo").empty()) << "no VIP step asks for the lounge";
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Vip().Tier, S::VIP_TIER::LOCK);
    // The unlock popup or a level window would show up here under its own class name, as the list
    // holds the class of each window opened.
    for (const std::string& opened : popups_.OpenedClasses()) {
      EXPECT_EQ(opened, "Collect_UI_Currency") << "only the collect display opens";
    }
    *release = true;
    // Lets the held reward finish, so the next case starts without a collect still running.
    ASSERT_TRUE(Run(showing));
  }
}

}  // namespace room_prize_flows_test
