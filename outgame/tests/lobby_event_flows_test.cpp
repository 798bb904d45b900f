// The lobby event reward and multi-round event flows against the loopback game server: the
// completions sent, what is applied and queued, and when a round is asked for again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "lobby/tests/event_gauge_templates.h"
#include "net/protocol/event_records.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace lobby_event_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// These keys name a service and a method for scripting answers. The calls recorded by the script
// carry the method alone, as in "Complete_Lobby_Event_V2(12,true,3)", so the checks further down
// spell it without the service.
constexpr const char* kComplete = "ILobbyService/Complete_Lobby_Event_V2";
constexpr const char* kList = "ILobbyService/GetEventList";

S::ItemTypeValue Reward(S::REWARD_TYPE type, const char* value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal::Parse(value);
  return reward;
}

// The event runs from 1 March to 1 April 2026, which contains the 14 March clock set by SetUp.
// Move one without the other and the events may no longer count as running. The received flag, the
// master event and the manual collection are left at their defaults for a test to set.
S::Mission_Event Event(int32_t index, S::EVENT_GOAL_TYPE type, int32_t current, int32_t target) {
  S::Mission_Event event;
  event.eventIndex = index;
  event.eventType = type;
  event.currentValue = current;
  event.targetValue = target;
  event.eventStartTime = rt::DateTime(2026, 3, 1);
  event.eventEndTime = rt::DateTime(2026, 4, 1);
  return event;
}

// The points and target come before the round numbers: Multi(40, 25, 10, 1, 3) is event 40 with 25
// points against a target of 10, in round 1 of 3. The round pays a gem and the event itself pays
// cash, so the two reward lists cannot be mistaken for each other.
S::Mission_Event Multi(int32_t index, int32_t current, int32_t target, int32_t round,
                       int32_t rounds) {
  S::Mission_Event event = Event(index, S::EVENT_GOAL_TYPE::MULTI_EVENT, current, target);
  event.multiRoundCurrent = round;
  event.multiRoundMax = rounds;
  event.multiRoundRewards = {Reward(S::REWARD_TYPE::GEM, "10")};
  event.rewards = {Reward(S::REWARD_TYPE::CASH, "1")};
  return event;
}

// The flows are given an event index, so the record they judge has to be in the client's container
// first. A test that holds the same index again relies on the later record taking the place of the
// earlier one.
void Hold(const S::Mission_Event& event) {
  Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(event);
}

// The changed list stands for the server's own view of the event, which the flows apply to the
// client's container even when the code is a refusal. Left empty, the answer brings no new record
// for the event.
S::Complete_Lobby_Event Completed(S::ErrorCode code, std::vector<S::ItemTypeValue> rewards,
                                  std::vector<S::Mission_Event> changed = {}) {
  S::Complete_Lobby_Event answer;
  answer.errorCode = code;
  answer.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  answer.changedMission = rt::NList<S::Mission_Event>(std::move(changed));
  return answer;
}

class LobbyEventFlowsTest : public OutgameFlowTest {
 protected:
  // Both templates are registered before Start, whose map points the gauge container's name at
  // "g-area". The clock and the block record are set last, once the base fixture is running.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Template("g-area", "Container_UI_Lobby_Event_Gauge", event_gauge_templates::AreaTemplate);
    Template("g-gauge-candy", "UI_LobbyEvent_MultiEvent_Gauge_Candy",
             event_gauge_templates::GaugeTemplate);
    Start(R"({"Container_UI_Lobby_Event_Gauge": "g-area"})");
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 3, 14, 10, 0, 0),
                                                       rt::DateTime(2026, 3, 14, 3, 0, 0));
    // Each test gets a fresh block record. Ban and the tests write through Get() without a null
    // check, and a ban left by one test must not reach the next.
    auto block = rt::New<S::BlockInfo>();
    Manager_Client_Info::Instance().Info_User_Block().Set(block);
  }
  // The event manager is a singleton that outlives the test, so it lets go of its gauges before
  // the base fixture takes down the scene they belong to.
  void TearDown() override {
    Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ReleaseEventUi();
    OutgameFlowTest::TearDown();
  }
  // 3 is the block type under which these tests expect cash to be denied, and 0 puts the player
  // back to unbanned. The record from SetUp must be in place.
  static void Ban() { Manager_Client_Info::Instance().Info_User_Block().Get()->blockType = 3; }
};

