// The event queue port the start-up installs for the profile popups: a cancellation through it
// empties the lobby's real event queue; before the start-up fills it nothing is dropped and the
// gap is logged.
#include "app/root/event_queue_port_fill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/event_queue_port.h"
#include "engine/core/log.h"
#include "events/queue/manager_event.h"
#include "testing/event_queue_snapshot.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace event_queue_port_fill_test {

namespace Ev = Corvel::Outgame::Event;
using Corvel::Account::EventQueuePort;

// An event that stays stored while the queue does not run it.
struct Waiting final : Ev::IEvent {
  std::string ClassName() const override { return "Corvel.Test.Waiting"; }
};

class EventQueuePortFillTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Start();
    auto& events = *Ev::Manager_Event::Instance();
    events.Init();
    events.SetCanRaiseEvent(true);
  }
  void TearDown() override {
    EventQueuePort::Set(nullptr);
    WindowStackTest::TearDown();
  }
  static void Hold() {
    Ev::Manager_Event::Instance()->RaiseEvent(std::make_shared<Waiting>());
    ASSERT_EQ(testing_support::QueuedEvents(), std::vector<std::string>{"Waiting"});
  }
};

TEST_F(EventQueuePortFillTest, TheInstalledPortEmptiesTheLobbysEventQueue) {
  Hold();
  {
    eng::LogCapture log;
    EXPECT_FALSE(EventQueuePort::CancelAll()) << "nothing filled the port yet";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No event queue"));
  }
  EXPECT_EQ(testing_support::QueuedEvents(), std::vector<std::string>{"Waiting"});
  Corvel::App::InstallEventQueuePort();
  EXPECT_TRUE(EventQueuePort::CancelAll());
  EXPECT_TRUE(testing_support::QueuedEvents().empty());
  // Once emptied, a later cancellation finds nothing and still answers.
  EXPECT_TRUE(EventQueuePort::CancelAll());
}

}  // namespace event_queue_port_fill_test
