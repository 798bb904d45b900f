/*
 * Checks the container of lobby mission events and the three lists it answers: masters by goal
 * kind and lobby, banners by lobby, and the rounds under a master. Rows become server records
 * relative to a fixed clock and are applied as a list or one at a time. An event with a master is
 * a round; it is stored but not announced, and shows up only under that master. Records replace
 * entries with the same index, and Apply has to cope with an observer that destroys or empties the
 * container while being told.
 */
#include "data/info/container_lobby_event_mission_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/tests/heard_values.h"
#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using Shared::EVENT_GOAL_TYPE;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using testing_info::Heard;
using testing_info::kServerNow;
using Ids = std::optional<std::vector<int32_t>>;

Ids Some(std::initializer_list<int32_t> ids) {
  return std::vector<int32_t>(ids);
}
template <class List>
Ids Indices(const std::unique_ptr<List>& list) {
  // A null list becomes no value, because the container answers null, not an empty list, when
  // nothing fits.
  if (!list) return std::nullopt;
  std::vector<int32_t> ids;
  for (const auto& entry : *list) ids.push_back(entry->Index());
  return ids;
}

// Cases fill these fields by position, so inserting or moving one silently shifts the values in
// the tables. The defaults give a running top-level PLAY event for every lobby, at 0 of 5 and not
// collected, which is what a row such as {2} means.
struct EventRow {
  int32_t index;
  Lobby lobby = Lobby::ALL;
  double endHours = 24;
  EVENT_GOAL_TYPE type = EVENT_GOAL_TYPE::PLAY;
  int32_t master = 0;
  int32_t order = 0;
  double startHours = -24;
  int32_t current = 0;
  int32_t target = 5;
  bool received = false;
  int32_t hideCompletion = 0;
};

Shared::Mission_Event Event(const EventRow& row) {
  Shared::Mission_Event event;
  event.eventIndex = row.index;
  event.classification = row.lobby;
  event.eventEndTime = kServerNow.AddHours(row.endHours);
  event.eventStartTime = kServerNow.AddHours(row.startHours);
  event.eventType = row.type;
  event.masterEvent = row.master;
  event.order = row.order;
  event.currentValue = row.current;
  event.targetValue = row.target;
  event.isReceived = row.received;
  event.hideCompletion = row.hideCompletion;
  event.resourceName = "event_" + std::to_string(row.index);
  return event;
}

rt::NList<Shared::Mission_Event> Events(const std::vector<EventRow>& rows) {
  std::vector<Shared::Mission_Event> events;
  for (const EventRow& row : rows) events.push_back(Event(row));
  return events;
}

// The test framework builds a new fixture for each test, so missions starts empty and the clock
// starts at kServerNow.
class LobbyEventMissionTest : public ::testing::Test {
 protected:
  void SetUp() override { clock = testing_info::InstallClock(); }
  std::shared_ptr<testing_info::FixedServerClock> clock;
  Container_Lobby_Event_Mission_Info missions;
};