TEST_F(LobbyEventFlowsTest, CashRewardsSumIntoOneCashEntry) {
  // Both kinds of cash are added and the gem is left out: 1.5 + 2 = 3.5, returned as a single CASH
  // entry even though part of it was REAL_CASH.
  const auto sum = Process_Outgame::GetCashRewardSum({Reward(S::REWARD_TYPE::CASH, "1.5"),
                                                      Reward(S::REWARD_TYPE::GEM, "9"),
                                                      Reward(S::REWARD_TYPE::REAL_CASH, "2")});
  ASSERT_TRUE(sum.has_value());
  ASSERT_EQ(sum->size(), 1u);
  EXPECT_EQ((*sum)[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ((*sum)[0].value, rt::Decimal::Parse("3.5"));
  // With no cash in the list the result is an empty optional, not an entry of zero, so a caller
  // can tell "no cash" from a sum.
  EXPECT_FALSE(Process_Outgame::GetCashRewardSum({Reward(S::REWARD_TYPE::GEM, "9")}).has_value());
}

TEST_F(LobbyEventFlowsTest, ABannedPlayersCashRewardIsCompletedWithTheRewardDenied) {
  Ban();
  Hold(Event(12, S::EVENT_GOAL_TYPE::PLAY, 5, 5));
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, {}));
  auto task =
      Outgame().GetLobbyEventReward(12, {Reward(S::REWARD_TYPE::CASH, "2")}, true, nullptr, 3);
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(task.GetResult());
  // The middle value sent is the denial, not the flow's own third argument: the gem call below
  // passes true there as well and sends false. The last argument goes through unchanged, 3 here
  // and 0 below.
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"Complete_Lobby_Event_V2(12,true,3)"});
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  // An unbanned player and a gem reward: no check, nothing denied.
  Manager_Client_Info::Instance().Info_User_Block().Get()->blockType = 0;
  auto gems =
      Outgame().GetLobbyEventReward(12, {Reward(S::REWARD_TYPE::GEM, "2")}, true, nullptr, 0);
  ASSERT_TRUE(Run(gems));
  // The recorded calls pile up over the test, so back() picks the gem call and not the denied one
  // before it.
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Event_V2").back(), "12,false,0");
}

TEST_F(LobbyEventFlowsTest, ARefusedEventCompletionIsAppliedThenBoxedThenFails) {
  Hold(Event(12, S::EVENT_GOAL_TYPE::PLAY, 5, 5));
  // This copy differs from the held record in isReceived alone, so finding the flag set afterwards
  // proves that the refused answer's record was applied.
  S::Mission_Event received = Event(12, S::EVENT_GOAL_TYPE::PLAY, 5, 5);
  received.isReceived = true;
  script_->Answer(kComplete, Completed(S::ErrorCode::INVALID_PARAM, {}, {received}));
  std::vector<std::string> seen;
  auto task = Outgame().GetLobbyEventReward(
      12, {}, false,
      [&seen] {
        // The state is noted at the moment the callback runs, because by the end of the task the
        // box is closed in either case.
        seen.push_back(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty() ? "after the box"
                                                                            : "with the box open");
      },
      0);
  ASSERT_TRUE(Run(task));
  EXPECT_FALSE(task.GetResult());
  // A single entry also shows that the callback runs exactly once, although the task itself ends
  // in false.
  EXPECT_EQ(seen, std::vector<std::string>{"after the box"});
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(Manager_Client_Info::Instance()
                  .Container_Lobby_Event_Mission_Info()
                  ->GetData(12)
                  ->isReceived);
  // A refusal reserves no reward or popup events.
  EXPECT_TRUE(Queued().empty());
}

