// The event queue on the frame loop: raising and handling switched separately, one event in
// process at a time, the next a frame after, unique events, cancelling, events without a
// handler class, and handlers that tear down the queue from inside.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "events/queue/manager_event.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_indicator.h"

namespace {

namespace Ev = Corvel::Outgame::Event;

// What the handlers did, in order.
std::vector<std::string>* journal = nullptr;

// The class name and uniqueness are constructor arguments, so this one C++ type stands for many
// event classes; the queue tells classes apart by ClassName().
class TestEvent : public Ev::IEvent {
 public:
  TestEvent(std::string name, std::string className = "Test.Work", bool unique = false)
      : name_(std::move(name)), class_(std::move(className)), unique_(unique) {}
  std::string ClassName() const override { return class_; }
  bool IsUnique() const override { return unique_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_, class_;
  bool unique_;
};

// Completes on its own when told to: at once, or when the test says so.
class TestHandler : public Ev::IHandler {
 public:
  bool completeAtOnce = false;
  std::function<void(const std::shared_ptr<Ev::IEvent>&)> onHandle;
  void HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    // Writes entries like "handle a @12", with the frame number last. Tests that do not care about
    // the frame compare the beginning alone. The cast is unchecked, so only a TestEvent may be
    // handed to this handler.
    journal->push_back("handle " + std::static_pointer_cast<TestEvent>(iEvent)->Name() + " @" +
                       std::to_string(eng::Time::FrameCount()));
    // Runs a copy, which stays alive even when the hook assigns a new onHandle during the call.
    auto hook = onHandle;
    if (hook) hook(iEvent);
    if (completeAtOnce) iEvent->SetComplete();
  }
  void Cancel(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    journal->push_back("cancel " + std::static_pointer_cast<TestEvent>(iEvent)->Name());
    // The override by itself just writes the journal; the cancelling is left to the base.
    IHandler::Cancel(iEvent);
  }
};

class ManagerEventTest : public ::testing::Test {
 protected:
  // The factory captures a shared pointer and not this, as it is registered on the class and may
  // outlast the fixture. "Test.Handler_Work" is the name built for events of class "Test.Work";
  // "Test.Other" gets no handler here.
  void SetUp() override {
    journal = &journal_;
    handler_ = std::make_shared<TestHandler>();
    auto handler = handler_;
    Ev::Manager_Event::RegisterHandlerClass("Test.Handler_Work", [handler] { return handler; });
  }
  void TearDown() override { journal = nullptr; }

  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  static std::shared_ptr<TestEvent> Make(const std::string& name, bool unique = false) {
    return std::make_shared<TestEvent>(name, "Test.Work", unique);
  }
  // The events still waiting, front first. The one in process is not among them.
  static std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const auto& e : Events().Stored())
      names.push_back(std::static_pointer_cast<TestEvent>(e)->Name());
    return names;
  }

  testing_support::FrameDriver driver_;
  std::vector<std::string> journal_;
  std::shared_ptr<TestHandler> handler_;
};

TEST_F(ManagerEventTest, RaisingAndHandlingAreSwitchedSeparately) {
  // Refused and dropped, not kept for when raising is switched on.
  EXPECT_FALSE(Events().RaiseEvent(Make("early")));
  EXPECT_TRUE(StoredNames().empty());
  Events().SetCanRaiseEvent(true);
  // Asks for both switches: raising is on, handling is not, so the answer is false although
  // RaiseEvent accepts an event on the next line.
  EXPECT_FALSE(Events().CanRaiseEvent(Ev::EventType::Default));
  EXPECT_TRUE(Events().RaiseEvent(Make("a")));
  EXPECT_FALSE(Events().RaiseEvent(nullptr));
  driver_.Tick(3);
  EXPECT_TRUE(journal_.empty());  // handling is off: stored only
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"a"});
  Events().StartHandleEvent();
  EXPECT_TRUE(Events().CanRaiseEvent(Ev::EventType::Default));
  driver_.Tick(1);
  ASSERT_EQ(journal_.size(), 1u);
  EXPECT_EQ(journal_[0].rfind("handle a", 0), 0u);
}

