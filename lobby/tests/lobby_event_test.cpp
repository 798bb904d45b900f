// The lobby-event memories: the value a multi-round event's gauge starts from, the popups
// opened this session with their cool times, and the reservation of one event's popup at the
// head or the back of the queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "testing/frame_driver.h"

namespace lobby_event_test {

namespace Ev = Corvel::Outgame::Event;
using Corvel::Data::LobbyEventPopupType;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;

// Covers three memories behind the lobby events: the mission last shown, which decides where a
// gauge starts, the popups already opened, which decide whether one may come again, and the event
// queue that takes a reservation. All three are shared instances that outlive a test, so each test
// stores or clears what it relies on first. This clock stands still until a test moves it, which
// makes cool times exact to the minute.
struct Clock final : Corvel::Util::IServerClock {
  // Written to directly by the test that holds the clock. Both getters return it unchanged, so no
  // result here depends on a time zone.
  rt::DateTime now = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

// The event index is the same for all, so the mission remembered and the one asked about are taken
// as one event, and only the round and the values decide.
Corvel::Shared::Mission_Event Round(int32_t round, int32_t previous, int32_t current,
                                    int32_t target) {
  Corvel::Shared::Mission_Event mission;
  mission.eventIndex = 7;
  mission.multiRoundCurrent = round;
  mission.prevValue = previous;
  mission.currentValue = current;
  mission.targetValue = target;
  return mission;
}

TEST(LobbyEventTest, AGaugeStartsFromWhatThePlayerLastSawOfTheEvent) {
  struct Case {
    const char* name;
    Corvel::Shared::Mission_Event last;
    Corvel::Shared::Mission_Event current;
    int32_t start;
  };
  // The round is compared first. In the same round the value seen is kept if nothing changed or if
  // it is not above the new previous value; otherwise that previous value wins, as with 8 seen
  // against 5. The result is then capped: 3 seen with a target of 2 starts at 2, the cap being the
  // remembered mission's target and not the new one's 10.
  const Case cases[] = {
      {"a later round starts empty", Round(1, 0, 8, 10), Round(2, 0, 3, 10), 0},
      {"an earlier round starts from its previous value", Round(3, 0, 8, 10), Round(2, 4, 6, 10),
       4},
      {"nothing changed: the value seen", Round(1, 2, 6, 10), Round(1, 2, 6, 10), 6},
      {"the value seen is the new previous one", Round(1, 2, 6, 10), Round(1, 6, 9, 10), 6},
      {"seen below the new previous value: the value seen, capped at its target", Round(1, 0, 3, 2),
       Round(1, 5, 9, 10), 2},
      {"otherwise the new previous value", Round(1, 0, 8, 10), Round(1, 5, 9, 10), 5},
      {"capped at the target", Round(1, 4, 12, 10), Round(1, 4, 12, 10), 10},
  };
  auto& manager = Manager_Lobby_Event::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the one before, as all share an event index.
    manager.SetLastMission_EventInfo(&c.last);
    EXPECT_EQ(manager.GetLastMission_EventValue(c.current), c.start);
  }
  // The first sight of an event is remembered and starts at its value.
  manager.ClearCachedInfo();
  EXPECT_EQ(manager.GetLastMission_EventInfo(7), nullptr);
  // With nothing remembered the start is the current value 6, not the previous value 2, and the
  // call itself stores the mission, as the next lines show.
  EXPECT_EQ(manager.GetLastMission_EventValue(Round(1, 2, 6, 10)), 6);
  ASSERT_NE(manager.GetLastMission_EventInfo(7), nullptr);
  EXPECT_EQ(manager.GetLastMission_EventInfo(7)->currentValue, 6);
  // A null mission is ignored: it neither clears the memory nor replaces it.
  manager.SetLastMission_EventInfo(nullptr);
  EXPECT_EQ(manager.GetLastMission_EventInfo(7)->currentValue, 6);
}

TEST(LobbyEventTest,
     AnOpenedPopupCountsAsOpenedForItsCoolTimeFromItsLastOpeningUntilTheCacheIsCleared) {
  // Kept by the test as well as handed to the port, so that it can move the time between the
  // calls.
  auto clock = std::make_shared<Clock>();
  Corvel::Util::FoundationPorts::SetServerClock(clock);
  auto& popups = Manager_Lobby_Event_Popup::Instance();
  // A cool time of 0 means opened for good, but only after a first opening; a popup never opened
  // is not opened under any cool time.
  EXPECT_FALSE(popups.IsOpenedPopup(LobbyEventPopupType::Mission_Event, 3, 0));
  // A 30-minute popup opened at 0 comes back at 30, and is opened again then.
  popups.SetOpenedPopup(LobbyEventPopupType::Mission_Event, 3);
  clock->now = clock->now + rt::TimeSpan::FromMinutes(30);
  // The boundary belongs to the free side: exactly 30 minutes after an opening, a 30-minute cool
  // time is over.
  EXPECT_FALSE(popups.IsOpenedPopup(LobbyEventPopupType::Mission_Event, 3, 30));
  popups.SetOpenedPopup(LobbyEventPopupType::Mission_Event, 3);
  // At 45 only 15 minutes have passed since it was last opened.
  clock->now = clock->now + rt::TimeSpan::FromMinutes(15);
  struct Case {
    const char* name;
    LobbyEventPopupType type;
    int32_t index;
    int32_t coolTimeMin;
    bool opened;
  };
  // The last opening was 15 minutes ago, so a cool time of 30 still holds and one of 10 does not.
  // Kind and index together form the key: changing either one finds no opening.
  const Case cases[] = {
      {"no cool time: opened for ever", LobbyEventPopupType::Mission_Event, 3, 0, true},
      {"a cool time of one minute never counts", LobbyEventPopupType::Mission_Event, 3, 1, false},
      {"within the cool time since the last opening", LobbyEventPopupType::Mission_Event, 3, 30,
       true},
      {"the cool time has passed", LobbyEventPopupType::Mission_Event, 3, 10, false},
      {"another index", LobbyEventPopupType::Mission_Event, 4, 0, false},
      {"another kind", LobbyEventPopupType::SpecialProduct, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(popups.IsOpenedPopup(c.type, c.index, c.coolTimeMin), c.opened);
  }
  // Even a cool time of 0, which otherwise never runs out, ends with the cache.
  popups.ClearCachedInfo();
  EXPECT_FALSE(popups.IsOpenedPopup(LobbyEventPopupType::Mission_Event, 3, 0));
}

TEST(LobbyEventTest, OneEventsPopupIsReservedAtTheHeadOrAtTheBackOfTheQueue) {
  testing_support::FrameDriver driver;
  auto* events = Ev::Manager_Event::Instance();
  events->SetCanRaiseEvent(true);
  // Handling is stopped so that the reservations stay in the queue and can be read back.
  events->StopHandleEvent();
  auto& popups = Manager_Lobby_Event_Popup::Instance();
  // The first goes in normally, the second is put ahead of it and the third joins the back, which
  // gives 2, 1, 3. The last argument is the one that skips the opened check, as the third call
  // shows by setting it alone.
  popups.Popup_Reserve_Lobby_EventEvent(1, false, false, false);
  popups.Popup_Reserve_Lobby_EventEvent(2, true, true, true);
  popups.Popup_Reserve_Lobby_EventEvent(3, false, false, true);
  std::vector<std::string> stored;
  for (const auto& event : events->Stored()) {
    auto* popup = dynamic_cast<Ev::Popup_Reserve_Lobby_Event*>(event.get());
    // The queue may hold nothing but these reservations; another kind of event ends the test here
    // instead of being read through a null pointer.
    ASSERT_NE(popup, nullptr);
    stored.push_back(std::to_string(popup->Eventindex) + (popup->AutoClose ? " auto-close" : "") +
                     (popup->IgnoreOpenedCheck ? " unchecked" : ""));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"2 auto-close unchecked", "1", "3 unchecked"}));
}

}  // namespace lobby_event_test