TEST_F(LobbyEventFlowsTest, AReservedMultiEventRewardRunsRoundPopupRewardGaugeThenTheOlderEvents) {
  Hold(Multi(40, 10, 10, 1, 3));
  // This event is raised first so that there is something older in the queue. The popup, the
  // reward and the gauge must then be put in front of it, not appended.
  Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Ev::Complete_Achieve>());
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, {Reward(S::REWARD_TYPE::CASH, "1")}));
  auto task =
      Outgame().GetLobbyEventReward(40, {Reward(S::REWARD_TYPE::GEM, "10")}, true, nullptr, 0);
  ASSERT_TRUE(Run(task));
  // The order matters to the player: the round popup, then the reward, then the gauge moving on.
  // Up_Recommend_Sign, which the test does not raise itself, stands behind the older event.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"Popup_Reserve_Multi_Event_Complete_Round",
                                                "Reward_Collect", "Gauge_Increase_Lobby_Tab_Event",
                                                "Complete_Achieve", "Up_Recommend_Sign"}));

  // An ordinary mission without rewards queues nothing.
  Ev::Manager_Event::Instance()->CancelAll();
  Hold(Event(12, S::EVENT_GOAL_TYPE::PLAY, 5, 5));
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, {}));
  auto plain = Outgame().GetLobbyEventReward(12, {}, true, nullptr, 0);
  ASSERT_TRUE(Run(plain));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(LobbyEventFlowsTest, FinishedLevelUpEventsReserveTheirPopupsLevelUpFirst) {
  S::UserEvents list;
  // Events 40 and 41 get a popup. 40 is full at 3 of 3. 41 stands at 0 of 5 itself, but its
  // sub-event 42 is full at 5 of 5 and names 41 as master, so the popup carries 41 and never 42.
  // Event 43 is just as full as 40 but already received, so it gives none.
  S::Mission_Event levelUp = Event(40, S::EVENT_GOAL_TYPE::LEVELUP, 3, 3);
  S::Mission_Event blast = Event(41, S::EVENT_GOAL_TYPE::LEVELBLAST, 0, 5);
  S::Mission_Event sub = Event(42, S::EVENT_GOAL_TYPE::LEVELBLAST, 5, 5);
  sub.masterEvent = 41;
  S::Mission_Event received = Event(43, S::EVENT_GOAL_TYPE::LEVELUP, 3, 3);
  received.isReceived = true;
  list.eventList = {levelUp, blast, sub, received};
  script_->Answer(kList, list);
  auto task = Outgame().Complete_Lobby_Level_Up_EventProcess();
  ASSERT_TRUE(Run(task));
  // The index is written into the name because both popups have the same type and their order
  // could not be checked otherwise. An event of another type becomes "other" and fails the
  // comparison.
  const auto queued = testing_support::QueuedEvents([](const Ev::IEvent& event) {
    auto* popup = dynamic_cast<const Ev::Popup_Reserve_Lobby_Event*>(&event);
    return popup ? "Popup_Reserve_Lobby_Event(" + std::to_string(popup->Eventindex) + ")"
                 : std::string("other");
  });
  // Each goes to the head, so the level-up one, reserved first, now waits behind the other.
  EXPECT_EQ(queued, (std::vector<std::string>{"Popup_Reserve_Lobby_Event(41)",
                                              "Popup_Reserve_Lobby_Event(40)"}));

  // A list that cannot be fetched ends the check.
  Ev::Manager_Event::Instance()->CancelAll();
  script_->None(kList);
  auto failed = Outgame().Complete_Lobby_Level_Up_EventProcess();
  ASSERT_TRUE(Run(failed));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(LobbyEventFlowsTest, ARoundIsCompletedOnlyWhenItsGaugeIsFullAndNotCollectedByHand) {
  struct Case {
    const char* name;
    S::Mission_Event record;
  };
  // Each case spoils one condition and leaves the rest good. The manual record is full at 10 of
  // 10, the received one is in round 3 of 3, and the last case is full but of another type.
  S::Mission_Event manual = Multi(40, 10, 10, 1, 3);
  manual.manualCollect = 1;
  S::Mission_Event lastReceived = Multi(40, 10, 10, 3, 3);
  lastReceived.isReceived = true;
  const Case cases[] = {{"below the target", Multi(40, 9, 10, 1, 3)},
                        {"collected by hand", manual},
                        {"last round already received", lastReceived},
                        {"not a multi-event", Event(40, S::EVENT_GOAL_TYPE::PLAY, 10, 10)}};
  // A success is scripted although no call is expected. If the flow did send a completion it would
  // succeed, so a false result comes from the flow's own check and not from a missing answer.
  script_->Answer(kComplete, Completed(S::ErrorCode::SUCCESS, {}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.record);
    auto task = Outgame().Complete_Lobby_Multi_EventProcess(40, false);
    ASSERT_TRUE(Run(task));
    EXPECT_FALSE(task.GetResult());
  }
  EXPECT_TRUE(script_->Calls().empty());
  // No event is held under index 0, and the flow must end in false instead of reading a record
  // that is not there.
  auto none = Outgame().Complete_Lobby_Multi_EventProcess(0, false);
  ASSERT_TRUE(Run(none));
  EXPECT_FALSE(none.GetResult());
}

TEST_F(LobbyEventFlowsTest, TwoRoundsFinishedByOneGameAreCompletedOneAfterTheOther) {
  // The points run down by one target per round: 25 - 10 = 15 is still full for round 2, and 15 -
  // 10 = 5 is short of 10 in round 3, where the repeat stops.
  Hold(Multi(40, 25, 10, 1, 3));
  // The first answer leaves the next round full too, the second one not.
  S::Mission_Event second = Multi(40, 15, 10, 2, 3);
  S::Mission_Event third = Multi(40, 5, 10, 3, 3);
  // The answers are used in this order, one per call. The repeat goes by the record each answer
  // leaves in the container, so swapping them would end it after one round.
  script_->AnswerSequence(
      kComplete,
      {testing_support::RpcScript::Bytes(Completed(S::ErrorCode::SUCCESS, {}, {second})),
       testing_support::RpcScript::Bytes(Completed(S::ErrorCode::SUCCESS, {}, {third}))});
  auto task = Outgame().RepeatComplete_Lobby_Multi_EventProcess(40);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Event_V2"),
            (std::vector<std::string>{"40,false,0", "40,false,0"}));
}