TEST_F(ManagerEventTest, OneEventAtATimeAndTheNextAFrameAfterTheCompletion) {
  handler_->completeAtOnce = true;
  Events().SetCanRaiseEvent(true);
  Events().RaiseEvents({Make("a"), Make("b"), Make("c")});
  Events().StartHandleEvent();
  // With start at 10 the entries are "handle a @11", "handle b @12" and "handle c @13". The fourth
  // frame finds nothing to take.
  const int start = eng::Time::FrameCount();
  driver_.Tick(4);
  ASSERT_EQ(journal_.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(journal_[i], std::string("handle ") + static_cast<char>('a' + i) + " @" +
                               std::to_string(start + 1 + i));
  }

  // A handler that does not complete keeps the next waiting, and raising first does not
  // interrupt it.
  journal_.clear();
  handler_->completeAtOnce = false;
  auto slow = Make("slow");
  Events().RaiseEvent(slow);
  Events().RaiseEvent(Make("later"));
  driver_.Tick(1);
  // Goes ahead of "later"; the batch after it goes ahead of both and keeps its own order, which
  // gives x, y, urgent, later. "slow" is in process and stays where it is.
  Events().RaiseEventFirst(Make("urgent"));
  Events().RaiseEventsFirst({Make("x"), Make("y")});
  driver_.Tick(5);
  EXPECT_EQ(journal_.size(), 1u);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"x", "y", "urgent", "later"}));
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown() == false);
  slow->SetComplete();
  // Between two events a clean blocker holds the touches until the next starts.
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown());
  driver_.Tick(1);
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  EXPECT_EQ(journal_.back().rfind("handle x", 0), 0u);
}

TEST_F(ManagerEventTest, UniqueEventsAreRefusedWhileOneOfTheirClassIsStoredOrInProcess) {
  Events().SetCanRaiseEvent(true);
  auto first = Make("u1", true);
  EXPECT_TRUE(Events().RaiseEvent(first));
  EXPECT_FALSE(Events().RaiseEvent(Make("u2", true)));
  Events().StartHandleEvent();
  driver_.Tick(1);
  EXPECT_EQ(Events().CurrentEvent(), first);
  // Raising at the front is no way round the rule, and an empty storage is not enough: the event
  // in process counts too.
  EXPECT_FALSE(Events().RaiseEventFirst(Make("u3", true)));
  // Events of other classes are no bar.
  EXPECT_TRUE(Events().RaiseEvent(std::make_shared<TestEvent>("plain", "Test.Other")));
  EXPECT_TRUE(Events().RaiseEvent(std::make_shared<TestEvent>("plain2", "Test.Other")));
  first->SetComplete();
  // Completion alone frees the class; no frame has to pass.
  EXPECT_TRUE(Events().RaiseEvent(Make("u4", true)));
  EXPECT_TRUE(Events().IsEventReservedOrProcess("Test.Work"));
  EXPECT_TRUE(Events().IsEventReservedOrProcess("Test.Other"));
  EXPECT_FALSE(Events().IsEventReservedOrProcess("Test.None"));
}

// A unique event that names its record: one per key waits at a time.
class KeyedEvent : public TestEvent {
 public:
  // Fixes the class to "Test.Work" and unique to true, so that besides the name the key is the one
  // thing that varies.
  KeyedEvent(std::string name, std::string key)
      : TestEvent(std::move(name), "Test.Work", true), key_(std::move(key)) {}
  std::string UniqueKey() const override { return key_; }

 private:
  std::string key_;
};

// Keys "1" and "2" wait side by side, a second "1" is refused. While k1 is in process its key
// stays taken, even for a raise at the front, and is free again on completion.
TEST_F(ManagerEventTest, UniqueEventsWithAKeyAreRefusedOnlyWhileOneOfTheirClassAndKeyWaits) {
  Events().SetCanRaiseEvent(true);
  auto first = std::make_shared<KeyedEvent>("k1", "1");
  EXPECT_TRUE(Events().RaiseEvent(first));
  EXPECT_TRUE(Events().RaiseEvent(std::make_shared<KeyedEvent>("k2", "2")));
  EXPECT_FALSE(Events().RaiseEvent(std::make_shared<KeyedEvent>("k1 again", "1")));
  // The keyless event of the class is a key of its own.
  EXPECT_TRUE(Events().RaiseEvent(Make("plain unique", true)));
  EXPECT_FALSE(Events().RaiseEvent(Make("plain unique again", true)));
  Events().StartHandleEvent();
  driver_.Tick(1);
  ASSERT_EQ(Events().CurrentEvent(), first);
  EXPECT_FALSE(Events().RaiseEventFirst(std::make_shared<KeyedEvent>("k1 in process", "1")));
  first->SetComplete();
  EXPECT_TRUE(Events().RaiseEvent(std::make_shared<KeyedEvent>("k1 after", "1")));
}