TEST_F(LobbyEventMissionTest, MasterSubAndBannerLists) {
  struct Case {
    std::string name;
    std::vector<EventRow> events;
    EVENT_GOAL_TYPE kind;
    Lobby lobby;
    Ids masters;
    Ids bannersOfLobby;
    Ids topLevel;  // GetSubEventList(0)
  };
  // In the last row each event but the first misses one condition for hiding: 2 is not collected,
  // 3 does not hide on completion, 4 stands at 4 of 5. Only event 1, at 5 of 5, collected and set
  // to hide, loses its banner. In the order row, order 5 puts event 2 first; 3 and 1 share order
  // 1, and 3 began 9 hours ago against 1 hour, giving 2, 3, 1.
  const std::vector<Case> cases = {
      {"an empty container answers none to all three",
       {},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::ALL,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"an event ending now leaves the master and banner lists only",
       {{1, Lobby::ALL, 0}, {2, Lobby::ALL, 1}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::GEM,
       Some({2}),
       Some({2}),
       Some({1, 2})},
      {"a gem request takes every-lobby and gem events, not cash ones",
       {{1, Lobby::ALL}, {2, Lobby::GEM}, {3, Lobby::CASH}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::GEM,
       Some({1, 2}),
       Some({1, 2}),
       Some({1, 2, 3})},
      {"a request for every lobby takes all three",
       {{1, Lobby::ALL}, {2, Lobby::GEM}, {3, Lobby::CASH}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::ALL,
       Some({1, 2, 3}),
       Some({1, 2, 3}),
       Some({1, 2, 3})},
      {"a multi-round master is listed but has no banner; its rounds are neither",
       {{10, Lobby::GEM, 24, EVENT_GOAL_TYPE::MULTI_EVENT},
        {11, Lobby::GEM, 24, EVENT_GOAL_TYPE::PLAY, 10}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::GEM,
       Some({10}),
       std::nullopt,
       Some({10})},
      {"a goal kind keeps only events of that kind",
       {{1, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY}, {2, Lobby::ALL, 24, EVENT_GOAL_TYPE::STAMP}},
       EVENT_GOAL_TYPE::STAMP,
       Lobby::ALL,
       Some({2}),
       Some({1, 2}),
       Some({1, 2})},
      {"larger order first, then the earlier start",
       {{1, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 1, -1},
        {2, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 5, -1},
        {3, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 1, -9}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::ALL,
       Some({2, 3, 1}),
       Some({2, 3, 1}),
       Some({1, 2, 3})},
      {"a collected event that hides on completion loses its banner",
       {{1, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 5, 5, true, 1},
        {2, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 5, 5, false, 1},
        {3, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 5, 5, true, 0},
        {4, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 4, 5, true, 1}},
       EVENT_GOAL_TYPE::_NONE,
       Lobby::ALL,
       Some({1, 2, 3, 4}),
       Some({2, 3, 4}),
       Some({1, 2, 3, 4})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Lobby_Event_Mission_Info container;
    const auto list = Events(c.events);
    container.Apply(&list);
    EXPECT_EQ(Indices(container.GetMasterEventList(c.kind, c.lobby)), c.masters);
    // The goal kind is not passed on, so the STAMP row still gets banners for events 1 and 2
    // although its master list holds only 2.
    EXPECT_EQ(Indices(container.GetEventBannerInfoList(c.lobby)), c.bannersOfLobby);
    // Master 0 means the events that are no rounds. This list filters neither by end nor by lobby
    // and keeps store order, so an ended event is still in it.
    EXPECT_EQ(Indices(container.GetSubEventList(0)), c.topLevel);
  }
}

TEST_F(LobbyEventMissionTest, RoundsAreStoredWithoutAWordAndListedUnderTheirMaster) {
  auto heard = std::make_shared<Heard<LobbyEventMissionRef>>();
  missions.AddObserver(heard);
  // Round 12 is placed before 11 and has already ended, which shows that the rounds are neither
  // sorted nor filtered by time.
  const auto list = Events({{10, Lobby::GEM, 24, EVENT_GOAL_TYPE::MULTI_EVENT},
                            {12, Lobby::GEM, -5, EVENT_GOAL_TYPE::PLAY, 10},
                            {11, Lobby::GEM, 24, EVENT_GOAL_TYPE::PLAY, 10},
                            {20, Lobby::CASH}});
  missions.Apply(&list);
  std::vector<int32_t> told;
  for (const auto& event : heard->values) told.push_back(event->eventIndex);
  EXPECT_EQ(told, (std::vector<int32_t>{10, 20}));
  // Rounds in store order, the ended one too.
  EXPECT_EQ(Indices(missions.GetSubEventList(10)), Some({12, 11}));
  // Event 20 is a master without rounds, and the answer is null, not an empty list.
  EXPECT_EQ(Indices(missions.GetSubEventList(20)), std::nullopt);
}

TEST_F(LobbyEventMissionTest, ARecordOfAStoredIndexReplacesItsEntry) {
  auto heard = std::make_shared<Heard<LobbyEventMissionRef>>();
  missions.AddObserver(heard);
  const auto first =
      Events({{1, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 2, 5, false, 1}, {2}});
  missions.Apply(&first);
  // Shares ownership of the stored record, which must stay readable after the container has let it
  // go.
  const LobbyEventMissionRef held = missions.GetData(1);
  // The collect answer brings the event reached and collected.
  missions.Apply(Event({1, Lobby::ALL, 24, EVENT_GOAL_TYPE::PLAY, 0, 0, -24, 5, 5, true, 1}));
  EXPECT_EQ(missions.GetKeyList(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(missions.GetData(1)->isReceived);
  // The replaced record is still the caller's to read.
  EXPECT_EQ(held->currentValue, 2);
  EXPECT_EQ(Indices(missions.GetEventBannerInfoList(Lobby::ALL)), Some({2}));
  // Two from the first list and one for the replacement.
  EXPECT_EQ(heard->values.size(), 3u);
  // A null list is ignored here: both events stay and nobody is told. The tour container, by
  // contrast, empties itself on null.
  missions.Apply(static_cast<const rt::NList<Shared::Mission_Event>*>(nullptr));
  EXPECT_EQ(missions.Count(), 2);
  EXPECT_EQ(heard->values.size(), 3u);
}

TEST_F(LobbyEventMissionTest, BannerMembersOfAnEvent) {
  // By position: cash lobby, ends in 3 hours, order 4, started 2 hours ago, 5 of 5 reached, not
  // collected, hides on completion.
  const Info_Lobby_Event_Mission event(
      Event({7, Lobby::CASH, 3, EVENT_GOAL_TYPE::PLAY, 0, 4, -2, 5, 5, false, 1}));
  EXPECT_EQ(event.Index(), 7);
  EXPECT_EQ(event.LobbyClassificationType(), Lobby::CASH);
  EXPECT_EQ(event.Order(), 4);
  EXPECT_EQ(event.StartTime(), kServerNow.AddHours(-2));
  EXPECT_EQ(event.EndTime(), kServerNow.AddHours(3));
  EXPECT_EQ(event.EventBannerType(), LobbyEventBannerType::Mission_Event);
  EXPECT_EQ(event.ResourceName(), "event_7");
  // Reaching the target is enough to be complete, even before collection. The banner list asks for
  // more: the same state in the table above keeps its banner until the event is collected.
  EXPECT_TRUE(event.IsComplete());
  EXPECT_FALSE(event.ShowBannerAfterExpired());
  EXPECT_TRUE(event.HideBannerAfterComplete());
}

// A screen lets the container go (or empties it) while it is told of an event.
TEST_F(LobbyEventMissionTest, ObserverLetsTheContainerGoOrEmptiesItWhileTold) {
  struct Case {
    std::string name;
    bool destroy;
    int dropAt;
  };
  const std::vector<Case> cases = {
      {"destroyed at the first event", true, 1},
      {"destroyed at the second event", true, 2},
      {"emptied at the first event", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<Container_Lobby_Event_Mission_Info>();
    auto heard = std::make_shared<Heard<LobbyEventMissionRef>>();
    auto after = std::make_shared<Heard<LobbyEventMissionRef>>();
    // Captures by reference, since a copy of heard stored in its own callback would keep the
    // recorder alive forever. The size test relies on the value being recorded before the callback
    // runs, so the first event is seen as 1.
    heard->onHeard = [&](const LobbyEventMissionRef&) {
      if (static_cast<int>(heard->values.size()) != c.dropAt) return;
      if (c.destroy) {
        owner.reset();
      } else {
        owner->Reset();
      }
    };
    owner->AddObserver(heard);
    // Registered second, so it is told of each event only after the callback above has had its
    // chance to drop the container.
    owner->AddObserver(after);
    const auto list = Events({{1}, {2}, {3}});
    // When the callback resets owner, this call is still running on the destroyed container, so it
    // must stop there without reading its members.
    owner.get()->Apply(&list);
    EXPECT_EQ(owner == nullptr, c.destroy);
    // Destroyed at event 1 the second observer hears 0, at event 2 it hears 1. After a mere Reset
    // the run goes on and it hears 3.
    EXPECT_EQ(after->values.size(), static_cast<std::size_t>(c.destroy ? c.dropAt - 1 : 3));
    if (!c.destroy) {
      // Event 1 was stored before it was told and went with the Reset; 2 and 3 were stored later
      // and stay.
      EXPECT_EQ(Indices(owner->GetSubEventList(0)), Some({2, 3}));
    }
  }
}

}  // namespace
}  // namespace Corvel::Data