TEST_F(LobbyEventFlowsTest, ARefusedOrUnansweredRoundIsSentOnceAndTheRepeatEnds) {
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "refused" : "no answer");
    script_->ClearCalls();
    // The held gauge stays full at 10 of 10 after either failure, since neither brings a new
    // record. A repeat that looked at the gauge alone would go on asking without end, so the
    // result of the round has to stop it.
    Hold(Multi(40, 10, 10, 1, 3));
    if (answered) {
      script_->Answer(kComplete, Completed(S::ErrorCode::INVALID_PARAM, {}));
    } else {
      script_->None(kComplete);
    }
    auto task = Outgame().RepeatComplete_Lobby_Multi_EventProcess(40);
    ASSERT_TRUE(Run(task, 10.0));
    EXPECT_EQ(script_->CallsOf("Complete_Lobby_Event_V2").size(), 1u);
  }
}

// The lobby's event area after a refused round: the server's record of the event, applied all
// the same, is what its gauge shows; a cash-banned player's area is hidden instead.
TEST_F(LobbyEventFlowsTest, ARefusedRoundRedrawsTheEventGaugeFromTheServersRecord) {
  namespace LE = Corvel::Outgame::LobbyEvent;
  // The resource name matches the ending of the gauge template registered in SetUp,
  // "UI_LobbyEvent_MultiEvent_Gauge_Candy".
  auto candy = [](int32_t current, int32_t round) {
    S::Mission_Event event = Multi(40, current, 10, round, 3);
    event.resourceName = rt::NStr(std::string("Candy"));
    return event;
  };
  struct Case {
    const char* name;
    bool banned;
  };
  for (const Case& c : {Case{"refused", false}, Case{"refused for a banned player", true}}) {
    SCOPED_TRACE(c.name);
    // Both cases share the one block record of the test, so the type is written each time and not
    // just for the banned player.
    Manager_Client_Info::Instance().Info_User_Block().Get()->blockType = c.banned ? 3 : 0;
    eng::LayoutRect* parent = event_gauge_templates::Rect(
        UIManager::Instance()->GetCanvas(eUILayer::BASE)->GetSceneObject(), "EventArea");
    LE::Manager_Lobby_Event::Instance().InitGaugeContainer(parent);
    auto* area = LE::Manager_Lobby_Event::Instance().EventGaugeContainer();
    ASSERT_NE(area, nullptr);
    const S::Mission_Event full = candy(10, 1);
    Hold(full);
    // The area is switched on by hand, so finding it inactive at the end means that something in
    // the flow hid it.
    area->GetSceneObject()->SetActive(true);
    area->Refresh(&full);
    // The text for 10 points is kept to prove that the gauge was redrawn, and not merely that it
    // shows some progress.
    const std::string before = area->EventGauge()->ProgressText->Text();
    // The server refuses the round and hands back the event as it holds it: round 2, 4 points.
    script_->Answer(kComplete, Completed(S::ErrorCode::INVALID_PARAM, {}, {candy(4, 2)}));
    auto task = Outgame().Complete_Lobby_Multi_EventProcess(40, false);
    ASSERT_TRUE(Run(task));
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(area->GetSceneObject()->ActiveSelf(), !c.banned);
    if (!c.banned) {
      ASSERT_NE(area->EventGauge(), nullptr);
      EXPECT_NE(area->EventGauge()->ProgressText->Text(), before);
      // The progress key with the points and the target (the tests have no localisation).
      EXPECT_EQ(area->EventGauge()->ProgressText->Text(), "@mission_repeat_progress_text,4,10,");
    }
    // The manager drops its container before the parent object is destroyed, and the destruction
    // is immediate, so the second case builds a new area under a new parent.
    LE::Manager_Lobby_Event::Instance().ReleaseEventUi();
    eng::DestroyImmediate(parent->GetSceneObject());
  }
}