TEST_F(ManagerEventTest, CancellingEmptiesStorageAndCancelsTheEventInProcess) {
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
  auto running = Make("running");
  auto awaited = Events().RaiseEventWithAwaiter(running);
  Events().RaiseEvent(Make("stored"));
  Events().RaiseEvent(std::make_shared<TestEvent>("other", "Test.Other"));
  driver_.Tick(1);
  // Storage holds "stored" and "other" here. Removal by class takes "stored" and leaves "other";
  // "running" is of the same class but goes on, as it has left the storage.
  Events().CancelAllTypeOf("Test.Work");
  EXPECT_EQ(Events().CurrentEvent(), running);  // the one in process runs on
  EXPECT_EQ(Events().Stored().size(), 1u);
  // Unlike the removal by class, this reaches the event in process too: its handler's Cancel is
  // called, its cancellation is requested and it is completed before the call returns.
  Events().CancelAll();
  EXPECT_TRUE(Events().Stored().empty());
  EXPECT_EQ(Events().CurrentEvent(), nullptr);
  EXPECT_TRUE(running->IsComplete());
  EXPECT_TRUE(running->Cancellation().IsCancellationRequested());
  EXPECT_EQ(journal_.back(), "cancel running");
  driver_.Tick(2);
  EXPECT_TRUE(awaited.IsCompleted());
  // A late completion of the cancelled event leaves a newer one alone.
  auto newer = Make("newer");
  Events().RaiseEvent(newer);
  driver_.Tick(1);
  EXPECT_EQ(Events().CurrentEvent(), newer);
  // A completion must be matched with the current event. Were it taken as the end of whatever is
  // in process, newer would be dropped unfinished.
  running->SetComplete();
  EXPECT_EQ(Events().CurrentEvent(), newer) << ::testing::PrintToString(journal_);
  // Refused raises give finished awaiters.
  Events().SetCanRaiseEvent(false);
  // An awaiter that stayed open for a refused event would never end, as the queue will not handle
  // that event.
  EXPECT_TRUE(Events().RaiseEventWithAwaiter(Make("refused")).IsCompleted());
  EXPECT_TRUE(Events().RaiseEventsWithAwaiter({Make("r1"), Make("r2")}).IsCompleted());
}

// With no handler there is nobody to complete the event, so the queue does it and goes on; "next"
// comes a frame later. The name in the warning puts "Handler_" after the last dot of the class
// name.
TEST_F(ManagerEventTest, AnEventClassWithoutAHandlerClassCompletesAtOnce) {
  eng::LogCapture logs;
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
  auto orphan = std::make_shared<TestEvent>("orphan", "Corvel.Outgame.Event.Popup_Lobby_Notice");
  Events().RaiseEvent(orphan);
  Events().RaiseEvent(Make("next"));
  driver_.Tick(1);
  EXPECT_TRUE(orphan->IsComplete());
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Popup_Lobby_Notice class not found."));
  driver_.Tick(1);
  EXPECT_EQ(journal_.back().rfind("handle next", 0), 0u);
}

struct TeardownCase {
  const char* name;
  bool completeFirst;  // the handler completes its event before tearing down
};

class TeardownTest : public ManagerEventTest, public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(TeardownTest, AHandlerTearingDownTheQueueFromInsideEndsCleanly) {
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
  // The manager is destroyed while its own call to HandleEvent is still running, once with the
  // event open and once with it already completed.
  handler_->onHandle = [complete =
                            GetParam().completeFirst](const std::shared_ptr<Ev::IEvent>& iEvent) {
    if (complete) iEvent->SetComplete();
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  };
  auto event = Make("last");
  Events().RaiseEvent(event);
  Events().RaiseEvent(Make("never"));
  driver_.Tick(1);
  EXPECT_FALSE(Ev::Manager_Event::IsValidInstance());
  // The event can still complete; nobody is left to tell.
  event->SetComplete();
  driver_.Tick(3);
  // The one entry is "handle last": "never" is not handled, and the teardown does not call Cancel
  // on the handler, which would add a line.
  EXPECT_EQ(journal_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Teardowns, TeardownTest,
                         ::testing::Values(TeardownCase{"WhileRunning", false},
                                           TeardownCase{"AfterCompleting", true}),
                         [](const ::testing::TestParamInfo<TeardownCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ManagerEventTest, ACancelledHandlerTearingDownTheQueueEndsCleanly) {
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
  auto event = Make("running");
  Events().RaiseEvent(event);
  driver_.Tick(1);
  class Destroying : public Ev::IHandler {
   public:
    void HandleEvent(const std::shared_ptr<Ev::IEvent>&) override {}
    void Cancel(const std::shared_ptr<Ev::IEvent>& iEvent) override {
      eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
      // The base runs after the manager is gone and the event must still end up completed.
      IHandler::Cancel(iEvent);
    }
  };
  // Registered only after the event has started under the other handler. CancelAll has to ask for
  // the handler of the class anew, or Destroying would never be called and the manager would live
  // on.
  Events().RegisterEventHandler("Test.Work", std::make_shared<Destroying>());
  Events().CancelAll();
  EXPECT_TRUE(event->IsComplete());
  EXPECT_FALSE(Ev::Manager_Event::IsValidInstance());
}

}  // namespace

namespace {

// The first-in-first-out storage: what a caller sees of its order, its warnings when a raise at
// the front or a removal by class rebuilds it, and a handler that drops the container.
class EventQueueTest : public ::testing::Test {
 protected:
  // Builds the container without the manager, with both switches on. Its handler callback returns
  // handler_ for all classes, so "Test.Other" would be handled here too. The callback holds this,
  // so a queue should not be updated after the fixture is gone.
  std::shared_ptr<Ev::Manager_Event::IContainer_Event> MakeQueue() {
    auto queue = std::make_shared<Ev::Manager_Event::EventQueue>(
        [this](const std::shared_ptr<Ev::IEvent>&) -> std::shared_ptr<Ev::IHandler> {
          return handler_;
        });
    queue->SetCanRaiseEvent(true);
    queue->SetCanHandleEvent(true);
    return queue;
  }
  static std::vector<std::string> Names(const Ev::Manager_Event::IContainer_Event& queue) {
    std::vector<std::string> names;
    queue.ForEach([&names](const std::shared_ptr<Ev::IEvent>& e) {
      names.push_back(std::static_pointer_cast<TestEvent>(e)->Name());
    });
    return names;
  }
  void SetUp() override {
    journal = &journal_;
    handler_ = std::make_shared<TestHandler>();
  }
  void TearDown() override { journal = nullptr; }