TEST_F(LobbyEventFlowsTest, AGamesPointsReserveOneCollectPerMultiEventThenOneLevelUpCheck) {
  auto task = Outgame().CollectMultiEventPoint(
      std::vector<S::Mission_Event>{Multi(40, 3, 10, 1, 3),
                                    Event(12, S::EVENT_GOAL_TYPE::PLAY, 1, 5),
                                    Multi(44, 2, 10, 1, 3)},
      true);
  // The task is complete without a single frame being run: this overload just queues events and
  // waits for nothing.
  ASSERT_TRUE(task.IsCompleted());
  const auto queued = testing_support::QueuedEvents([](const Ev::IEvent& event) {
    if (auto* point = dynamic_cast<const Ev::Point_Reserve_Collect_Multi_Event*>(&event)) {
      return "Point_Reserve_Collect_Multi_Event(" + std::to_string(point->EventIndex) + ")";
    }
    const std::string name = event.ClassName();
    // The class name is cut after its last dot. With no dot, rfind gives npos, and npos + 1 wraps
    // to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
  });
  EXPECT_EQ(queued,
            (std::vector<std::string>{"Point_Reserve_Collect_Multi_Event(40)",
                                      "Point_Reserve_Collect_Multi_Event(44)", "Event_Level_Up"}));
  Ev::Manager_Event::Instance()->CancelAll();
  // The flag is true here as well, yet no level-up check is queued: it takes at least one
  // multi-event in the list.
  auto none = Outgame().CollectMultiEventPoint(
      std::vector<S::Mission_Event>{Event(12, S::EVENT_GOAL_TYPE::PLAY, 1, 5)}, true);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(LobbyEventFlowsTest, PointsAlreadyShownOrAGaugeCollectedByHandFlyNothing) {
  // The same record is both held and last shown, so the gain is 4 - 4 = 0 points and there is
  // nothing to fly.
  S::Mission_Event shown = Multi(40, 4, 10, 1, 3);
  Hold(shown);
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().SetLastMission_EventInfo(&shown);
  // This gauge is full at 10 of 10, which would normally complete the round, but the player has to
  // collect it by hand, so no completion may be sent.
  S::Mission_Event manual = Multi(41, 10, 10, 1, 3);
  manual.manualCollect = 1;
  Hold(manual);
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().SetLastMission_EventInfo(&manual);
  for (const int32_t index : {40, 41}) {
    auto task = Outgame().CollectMultiEventPoint(index);
    ASSERT_TRUE(Run(task, 5.0));
  }
  // Work still under way after the tasks gets time to finish, so that a late completion would be
  // seen by the check below.
  Settle();
  EXPECT_TRUE(script_->Calls().empty());
}

}  // namespace lobby_event_flows_test