  testing_support::FrameDriver driver_;
  std::vector<std::string> journal_;
  std::shared_ptr<TestHandler> handler_;
};

TEST_F(EventQueueTest, EventsLeaveInTheOrderTheyCameAndAFrontRaiseRebuildsTheQueue) {
  auto queue = MakeQueue();
  eng::LogCapture log;
  EXPECT_TRUE(queue->RaiseEventFirst(std::make_shared<TestEvent>("a")));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "Generate new Collection"))
      << "an empty queue just takes it";
  EXPECT_TRUE(queue->RaiseEvent(std::make_shared<TestEvent>("b")));
  EXPECT_TRUE(queue->RaiseEvent(std::make_shared<TestEvent>("c", "Test.Other")));
  // Three events wait, so putting one at the front means building the storage anew, which the
  // warning reports. The order becomes first, a, b, c.
  EXPECT_TRUE(queue->RaiseEventFirst(std::make_shared<TestEvent>("first")));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "Warning : Container_Event.AddFirst Generate new Collection"));
  EXPECT_EQ(Names(*queue), (std::vector<std::string>{"first", "a", "b", "c"}));

  queue->CancelAllTypeOf("Test.Other");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "Warning : Container_Event.RemoveAllTypeOf Generate new Collection"));
  EXPECT_EQ(Names(*queue), (std::vector<std::string>{"first", "a", "b"}));

  handler_->completeAtOnce = true;
  // Called directly, one event per update; the fourth update meets an empty queue and must do
  // nothing.
  for (int i = 0; i < 4; ++i) queue->OnUpdate(0);
  ASSERT_EQ(journal_.size(), 3u);
  EXPECT_EQ(journal_[0].rfind("handle first", 0), 0u);
  EXPECT_EQ(journal_[1].rfind("handle a", 0), 0u);
  EXPECT_EQ(journal_[2].rfind("handle b", 0), 0u);
  EXPECT_TRUE(Names(*queue).empty());
  EXPECT_EQ(queue->CurrentEvent(), nullptr);
}

TEST_F(EventQueueTest, CancelAllEmptiesTheQueueAndCancelsTheEventInProcess) {
  auto queue = MakeQueue();
  auto running = std::make_shared<TestEvent>("running");
  queue->RaiseEvent(running);
  queue->RaiseEvent(std::make_shared<TestEvent>("waiting"));
  queue->OnUpdate(0);
  ASSERT_EQ(queue->CurrentEvent(), running);
  queue->CancelAll();
  EXPECT_TRUE(Names(*queue).empty());
  EXPECT_TRUE(running->IsComplete());
  EXPECT_TRUE(running->Cancellation().IsCancellationRequested());
  EXPECT_EQ(queue->CurrentEvent(), nullptr);
  EXPECT_EQ(journal_.back(), "cancel running");
}

TEST_F(EventQueueTest, AHandlerMayDropTheQueueItIsCalledFrom) {
  auto queue = MakeQueue();
  std::weak_ptr<Ev::Manager_Event::IContainer_Event> watch = queue;
  // queue is captured by reference, so reset drops the test's only owning pointer while OnUpdate
  // is still running. The container has to last through the rest of that call without it,
  // including the completion that follows the reset.
  handler_->onHandle = [&queue](const std::shared_ptr<Ev::IEvent>& iEvent) {
    queue.reset();
    iEvent->SetComplete();
  };
  queue->RaiseEvent(std::make_shared<TestEvent>("last"));
  queue->RaiseEvent(std::make_shared<TestEvent>("never"));
  queue->OnUpdate(0);
  // No owner is left after the update: whatever held the container during the call has let go.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(journal_.size(), 1u);
}

}  // namespace
